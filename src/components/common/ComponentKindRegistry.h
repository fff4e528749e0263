#pragma once

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

class ButtonProperties;
class ComponentDataBase;
class HyperLink;
class VrenkDataGeneric;
class WebProject;
class WysiwygInspector;
class WysiwygInspectorSheet;
class WysiwygModuleGeneric;
class XmlMapping;
struct QMetaObject;

// What the program asks of a component kind without knowing the kind. The framework declares
// the table and each kind's folder fills its row once, where the program starts (see
// components/ComponentKinds.h); the canvas, the model and the generation ask the table and
// include no kind.
class ComponentKindRegistry
{
public:
    static ComponentKindRegistry &instance();

    // --- Links ---
    // Besides pages and files a link can lead to what a component makes of its page: a window
    // (a frame) or a place to jump to (an anchor).
    enum class LinkTarget { Window, Place };
    // The name of the target a component makes; nothing when it makes none of that sort.
    using LinkTargetName = std::function<std::optional<QString>(const XmlMapping *component)>;
    void addLinkTarget(LinkTarget target, LinkTargetName name);
    // The names of the targets of that sort among the components, in their order.
    QStringList linkTargets(LinkTarget target, const QList<XmlMapping *> &components) const;

    // What the link sheet of the inspector edits for a component of a kind with a link.
    struct ComponentLink
    {
        // Null when the snapshot is not the kind's data: the editor keeps what it shows.
        HyperLink *link = nullptr;
        // The link types the kind allows, or -1 for those the sheet was given.
        int allowedTypes = -1;
        // Whether the notice about '%' in a label shows with a link to the shop's cart.
        bool specialCharNotice = false;
    };
    // True, with link filled, for a module of the kind; false for a module of any other kind.
    using LinkOfComponent =
        std::function<bool(ComponentDataBase *snapshot, WysiwygModuleGeneric *module, ComponentLink &link)>;
    void addComponentLink(LinkOfComponent find);
    // The answer of the module's kind; the empty answer for a kind without a link.
    ComponentLink componentLink(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) const;

    // --- Buttons ---
    // A component drawn as a button, as the button sheets of the inspector edit it.
    struct ButtonText
    {
        QString *label = nullptr;
        QString *tooltip = nullptr;
    };
    struct ComponentButton
    {
        ButtonProperties *look = nullptr;
        // Pictures, a pictogram and an active state, which a search engine's button has not.
        bool pictures = true;
        // The language the module shows.
        QString languageCode;
        // The label and tooltip of a language, each null where the language has none.
        std::function<ButtonText(const QString &languageCode)> text;
    };
    // True, with button filled, for a module and a snapshot of the kind; false otherwise.
    using ButtonOfComponent =
        std::function<bool(ComponentDataBase *snapshot, WysiwygModuleGeneric *module, ComponentButton &button)>;
    void addComponentButton(ButtonOfComponent find);
    bool componentButton(ComponentDataBase *snapshot, WysiwygModuleGeneric *module, ComponentButton &button) const;

    // --- Inspector sheets ---
    using SheetFactory = std::function<WysiwygInspectorSheet *(WysiwygInspector *owner)>;
    // Every page's inspector gets one sheet of each factory, in the order of their places
    // (which is the order of the inspector's buttons). The kinds' places go by tens, from 10 for
    // the search engine's sheet to 300 for the geometry sheet, which ends the row.
    void addSheet(int place, SheetFactory factory);
    // A sheet class built with the inspector as its parent (the caller includes both headers).
    template <class SheetClass>
    void addSheet(int place)
    {
        addSheet(place, [](WysiwygInspector *owner) -> WysiwygInspectorSheet * { return new SheetClass(owner); });
    }
    QList<WysiwygInspectorSheet *> createSheets(WysiwygInspector *owner) const;

    // --- Canvas ---
    // The geometry sheet offers to size a component to the image it shows when its module is of
    // a registered class (or derives from one); the reader gives the image's reference in the
    // project's images folder, empty when there is none.
    using OriginalImageReader = std::function<QString(ComponentDataBase *data)>;
    void addOriginalImage(const QMetaObject &moduleClass, OriginalImageReader reader);
    // Empty for a module of no registered class.
    OriginalImageReader originalImageReader(const WysiwygModuleGeneric *module) const;

    // What pasted or dropped text and an imported image become: the component of the kind that
    // registered the maker, which the scene then places. Null when no kind registered one.
    using PastedTextComponent = std::function<std::unique_ptr<ComponentDataBase>(const QString &text,
                                                                                 const QString &language)>;
    using ImportedImageComponent = std::function<std::unique_ptr<ComponentDataBase>(const QString &imageKey,
                                                                                    const QSize &size)>;
    void setPastedTextComponent(PastedTextComponent maker);
    void setImportedImageComponent(ImportedImageComponent maker);
    std::unique_ptr<ComponentDataBase> makePastedTextComponent(const QString &text, const QString &language) const;
    std::unique_ptr<ComponentDataBase> makeImportedImageComponent(const QString &imageKey, const QSize &size) const;

    // --- Search ---
    // What the site's search index states of one item of a component (a product, a picture).
    struct SearchItem
    {
        QString title;
        QString image;
        QSize imageSize{-1, -1};
        int type = 0;
    };
    // Fills the item of that index in that language and answers true when the component is of
    // the reader's kind and has texts in the language.
    using SearchItemReader = std::function<bool(VrenkDataGeneric *component, int index, const QString &language,
                                                WebProject *project, SearchItem &item)>;
    // The index asks the readers of pictures only when the site indexes its images.
    enum class SearchItemGroup { Items, Pictures };
    void addSearchItemReader(SearchItemGroup group, SearchItemReader reader);
    // Asks the group's readers in the order they were added; true once one has filled the item.
    bool readSearchItem(SearchItemGroup group, VrenkDataGeneric *component, int index, const QString &language,
                                        WebProject *project, SearchItem &item) const;

    // --- Blogs ---
    // The identifier of the blog a component shows on its page; nothing when it shows none.
    using BlogOfComponent = std::function<std::optional<QString>(const VrenkDataGeneric *component)>;
    void addBlogOfComponent(BlogOfComponent find);
    std::optional<QString> blogOfComponent(const VrenkDataGeneric *component) const;

private:
    ComponentKindRegistry() = default;

    QList<std::pair<LinkTarget, LinkTargetName>> targetNames;
    QList<LinkOfComponent> componentLinks;
    QList<ButtonOfComponent> componentButtons;

    struct Sheet
    {
        int place;
        SheetFactory factory;
    };
    QList<Sheet> sheets;

    struct OriginalImage
    {
        const QMetaObject *moduleClass;
        OriginalImageReader reader;
    };
    QList<OriginalImage> originalImages;
    PastedTextComponent pastedText;
    ImportedImageComponent importedImage;

    struct SearchReader
    {
        SearchItemGroup group;
        SearchItemReader reader;
    };
    QList<SearchReader> searchReaders;
    QList<BlogOfComponent> blogs;
};
