/*
 * Draws the inline frame on the canvas and drives its live view. paint draws a captioned
 * placeholder, and refreshPreview loads the target into the web view or hides that view. The view
 * is refreshed once after initialization, and afterwards only when updateFromData finds that the
 * preview switch or the address differs from the previous dump.
 */
#include "components/frame/VrenkModuleFrame.h"

#include "canvas/CanvasWebView.h"
#include "canvas/WysiwygComponent.h"
#include "components/frame/VrenkDataFrame.h"
#include "model/ProjectContext.h"
#include "model/WebProject.h"
#include "references/SynchroStamp.h"

#include <QPainter>
#include <QUrl>

VrenkModuleFrame::VrenkModuleFrame() = default;

VrenkModuleFrame::~VrenkModuleFrame() = default;

VrenkDataFrame *VrenkModuleFrame::frameData() const
{
    return dynamic_cast<VrenkDataFrame *>(getData());
}

bool VrenkModuleFrame::hasCanvasWidget() const
{
    return true;
}

void VrenkModuleFrame::refreshPreview()
{
    VrenkDataFrame *d = frameData();
    // There may be no web view to drive; the frame is then just its placeholder.
    if (!d || !webView)
        return;
    const HyperLink *link = d->frame_data.getLink();
    // A link to a page of the site is neither external nor a file, so it hides the view just as a
    // missing link or a switched-off preview does.
    if (!d->enabled_preview || !link->isDefined() || !(link->isExternal() || link->isFileLink())) {
        webView->hide();
        return;
    }
    WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    QString address;
    if (link->isFileLink()) {
        // The site's relative file address has no base here: the project's own copy is shown,
        // and only for a key that stays inside the files folder.
        const QString key = safeRelativePath(link->url());
        if (key.isEmpty()) {
            webView->hide();
            return;
        }
        address = QLatin1String("file://") + project->projectContext().filesPath() + key;
    } else {
        // The variable is replaced before the address is encoded, or its "$" would not be found.
        HyperLink substituted = *link;
        QString url = link->url();
        url.replace(QLatin1String("$vrenk.LANG"), getLangCodeOrDefault());
        substituted.setUrl(url);
        address = substituted.resolveUrlForVersion2(true, getCurrentLangCode(), QString(), project, nullptr);
    }
    webView->show();
    webView->load(QUrl(address));
}

void VrenkModuleFrame::initialize(bool isNew)
{
    VrenkModuleGeneric::initialize(isNew);
    refreshPreview();
}

void VrenkModuleFrame::updateFromData(const QString &previousDump)
{
    VrenkModuleGeneric::updateFromData(previousDump);
    VrenkDataFrame *d = frameData();
    if (!d)
        return;
    if (item) {
        item->setToolTip(d->frame_data.getLink()->displayText(WebProject::currentProject(), true));
        item->minimumWidth = 10;
        item->minimumHeight = 10;
    }
    // Without an earlier state there is nothing to compare with, and the view is left as it is.
    if (previousDump.isEmpty())
        return;
    VrenkDataFrame previous;
    previous.fromString(previousDump, QStringLiteral("dump"));
    // Only the switch and the address reload the page: a new description does not.
    if (previous.enabled_preview != d->enabled_preview
        || previous.frame_data.getLink()->url() != d->frame_data.getLink()->url())
        refreshPreview();
}

void VrenkModuleFrame::paint(QPainter *painter)
{
    VrenkDataFrame *d = frameData();
    if (!d || !painter)
        return;
    QString caption = d->comp_desc;
    if (caption.isEmpty())
        caption = d->frame_data.getLink()->displayText(WebProject::currentProject(), true);
    if (caption.isEmpty())
        caption = QStringLiteral("FRAME");
    // The canvas item's size comes first when there is an item, so the placeholder fits what is
    // displayed.
    const QSize size = item ? item->geometry.size : d->geometry.size;
    paintPlaceholder(painter, QRect(0, 0, size.width(), size.height()), caption);
}

// Does nothing: a new size changes neither the address nor the switch, so the page is not loaded
// again.
void VrenkModuleFrame::onResized()
{
}

QStringList VrenkModuleFrame::getInspectorNames()
{
    // The first name is that of the sheet class registered in registerFrameKind; the two must stay
    // equal.
    return {QStringLiteral("InspectorFrame_general"), QStringLiteral("InspectorGeometry")};
}

QString VrenkModuleFrame::getInspectorTitle() const
{
    return tr("Frame properties");
}
