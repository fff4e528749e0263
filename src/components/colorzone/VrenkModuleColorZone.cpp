/*
 * Shows a colour zone on the canvas and gives a new one its first look. The data object holds the
 * values; the module writes defaults into it once, derives the smallest item size from the border,
 * and paints the inherited shadow followed by the link badge.
 */
#include "components/colorzone/VrenkModuleColorZone.h"

#include "canvas/WysiwygComponent.h"
#include "components/colorzone/VrenkDataColorZone.h"

#include <QColor>
#include <QPainter>

VrenkModuleColorZone::VrenkModuleColorZone() = default;

VrenkModuleColorZone::~VrenkModuleColorZone() = default;

VrenkDataColorZone *VrenkModuleColorZone::zoneData() const
{
    return dynamic_cast<VrenkDataColorZone *>(getData());
}

void VrenkModuleColorZone::initialize(bool isNew)
{
    VrenkDataColorZone *d = zoneData();
    // The defaults are written before the inherited initialize runs, so that it already finds the
    // final size and background.
    if (isNew && d) {
        // A new zone: a soft blue-grey shade from top to bottom with slightly rounded corners.
        GradientValue &gradient = d->background.gradient;
        gradient.pt1 = QPointF(0, 0);
        gradient.pt2 = QPointF(0, 100);
        gradient.col1.setColor(QColor(QStringLiteral("#575f7d")));
        gradient.col2.setColor(QColor(QStringLiteral("#c3c5cf")));
        gradient.has_gradient = true;
        d->background.corner_size = 5;
        d->setSize(QSize(150, 100));
    }
    VrenkModuleGeneric::initialize(isNew);
}

void VrenkModuleColorZone::updateFromData(const QString &previousDump)
{
    VrenkModuleGeneric::updateFromData(previousDump);
    VrenkDataColorZone *d = zoneData();
    if (!d || !item)
        return;
    // Leaves one pixel inside the two borders: a border of 4 gives a minimum of 9.
    const int minimum = 2 * d->background.border_size + 1;
    item->minimumWidth = minimum;
    item->minimumHeight = minimum;
}

void VrenkModuleColorZone::paint(QPainter *painter)
{
    VrenkDataColorZone *d = zoneData();
    if (!d || !painter)
        return;
    paintShadow(painter);
    QStringList badges;
    if (d->link.isDefined())
        badges.append(QStringLiteral("link"));
    // The item's size comes first and the stored size serves when there is no item.
    const QSize size = item ? item->geometry.size : d->geometry.size;
    link_icon(painter, QRect(0, 0, size.width(), size.height()), badges);
}

bool VrenkModuleColorZone::isRotatable()
{
    return true;
}

void VrenkModuleColorZone::onResized()
{
    VrenkModuleGeneric::onResized();
}

QStringList VrenkModuleColorZone::getInspectorNames()
{
    return {QStringLiteral("InspectorBackground"), QStringLiteral("InspectorHyperlink"),
            QStringLiteral("InspectorGeometry")};
}

QString VrenkModuleColorZone::getInspectorTitle() const
{
    return tr("Color zone properties");
}
