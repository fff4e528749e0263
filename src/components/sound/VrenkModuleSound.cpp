/*
 * Shows a sound component on the editing canvas and gives it its starting and minimum size. The
 * settings come from the component's data through soundData(), which is null when the data is of
 * another kind, so callers check it first.
 */
#include "components/sound/VrenkModuleSound.h"

#include "canvas/WysiwygComponent.h"
#include "components/sound/VrenkDataSound.h"

#include <QPainter>

VrenkModuleSound::VrenkModuleSound() = default;

VrenkModuleSound::~VrenkModuleSound() = default;

VrenkDataSound *VrenkModuleSound::soundData() const
{
    return dynamic_cast<VrenkDataSound *>(getData());
}

void VrenkModuleSound::initialize(bool isNew)
{
    if (!isNew)
        return;
    // Only a new component gets this size; a loaded one keeps the size it was saved with.
    if (VrenkDataSound *d = soundData())
        d->setSize(QSize(290, 25));
}

void VrenkModuleSound::updateFromData(const QString &previousDump)
{
    VrenkModuleGeneric::updateFromData(previousDump);
    // The limits live on the canvas item, which may not exist yet, and are set again on each
    // update after the base class has run.
    if (item) {
        item->minimumWidth = 100;
        item->minimumHeight = 15;
    }
}

bool VrenkModuleSound::onPropertyChanged(QObject *, ComponentDataBase *, ComponentDataBase *)
{
    return false;
}

void VrenkModuleSound::paint(QPainter *painter)
{
    VrenkDataSound *d = soundData();
    if (!d || !painter)
        return;
    // The canvas item's size wins over the stored one, which serves only when there is no item.
    // The rectangle starts at 0,0, so painting is relative to the component's own corner.
    const QSize size = item ? item->geometry.size : d->geometry.size;
    const QRect rect(0, 0, size.width(), size.height());
    if (d->data.navbar_graphic.is_visible)
        d->data.navbar_graphic.paintPreview(painter, rect);
    else
        paintPlaceholder(painter, rect, QString());
}

void VrenkModuleSound::onResized()
{
}

QStringList VrenkModuleSound::getInspectorNames()
{
    return {QStringLiteral("InspectorSound_general"), QStringLiteral("InspectorSound_design"),
            QStringLiteral("InspectorGeometry")};
}

QString VrenkModuleSound::getInspectorTitle() const
{
    return tr("Sound properties");
}
