/*
 * Keeps the callbacks that component kinds register and answers questions about a component by
 * asking them. For links, buttons, image readers, search items and blogs the first callback that
 * accepts ends the walk, so the order of registration decides between two that would both accept.
 * linkTargets and createSheets gather from the whole list instead, and the makers of pasted text
 * and imported images have one slot each. A question asked before registration gets the empty
 * answer: an empty list, false, null or no value.
 */
#include "components/common/ComponentKindRegistry.h"

#include "canvas/ComponentDataBase.h"
#include "canvas/WysiwygModuleGeneric.h"

#include <algorithm>

ComponentKindRegistry &ComponentKindRegistry::instance()
{
    // Built on the first call; C++ initialises a function-local static once, even when several
    // threads arrive together.
    static ComponentKindRegistry registry;
    return registry;
}

void ComponentKindRegistry::addLinkTarget(LinkTarget target, LinkTargetName name)
{
    targetNames.append({target, std::move(name)});
}

QStringList ComponentKindRegistry::linkTargets(LinkTarget target, const QList<XmlMapping *> &components) const
{
    QStringList names;
    for (const XmlMapping *component : components) {
        // A component gives at most one name, because the break ends the walk at the first entry
        // of the sort that answers. Components without an answer leave no gap: if the first and
        // third of three answer, the list holds two names, so its indexes do not match those of
        // the components.
        for (const auto &entry : targetNames) {
            if (entry.first != target)
                continue;
            if (const std::optional<QString> name = entry.second(component)) {
                names.append(*name);
                break;
            }
        }
    }
    return names;
}

void ComponentKindRegistry::addComponentLink(LinkOfComponent find)
{
    componentLinks.append(std::move(find));
}

ComponentKindRegistry::ComponentLink ComponentKindRegistry::componentLink(ComponentDataBase *snapshot,
                                                                          WysiwygModuleGeneric *module) const
{
    for (const LinkOfComponent &find : componentLinks) {
        // Made anew for each callback, so whatever one writes before answering false reaches
        // neither the next callback nor the caller.
        ComponentLink link;
        if (find(snapshot, module, link))
            return link;
    }
    return ComponentLink();
}

void ComponentKindRegistry::addComponentButton(ButtonOfComponent find)
{
    componentButtons.append(std::move(find));
}

bool ComponentKindRegistry::componentButton(ComponentDataBase *snapshot, WysiwygModuleGeneric *module,
                                            ComponentButton &button) const
{
    for (const ButtonOfComponent &find : componentButtons) {
        // The callback fills a local answer, which leaves the caller's button untouched when no
        // kind accepts.
        ComponentButton answer;
        if (find(snapshot, module, answer)) {
            button = std::move(answer);
            return true;
        }
    }
    return false;
}

void ComponentKindRegistry::addSheet(int place, SheetFactory factory)
{
    // Finds the first sheet with a greater place, which keeps the list sorted and equal places in
    // order of registration: adding 270, 300 and then 280 gives 270, 280, 300.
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
    // The address of the meta-object is kept, not a copy, so it must stay valid as long as the
    // registry, as a class's staticMetaObject does.
    originalImages.append(OriginalImage{&moduleClass, std::move(reader)});
}

ComponentKindRegistry::OriginalImageReader
ComponentKindRegistry::originalImageReader(const WysiwygModuleGeneric *module) const
{
    if (!module)
        return {};
    for (const OriginalImage &entry : originalImages) {
        // Also true for derived classes, so a reader meant for a derived class has to be
        // registered before that of its base.
        if (module->metaObject()->inherits(entry.moduleClass))
            return entry.reader;
    }
    return {};
}

void ComponentKindRegistry::setPastedTextComponent(PastedTextComponent maker)
{
    // A later call replaces the maker set before.
    pastedText = std::move(maker);
}

void ComponentKindRegistry::setImportedImageComponent(ImportedImageComponent maker)
{
    importedImage = std::move(maker);
}

std::unique_ptr<ComponentDataBase> ComponentKindRegistry::makePastedTextComponent(const QString &text,
                                                                                const QString &language) const
{
    // Calling an empty std::function throws, hence the test first.
    return pastedText ? pastedText(text, language) : nullptr;
}

std::unique_ptr<ComponentDataBase> ComponentKindRegistry::makeImportedImageComponent(const QString &imageKey,
                                                                                   const QSize &size) const
{
    return importedImage ? importedImage(imageKey, size) : nullptr;
}

void ComponentKindRegistry::addSearchItemReader(SearchItemGroup group, SearchItemReader reader)
{
    searchReaders.append(SearchReader{group, std::move(reader)});
}

bool ComponentKindRegistry::readSearchItem(SearchItemGroup group, VrenkDataGeneric *component, int index,
                                           const QString &language, WebProject *project, SearchItem &item) const
{
    for (const SearchReader &entry : searchReaders) {
        // The group is compared first, so readers of the other group are not called. All readers
        // asked share the caller's item.
        if (entry.group == group && entry.reader(component, index, language, project, item))
            return true;
    }
    return false;
}

void ComponentKindRegistry::addBlogOfComponent(BlogOfComponent find)
{
    blogs.append(std::move(find));
}

std::optional<QString> ComponentKindRegistry::blogOfComponent(const VrenkDataGeneric *component) const
{
    for (const BlogOfComponent &find : blogs) {
        // An empty string still counts as an answer and ends the search; only a missing value
        // moves on.
        if (std::optional<QString> id = find(component))
            return id;
    }
    return std::nullopt;
}
