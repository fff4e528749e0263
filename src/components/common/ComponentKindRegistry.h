#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class ComponentDataBase;
class QSize;
class WysiwygInspector;
class WysiwygInspectorSheet;
class WysiwygModuleGeneric;
struct QMetaObject;

// What the program asks of a component kind without knowing the kind. The framework declares
// the table and each kind's folder fills its row once, where the program starts (see
// components/ComponentKinds.h); the canvas, the model and the generation ask the table and
// include no kind.
class ComponentKindRegistry
{
public:
    static ComponentKindRegistry &instance();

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

private:
    ComponentKindRegistry() = default;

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
};
