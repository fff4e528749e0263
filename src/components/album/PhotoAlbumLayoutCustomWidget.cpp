#include "components/album/PhotoAlbumLayoutCustomWidget.h"

PhotoAlbumLayoutCustomWidget::PhotoAlbumLayoutCustomWidget(QWidget *parent)
    : QGraphicsView(parent)
{
}

void PhotoAlbumLayoutCustomWidget::paintEvent(QPaintEvent *event)
{
    // This handler paints the viewport; the frame around it is painted by the scroll area itself,
    // so a disabled view shows its frame around an empty viewport.
    if (!isEnabled())
        return;
    QGraphicsView::paintEvent(event);
}
