#include "components/album/PhotoAlbumLayoutCustomWidget.h"

PhotoAlbumLayoutCustomWidget::PhotoAlbumLayoutCustomWidget(QWidget *parent)
    : QGraphicsView(parent)
{
}

void PhotoAlbumLayoutCustomWidget::paintEvent(QPaintEvent *event)
{
    if (!isEnabled()) {
        QFrame::paintEvent(event);
        return;
    }
    QGraphicsView::paintEvent(event);
}
