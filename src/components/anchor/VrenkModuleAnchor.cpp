/*
 * Shows an anchor on the canvas as a captioned placeholder. Name and size are read through
 * anchorData, whose result is tested for null before use, and the canvas item, when there is one,
 * takes precedence over the stored size.
 */
#include "components/anchor/VrenkModuleAnchor.h"

#include "canvas/WysiwygComponent.h"
#include "components/anchor/VrenkDataAnchor.h"

#include <QPainter>

VrenkModuleAnchor::VrenkModuleAnchor() = default;

VrenkModuleAnchor::~VrenkModuleAnchor() = default;

VrenkDataAnchor *VrenkModuleAnchor::anchorData() const
{
    return dynamic_cast<VrenkDataAnchor *>(getData());
}

void VrenkModuleAnchor::initialize(bool isNew)
{
    // An existing anchor keeps its stored size; a new one gets 140 x 35 in place of the
    // constructor's 100 x 30.
    if (!isNew)
        return;
    if (VrenkDataAnchor *d = anchorData())
        d->setSize(QSize(140, 35));
}

void VrenkModuleAnchor::updateFromData(const QString &previousDump)
{
    VrenkModuleGeneric::updateFromData(previousDump);
    if (item) {
        item->minimumWidth = 100;
        item->minimumHeight = 35;
    }
}

bool VrenkModuleAnchor::onPropertyChanged(QObject *, ComponentDataBase *, ComponentDataBase *)
{
    return false;
}

void VrenkModuleAnchor::paint(QPainter *painter)
{
    VrenkDataAnchor *d = anchorData();
    if (!d || !painter)
        return;
    // An anchor named "top" is captioned "#top", an unnamed one with the component's name.
    const QString caption = d->anchor_name.isEmpty() ? getComponentName() : QLatin1Char('#') + d->anchor_name;
    const QSize size = item ? item->geometry.size : d->geometry.size;
    paintPlaceholder(painter, QRect(0, 0, size.width(), size.height()), caption);
}

void VrenkModuleAnchor::onResized()
{
}

QStringList VrenkModuleAnchor::getInspectorNames()
{
    return {QStringLiteral("InspectorAnchor_general"), QStringLiteral("InspectorGeometry")};
}

QString VrenkModuleAnchor::getInspectorTitle() const
{
    return tr("Anchor properties");
}
