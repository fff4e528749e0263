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

void ComponentKindRegistry::addSearchItemReader(SearchItemGroup group, SearchItemReader reader)
{
    searchReaders.append(SearchReader{group, std::move(reader)});
}

bool ComponentKindRegistry::readSearchItem(SearchItemGroup group, VrenkDataGeneric *component, int index,
                                           const QString &language, WebProject *project, SearchItem &item) const
{
    for (const SearchReader &entry : searchReaders) {
        if (entry.group == group && entry.reader(component, index, language, project, item))
            return true;
    }
    return false;
}
