#include "canvas/SelectionFrameItem.h"

#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygScene.h"

#include <QCursor>
#include <QPixmap>
#include <QTransform>

SelectionFrameItem::SelectionFrameItem(WysiwygComponent *owner, int index)
    : QGraphicsRectItem(0, 0, 8, 8, nullptr)
    , owner(owner)
    , index(index)
{
    // Position changes drive the resize, which Qt only reports with the second flag.
    setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemSendsGeometryChanges);
}

SelectionFrameItem::~SelectionFrameItem() = default;

void SelectionFrameItem::setHandleCursor()
{
    WysiwygScene *scene = owner ? owner->getScene() : nullptr;
    if (!scene || index < 0 || index > 7)
        return;
    QPixmap image = rotationMode ? scene->rotationCursors[index] : scene->resizeCursors[index];
    if (image.isNull()) {
        unsetCursor();
        return;
    }
    if (owner->geometry.rot != 0)
        image = image.transformed(QTransform().rotate(owner->geometry.rot), Qt::SmoothTransformation);
    setCursor(QCursor(image, image.width() / 2, image.height() / 2));
}
