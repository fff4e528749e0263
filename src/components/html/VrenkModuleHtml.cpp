#include "components/html/VrenkModuleHtml.h"

#include "canvas/CanvasWebView.h"
#include "canvas/WysiwygComponent.h"
#include "components/html/VrenkDataHtml.h"

#include <QPainter>
#include <QUrl>

VrenkModuleHtml::VrenkModuleHtml() = default;

VrenkModuleHtml::~VrenkModuleHtml() = default;

VrenkDataHtml *VrenkModuleHtml::htmlData() const
{
    return dynamic_cast<VrenkDataHtml *>(getData());
}

bool VrenkModuleHtml::hasCanvasWidget() const
{
    return true;
}

void VrenkModuleHtml::refreshPreview()
{
    VrenkDataHtml *d = htmlData();
    if (!d || !webView)
        return;
    if (!d->enabled_preview || !d->html_data.isActive() || d->html_data.code().isEmpty()) {
        webView->hide();
        return;
    }
    // As typed: tokens and variables stay unresolved, nothing is fetched and no script runs.
    webView->show();
    webView->setHtml(d->html_data.code(), QUrl());
}

void VrenkModuleHtml::initialize(bool isNew)
{
    VrenkModuleGeneric::initialize(isNew);
    refreshPreview();
}

void VrenkModuleHtml::updateFromData(const QString &previousDump)
{
    VrenkModuleGeneric::updateFromData(previousDump);
    VrenkDataHtml *d = htmlData();
    if (!d)
        return;
    if (item) {
        item->minimumWidth = 10;
        item->minimumHeight = 10;
    }
    if (previousDump.isEmpty())
        return;
    VrenkDataHtml previous;
    previous.fromString(previousDump, QStringLiteral("dump"));
    // A new title or geometry does not reload the view.
    if (previous.enabled_preview != d->enabled_preview || previous.html_data.code() != d->html_data.code()
        || previous.html_data.isActive() != d->html_data.isActive())
        refreshPreview();
}

bool VrenkModuleHtml::onPropertyChanged(QObject *, ComponentDataBase *, ComponentDataBase *snapshot)
{
    // The attached files follow the code in the same undoable step as the edit, for every
    // selected block: validation then finds each token's file whatever was typed or moved.
    if (auto *edited = dynamic_cast<VrenkDataHtml *>(snapshot))
        edited->html_data.rebuildAttachedFiles();
    return false;
}

void VrenkModuleHtml::paint(QPainter *painter)
{
    VrenkDataHtml *d = htmlData();
    if (!d || !painter || d->enabled_preview)
        return;
    const QString caption = d->html_desc.isEmpty() ? QStringLiteral("HTML") : d->html_desc;
    const QSize size = item ? item->geometry.size : d->geometry.size;
    paintPlaceholder(painter, QRect(0, 0, size.width(), size.height()), caption);
}

void VrenkModuleHtml::onResized()
{
}

QStringList VrenkModuleHtml::getInspectorNames()
{
    return {QStringLiteral("InspectorHtml_general"), QStringLiteral("InspectorGeometry")};
}

QString VrenkModuleHtml::getInspectorTitle() const
{
    return tr("Html properties");
}
