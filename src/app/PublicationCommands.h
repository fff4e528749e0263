#pragma once

#include "app/MainWindowCommandGroup.h"

#include <QByteArray>
#include <QPointer>
#include <QString>

class AsyncUrlDownload;
class DvBrowserLauncher;
class PreviewServer;
struct PublicationRequest;

// The commands of the Web site menu that publish the open site or show it: the preview, the
// publication and the visit of the published site, each opening its pages in the browser.
class PublicationCommands : public MainWindowCommandGroup
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)

public:
    PublicationCommands(MainWindow &window, DvBrowserLauncher *browserLauncher);
    ~PublicationCommands() override;

    void previewSite();
    void webSynchronization();
    // Saves, brings the Flash Player trust file in order for a preview, and starts the run 200 ms later.
    void startSynchronization(bool preview);
    // The request of the run about to start, from the session and the open project.
    void fillPublicationRequest(PublicationRequest &request, WebProject *open) const;
    void visitCurrentSite();
    void retrievePublishedSite(bool ok, const QByteArray &data);
    // Opens the address in the browser 200 ms later; a second call within that time wins.
    void openBrowserLater(const QString &address);
    void reportBrowserNotStarted(const QString &address);

    bool isPreviewMode() const { return previewMode; }
    bool isVisitCheckRunning() const { return !publishedSiteDownload.isNull(); }

private:
    // Hands the run to the publisher dialog, the project hidden from the editor while it runs.
    void temporized_launchSynchronization();
    // After a run: the preview on the page being edited, or the visit of the published site.
    void launchWebSite();
    void slot_temporizedOpeningBrowser();
    // Where the browser finds a file of the open site's preview: served on the local host, or
    // the file itself when no local port can be had.
    QString previewAddress(const WebProject &open, const QString &file);

    QPointer<DvBrowserLauncher> browserLauncher;
    // Serves the preview for the rest of the program's run once a first preview opened.
    QPointer<PreviewServer> previewServer;
    QPointer<AsyncUrlDownload> publishedSiteDownload;
    bool previewMode = false;
    QString urlToOpen;
};
