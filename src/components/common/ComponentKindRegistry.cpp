#include "components/common/ComponentKindRegistry.h"

#include <algorithm>

ComponentKindRegistry &ComponentKindRegistry::instance()
{
    static ComponentKindRegistry registry;
    return registry;
}

void ComponentKindRegistry::addSheet(int place, SheetFactory factory)
{
    const auto after = std::upper_bound(sheets.begin(), sheets.end(), place,
                                        [](int value, const Sheet &sheet) { return value < sheet.place; });
    sheets.insert(after, Sheet{place, std::move(factory)});
}

QList<WysiwygInspectorSheet *> ComponentKindRegistry::createSheets(WysiwygInspector *owner) const
{
    QList<WysiwygInspectorSheet *> created;
    for (const Sheet &sheet : sheets)
        created.append(sheet.factory(owner));
    return created;
}
