#pragma once

#include <QGraphicsView>

// The view of the custom layout editor; while disabled it shows only its frame.
class PhotoAlbumLayoutCustomWidget : public QGraphicsView
{
    Q_OBJECT

public:
    explicit PhotoAlbumLayoutCustomWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
