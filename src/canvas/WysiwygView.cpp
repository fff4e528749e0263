#include "canvas/WysiwygView.h"

#include "canvas/WysiwygInspector.h"
#include "canvas/WysiwygScene.h"

#include <QTransform>

WysiwygView::WysiwygView(QWidget *parent)
    : QGraphicsView(parent)
{
    setCacheMode(QGraphicsView::CacheBackground);
    setRenderHints(QPainter::SmoothPixmapTransform);
    setDragMode(QGraphicsView::RubberBandDrag);
    setTransform(QTransform::fromScale(zoom, zoom), false);
}

WysiwygView::~WysiwygView() = default;

WysiwygScene *WysiwygView::getScene() const
{
    return qobject_cast<WysiwygScene *>(scene());
}

WysiwygInspector *WysiwygView::getInspector() const
{
    return inspector.data();
}

void WysiwygView::setWysiwygScene(WysiwygScene *newScene)
{
    if (!newScene)
        newScene = new WysiwygScene(parent());
    newScene->setResourcesPath(resourcesPath);
    newScene->setView(this);
    setScene(newScene);
}

void WysiwygView::initializeWysiwygView()
{
    delete inspector.data();
    inspector = new WysiwygInspector(this, getScene());
    registerInspectorSheets();
}
