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
    // (which is the order of the inspector's buttons).
    void addSheet(int place, SheetFactory factory);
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
