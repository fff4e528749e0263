/*
 * Turns a zone's offsets, sizes and grid cell into a rectangle, and converts zones to and from
 * their text forms. Each dimension resolves itself against a length in pixels, and computeRect
 * combines four of them with the container, treating the two axes independently. Parsing splits
 * the text into key and value pairs first and then lets each dimension read its own part; it is
 * lenient, so unreadable numbers become 0 instead of errors.
 */
#include "components/album/PhotoAlbumZone.h"

#include "records/XmlMappingStream.h"
#include "util/Utils.h"

#include <QStringList>

#include <cmath>

namespace {

double truncated(double value)
{
    return std::trunc(value);
}

// Column and row of an alignment code; -1 outside the grid.
int columnOf(int align)
{
    // Code 5 gives column 2 here and row 1 below: the right edge, halfway down.
    return align >= 0 && align <= 8 ? align % 3 : -1;
}

int rowOf(int align)
{
    return align >= 0 && align <= 8 ? align / 3 : -1;
}

} // namespace

void ZoneDimension::map(XmlMappingStream &stream)
{
    mapDouble(stream, QStringLiteral("value"), &value);
    mapBool(stream, QStringLiteral("is_percent"), &is_percent);
    mapInt(stream, QStringLiteral("min"), &min);
    mapInt(stream, QStringLiteral("max"), &max);
}

double ZoneDimension::resolve(int reference) const
{
    // The upper limit is applied last and so wins if the two conflict. With 50% and limits 100 and
    // 300, a reference of 800 gives 400 and is cut to 300, while 150 gives 75 and is raised to
    // 100.
    double length = is_percent ? reference * value / 100.0 : value;
    if (min > 0 && length < min)
        length = min;
    if (max > 0 && length > max)
        length = max;
    return length;
}

QString ZoneDimension::body() const
{
    QString text = shortReal(value);
    if (is_percent)
        text += QLatin1Char('%');
    // Setting one limit writes both, because fromString accepts them only as a pair.
    if (min != -1 || max != -1)
        text += QStringLiteral("(%1|%2)").arg(min).arg(max);
    return text;
}

QString ZoneDimension::toString() const
{
    return body() + QLatin1Char(';');
}

QString ZoneDimension::toJsString() const
{
    return QLatin1Char('\'') + body() + QLatin1Char('\'');
}

// Expects the text without its closing semicolon: "120;" would not parse as a number and would
// give 0. Empty text means 0 pixels, not 0 percent.
void ZoneDimension::fromString(const QString &text)
{
    is_percent = false;
    QString number = text;
    const qsizetype open = text.indexOf(QLatin1Char('('));
    if (open >= 0) {
        number = text.left(open);
        const QString inner = text.mid(open + 1);
        const qsizetype close = inner.indexOf(QLatin1Char(')'));
        if (close >= 0) {
            const QStringList limits = inner.left(close).split(QLatin1Char('|'));
            if (limits.size() == 2) {
                min = limits.at(0).toInt(nullptr, 10);
                max = limits.at(1).toInt(nullptr, 10);
            }
        }
    }
    // Searched after the limits are cut off, so "50%(100|300)" leaves just "50" to convert.
    const qsizetype percent = number.indexOf(QLatin1Char('%'));
    if (percent >= 0) {
        is_percent = true;
        number = number.left(percent);
    }
    value = number.toDouble();
}

void PhotoAlbumZone::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("x"), x);
    mapObject(stream, QStringLiteral("y"), y);
    mapObject(stream, QStringLiteral("lx"), lx);
    mapObject(stream, QStringLiteral("ly"), ly);
    mapInt(stream, QStringLiteral("align"), &align);
}

QMap<QString, QString> PhotoAlbumZone::parseKeyValues(const QString &text, const QString &itemSeparator,
                                                      const QString &pairSeparator)
{
    const QString items = itemSeparator.isEmpty() ? QStringLiteral(",") : itemSeparator;
    const QString pairs = pairSeparator.isEmpty() ? QStringLiteral("=") : pairSeparator;
    QMap<QString, QString> result;
    const QStringList list = text.split(items, Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (const QString &item : list) {
        const QStringList pair = item.split(pairs, Qt::KeepEmptyParts, Qt::CaseSensitive);
        // The closing semicolon of a zone text leaves an empty last item, which is dropped here.
        if (pair.size() == 2)
            result.insert(pair.at(0), pair.at(1));
    }
    return result;
}

// A missing key resets its value to 0 pixels, and a missing align gives 0, the top left cell,
// rather than the default 4.
void PhotoAlbumZone::fromString(const QString &text)
{
    const QMap<QString, QString> pairs = parseKeyValues(text, QStringLiteral(";"), QStringLiteral(":"));
    x.fromString(pairs.value(QStringLiteral("x")));
    y.fromString(pairs.value(QStringLiteral("y")));
    lx.fromString(pairs.value(QStringLiteral("lx")));
    ly.fromString(pairs.value(QStringLiteral("ly")));
    align = pairs.value(QStringLiteral("align")).toInt(nullptr, 10);
}

QString PhotoAlbumZone::toString() const
{
    // No separators are added between the dimensions, since each one's toString already ends in a
    // semicolon.
    return QStringLiteral("x:") + x.toString() + QStringLiteral("y:") + y.toString() + QStringLiteral("lx:")
        + lx.toString() + QStringLiteral("ly:") + ly.toString() + QStringLiteral("align:") + QString::number(align)
        + QLatin1Char(';');
}

QString PhotoAlbumZone::toJsString() const
{
    return QStringLiteral("x:") + x.toJsString() + QStringLiteral(",y:") + y.toJsString() + QStringLiteral(",lx:")
        + lx.toJsString() + QStringLiteral(",ly:") + ly.toJsString() + QStringLiteral(",align:")
        + QString::number(align);
}

// For x 0, y 0, lx 90%, ly 30% and align 1 in an 800 by 600 container, the width is 720 and the
// centred left edge 400 - 360 = 40; the height is 180 at the top, giving 40,0 with 720 by 180.
QRect PhotoAlbumZone::computeRect()
{
    if (!container) {
        rect = QRectF(0, 0, 0, 0);
        return QRect();
    }
    const QRect &c = *container;
    const int width = c.right() - c.left() + 1;
    const int height = c.bottom() - c.top() + 1;
    double w = lx.resolve(width);
    double h = ly.resolve(height);
    double left = c.left();
    double top = c.top();

    const int column = columnOf(align);
    const int row = rowOf(align);
    // A percentage offset is always measured from the container's left and top edges.
    if (x.isAbsolute()) {
        // At a side edge a percentage width is a share of what the offset leaves.
        if (!lx.isAbsolute()) {
            if (column == 0)
                w = lx.resolve(int(truncated(width - x.resolve(width))));
            else if (column == 2)
                w = lx.resolve(int(truncated(width + x.resolve(width))));
        }
        // Uses the final width, so the adjustment above must come first. Halving the container is
        // an integer division: 801 counts as 400.
        if (column == 1)
            left += width / 2 - 0.5 * w;
        else if (column == 2)
            left += width - w;
    }
    if (y.isAbsolute()) {
        if (!ly.isAbsolute()) {
            if (row == 0)
                h = ly.resolve(int(truncated(height - y.resolve(height))));
            else if (row == 2)
                h = ly.resolve(int(truncated(height + y.resolve(height))));
        }
        if (row == 1)
            top += height / 2 - 0.5 * h;
        else if (row == 2)
            top += height - h;
    }
    // The offset is added after the alignment, so at the right or bottom edge a negative value
    // moves the zone inwards.
    const double rx = left + x.resolve(width);
    const double ry = top + y.resolve(height);
    rect = QRectF(rx, ry, w, h);
    // Position and size are rounded separately, so the far edge can differ by a pixel from its own
    // rounding: 10.4 plus 20.4 ends at 30, not 31.
    return QRect(roundHalfUp(rx), roundHalfUp(ry), roundHalfUp(w), roundHalfUp(h));
}
