/*
 * Draws one album zone as a sample of its contents, keeps its moves on whole pixels within the
 * manager's rules, and writes a rectangle as zone text. The string stored under data key 0 selects
 * what is painted, so it has to be set before the item is shown. Moves and selection changes pass
 * through itemChange, which consults the movement manager once the item is in a scene. zoneText
 * uses no item state and is the counterpart of PhotoAlbumZone::computeRect.
 */
#include "components/album/PhotoAlbumZoneItem.h"

#include "components/album/PhotoAlbumConfig.h"
#include "components/album/PhotoAlbumDesignSettings.h"
#include "util/Utils.h"

#include <QBrush>
#include <QColor>
#include <QCursor>
#include <QPainter>
#include <QPen>

namespace {

// Six significant digits are enough to return to the same pixel at usual album sizes: a third
// becomes 33.3333%, which is 299.9997 of 900 and rounds to 300.
QString num(double v) { return QString::number(v, 'g', 6); }
QString pct(double v) { return num(v) + QLatin1Char('%'); }

} // namespace

// The layout and design are borrowed pointers that paint reads on each repaint, so later edits to
// them show without rebuilding the item.
PhotoAlbumZoneItem::PhotoAlbumZoneItem(GraphicViewItemMovementManager *manager, PhotoAlbumConfig *albumLayout,
                                       PhotoAlbumDesignSettings *albumDesign)
    : QGraphicsRectItem(nullptr)
    , movableRecord(manager, this)
    , layout(albumLayout)
    , design(albumDesign)
{
    // A hairline pen keeps the bounding rectangle equal to the zone's rectangle.
    setPen(QPen(Qt::black, 0));
    setFlag(QGraphicsItem::ItemIsMovable, true);
    setFlag(QGraphicsItem::ItemIsFocusable, false);
    setFlag(QGraphicsItem::ItemIsSelectable, true);
    // Without it moves never reach itemChange, and neither the grid nor the bounds would hold.
    setFlag(QGraphicsItem::ItemSendsGeometryChanges, true);
    setCursor(Qt::SizeAllCursor);
}

PhotoAlbumZoneItem::~PhotoAlbumZoneItem() = default;

void PhotoAlbumZoneItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QRectF r = boundingRect();
    painter->setBrush(QBrush());
    const QRect ir(roundHalfUp(r.x()), roundHalfUp(r.y()), roundHalfUp(r.width()), roundHalfUp(r.height()));
    const QString kind = data(0).toString();
    const bool known = kind == QLatin1String("selector") || kind == QLatin1String("preview")
                       || kind == QLatin1String("text");
    // A known kind without a layout or design gets just the outline; the grey fill is for unknown
    // kinds.
    if (known && layout && design) {
        // The painters work on a copy, so painting never touches the edited layout.
        const PhotoAlbumConfig sample(*layout);
        if (kind == QLatin1String("selector"))
            sample.paintSelectorZone(painter, *design, ir, nullptr, nullptr, nullptr);
        else if (kind == QLatin1String("preview"))
            sample.paintPreviewZone(painter, *design, ir, nullptr);
        else
            sample.paintCommentZone(painter, *design, ir);
    } else if (!known) {
        painter->fillRect(r, QBrush(Qt::gray, Qt::SolidPattern));
    }
    painter->setBrush(QBrush());

    QColor outline(Qt::lightGray);
    outline.setAlpha(100);
    painter->setPen(QPen(outline, isSelected() ? 2 : 1, Qt::DotLine));
    // Two passes of the translucent pen make the outline show on light and dark samples alike.
    painter->drawRect(r);
    painter->drawRect(r);
}

QVariant PhotoAlbumZoneItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Before the item joins a scene changes pass unhandled, which lets a zone be placed initially
    // without being constrained.
    if (!scene())
        return QGraphicsRectItem::itemChange(change, value);
    switch (change) {
    case QGraphicsItem::ItemSelectedChange: {
        const bool selected = value.toBool();
        // The manager is told before the new state takes effect, so isSelected() still gives the
        // old value during this call.
        movableRecord.manager()->setItemSelected(&movableRecord, selected);
        if (selected)
            setCursor(Qt::SizeAllCursor);
        return selected;
    }
    case QGraphicsItem::ItemPositionChange: {
        const QPointF proposed = value.toPointF();
        QPoint point(roundHalfUp(proposed.x()), roundHalfUp(proposed.y()));
        // Adjusts the point in place. What is returned replaces the proposed position, so moves
        // made by code are held to the same rules as drags.
        movableRecord.manager()->constrainMove(this, &point);
        return QPointF(point);
    }
    case QGraphicsItem::ItemVisibleChange:
        return value.toBool();
    default:
        return QGraphicsRectItem::itemChange(change, value);
    }
}

// Without an anchor all four values are percentages of the album, whose sides must not be 0
// because they are divisors. An anchored axis gets a pixel offset from its edge or centre instead.
QString PhotoAlbumZoneItem::zoneText(const QRect &rect, const QSize &album, bool anchored, int align, bool anchorX,
                                     bool anchorY, bool fixedWidth, bool fixedHeight)
{
    const double x = rect.x();
    const double y = rect.y();
    const double w = rect.width();
    const double h = rect.height();
    const double W = album.width();
    const double H = album.height();

    QString X = pct(100 * x / W);
    QString Y = pct(100 * y / H);
    QString LX = pct(100 * w / W);
    QString LY = pct(100 * h / H);
    // Stays 0 when anchoring is on but neither axis uses it; both offsets are then percentages,
    // for which computeRect ignores the cell.
    int written = 0;

    if (!anchored) {
        written = align;
    } else {
        // Codes outside 0 to 8 match no column or row: plain offsets from the left or top edge.
        const bool known = align >= 0 && align <= 8;
        if (anchorX) {
            written = align;
            const int column = known ? align % 3 : -1;
            // In an album 800 wide, a zone at x 300 that is 200 wide gives 0 for the centre
            // column, 300 + 100 - 400, and -300 for the right one, 300 + 200 - 800.
            double dx = x;
            if (column == 1)
                dx = x + w / 2 - W / 2;
            else if (column == 2)
                dx = x + w - W;
            X = num(dx);
            // computeRect takes a percentage width at the left edge from what the offset leaves,
            // so it is written that way: 350 pixels at x 100 in 800 is 50% of 700.
            if (!fixedWidth) {
                if (column == 0)
                    LX = pct(100 * w / (W - x));
                else if (column == 2)
                    LX = pct(100 * w / (x + w - 1));
            }
        }
        // If just one axis is anchored, the other keeps its percentage offset and is unaffected by
        // the cell written here.
        if (anchorY) {
            written = align;
            const int row = known ? align / 3 : -1;
            double dy = y;
            if (row == 1)
                dy = y + h / 2 - H / 2;
            else if (row == 2)
                dy = y + h - H;
            Y = num(dy);
            if (!fixedHeight) {
                if (row == 0)
                    LY = pct(100 * h / (H - y));
                else if (row == 2)
                    LY = pct(100 * h / (y + h - 1));
            }
        }
    }
    // Comes last so that a fixed size replaces the percentage from either branch, anchored or not.
    if (fixedWidth)
        LX = num(w);
    if (fixedHeight)
        LY = num(h);

    // No limits are written, so a new zone that reads this text keeps both at -1, inactive.
    return QStringLiteral("x:%1;y:%2;lx:%3;ly:%4;align:%5;").arg(X, Y, LX, LY, QString::number(written));
}
