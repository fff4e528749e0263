/*
 * Clears the selection of its scene before QUndoView handles an incoming focus event.
 */
#include "inspector/WysiwygUndoView.h"

#include "canvas/WysiwygScene.h"

WysiwygUndoView::WysiwygUndoView(QWidget *parent)
    : QUndoView(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

WysiwygUndoView::~WysiwygUndoView() = default;

void WysiwygUndoView::setScene(WysiwygScene *newScene)
{
    scene = newScene;
}

void WysiwygUndoView::focusInEvent(QFocusEvent *event)
{
    // The QPointer turns null once the scene is destroyed.
    if (scene)
        scene->clearSelection();
    QUndoView::focusInEvent(event);
}
