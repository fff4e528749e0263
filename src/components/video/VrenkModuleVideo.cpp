/*
 * Draws a video component on the editing canvas and names the inspector panels that edit it.
 * videoData() narrows the generic data to the video type and gives null for any other, so
 * initialize() and paint() test it before use.
 */
#include "components/video/VrenkModuleVideo.h"

#include "canvas/WysiwygComponent.h"
#include "components/video/VrenkDataVideo.h"

#include <QPainter>

VrenkModuleVideo::VrenkModuleVideo() = default;

VrenkModuleVideo::~VrenkModuleVideo() = default;

VrenkDataVideo *VrenkModuleVideo::videoData() const
{
    return dynamic_cast<VrenkDataVideo *>(getData());
}

void VrenkModuleVideo::initialize(bool isNew)
{
    // Only a new component gets the starting size; one that already exists keeps its own.
    if (!isNew)
        return;
    if (VrenkDataVideo *d = videoData())
        d->setSize(QSize(260, 220));
}

void VrenkModuleVideo::updateFromData(const QString &previousDump)
{
    VrenkModuleGeneric::updateFromData(previousDump);
    if (item) {
        item->minimumWidth = 100;
        item->minimumHeight = 100;
    }
}

bool VrenkModuleVideo::onPropertyChanged(QObject *, ComponentDataBase *, ComponentDataBase *)
{
    return false;
}

void VrenkModuleVideo::paint(QPainter *painter)
{
    VrenkDataVideo *d = videoData();
    if (!d || !painter)
        return;
    // The canvas item's size comes first; the stored geometry is used when there is no item.
    const QSize size = item ? item->geometry.size : d->geometry.size;
    const QRect rect(0, 0, size.width(), size.height());
    // Nothing of the video itself is loaded on the canvas.
    paintPlaceholder(painter, rect, QString());
    const int barHeight = MediaPlayerOptions::getNavbarHeight();
    if (d->data.type == 1 && d->data.navbar_graphic.is_visible) {
        // A QRect built from two points includes both corners, hence the -1 on the right and
        // bottom edges.
        const QRect bar(QPoint(0, rect.height() - 1 - barHeight), QPoint(rect.width() - 1, rect.height() - 1));
        d->data.navbar_graphic.paintPreview(painter, bar);
    }
}

void VrenkModuleVideo::onResized()
{
}

QStringList VrenkModuleVideo::getInspectorNames()
{
    return {QStringLiteral("InspectorVideo_general"), QStringLiteral("InspectorGeometry")};
}

QString VrenkModuleVideo::getInspectorTitle() const
{
    return tr("Video properties");
}
