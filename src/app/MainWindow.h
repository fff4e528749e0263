#pragma once

#include "app/ActionRegistry.h"

#include <QDateTime>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class ApplicationSettings;
class AsyncUrlDownload;
class DvBrowserLauncher;
class FlashVectorisationSettings;
class MultilanguageSettings;
class PreviewServer;
class ProjectGeneralSettings;
class UserSession;
class UserSettings;
class GlobalPageController;
class QComboBox;
class QMenu;
class QWidget;
class Ui_MainWindowClass;
class WebPageSelectorControl;
class WebProject;
class WysiwygTessalineView;
class WebSpace;
struct PublicationRequest;

// The editor's one top-level window: it owns the project, the page panel and the canvas, and its
// slots carry the commands of the editor, from choosing a web space and a site to publishing it.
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
    // Names the pages whose files held components that could not be read, and those components.
    void showUnreadComponents(WebProject *project);
    // Replaces the open site's content by a library site; true when the folder was replaced.
    bool createNewWebSite(QWidget *parent, bool siteIsEmpty, QString &sourceFolder);
    // The steps after the library-site chooser, given the folder it returned (empty when closed
    // without a choice).
    bool replaceWebSiteContent(QWidget *parent, bool siteIsEmpty, const QString &chosenFolder,
                               QString &sourceFolder);
    void loadUserWebSpace();
    bool chooseIdentity(bool ask);
    // The steps after the web-space dialog, given its answer; without a web space, the one the
    // user settings of that name describe.
    bool openIdentity(const QString &name, const WebSpace &space);
    bool openIdentity(const QString &name);
    bool saveCurrentUserSettings();
    void updateWindowTitle();

    QAction *createComponentAction(QWidget *target, ActionRegistry &registry, const QString &typeName);
    void fillInsertionMenu(QMenu *menu, ActionRegistry &registry);
    void rebuildEditMenus();
    void bindToolBarComponentActions();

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
    bool isVisitCheckRunning() const { return !publishedSiteDownload.isNull(); }
    Ui_MainWindowClass *getForm() const { return form.get(); }
    WysiwygTessalineView *getView() const;
    WebPageSelectorControl *getPagePanel() const;
    QComboBox *getSiteSelector() const;
    int getPendingSiteIndex() const { return pendingSiteIndex; }
    bool isPreviewMode() const { return previewMode; }
    ActionRegistry &getActionRegistry() { return actionRegistry; }

    // The sixteen kinds offered for insertion, in menu order.
    static QStringList insertableComponentTypes();

    // The proposed name of a site's backup archive: user, site number and the time given.
    static QString backupArchiveName(const QString &userName, int siteIndex, const QDateTime &when);
    // Where the backup reads the time; an empty clock restores the system's.
    static void setClock(std::function<QDateTime()> clock);

public slots:
    void retranslateApplication(const QString &language);
    // Runs the preferences and re-applies what they changed.
    void editAppPreferences();
    void about();
    bool editCurrentUser();
    void onResourcesManager();
    void launchImageExplorer();
    void launchFileExplorer();
    void visitCorporatePortal();
    // Hide QWidget's functions of those names for the form's connections.
    void showNormal();
    void showMaximized();
    void onPageSaved(const QString &pageName);
    void updateProjectLangInfos();
    // Saves, runs the site properties on copies of the site's settings and applies them on OK;
    // the tab name is handed to the dialog.
    void editWebSiteProperties(const QString &tabName);
    void editWebSiteProperties();
    void launchWebSite();
    void visitCurrentSite();
    void retrievePublishedSite(bool ok, const QByteArray &data);
    void slot_temporizedOpeningBrowser();
    void reportBrowserNotStarted(const QString &address);
    void refreshWebSite();
    void putCurrentSiteAsGlobalHomePage();
    void managementCommentsOfBlogsComponents();
    void changeIdentity();
    void changeWebSite(int index);
    void onTimerChangeWebSite();
    void newProject();
    void save();
    void previewSite();
    void webSynchronization();
    void temporized_launchSynchronization();
    void addNewComponent();
    void raiseMenuInsertAllComponents();
    void displayWarning(const QString &title, const QString &text);
    void on_menuEdition_aboutToShow();
    void goPrev();
    void goNext();
    void switchStateMagneticGrid(bool on);
    void switchStateInterComponentAttraction(bool on);
    void onPageSettingsChanged();
    void showZoomInitial();
    void showZoomIn();
    void showZoomOut();
    // Starts one check of the update server; the form without argument is the manual one.
    void launchCheckingApplicationUpdate(bool manual);
    void launchCheckingApplicationUpdate();
    // The user chose to download a new version: the download page opens and the program closes.
    void onHaveToCloseApp();

private slots:
    void startApplication();
    // Edits the open site's colour theme and interface colours, applied at once and saved.
    void on_actionThemeEditor_triggered();
    // Shows the help window shared by the program.
    void on_aHelpSystem_triggered();
    // Opens the translation editor, or nothing while it is open.
    void on_aTraductor_triggered();
    // Opens the manager of the current web space's files, afresh from the session each time.
    void onManageWebSite();
    // Packs the open site into a dated archive, with the user's connexion settings when asked.
    void on_aBackupWebSite_triggered();
    // Replaces the open site with the site of an archive and opens it again.
    void on_aRestoreWebSite_triggered();
    // Replaces the open site with the site of a folder and opens it again.
    void on_aImportWebSite_triggered();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void releaseBeforeExit();
    void connectActions();
    // Where the browser finds a file of the open site's preview: served on the local host, or
    // the file itself when no local port can be had.
    QString previewAddress(const WebProject &open, const QString &file);
    void updateSiteActions();
    void setVisitToolTip();
    // Offers the connexion settings a restored or imported site brought along, then deletes their file.
    void applyConnexionSettingsFile(const QString &path, UserSettings *userSettings,
                                    ApplicationSettings *applicationSettings);

    QPointer<QWidget> translationEditor;
    QPointer<WysiwygTessalineView> view;
    QPointer<GlobalPageController> pageController;
    QPointer<DvBrowserLauncher> browserLauncher;
    // Serves the preview for the rest of the program's run once a first preview opened.
    QPointer<PreviewServer> previewServer;
    QPointer<WebProject> project;
    QPointer<WebPageSelectorControl> pagePanel;
    QPointer<QComboBox> siteSelector;
    QPointer<AsyncUrlDownload> publishedSiteDownload;
    bool previewMode = false;
    int pendingSiteIndex = -1;
    // Set when the user cancelled the question about the open page during an opening.
    bool openingCancelled = false;
    ActionRegistry actionRegistry;
    QString urlToOpen;
    QString editedLanguage;
    std::unique_ptr<Ui_MainWindowClass> form;
};
