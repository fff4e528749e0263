/*
 * Shows the map placeholder as a live web view, so painting and resizing add nothing here.
 * Initialization runs the generic set-up and then loads the view.
 */
#include "components/map/VrenkModuleGoogleMap.h"

#include "canvas/CanvasWebView.h"

#include <QUrl>

VrenkModuleGoogleMap::VrenkModuleGoogleMap() = default;

VrenkModuleGoogleMap::~VrenkModuleGoogleMap() = default;

bool VrenkModuleGoogleMap::hasCanvasWidget() const
{
    return true;
}

void VrenkModuleGoogleMap::initialize(bool isNew)
{
    // Keep the generic set-up first: reloadWebView does nothing while webView is null, and
    // initialize calls it just once.
    VrenkModuleGeneric::initialize(isNew);
    reloadWebView();
}

void VrenkModuleGoogleMap::reloadWebView()
{
    // The view may be missing, and the module then simply stays without one.
    if (!webView)
        return;
    webView->show();
    webView->setHtml(QString(), QUrl());
}

void VrenkModuleGoogleMap::updateFromData(const QString &previousDump)
{
    VrenkModuleGeneric::updateFromData(previousDump);
}

bool VrenkModuleGoogleMap::onPropertyChanged(QObject *, ComponentDataBase *, ComponentDataBase *)
{
    // Without a background there is no border whose size would move the component.
    return false;
}

void VrenkModuleGoogleMap::paint(QPainter *)
{
}

void VrenkModuleGoogleMap::onResized()
{
}

QStringList VrenkModuleGoogleMap::getInspectorNames()
{
    return {QStringLiteral("InspectorGoogleMap_general"), QStringLiteral("InspectorGeometry")};
}

QString VrenkModuleGoogleMap::getInspectorTitle() const
{
    return tr("GoogleMap properties");
}
