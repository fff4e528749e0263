/*
 * Shows a Flash movie on the canvas as a placeholder box with a caption. The data object supplies
 * the caption and, as long as there is no canvas item, the size as well.
 */
#include "components/flash/VrenkModuleFlash.h"

#include "canvas/WysiwygComponent.h"
#include "components/flash/VrenkDataFlash.h"

#include <QPainter>

VrenkModuleFlash::VrenkModuleFlash() = default;

VrenkModuleFlash::~VrenkModuleFlash() = default;

VrenkDataFlash *VrenkModuleFlash::flashData() const
{
    return dynamic_cast<VrenkDataFlash *>(getData());
}

void VrenkModuleFlash::initialize(bool)
{
}

void VrenkModuleFlash::updateFromData(const QString &previousDump)
{
    VrenkModuleGeneric::updateFromData(previousDump);
    // The item may still be absent, and then no minimum size is set.
    if (item) {
        item->minimumWidth = 5;
        item->minimumHeight = 5;
    }
}

bool VrenkModuleFlash::onPropertyChanged(QObject *, ComponentDataBase *, ComponentDataBase *)
{
    return false;
}

QString VrenkModuleFlash::caption() const
{
    const VrenkDataFlash *d = flashData();
    // Missing data and an empty title both fall back to the fixed word.
    return d && !d->comp_desc.isEmpty() ? d->comp_desc : QStringLiteral("flash");
}

void VrenkModuleFlash::paint(QPainter *painter)
{
    VrenkDataFlash *d = flashData();
    if (!d || !painter)
        return;
    // The canvas item's size takes precedence over the stored one.
    const QSize size = item ? item->geometry.size : d->geometry.size;
    paintPlaceholder(painter, QRect(0, 0, size.width(), size.height()), caption());
}

// Nothing is laid out in advance: paint reads the size each time it runs.
void VrenkModuleFlash::onResized()
{
}

QStringList VrenkModuleFlash::getInspectorNames()
{
    return {QStringLiteral("InspectorFlash_general"), QStringLiteral("InspectorFlash_variables"),
            QStringLiteral("InspectorGeometry")};
}

QString VrenkModuleFlash::getInspectorTitle() const
{
    return tr("Flash properties");
}
