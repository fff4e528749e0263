#include "components/common/ComponentKindRegistry.h"

#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygModuleGeneric.h"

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

void ComponentKindRegistry::addOriginalImage(const QMetaObject &moduleClass, OriginalImageReader reader)
{
    originalImages.append(OriginalImage{&moduleClass, std::move(reader)});
}

ComponentKindRegistry::OriginalImageReader
ComponentKindRegistry::originalImageReader(const WysiwygModuleGeneric *module) const
{
    if (!module)
        return {};
    for (const OriginalImage &entry : originalImages) {
        if (module->metaObject()->inherits(entry.moduleClass))
            return entry.reader;
    }
    return {};
}

void ComponentKindRegistry::setPastedTextComponent(PastedTextComponent maker)
{
    pastedText = std::move(maker);
}

void ComponentKindRegistry::setImportedImageComponent(ImportedImageComponent maker)
{
    importedImage = std::move(maker);
}

std::unique_ptr<ComponentDataBase> ComponentKindRegistry::makePastedTextComponent(const QString &text,
                                                                                const QString &language) const
{
    return pastedText ? pastedText(text, language) : nullptr;
}

std::unique_ptr<ComponentDataBase> ComponentKindRegistry::makeImportedImageComponent(const QString &imageKey,
                                                                                   const QSize &size) const
{
    return importedImage ? importedImage(imageKey, size) : nullptr;
}
