#pragma once

#include <QList>

#include <functional>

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

private:
    ComponentKindRegistry() = default;

    struct Sheet
    {
        int place;
        SheetFactory factory;
    };
    QList<Sheet> sheets;
};
