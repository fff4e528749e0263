/*
 * Takes the open site from saving to the browser, for a preview and for a publication alike. A run
 * is started in two stages: the site is saved at once, and 200 ms later the publisher dialog takes
 * over with a request filled from the session and the project. When the user followed the site
 * link in that dialog, a preview is opened through a local server, while a published site is first
 * downloaded and checked for the generator's marker. previewMode is set at the start of a run and
 * still decides, after it, which of the two ways is taken.
 */
#include "app/PublicationCommands.h"

#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/UserSettings.h"
#include "canvas/WysiwygTessalineView.h"
#include "model/WebLibraries.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "publishing/HostDefinition.h"
#include "publishing/PublicationRequest.h"
#include "publishing/PublisherThread.h"
#include "publishing/UIPublisher.h"
#include "publishing/UserSession.h"
#include "util/AsyncImageFactory.h"
#include "util/AsyncUrlDownload.h"
#include "util/CheckedSaveFile.h"
#include "util/DvBrowserLauncher.h"
#include "util/FileSystemUtil.h"
#include "util/PreviewServer.h"
#include "webspaces/HttpAuthenticationDlg.h"
#include "widgets/DvAdvancedMessageBox.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"

#include "ui_MainWindowClass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringConverter>
#include <QTextStream>
#include <QTimer>

#include <memory>

PublicationCommands::PublicationCommands(MainWindow &window, DvBrowserLauncher *browserLauncher)
    : MainWindowCommandGroup(window)
    , browserLauncher(browserLauncher)
{
}

PublicationCommands::~PublicationCommands() = default;

void PublicationCommands::previewSite()
{
    // Whether a site is open is not asked here; temporized_launchSynchronization looks for it once
    // the delay is over.
    startSynchronization(true);
}

void PublicationCommands::webSynchronization()
{
    if (openSite())
        startSynchronization(false);
}

void PublicationCommands::startSynchronization(bool preview)
{
    previewMode = preview;
    // The failure is told; the site is not published without the changes it could not keep.
    if (!window.save(preview ? tr("The site was not tested.") : tr("The site was not published.")))
        return;
    if (previewMode) {
        ApplicationSettings *settings = ApplicationSettings::instance();
        const QString playerFolder = settings->getFlashPlayerFolder();
        // The names are appended directly, so the player's folder has to end with a slash.
        const QString trustFolder = playerFolder + QStringLiteral("#Security/FlashPlayerTrust/");
        const QString trustFile = trustFolder + QStringLiteral("dalvorinthe-local.cfg");
        if (settings->enabled_LocalFlashPlayerTrust) {
            // Folders are made only below a player folder that exists; without one, nothing is
            // written and the preview goes on.
            if (QFileInfo(playerFolder).isDir()) {
                FileSystemUtil::mkpath(trustFolder);
                if (QFileInfo(trustFolder).isDir()) {
                    const QString content = settings->getDataFolder();
                    bool same = false;
                    QFile reading(trustFile);
                    if (reading.open(QIODevice::ReadOnly)) {
                        QTextStream in(&reading);
                        // Read in the local 8-bit encoding, the counterpart of toLocal8Bit()
                        // below, so that a path with accents compares equal to what was written.
                        in.setEncoding(QStringConverter::System);
                        in.setAutoDetectUnicode(true);
                        same = in.readAll() == content;
                        reading.close();
                    }
                    QString why;
                    // A file that already holds the data folder is not written again, so a
                    // read-only file with the right content brings no message.
                    if (!same && !CheckedSaveFile::saveBytes(trustFile, content.toLocal8Bit(), &why)) {
                        StylizedMessageBox::information(
                            &window, QCoreApplication::applicationName(),
                            tr("The Flash player's trust file %1 could not be written.")
                                .arg(QDir::toNativeSeparators(trustFile)),
                            why, tr("The test goes on; the player may refuse the site's local files."),
                            QDialogButtonBox::Ok, QDialogButtonBox::Ok);
                    }
                }
            }
        } else if (QFileInfo::exists(trustFile)) {
            // With the option off, the file an earlier preview wrote is taken away again, but only
            // when the next preview starts.
            QFile::remove(trustFile);
        }
    }
    // The window is the timer's context object: when it is destroyed within the 200 ms, the call
    // is dropped.
    QTimer::singleShot(200, &window, [this] { temporized_launchSynchronization(); });
}

void PublicationCommands::fillPublicationRequest(PublicationRequest &request, WebProject *open) const
{
    // Without a project the request stays as the caller made it. Otherwise it receives a plain
    // pointer to the project, which therefore has to outlive the run.
    const UserSession &session = UserSession::instance();
    if (!open)
        return;
    request.Preview = previewMode;
    request.WebSiteUrl = session.getHomePageUrl(*open, previewMode);
    request.mUrlWebSpaceRoot = session.getRootInternetAddress();
    // Asked with false even for a preview, so this is the published address in both modes, unlike
    // WebSiteUrl above.
    request.publishedUrl = session.getPageUrl(*open, false, QString());
    request.webSpace = session.getWebSpace();
    // A web space that is a folder on this computer has no web address to publish to: its path
    // replaces both addresses set above. A preview keeps them.
    if (!previewMode && request.webSpace.publishesToLocalFolder()) {
        const QString local = request.webSpace.getLocalHomePagePath(session.getCurrentSite());
        request.WebSiteUrl = local;
        request.mUrlWebSpaceRoot = local;
    }
    // Preview and publication work in separate folders, so testing a site does not touch the files
    // prepared for the server.
    request.WorkPath = previewMode ? open->projectContext().previewPath() : open->projectContext().distantPath();
    request.User = session.getUserName();
    request.webSite = session.getCurrentSite();
    request.project = open;
    if (const WebLibraries *libraries = open->webLibraries())
        request.siteKey = libraries->moderationKey();
}

void PublicationCommands::temporized_launchSynchronization()
{
    AsyncImageFactory::release();
    // Looked up again, since the site may have been closed during the delay. Only a publication
    // needs a host, so a preview goes on without one.
    WebProject *open = openSite();
    if (!open)
        return;
    if (!previewMode && !window.checkHostIsSet())
        return;

    // A site made before sites had a key of their own gets it now, and keeps it, before the run
    // needs it to read and write what it keeps on the target.
    if (WebLibraries *libraries = open->webLibraries();
        libraries && libraries->moderationKey().isEmpty() && libraries->update())
        open->saveProjectOrTell();
    // Nothing of the editor may touch the project while the publisher generates the site from it.
    open->blockSignals(true);
    // From here to the restoring below there must be no early return: the editor would be left
    // without a current project, and the project with its signals blocked.
    WebProject::setCurrentProject(nullptr);
    auto request = std::make_unique<PublicationRequest>();
    fillPublicationRequest(*request, open);
    std::unique_ptr<UIPublisher> dialog(new UIPublisher(&window, request.get()));
    // The site link is followed once the run is over and the project is the editor's again.
    bool launchAfterRun = false;
    // The lambda holds a reference to a local variable, which is valid because the dialog, and the
    // connection with it, goes before this function ends.
    QObject::connect(dialog.get(), &UIPublisher::openWebSite, dialog.get(),
                     [&launchAfterRun] { launchAfterRun = true; });
    ModalRunner::exec(dialog.get());
    open->blockSignals(false);
    // Has to come before launchWebSite(), which asks for the current project and does nothing when
    // there is none.
    WebProject::setCurrentProject(open);
    // The dialog was given a plain pointer to the request, so it goes first.
    dialog.reset();
    request.reset();
    if (launchAfterRun)
        launchWebSite();
}

void PublicationCommands::launchWebSite()
{
    WebProject *open = WebProject::currentProject();
    if (!open)
        return;
    if (!previewMode) {
        visitCurrentSite();
        return;
    }
    // The preview opens on the page being edited, in the language edited, without a check.
    WebPageData *page = view() ? view()->currentPage() : nullptr;
    // With no page in the editor the file name stays empty, and the address is asked for without
    // one.
    const QString file = page ? page->getPageFileName(window.getEditedLanguage()) : QString();
    openBrowserLater(previewAddress(*open, file));
}

QString PublicationCommands::previewAddress(const WebProject &open, const QString &file)
{
    // Browsers keep no cookies for pages opened from files, and the shop's cart lives in one.
    if (!previewServer)
        previewServer = new PreviewServer(&window);
    if (!previewServer->start())
        return UserSession::instance().getPageUrl(open, true, file);
    // Set at every preview, because another site may have been opened since the server was
    // started.
    previewServer->setFolder(open.projectContext().previewPath());
    return previewServer->url(file);
}

void PublicationCommands::visitCurrentSite()
{
    if (!window.checkHostIsSet())
        return;
    // One check at a time: while a download is held, a further request to visit is ignored.
    if (publishedSiteDownload)
        return;
    WebProject *open = WebProject::currentProject();
    if (!open)
        return;
    const UserSession &session = UserSession::instance();
    UserSettings *user = sessionUserSettings();
    if (!user)
        return;
    QString address = session.getHomePageUrl(*open, false);
    const WebSpace space = session.getWebSpace();
    // A folder on this computer is visited by its path and needs no public address, so it has to
    // be recognised before the test for one.
    if (!previewMode && space.publishesToLocalFolder()) {
        address = space.getLocalHomePagePath(session.getCurrentSite());
    } else if (!WebSpace::isPublicAddress(session.getRootInternetAddress())) {
        // Without a public address there is nothing to visit: no connection is tried.
        StylizedMessageBox::information(&window, window.windowTitle(), tr("Your site has no public address yet."),
                                        tr("Enter the public address of your web space with "
                                           "Files > Modify publishing information, then publish again."),
                                        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return;
    }

    // The slot is named by text and looked up in the window at run time, so the compiler does not
    // notice when its name or its parameters change there.
    publishedSiteDownload = new AsyncUrlDownload(&window, SLOT(retrievePublishedSite(bool,QByteArray)), true);
    publishedSiteDownload->setTimeOut(5);
    // A local path is read as a file; an address as typed by the user may lack its scheme.
    const QUrl url = QFileInfo(address).isAbsolute() ? QUrl::fromLocalFile(address) : QUrl::fromUserInput(address);
    publishedSiteDownload->getWithStoredCredentials(url, user->getCredentialStore());
}

void PublicationCommands::retrievePublishedSite(bool ok, const QByteArray &data)
{
    if (!WebProject::currentProject() || !publishedSiteDownload)
        return;
    // Taken from the download now: the dialogs below run an event loop, during which the download
    // may go and the QPointer become null.
    const QString address = publishedSiteDownload->urlString();
    const bool unauthorized = publishedSiteDownload->isUnauthorized();
    const UserSession &session = UserSession::instance();
    UserSettings *user = sessionUserSettings();
    if (!user)
        return;

    if (unauthorized) {
        std::unique_ptr<HttpAuthenticationDlg> dialog(
            new HttpAuthenticationDlg(&window, QUrl(address), session.getUserName()));
        // The new attempt waits until this handler has returned, as visitCurrentSite() does
        // nothing while the download is still held.
        if (ModalRunner::exec(dialog.get()) == QDialog::Accepted)
            QTimer::singleShot(100, &window, &MainWindow::visitCurrentSite);
        return;
    }

    // Only the bytes before the first zero byte are searched; indexOf gives -1 when there is none,
    // and then all are. Latin-1 makes one character of each byte, so decoding cannot fail whatever
    // the page's encoding.
    const int zero = data.indexOf('\0');
    const QString text = QString::fromLatin1(zero >= 0 ? data.left(zero) : data);
    // An answer alone is not enough: a page without the marker, such as a provider's waiting page,
    // counts as unavailable.
    if (ok && text.contains(WebPageData::generatorMarker())) {
        openBrowserLater(address);
        return;
    }

    QString message = tr("your site seem unavailable, check your connexion or publish");
    const SitePublicationSettings &own = user->getCustomConnectionSettings();
    // The message names the address when the user had a part in its path: with no predefined host,
    // or with one whose definition has a placeholder for it. A host code not found in the
    // definitions gives the general message.
    bool customPath = !own.hasPredefinedHost();
    if (!customPath) {
        loadHostDefinitions();
        HostDefinition host;
        customPath = findHostDefinition(own.host_code, host) && host.containsCustomPathPlaceholder();
    }
    if (customPath)
        message = tr("your site seem unavailable,check your custom path %1, check your connexion or publish")
                      .arg(address);
    QPointer<DvAdvancedMessageBox> box =
        new DvAdvancedMessageBox(&window, QCoreApplication::applicationName(), message,
                                 QCoreApplication::translate("QDialogButtonBox", "Close"),
                                 tr("Nevermind, i want try to launch my web site"));
    const int answer = ModalRunner::exec(box);
    // The box releases itself when its window closes; an answer given without closing it leaves it here.
    if (box)
        box->deleteLater();
    // The user may insist: the address is then opened although the check failed.
    if (answer == 1)
        openBrowserLater(address);
}

void PublicationCommands::openBrowserLater(const QString &address)
{
    urlToOpen = address;
    QTimer::singleShot(200, &window, [this] { slot_temporizedOpeningBrowser(); });
}

void PublicationCommands::slot_temporizedOpeningBrowser()
{
    // The user's session may have ended during the 200 ms; then nothing is opened and nothing is
    // told.
    if (!sessionUserSettings())
        return;
    const QString program = ApplicationSettings::instance()->getInternetBrowser();
    // A launcher that has been destroyed leaves the QPointer null, which is reported like a
    // browser that did not start.
    if (browserLauncher && browserLauncher->openUrl(urlToOpen, program, false))
        return;
    reportBrowserNotStarted(urlToOpen);
}

void PublicationCommands::reportBrowserNotStarted(const QString &address)
{
    // The user can still open the page by hand: say where it is.
    const QUrl url(address);
    const QString shown = url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : address;
    StylizedMessageBox::warning(nullptr, QString(), tr("error_launch_navigator"),
                                    tr("The page is %1").arg(shown),
                                    tr("Try to change settings in the application preferences."),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    // The browser is chosen in the preferences.
    window.editBrowserPreferences();
}
