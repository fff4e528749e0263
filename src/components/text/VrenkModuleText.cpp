#include "components/text/VrenkModuleText.h"

#include "components/text/VrenkDataText.h"

#include <QPainter>

VrenkModuleText::VrenkModuleText() = default;

VrenkModuleText::~VrenkModuleText() = default;

void VrenkModuleText::paint(QPainter *painter)
{
    const auto *text = dynamic_cast<const VrenkDataText *>(getData());
    if (!text)
        return;
    paintPlaceholderBox(painter, QRect(QPoint(0, 0), text->geometry.size));
}

bool VrenkModuleText::isRotatable()
{
    return true;
}

QStringList VrenkModuleText::getInspectorNames()
{
    return {QStringLiteral("InspectorText_general"), QStringLiteral("InspectorText_blog"),
            QStringLiteral("InspectorBackground"), QStringLiteral("InspectorGeometry")};
}

QString VrenkModuleText::getInspectorTitle() const
{
    return tr("Text properties");
}
