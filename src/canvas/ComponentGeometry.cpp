/*
 * Compares, maps and rotates a component's placement. Since the position is the top left corner of
 * the drawn bounding box, a rotation has to change the position as well as the angle.
 */
#include "canvas/ComponentGeometry.h"

#include "records/XmlMappingStream.h"
#include "util/Utils.h"

#include <QRectF>
#include <QTransform>

#include <cmath>

namespace {

QSizeF rotatedBounds(const QSize &size, int angle)
{
    return QTransform().rotate(angle).mapRect(QRectF(0, 0, size.width(), size.height())).size();
}

} // namespace

// A size of -1 by -1 is invalid for QSize and so marks a size not yet set.
ComponentGeometry::ComponentGeometry()
    : size_kp_ratio(100, 100)
    , size(-1, -1)
{
}

ComponentGeometry::~ComponentGeometry() = default;

bool ComponentGeometry::operator==(const ComponentGeometry &other) const
{
    return kp_ratio == other.kp_ratio && pos == other.pos && size == other.size && rot == other.rot
           && z == other.z && size_kp_ratio == other.size_kp_ratio;
}

void ComponentGeometry::rotateKeepingCentre(int angle)
{
    // Brings a negative angle into range: -90 becomes 270.
    const int a = (angle + 360) % 360;
    const QSizeF before = rotatedBounds(size, rot);
    const QSizeF after = rotatedBounds(size, a);
    // Half the change in extent moves the corner. A 100 by 50 component at (10, 10) turned from 0
    // to 90 degrees has bounds of 50 by 100, so it goes to (35, -15).
    pos.setX(roundHalfUp(pos.x() + (before.width() - after.width()) * 0.5));
    pos.setY(roundHalfUp(pos.y() + (before.height() - after.height()) * 0.5));
    rot = a;
}

void ComponentGeometry::map(XmlMappingStream &stream)
{
    mapPoint(stream, QStringLiteral("pos"), &pos);
    mapSize(stream, QStringLiteral("size"), &size);
    mapInt(stream, QStringLiteral("rot"), &rot);
    mapInt(stream, QStringLiteral("z"), &z);
    mapBool(stream, QStringLiteral("kp_ratio"), &kp_ratio);
    mapSize(stream, QStringLiteral("size_kp_ratio"), &size_kp_ratio);
}
