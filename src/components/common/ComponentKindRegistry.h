#pragma once

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class VrenkDataGeneric;
class WebProject;
class WysiwygInspector;
class WysiwygInspectorSheet;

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
    // (which is the order of the inspector's buttons).
    void addSheet(int place, SheetFactory factory);
    QList<WysiwygInspectorSheet *> createSheets(WysiwygInspector *owner) const;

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

private:
    ComponentKindRegistry() = default;

    struct Sheet
    {
        int place;
        SheetFactory factory;
    };
    QList<Sheet> sheets;

    struct SearchReader
    {
        SearchItemGroup group;
        SearchItemReader reader;
    };
    QList<SearchReader> searchReaders;
};
