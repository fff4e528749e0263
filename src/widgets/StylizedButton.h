#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QToolButton>

class QAbstractButton;
class QMouseEvent;
class QPaintEvent;

// Icon button of a tool bar, painted from bitmap pieces; its group decides where it stands in the bar.
class StylizedButton : public QToolButton
{
    Q_OBJECT

public:
    // The height of a horizontal bar and the width of a vertical one.
    static int barThickness;

    explicit StylizedButton(QWidget *parent = nullptr);

    bool isFirst() const { return positionFlags & 1; }
    bool isLast() const { return positionFlags & 2; }

    Qt::Orientation barOrientation() const { return orientation; }
    void setOrientation(Qt::Orientation value);
    void setPositionFlags(int flags) { positionFlags = flags; }
    QSize barExtent() const { return barSize; }

    void updateBarSize();
    void loadPieces(int state);
    void reloadPieces();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Orientation orientation = Qt::Horizontal;
    // Bit 0: first button of its bar; bit 1: last button.
    int positionFlags = 3;
    // Per state (0 normal, 1 down or checked): start, centre and end piece.
    QImage pieces[2][3];
    QSize barSize = QSize(-1, -1);
    bool pressedInside = false;
};

// Gives the button the pixmap as icon, over a white copy of its shape shifted downwards.
void setEmbossedIcon(QAbstractButton *button, const QPixmap &pixmap);
