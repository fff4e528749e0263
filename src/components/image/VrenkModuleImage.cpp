#include "components/image/VrenkModuleImage.h"

#include "components/image/VrenkDataImage.h"

#include <QPainter>

VrenkModuleImage::VrenkModuleImage() = default;

VrenkModuleImage::~VrenkModuleImage() = default;

void VrenkModuleImage::paint(QPainter *painter)
{
    const auto *image = dynamic_cast<const VrenkDataImage *>(getData());
    if (!image)
        return;
    paintPlaceholderBox(painter, QRect(QPoint(0, 0), image->geometry.size));
}

bool VrenkModuleImage::isRotatable()
{
    const auto *image = dynamic_cast<const VrenkDataImage *>(getData());
    return !image || !image->isHtmlOverlay();
}

QStringList VrenkModuleImage::getInspectorNames()
{
    return {QStringLiteral("InspectorImage_general"), QStringLiteral("InspectorHyperlink"),
            QStringLiteral("InspectorGeometry")};
}

QString VrenkModuleImage::getInspectorTitle() const
{
    return tr("Image properties");
}
