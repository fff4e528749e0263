#pragma once

#include "records/XmlMapping.h"

#include <QMap>
#include <QRect>
#include <QRectF>
#include <QString>

// One coordinate of an album zone: pixels or a percentage of the container's
// length, optionally held between a lower and an upper limit in pixels.
class ZoneDimension : public XmlMapping
{
public:
    ZoneDimension() = default;

    void map(XmlMappingStream &stream) override;

    bool isAbsolute() const { return !is_percent; }
    double resolve(int reference) const;

    // "50%;", "120(-1|300);"
    QString toString() const;
    // "'50%'", "'120(-1|300)'"
    QString toJsString() const;
    // Never fails; limits change only when the text names both of them.
    void fromString(const QString &text);

    double value = 0;
    bool is_percent = true;
    // Active only when above 0.
    int min = -1;
    int max = -1;

private:
    QString body() const;
};

// Where one part of an album lies inside the album's rectangle: offset, size and
// the cell of a 3 by 3 grid (0 top left … 8 bottom right) that it is attached to.
class PhotoAlbumZone : public XmlMapping
{
public:
    PhotoAlbumZone() = default;

    void map(XmlMappingStream &stream) override;

    // "x:0;y:0;lx:90%;ly:30%;align:1;"
    void fromString(const QString &text);
    QString toString() const;
    // "x:'0',y:'0',lx:'90%',ly:'30%',align:1"
    QString toJsString() const;

    // Pairs of a "k=v,k=v" text in text order, a later key replacing an earlier one;
    // items that are not one pair are skipped. Empty separators mean "," and "=".
    static QMap<QString, QString> parseKeyValues(const QString &text, const QString &itemSeparator,
                                                 const QString &pairSeparator);

    // The zone's rectangle inside *container, which the caller points at the
    // containing rectangle first; also kept, unrounded, in rect. Without a
    // container the rectangle is empty.
    QRect computeRect();

    ZoneDimension x;
    ZoneDimension y;
    ZoneDimension lx;
    ZoneDimension ly;
    const QRect *container = nullptr;
    QRectF rect{0, 0, 0, 0};
    int align = 4;
};
