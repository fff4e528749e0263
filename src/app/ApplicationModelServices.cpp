/*
 * Joins the model to the application without the model having to know the application's classes.
 * One static object answers the ProgramSettings queries from the application's settings and
 * version, and connectPageView ties a project's signals to the page view.
 * installApplicationModelServices hands both over, so it has to run before the model relies on
 * either.
 */
#include "app/ApplicationModelServices.h"

#include "app/ApplicationSettings.h"
#include "app/PageCommands.h"
#include "app/VersionEntry.h"
#include "canvas/WysiwygTessalineView.h"
#include "model/ProgramSettings.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"

#include <QPointer>

namespace {

// Each answer is fetched anew from its source at every call, except versionFileNumber, which keeps
// its first result.
class ApplicationProgramSettings : public ProgramSettings
{
public:
    QString imageFileFilter() const override { return ApplicationSettings::getImageFileFilter(); }
    QString generatedFilePrefix() const override { return ApplicationSettings::getGeneratedFilePrefix(); }
    QString resourcesProjectFolder() const override { return ApplicationSettings::getResourcesProjectFolder(); }
    int defaultImageQuality() const override
    {
        return ApplicationSettings::instance()->getImageSettings().getDefaultQuality();
    }
    QString versionNumber() const override { return installedVersionNumber(); }
    QString versionFileNumber() const override
    {
        // Read once: every generated page states it.
        static const QString number = [] {
            // A failed read yields an empty string, and that too is kept until the program ends.
            VersionEntry entry;
            return readInstalledVersion(&entry) ? entry.getNumber() : QString();
        }();
        return number;
    }
};

void connectPageView(WebProject *project, QObject *, QObject *viewObject)
{
    // The view arrives as a plain QObject; one of another class, or null, gets no connections.
    auto *view = qobject_cast<WysiwygTessalineView *>(viewObject);
    if (!view)
        return;
    // Direct slots run in the emitting thread before the emit returns, so the project goes on only
    // after the view has handled the signal.
    const Qt::ConnectionType direct = Qt::DirectConnection;
    QObject::connect(project, &WebProject::sig_project_closed, view, &WysiwygTessalineView::onWebProject_closed,
                     direct);
    QObject::connect(project, &WebProject::sig_reading_page, view, &WysiwygTessalineView::onWebProject_reading_page,
                     direct);
    QObject::connect(project, &WebProject::sig_error_reading_page, view,
                     &WysiwygTessalineView::onWebProject_error_reading_page, direct);
    QObject::connect(project, &WebProject::sig_error_occured, view, &WysiwygTessalineView::onWebProject_error_occured,
                     direct);
    QObject::connect(project, &WebProject::sig_saving_page, view, &WysiwygTessalineView::onWebProject_saving_page,
                     direct);
    QObject::connect(project, &WebProject::sig_page_not_saved, view,
                     &WysiwygTessalineView::onWebProject_page_not_saved, direct);
    // Queued from a loading thread: the message is shown where the window lives. The page and the
    // site stay modified, so that Save writes the site again, also after another page is opened.
    const QPointer<WebProject> site(project);
    // The view is the context object: the connection ends with it, which keeps the captured
    // pointer valid, and the function runs in the view's thread. The project is held by a guarded
    // pointer instead, because a queued call can arrive after it has been deleted.
    QObject::connect(project, &WebProject::sig_site_not_saved, view, [view, site](const QString &reason) {
        PageCommands::tellChangeNotSaved(view->window(), reason);
        view->setModified(true);
        if (site)
            site->markSiteModified();
    });
    QObject::connect(project, &WebProject::sig_create_new_page, view,
                     &WysiwygTessalineView::onWebProject_create_new_page, direct);
    QObject::connect(project, &WebProject::sig_ConfirmationClosingCurrentPage, view,
                     &WysiwygTessalineView::onConfirmationClosingCurrentPage, direct);
    QObject::connect(project, &WebProject::sig_ConfirmationDeletePage, view,
                     &WysiwygTessalineView::onConfirmationDeleteCurrentPage, direct);
}

} // namespace

void installApplicationModelServices()
{
    // Static, so that the installed pointer stays valid after this function returns.
    static const ApplicationProgramSettings settings;
    ProgramSettings::install(&settings);
    WebProject::setEditorConnector(&connectPageView);
}
