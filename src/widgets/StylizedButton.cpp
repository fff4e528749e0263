/*
 * Paints a tool button from a start piece, a tiled centre and an end piece, with the icon centred
 * on top. Position flags and orientation decide both the extent in updateBarSize() and the images
 * in loadPieces(). The setters for them do not refresh these results, so after a change the caller
 * must run updateBarSize() and reloadPieces(), as the button group does. Painting then uses only
 * the stored extent and images.
 */
#include "widgets/StylizedButton.h"

#include <QBitmap>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QTransform>

// Shared by all buttons; a new value reaches an existing button only at its next updateBarSize().
int StylizedButton::barThickness = 23;

namespace {

// Gives a null image when the resource cannot be loaded.
QImage piece(const char *format, int n)
{
    return QImage(QString::fromLatin1(format).arg(n));
}

const char *const leftBorder = ":/styled_button/left_border%1.png";
const char *const centre = ":/styled_button/center%1.png";
const char *const rightBorder = ":/styled_button/right_border%1.png";

} // namespace

StylizedButton::StylizedButton(QWidget *parent)
    : QToolButton(parent)
{
    // The flags start as 3, first and last at once, so a lone button gets an extent of 28 x 23.
    // This must come first, as the next two lines use barSize.
    updateBarSize();
    setGeometry(0, 0, barSize.width(), barSize.height());
    setMinimumSize(barSize);
    reloadPieces();
}

void StylizedButton::setOrientation(Qt::Orientation value)
{
    orientation = value;
    updateGeometry();
}

void StylizedButton::updateBarSize()
{
    // A middle button keeps the extent it had along the bar.
    int along = orientation == Qt::Horizontal ? barSize.width() : barSize.height();
    if (isFirst() && isLast())
        along = 28;
    else if (isFirst())
        along = 27;
    else if (isLast())
        along = 26;
    // A first button that is not also last is 27 x 23 in a horizontal bar and 23 x 27 in a
    // vertical one.
    if (orientation == Qt::Horizontal)
        barSize = QSize(along, barThickness);
    else
        barSize = QSize(barThickness, along);
}

void StylizedButton::loadPieces(int state)
{
    // State 0 uses the images numbered 1, state 1 those numbered 2.
    const int n = state + 1;
    QImage *p = pieces[state];
    // Only the first button has a start piece in both states. The others get one when down or
    // checked, a mirrored right border, and otherwise begin directly with the centre.
    if (isFirst())
        p[0] = piece(leftBorder, n);
    else if (state == 1)
        p[0] = piece(rightBorder, 2).mirrored(true, false);
    else
        p[0] = QImage();
    p[1] = piece(centre, n);
    // The outer end of the bar is the left border mirrored, so one image serves both ends.
    p[2] = isLast() ? piece(leftBorder, n).mirrored(true, false) : piece(rightBorder, n);
    // A clockwise quarter turn makes the left piece the top one, so the start piece stays at the
    // start of a vertical bar.
    if (orientation == Qt::Vertical) {
        for (int i = 0; i < 3; ++i) {
            if (!p[i].isNull())
                p[i] = p[i].transformed(QTransform().rotate(90), Qt::FastTransformation);
        }
    }
}

void StylizedButton::reloadPieces()
{
    loadPieces(0);
    loadPieces(1);
}

void StylizedButton::mouseMoveEvent(QMouseEvent *event)
{
    QToolButton::mouseMoveEvent(event);
    pressedInside = hitButton(event->position().toPoint());
    update();
}

void StylizedButton::paintEvent(QPaintEvent *)
{
    const int W = barSize.width();
    const int H = barSize.height();
    const bool horizontal = orientation == Qt::Horizontal;
    const int s = (isDown() || isChecked()) ? 1 : 0;
    const QImage &start = pieces[s][0];
    const QImage &middle = pieces[s][1];
    const QImage &end = pieces[s][2];

    QPainter painter(this);
    int o = 0;
    if ((isFirst() || s == 1) && !start.isNull()) {
        painter.drawImage(0, 0, start);
        o = horizontal ? start.width() : start.height();
    }

    QRect centreRect;
    if (horizontal) {
        painter.drawImage(W - end.width(), 0, end);
        // QRect built from two points includes both, hence the - 1. With W = 27, a start piece of
        // 4 and an end piece of 5, the centre covers x 4 to 21.
        centreRect = QRect(QPoint(o, 0), QPoint(W - end.width() - 1, barThickness - 2));
    } else {
        painter.drawImage(0, H - end.height(), end);
        centreRect = QRect(QPoint(0, o), QPoint(barThickness - 2, H - end.height() - 1));
    }
    if (!middle.isNull())
        painter.drawTiledPixmap(centreRect, QPixmap::fromImage(middle));

    if (!icon().isNull()) {
        QIcon::Mode mode = QIcon::Normal;
        QIcon::State state = QIcon::On;
        // Disabled is tested first and so wins over checked; the Active look is left for a button
        // that is neither.
        if (!isEnabled()) {
            mode = QIcon::Disabled;
            state = QIcon::Off;
        } else if (s == 1) {
            state = QIcon::Off;
        } else if (pressedInside) {
            mode = QIcon::Active;
        }
        const QPixmap pixmap = icon().pixmap(QSize(16, 16), mode, state);
        // On a high-density screen the pixmap has more pixels than it covers, so centring needs
        // its device-independent size.
        const QSize size = pixmap.deviceIndependentSize().toSize();
        painter.drawPixmap(centreRect.left() + (centreRect.width() - size.width()) / 2,
                           centreRect.top() + (centreRect.height() - size.height()) / 2, pixmap);
    }

    // Only visible where the widget is taller than its bar.
    painter.setPen(QColor(255, 255, 255, 150));
    painter.drawLine(2, H, W - 2, H);
}

void setEmbossedIcon(QAbstractButton *button, const QPixmap &pixmap)
{
    QPixmap embossed(pixmap.width() + 1, pixmap.height() + 1);
    embossed.fill(QColor(0, 0, 0, 0));

    QPixmap silhouette = pixmap.copy();
    silhouette.fill(Qt::white);
    // The mask is guessed from the corner colour, so the pixmap needs a uniform background there.
    silhouette.setMask(pixmap.createHeuristicMask(true));

    QPainter painter(&embossed);
    // Drawn first, 1.5 pixels lower than the pixmap, so only its lower rim shows as a highlight.
    painter.drawPixmap(QPointF(1, 2.5), silhouette);
    painter.drawPixmap(QPointF(1, 1), pixmap);
    painter.end();
    button->setIcon(QIcon(embossed));
}
