#pragma once

#include "app/ActionRegistry.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class ComponentInsertion;
class DvBrowserLauncher;
class FlashVectorisationSettings;
class GlobalPageController;
class HelpCommands;
class MultilanguageSettings;
class PageCommands;
class ProjectGeneralSettings;
class PublicationCommands;
class QComboBox;
class QWidget;
class SiteBackupCommands;
class SiteCommands;
class SiteOpening;
class ToolCommands;
class Ui_MainWindowClass;
class UserSession;
class ViewCommands;
class WebPageSelectorControl;
class WebProject;
class WebSpace;
class WebSpaceCommands;
class WysiwygTessalineView;
struct PublicationRequest;

// The editor's one top-level window: it owns the project, the page panel and the canvas, and
// wires its menus to the groups of commands that carry them out, from choosing a web space and
// a site to publishing it.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // True when the page open in the editor has no unsaved change; other windows ask it by name.
    Q_INVOKABLE bool isPageSaved() const;
    bool ensurePageSaved();
    bool checkHostIsSet();

    // Opens a site folder or its web_project.xml; true when the site is open with a page shown.
    bool openWebSite(const QString &path, bool regenerate, bool useInterfaceLanguage);
    // The steps after the library-site chooser, given the folder it returned (empty when closed
    // without a choice, which changes nothing); true when the site folder was replaced.
    bool replaceWebSiteContent(QWidget *parent, bool siteIsEmpty, const QString &chosenFolder,
                               QString &sourceFolder);
    // Opens the session's recent site; with a page, that page when the site still has it.
    void loadUserWebSpace(const QString &page = QString());
    // The steps after the web-space dialog, given its answer; without a web space, the one the
    // user settings of that name describe.
    bool openIdentity(const QString &name, const WebSpace &space);
    bool openIdentity(const QString &name);
    // The session's web space built again from the user's settings, the open site kept.
    void reloadWebSpace();
    void updateWindowTitle();
    // Enables the commands that need an open site as the site now stands.
    void updateSiteActions();
    // Names the session's home page in the tool tip of the visit command.
    void setVisitToolTip();

    void rebuildEditMenus();

    void startSynchronization(bool preview);
    // The request of the run about to start, from the session and the open project.
    void fillPublicationRequest(PublicationRequest &request, WebProject *open) const;

    // The resources dialog reads it through the meta-object, finding the window by class name.
    Q_INVOKABLE QString getEditedLanguage() const { return editedLanguage; }
    // The one session of the program, for the windows that reach it through the editor.
    static UserSession &userSession();

    // Sets every text and tool tip the window builds itself; with alsoForm, the form's too.
    void retranslateInterface(bool alsoForm);
    // Shows the one of the two window-state actions that fits the window's state.
    void updateWindowStateActions();
    // What the window re-applies once the preferences were accepted, given the data folder and
    // the Flash text settings noted before the dialog ran.
    void applyPreferences(bool languageChanged, const QString &previousDataFolder,
                          const FlashVectorisationSettings &previousVectorisation);
    // Stores the site settings accepted in the site properties, marks what must be generated
    // again, saves the project and shows the page anew; the previous values are those the
    // dialog was given.
    void applyWebSiteProperties(const ProjectGeneralSettings &previousGeneral,
                                const MultilanguageSettings &previousLanguages,
                                const ProjectGeneralSettings &general, const MultilanguageSettings &languages);
    // Opens the address in the browser 200 ms later; a second call within that time wins.
    void openBrowserLater(const QString &address);
    bool isVisitCheckRunning() const;
    Ui_MainWindowClass *getForm() const { return form.get(); }
    WysiwygTessalineView *getView() const;
    WebPageSelectorControl *getPagePanel() const;
    QComboBox *getSiteSelector() const;
    int getPendingSiteIndex() const;
    bool isPreviewMode() const;
    ActionRegistry &getActionRegistry() { return actionRegistry; }

    // The sixteen kinds offered for insertion, in menu order.
    static QStringList insertableComponentTypes();

    // The proposed name of a site's backup archive: user, site number and the time given.
    static QString backupArchiveName(const QString &userName, int siteIndex, const QDateTime &when);
    // Where the backup reads the time; an empty clock restores the system's.
    static void setClock(std::function<QDateTime()> clock);

public slots:
    void retranslateApplication(const QString &language);
    bool editCurrentUser();
    void onResourcesManager();
    // Hide QWidget's functions of those names for the form's connections.
    void showNormal();
    void showMaximized();
    void onPageSaved(const QString &pageName);
    void updateProjectLangInfos();
    // Saves, runs the site properties on copies of the site's settings and applies them on OK;
    // the tab name is handed to the dialog.
    void editWebSiteProperties(const QString &tabName);
    void visitCurrentSite();
    // The preferences, opened on the choice of the browser.
    void editBrowserPreferences();
    // Where the check of the published home page reports.
    void retrievePublishedSite(bool ok, const QByteArray &data);
    void refreshWebSite();
    void putCurrentSiteAsGlobalHomePage();
    void managementCommentsOfBlogsComponents();
    void changeWebSite(int index);
    void newProject();
    // Saves the page and the site; false, told to the user (with what did not happen for it, when
    // given), when a file could not be written.
    bool save(const QString &consequence = QString());
    void previewSite();
    void webSynchronization();
    // Adds the kind of component the triggered action carries.
    void addNewComponent();
    void displayWarning(const QString &title, const QString &text);
    void on_menuEdition_aboutToShow();
    void goPrev();
    void goNext();
    void onPageSettingsChanged();

private slots:
    void startApplication();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void releaseBeforeExit();
    void connectActions();
    // The title's mark and Save follow what is unsaved: the page shown (as told) or the site.
    void refreshSaveState(bool pageModified);

    QPointer<WysiwygTessalineView> view;
    QPointer<GlobalPageController> pageController;
    QPointer<DvBrowserLauncher> browserLauncher;
    QPointer<WebProject> project;
    QPointer<WebPageSelectorControl> pagePanel;
    QPointer<QComboBox> siteSelector;
    ActionRegistry actionRegistry;
    QString editedLanguage;
    std::unique_ptr<Ui_MainWindowClass> form;
    // The commands of the menus, one group per menu; they act through the window's members above.
    std::unique_ptr<PageCommands> pageCommands;
    std::unique_ptr<WebSpaceCommands> webSpaceCommands;
    std::unique_ptr<SiteOpening> siteOpening;
    std::unique_ptr<SiteCommands> siteCommands;
    std::unique_ptr<PublicationCommands> publicationCommands;
    std::unique_ptr<ComponentInsertion> componentInsertion;
    std::unique_ptr<ViewCommands> viewCommands;
    std::unique_ptr<ToolCommands> toolCommands;
    std::unique_ptr<HelpCommands> helpCommands;
    std::unique_ptr<SiteBackupCommands> backupCommands;
};
