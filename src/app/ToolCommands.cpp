/*
 * Runs the tools that stand beside page editing: the preferences, the translation editor, the web
 * space and blog comment dialogs, and the change of interface language. The dialogs are modal and
 * live for one call, while the translation editor stays open beside the main window until
 * closeTranslationEditor() ends it. Its last place is held in a shared point, written by an event
 * filter on the editor and read by placeTranslationEditor() at the next opening. Preferences are
 * compared with copies taken before their dialog, so that only what changed is applied.
 */
#include "app/ToolCommands.h"

#include "app/ApplicationSettings.h"
#include "app/HelpAccess.h"
#include "app/MagneticGridSettings.h"
#include "app/MainWindow.h"
#include "app/ProgramStartup.h"
#include "app/ViewCommands.h"
#include "canvas/WysiwygTessalineView.h"
#include "generation/FlashVectorisationSettings.h"
#include "model/WebProject.h"
#include "publishing/UIBlogCommentsManager.h"
#include "publishing/UserSession.h"
#include "theme/WebSiteGlobalSettings.h"
#include "translator/UITraductor.h"
#include "util/Translations.h"
#include "webspaces/AppPreferencesDialog.h"
#include "webspaces/WebSpaceManagementDialog.h"
#include "widgets/ModalRunner.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <memory>

namespace {

// Notes where the user leaves the window it watches, into a place that outlives both.
class PlaceKeeper : public QObject
{
public:
    // The watched window is the parent and deletes this object with itself. The place is shared
    // with ToolCommands, so it is still there for the next editor.
    PlaceKeeper(QWidget *watched, std::shared_ptr<QPoint> place)
        : QObject(watched)
        , place(std::move(place))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const auto *widget = static_cast<QWidget *>(watched);
        // Moves made while the window is hidden are not the user's and are ignored. The position
        // includes the frame, which is also what QWidget::move() expects.
        if (event->type() == QEvent::Move && widget->isVisible())
            *place = widget->pos();
        // The event is only observed; returning true would keep it from the window.
        return false;
    }

private:
    std::shared_ptr<QPoint> place;
};

} // namespace

ToolCommands::ToolCommands(MainWindow &window)
    : MainWindowCommandGroup(window)
    , translationEditorPlace(std::make_shared<QPoint>())
{
}

ToolCommands::~ToolCommands() = default;

void ToolCommands::editAppPreferences(bool browserChoice)
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    // Both previous values are copied before the dialog runs, since applyPreferences() compares
    // them with the settings as they are afterwards.
    const QString previousDataFolder = settings->getDataFolder();
    const FlashVectorisationSettings previousVectorisation = settings->flash_vectorisation_settings;
    AppPreferencesDialog dialog(&window);
    if (browserChoice)
        dialog.showBrowserChoice();
    if (ModalRunner::exec(&dialog) != QDialog::Accepted)
        return;
    applyPreferences(dialog.isLanguageChanged(), previousDataFolder, previousVectorisation);
}

// Carries accepted preferences into the running program. The selection and inspector are put away
// first, before the interface is translated or another site is loaded. A new data folder means
// another set of sites, so the web space is loaded again from there.
void ToolCommands::applyPreferences(bool languageChanged, const QString &previousDataFolder,
                                    const FlashVectorisationSettings &previousVectorisation)
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    if (view()) {
        view()->action_unselectAllComponents();
        view()->hideInspector();
    }
    if (WebProject *open = openSite()) {
        // Unchanged vectorisation settings leave the site's global settings untouched.
        if (!settings->flash_vectorisation_settings.equals(&previousVectorisation)) {
            if (WebSiteGlobalSettings *global = open->siteGlobalSettings())
                global->touch();
        }
    }
    if (languageChanged)
        window.retranslateInterface(true);
    if (settings->getDataFolder() != previousDataFolder)
        window.loadUserWebSpace();
    ViewCommands::applyMagneticGridSettings(view(), settings->magneticGridSettings());
}

void ToolCommands::openTranslationEditor()
{
    // One editor at a time: a second call leaves the open one as it is.
    if (translationEditor)
        return;
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QString languages = ApplicationSettings::getLanguagesFolder();
    const QString workFolder = settings->getDataFolder() + QStringLiteral("~internal/translations/");

    auto *editor = new UITraductor(window.window());
    translationEditor = editor;
    editor->setPredefinedLanguages({QStringLiteral("pt"), QStringLiteral("es"), QStringLiteral("de"),
                                    QStringLiteral("it")});
    editor->setFilesMask({QStringLiteral("1/4|app_*.ts"), QStringLiteral("2/4|dalvorinthe_*.ts"),
                          QStringLiteral("3/4|qt_help_*.ts"), QStringLiteral("4/4|web_*.ts")});
    editor->setSettingsFilePath(workFolder + QStringLiteral("traductor.xml"));
    editor->setSourcePath(languages + QStringLiteral("references/"));
    editor->setTargetPath(workFolder + QStringLiteral("target/"));
    // Releases go to the user's own folder, which the program reads before its shipped one.
    editor->setQmPath(userLanguagesFolder());
    // The advanced interface stays as the user left it; the developer view always opens.
    editor->setDeveloperInterface(true);
    // A source locale the editor already has is kept; the interface language only fills an empty
    // one.
    if (editor->sourceLocale().isEmpty())
        editor->setSourceLocale(settings->getApplicationLanguage());
    editor->initGui();
    placeTranslationEditor(editor);
    editor->show();
    // Shown, it has its frame, which may need the place to move to stay on the screen.
    placeTranslationEditor(editor);
    // Installed after both placements: the second one moves a visible window, which the filter
    // would note as a place chosen by the user. The editor owns the object, so it needs no delete.
    new PlaceKeeper(editor, translationEditorPlace);
}

void ToolCommands::placeTranslationEditor(QWidget *editor)
{
    // Where the user left it during this run, else over the middle of the main window, never
    // at the screen's corner over the window's menus; kept on the screen.
    const QWidget *main = window.window();
    const QSize size = editor->frameGeometry().size();
    QPoint place = *translationEditorPlace;
    const bool left = !place.isNull();
    // Centres the editor: a main window centred on (960, 540) and an editor of 800 by 600 give
    // (560, 240).
    if (!left)
        place = main->frameGeometry().center() - QPoint(size.width() / 2, size.height() / 2);
    // Finds no screen when the noted place lies on a monitor that is gone; the main window's
    // screen is then used and the place is clamped into it.
    const QScreen *screen = left ? QGuiApplication::screenAt(place) : nullptr;
    if (!screen)
        screen = main->screen();
    if (screen) {
        const QRect room = screen->availableGeometry();
        // On a screen from 0 to 1919, an editor 800 wide may start at 1120 at most, so 1500
        // becomes 1120. One 2000 wide would give a limit of -80; the inner max raises it to 0, as
        // std::clamp needs a lower bound not above the upper one, and the left edge stays visible.
        place.setX(std::clamp(place.x(), room.left(), std::max(room.left(), room.right() + 1 - size.width())));
        place.setY(std::clamp(place.y(), room.top(), std::max(room.top(), room.bottom() + 1 - size.height())));
    }
    editor->move(place);
}

void ToolCommands::manageWebSpace()
{
    if (!window.checkHostIsSet())
        return;
    const UserSession &session = UserSession::instance();
    // Deleted when the method ends; as a mere child of the window, each dialog would last as long
    // as the window does.
    std::unique_ptr<WebSpaceManagementDialog> manager(
        new WebSpaceManagementDialog(&window, session.getWebSpace(), session.getCurrentSite()));
    ModalRunner::exec(manager.get());
}

void ToolCommands::managementCommentsOfBlogsComponents()
{
    if (!openSite())
        return;
    const QString allBlogs;
    const UserSession &session = UserSession::instance();
    std::unique_ptr<UIBlogCommentsManager> manager(
        new UIBlogCommentsManager(&window, session.getUserName(), session.getCurrentSite(), allBlogs));
    ModalRunner::exec(manager.get());
}

// True when no editor is left open, also if there was none; false when the user kept it.
bool ToolCommands::closeTranslationEditor()
{
    if (!translationEditor)
        return true;
    // Cancelled at its save question, the editor stays open with its changes.
    if (!translationEditor->close())
        return false;
    // A closed widget is only hidden unless it is set to delete itself, so it is deleted here;
    // delete does nothing on a null pointer. Its place remains noted for the next opening.
    delete translationEditor.data();
    destroyHelpWindow();
    return true;
}

// Reads the available languages again, stores the choice, loads its translations and saves the
// settings, and only then redraws the interface, which needs the new texts loaded.
void ToolCommands::retranslateApplication(const QString &language)
{
    qWarning("trans: %s", language.toLocal8Bit().constData());
    ApplicationSettings *settings = ApplicationSettings::instance();
    Translations::setLanguages(
        Translations::languagesInFolders(languagesFolders(), QStringLiteral("app_")));
    settings->setApplicationLanguage(language);
    if (WebProject *open = WebProject::currentProject()) {
        // The site's generated messages are touched because they depend on the language; a site
        // without that file is skipped.
        if (VersionedData *messages = open->findGeneratedFile(QStringLiteral("common_message_container")))
            messages->touch();
    }
    reloadInterfaceTranslations();
    Translations::setCurrentLanguage(language);
    settings->save();
    window.retranslateInterface(true);
    // An open manual follows the interface into the new language when it has it.
    setHelpLanguage(language);
}
