/*
 * Shows the counter on the canvas as an image fetched from the host's service. The constructor
 * looks the service up; initialize and later aspect changes call refreshSnapshot, which starts a
 * download whose end reaches finishedTransfert. There the image is stored and a repaint is asked
 * for. A refresh that comes during a download sets refreshPending, which makes finishedTransfert
 * discard the result and schedule another refresh.
 */
#include "components/counter/VrenkModuleCounter.h"

#include "canvas/WysiwygComponent.h"
#include "components/counter/VrenkDataCounter.h"
#include "publishing/UserSession.h"
#include "util/AsyncUrlDownload.h"

#include <QPainter>
#include <QTimer>

VrenkModuleCounter::VrenkModuleCounter()
{
    // Kept and reused: one download at a time for this counter.
    urlDownload = new AsyncUrlDownload(this, SLOT(finishedTransfert(bool,QByteArray)), false);
    CounterPluginProperties::findByCode(UserSession::instance().getWebSpace().getHostCode(), &counterProperties);
}

VrenkModuleCounter::~VrenkModuleCounter() = default;

VrenkDataCounter *VrenkModuleCounter::counterData() const
{
    return dynamic_cast<VrenkDataCounter *>(getData());
}

void VrenkModuleCounter::refreshSnapshot()
{
    VrenkDataCounter *d = counterData();
    // Without a service there is no address to download from, and paint keeps drawing the
    // placeholder.
    if (!counterProperties.isValid()) {
        if (item)
            item->setToolTip(tr("Your current host doesn't support visit counter"));
        return;
    }
    if (!d || !urlDownload)
        return;
    // This call works from the latest data, so it settles an earlier request; the flag is set
    // again below if a download is still running.
    refreshPending = false;
    // The old image goes at once, so a failed download leaves the placeholder and not an outdated
    // counter.
    snapshotPixmap = QPixmap();
    const UserSession &session = UserSession::instance();
    // The open site's key, so that the preview shows the counter of the site being edited.
    const int siteIndex = qMax(0, session.getCurrentSiteIndex());
    snapshotUrl = QUrl(counterProperties.getCounterUrl(true, d->counter_data, session.getWebSpace(), siteIndex));
    if (urlDownload->isDownloading()) {
        // The running download's image is dropped; this refresh runs again once it ends.
        refreshPending = true;
        return;
    }
    urlDownload->get(snapshotUrl);
}

void VrenkModuleCounter::finishedTransfert(bool ok, const QByteArray &datas)
{
    // The bytes belong to an older request. The flag stays set until refreshSnapshot clears it,
    // 100 ms later.
    if (refreshPending) {
        QTimer::singleShot(100, this, &VrenkModuleCounter::refreshSnapshot);
        return;
    }
    if (!ok)
        return;
    QPixmap pixmap;
    if (!pixmap.loadFromData(datas))
        return;
    if (VrenkDataCounter *d = counterData()) {
        // Not an edit of the user's: no undo step and no modified page.
        if (d->counter_data.getOriginalHeight() != pixmap.height())
            d->counter_data.setOriginalHeight(pixmap.height());
    }
    snapshotPixmap = pixmap;
    repaintComponent();
}

void VrenkModuleCounter::initialize(bool isNew)
{
    // Defaults for a new component only; a loaded one keeps its own size, aspect and background.
    if (isNew) {
        if (VrenkDataCounter *d = counterData()) {
            d->setSize(QSize(130, 30));
            d->counter_data.setAspectCode(QStringLiteral("A"));
            d->background.setBackgroundColor(QColor(0, 0, 0, 255));
        }
    }
    VrenkModuleGeneric::initialize(isNew);
    refreshSnapshot();
}

void VrenkModuleCounter::updateFromData(const QString &previousDump)
{
    VrenkModuleGeneric::updateFromData(previousDump);
    VrenkDataCounter *d = counterData();
    if (!d)
        return;
    if (item) {
        // The border on both sides plus one pixel of content: a border of 3 gives a minimum of 7.
        const int side = 1 + 2 * d->background.border_size;
        item->minimumWidth = side;
        item->minimumHeight = side;
    }
    // There is no earlier aspect to compare with, so no download is started.
    if (previousDump.isEmpty())
        return;
    VrenkDataCounter previous;
    previous.fromString(previousDump, QStringLiteral("dump"));
    // Only a new aspect changes the image: borders, colours and geometry do not download again.
    if (previous.counter_data.getAspectCode() != d->counter_data.getAspectCode())
        refreshSnapshot();
}

bool VrenkModuleCounter::onPropertyChanged(QObject *, ComponentDataBase *, ComponentDataBase *)
{
    // A wider border narrows the image instead of growing the component.
    return false;
}

void VrenkModuleCounter::paint(QPainter *painter)
{
    VrenkDataCounter *d = counterData();
    if (!d || !painter)
        return;
    const QSize size = item ? item->geometry.size : d->geometry.size;
    // The image keeps clear of both corner and border: a 130 by 30 component with corner 4 and
    // border 2 gives e = 6 and a content area from (6,6) to (123,23), which is 118 by 18 pixels.
    const int e = d->background.corner_size + d->background.border_size;
    const QRect content(QPoint(e, e), QPoint(size.width() - 1 - e, size.height() - 1 - e));
    paintShadow(painter);
    // Corner and border leave no room for an image, so the shadow is all that is drawn.
    if (content.right() < content.left() || content.bottom() < content.top())
        return;
    if (snapshotPixmap.isNull()) {
        paintPlaceholder(painter, content, QString());
        return;
    }
    painter->drawPixmap(QRectF(content), snapshotPixmap, QRectF(snapshotPixmap.rect()));
}

QStringList VrenkModuleCounter::getInspectorNames()
{
    return {QStringLiteral("InspectorCounter_general"), QStringLiteral("InspectorBackground"),
            QStringLiteral("InspectorGeometry")};
}

QString VrenkModuleCounter::getInspectorTitle() const
{
    return tr("Counter properties");
}
