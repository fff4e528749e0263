/*
 * Runs the commands that act on the open site as a whole: its properties, its resources, its
 * theme, its use as global home page and its full regeneration. The properties and theme commands
 * share one path: current settings are copied, handed to a modal dialog and, on acceptance only,
 * written back to the project, which is then saved and its view refreshed. Generated files that
 * depend on a changed setting are touched before that save. There may be no open site or no view,
 * so both are checked before use.
 */
#include "app/SiteCommands.h"

#include "app/MainWindow.h"
#include "canvas/WysiwygTessalineView.h"
#include "generation/SearchIndex.h"
#include "generation/SitemapIndex.h"
#include "inspector/WysiwygInspector.h"
#include "model/MultilanguageSettings.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebLibraries.h"
#include "model/WebProject.h"
#include "properties/WebSitePropertiesDlg.h"
#include "publishing/UIWebSiteRedirector.h"
#include "publishing/UserSession.h"
#include "references/ImageReference.h"
#include "resources/ResourcesManagerDialog.h"
#include "theme/WebSiteGlobalSettings.h"
#include "theme/WebThemeEditor.h"
#include "widgets/ColourPalette.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>

#include <memory>

SiteCommands::SiteCommands(MainWindow &window)
    : MainWindowCommandGroup(window)
{
}

void SiteCommands::editWebSiteProperties()
{
    editWebSiteProperties(QString());
}

void SiteCommands::editWebSiteProperties(const QString &tabName)
{
    window.save();
    WebProject *open = openSite();
    if (!open)
        return;
    // Copies are needed here, not references: the project's settings are overwritten before the
    // old and new values are compared, and a reference would then compare the new values with
    // themselves.
    const ProjectGeneralSettings previousGeneral = open->generalSettings();
    const MultilanguageSettings previousLanguages = open->multilanguage();
    const QString language = view() ? view()->getCurrentLangCode() : QString();
    WebSitePropertiesDlg dialog(&window, tabName, previousGeneral, previousLanguages, language);
    if (ModalRunner::exec(&dialog) != QDialog::Accepted)
        return;
    const ProjectGeneralSettings general = dialog.generalSettings();
    const MultilanguageSettings languages = dialog.multilanguageSettings();
    applyWebSiteProperties(previousGeneral, previousLanguages, general, languages);
}

// Stores the new settings first, then compares the previous and new values to decide what to
// touch. For example, a change of languages alone touches the message container, the sitemap and
// the search index and marks all pages modified, but does not resave the protected pages.
void SiteCommands::applyWebSiteProperties(const ProjectGeneralSettings &previousGeneral,
                                          const MultilanguageSettings &previousLanguages,
                                          const ProjectGeneralSettings &general,
                                          const MultilanguageSettings &languages)
{
    WebProject *open = openSite();
    if (!open)
        return;
    open->setGeneralSettings(general);
    if (WebLibraries *libraries = open->webLibraries())
        libraries->update();
    open->setMultilanguage(languages);

    const QString messages = QStringLiteral("common_message_container");
    bool regenerate = false;
    bool passwordChanged = false;
    if (previousGeneral.accessPassword() != general.accessPassword())
        passwordChanged = true;
    if (!previousLanguages.equals(&languages)) {
        regenerate = true;
        open->touchGeneratedFile(messages);
        if (SitemapIndex *sitemap = open->sitemapIndex())
            sitemap->touch();
    }
    if (previousGeneral.compressXmlDatas() != general.compressXmlDatas()) {
        regenerate = true;
        open->touchGeneratedFile(messages);
        if (WebSiteGlobalSettings *global = open->siteGlobalSettings())
            global->touch();
        if (SearchIndex *index = open->searchIndex())
            index->touch();
    }
    if (!previousGeneral.favicon().equals(&general.favicon())) {
        // The flags must go on the project's own favicon: the settings passed in are const and
        // were already handed over above, so they are used for the comparison only.
        ImageReference &favicon = open->generalSettings().favicon();
        favicon.setModified(true);
        favicon.setPreferedPubFormat(QStringLiteral("ICO"));
        favicon.setImageSize(QSize(32, 32));
        regenerate = true;
    }
    // Touches the global settings only; whether the pages are regenerated is left to the whole
    // comparison below.
    if (previousGeneral.usePatchFfToOpenLink() != general.usePatchFfToOpenLink()) {
        if (WebSiteGlobalSettings *global = open->siteGlobalSettings())
            global->touch();
    }
    // Catches the general settings that have no check of their own above; those checks remain
    // necessary because they also touch particular generated files.
    if (!previousGeneral.equals(&general))
        regenerate = true;
    if (previousGeneral.defaultMessageLanguage() != general.defaultMessageLanguage())
        open->touchGeneratedFile(messages);

    // A password change alone also reaches this block, so the search index is touched and the view
    // marked modified even when the pages need no regeneration.
    if (regenerate || passwordChanged) {
        if (SearchIndex *index = open->searchIndex())
            index->touch();
        if (view()) {
            view()->setModified(true);
            view()->notifySiteSettingsChanged();
        }
    }
    if (regenerate)
        open->markAllPagesModified(true);
    if (passwordChanged)
        open->resaveProtectedPages();
    open->saveProjectOrTell();
    window.updateProjectLangInfos();
    if (view()) {
        view()->refreshAfterLanguageChange();
        view()->refreshPageBackground();
        view()->reloadPage();
    }
}

void SiteCommands::onResourcesManager()
{
    ResourcesManagerDialog::showManager(&window, QString());
}

void SiteCommands::launchImageExplorer()
{
    ResourcesManagerDialog::showManager(&window, QStringLiteral("images"));
}

void SiteCommands::launchFileExplorer()
{
    ResourcesManagerDialog::showManager(&window, QStringLiteral("files"));
    // Files may have been renamed or removed behind the sheets showing them.
    if (view() && view()->getInspector())
        view()->getInspector()->refreshVisibleSheets();
}

void SiteCommands::editTheme()
{
    WebProject *open = openSite();
    WebSiteGlobalSettings *global = open ? open->siteGlobalSettings() : nullptr;
    if (!global)
        return;
    const ThemeHarmony harmony = global->harmony();
    const GlobalUISettings colours = global->globalUISettings();

    // The dialog is freed on cancel as well as on acceptance, instead of staying with the main
    // window until it closes.
    std::unique_ptr<WebThemeEditor> editor(new WebThemeEditor(&window));
    editor->setHarmony(harmony);
    editor->setGlobalUISettings(colours);
    if (ModalRunner::exec(editor.get()) != QDialog::Accepted)
        return;

    const ThemeHarmony edited = editor->harmony();
    global->setHarmony(edited);
    const GlobalUISettings editedColours = editor->globalUISettings();
    GlobalUISettings &target = global->globalUISettings();
    // Copies the colours one by one through pointers to members, so any field not listed keeps the
    // site's value. A colour newly made editable must be added to this list, or its edit is
    // dropped without notice.
    for (VrenkColor GlobalUISettings::*member :
         {&GlobalUISettings::color_0, &GlobalUISettings::color_1, &GlobalUISettings::color_2,
          &GlobalUISettings::color_text, &GlobalUISettings::color_button_text,
          &GlobalUISettings::color_button_background_1, &GlobalUISettings::color_close_button_text,
          &GlobalUISettings::color_button_gloss, &GlobalUISettings::color_close_button_background_1,
          &GlobalUISettings::color_close_button_gloss, &GlobalUISettings::tooltip_color_border,
          &GlobalUISettings::tooltip_color_bg1, &GlobalUISettings::tooltip_color_bg2,
          &GlobalUISettings::tooltip_color_text})
        target.*member = editedColours.*member;
    // The generated settings must follow even when nothing was changed in the dialog.
    global->touch();
    // Set before the refreshes below, so the new palette is already in place when components and
    // inspector sheets are updated.
    setThemePalette(edited.palette);

    if (view()) {
        view()->refreshPageBackground();
        view()->refreshAllComponents();
        if (WysiwygInspector *inspector = view()->getInspector())
            inspector->refreshVisibleSheets();
    }
    // A failed write leaves the theme in memory for the next save of the project.
    open->saveProjectOrTell();
}

void SiteCommands::putCurrentSiteAsGlobalHomePage()
{
    if (!window.checkHostIsSet())
        return;
    // The site and web space come from the user session, not from the open project, which this
    // command never consults.
    const UserSession &session = UserSession::instance();
    std::unique_ptr<UIWebSiteRedirector> redirector(
        new UIWebSiteRedirector(session.getCurrentSite(), session.getWebSpace(), &window));
    ModalRunner::exec(redirector.get());
}

void SiteCommands::refreshWebSite()
{
    // Stops before the question is asked if the page could not be saved.
    if (!window.ensurePageSaved())
        return;
    WebProject *open = openSite();
    if (!open)
        return;
    const int answer = StylizedMessageBox::question(
        &window, tr("Need confirmation..."), tr("Are you sure you want to refresh your Web site ?"),
        tr("It will be totally regenerated."), QString(), QDialogButtonBox::Yes | QDialogButtonBox::Cancel,
        QDialogButtonBox::NoButton);
    // Any answer other than Yes leaves the site as it was.
    if (answer != QDialogButtonBox::Yes)
        return;
    // Qt stacks override cursors, so this call must be matched by the restore at the end; a return
    // added in between would leave the wait cursor showing.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    open->refreshWebSite();
    // The result is kept because the modified flag can only be set once the page has been
    // reloaded.
    const bool saved = open->saveProjectOrTell();
    if (view()) {
        view()->reloadPage();
        // The page read again has no change of its own: the site's still waits for a Save.
        if (!saved)
            view()->setModified(true);
    }
    QApplication::restoreOverrideCursor();
}
