/*
 * Checks the main window's work on a whole site: properties, languages, refresh, principal site,
 * blog moderation, reloading and what closing writes. Most tests get a window from
 * openFixtureSite(), which builds a web space, copies the fixture site into it and waits for the
 * first page. They then compare ids, file bytes or dates taken before and after a command. Dialogs
 * go through one SiteAnswers object, set up before the command and read after it. Opening can
 * itself write to the site, so the state to compare with is taken once the page is there.
 */
#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/MultilanguageToolBar.h"
#include "app/ProgramStartup.h"
#include "app/ProjectLoaderDialog.h"
#include "app/UserSettings.h"
#include "canvas/WysiwygTessalineView.h"
#include "canvas/WysiwygVrenkScene.h"
#include "generation/SearchIndex.h"
#include "generation/SitemapIndex.h"
#include "model/MultilanguageSettings.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebPageData.h"
#include "model/WebLibraries.h"
#include "model/WebProject.h"
#include "properties/GlobalPageController.h"
#include "properties/WebPageSelectorControl.h"
#include "publishing/UIBlogCommentsManager.h"
#include "publishing/UIWebSiteRedirector.h"
#include "publishing/UserSession.h"
#include "publishing/WebSiteRedirectorThread.h"
#include "references/VirtualFolderNode.h"
#include "theme/WebSiteGlobalSettings.h"
#include "util/FileSystemUtil.h"
#include "webspaces/UsersChoiceDlg.h"
#include "webspaces/WebSiteChooserDlg.h"
#include "widgets/NamedLinkRegistry.h"
#include "widgets/StylizedMessageBox.h"

#include "support/ClosedPort.h"
#include "support/FolderSnapshot.h"
#include "support/HttpTestServer.h"
#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include "ui_MainWindowClass.h"

#include <QComboBox>
#include <QGraphicsTextItem>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// What a message box is answered with: a button, the Escape key or its window's close box.
enum class BoxAnswer { Button, Escape, Close };

// Answers the program's dialogs: the loader runs for real, message boxes are recorded and answered,
// the others are recorded by class and refused unless a test handles them.
struct SiteAnswers
{
    // Main texts in the order the boxes came up; openFixtureSite() empties the list, so a test
    // finds only what its own commands caused.
    QStringList messages;
    // Message boxes are listed here too. The user chooser, the site chooser and the loader are
    // not, as they return before the recording.
    QStringList dialogs;
    // Used only in Button mode; Escape and Close ignore it.
    QDialogButtonBox::StandardButton boxAnswer = QDialogButtonBox::Ok;
    BoxAnswer boxMode = BoxAnswer::Button;
    // Title, information and buttons describe the last box only, while messages keeps the text of
    // each.
    QString boxTitle;
    QString boxInfo;
    QDialogButtonBox::StandardButtons boxButtons;
    bool boxLeftOpen = false;
    // An empty name refuses the user chooser unless acceptCurrent is set; startWindow() empties it
    // again after the first choice.
    QString user;
    bool acceptCurrent = false;
    // Counts refused choosers as well, so startWindow() can wait on it even when no site is to be
    // opened.
    int choices = 0;
    // Called with the dialogs no other branch answers; its result is the dialog's.
    std::function<int(QDialog *)> other;
    // Called as each loader starts.
    std::function<void()> beforeLoader;

    // The order of the branches matters: start dialogs and the loader are dealt with first and
    // leave no trace in the lists, so a test can compare those lists exactly with what its command
    // brought up.
    int operator()(QDialog *dialog)
    {
        if (auto *choice = qobject_cast<UsersChoiceDlg *>(dialog)) {
            ++choices;
            if (!user.isEmpty())
                choice->selectUser(user);
            if (user.isEmpty() && !acceptCurrent)
                return QDialog::Rejected;
            // The call goes through QDialog, where accept() is public. It is virtual, so an
            // override in the chooser still runs.
            static_cast<QDialog *>(choice)->accept();
            return choice->result();
        }
        // A site without pages takes the empty model, offered first.
        if (auto *chooser = qobject_cast<WebSiteChooserDlg *>(dialog)) {
            static_cast<QDialog *>(chooser)->accept();
            return chooser->result();
        }
        if (auto *loader = qobject_cast<ProjectLoaderDialog *>(dialog)) {
            if (beforeLoader)
                beforeLoader();
            // Runs the loader to its end and hands on its own result, so the site is really
            // loaded.
            return loader->exec();
        }
        dialogs << QString::fromLatin1(dialog->metaObject()->className());
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            messages << box->mainText();
            boxTitle = box->windowTitle();
            boxInfo = box->infoText();
            boxButtons = box->buttonBox()->standardButtons();
            // The box is shown first, because a key press is meant for a visible window.
            if (boxMode == BoxAnswer::Escape) {
                box->show();
                QTest::keyClick(box, Qt::Key_Escape);
            } else if (boxMode == BoxAnswer::Close) {
                box->show();
                box->close();
            } else {
                // A box that lacks the wanted button gets its first one instead: one offering only
                // Ok gets Ok when the test asked for Yes. A box without buttons is left
                // unanswered.
                QAbstractButton *button = box->buttonBox()->button(boxAnswer);
                if (!button)
                    button = box->buttonBox()->buttons().value(0);
                if (button)
                    button->click();
            }
            boxLeftOpen = box->isVisible();
            // The value is the box's own record of the button, not a plain accepted or rejected,
            // so Escape and the close box are answered as the box itself understands them.
            return box->clickedStandardButton();
        }
        return other ? other(dialog) : QDialog::Rejected;
    }
};

// The modification ids of the site's generated files, by the name the checks use.
QMap<QString, QString> generatedIds(WebProject *project)
{
    QMap<QString, QString> ids;
    ids.insert(QStringLiteral("messages"),
               project->findGeneratedFile(QStringLiteral("common_message_container"))->modificationId());
    ids.insert(QStringLiteral("global"), project->siteGlobalSettings()->modificationId());
    ids.insert(QStringLiteral("search"), project->searchIndex()->modificationId());
    ids.insert(QStringLiteral("sitemap"), project->sitemapIndex()->modificationId());
    return ids;
}

// Compares by the keys of the earlier map and returns them in its sorted order. A key missing
// later reads as an empty id and so counts as touched if it had one before; a key that is only in
// the later map is not looked at.
QStringList touchedFiles(const QMap<QString, QString> &before, const QMap<QString, QString> &after)
{
    QStringList touched;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.value(it.key()) != it.value())
            touched << it.key();
    }
    return touched;
}

QMap<QString, QByteArray> pageFiles(const QString &site)
{
    // The folder name is appended directly, so the site path must end with a slash. The pattern
    // lets one character vary, so more than the .wpml pages can be in the map.
    QMap<QString, QByteArray> files;
    const QString folder = site + QStringLiteral("web_pages/");
    for (const QString &name : QDir(folder).entryList({QStringLiteral("*.w?ml")}, QDir::Files))
        files.insert(name, readFileBytes(folder + name));
    return files;
}

// A page deleted in between reads as empty and is reported as changed; a page added in between is
// not reported.
QStringList changedPages(const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.value(it.key()) != it.value())
            changed << it.key();
    }
    return changed;
}

QString projectModificationId(const QString &projectFile)
{
    // Captures what stands between the quotes, so val="abc" gives abc. Without a match the result
    // is empty, which is why the refresh test checks both ids for emptiness before it relies on
    // their being different.
    const QRegularExpression id(QStringLiteral("<id_modification val=\"([^\"]*)\""));
    return id.match(QString::fromUtf8(readFileBytes(projectFile))).captured(1);
}

// The flag and the list are set independently, so a site can be monolingual and still hold a list
// of codes.
MultilanguageSettings languageSettings(bool multilingual, const QStringList &codes)
{
    MultilanguageSettings settings;
    settings.setMultilanguage(multilingual);
    settings.setLanguages(codes);
    return settings;
}

// The language codes the page panel's tool bar offers, in order.
QStringList toolBarLanguages(MultilanguageToolBar *bar)
{
    QStringList codes;
    // Only the bar's own actions are looked at, and those without data are passed over, as they
    // carry no language code.
    for (QAction *action : bar->findChildren<QAction *>(Qt::FindDirectChildrenOnly)) {
        if (!action->data().toString().isEmpty())
            codes << action->data().toString();
    }
    return codes;
}

// False as well when there is no site scene or its action is gone, so the caller needs no checks
// of its own.
bool editionOffersTransfer(MainWindow *window)
{
    WysiwygVrenkScene *scene = window->getView()->getSiteScene();
    return scene && scene->transferLanguagesAction
           && window->getForm()->menuEdition->actions().contains(scene->transferLanguagesAction.data());
}

// An item that the next loading of the page into the canvas removes.
QPointer<QGraphicsTextItem> markCanvas(MainWindow *window)
{
    auto *item = new QGraphicsTextItem(QStringLiteral("before"));
    // The scene owns the item from here on and deletes it when it is cleared. The guarded pointer
    // then turns null: a null mark means the page was loaded again, a living one that it was not.
    window->getView()->getScene()->addItem(item);
    return item;
}

// What the run of a principal-site or moderation dialog was given.
struct DialogRun
{
    // The callbacks copy these values while the dialog is alive; the tests check them after it has
    // closed.
    QString className;
    QString userName;
    // Starts at a value no site has, so a run that failed to fill it in cannot pass.
    int siteIndex = -1;
    QString siteUrl;
    QString blogId;
    int ftpPort = 0;
    QString hostCode;
    // This default and the -1 of filterChoices are both values the moderation test refuses, so
    // they have to be overwritten for it to pass.
    bool filterShown = true;
    int filterChoices = -1;
    bool succeeded = false;
    QByteArray request;
};

} // namespace

class tst_MainWindowSite : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void siteProperties_data();
    void siteProperties();
    void projectLanguages_data();
    void projectLanguages();
    void refreshWithModifiedPageOnlyTellsToSave();
    void refreshNotConfirmedKeepsTheFolders_data();
    void refreshNotConfirmedKeepsTheFolders();
    void refreshConfirmed();
    void principalSiteWithoutHost();
    void principalSiteTakesTheSessionOfTheMoment();
    void blogModeration();
    void withoutSiteNothingRuns();
    void thumbnailsWaitWhileTheSiteReloads();
    void unreadableProjectFileIsLeftAlone();
    void closingWritesOnlyWhatChanged_data();
    void closingWritesOnlyWhatChanged();

private:
    std::unique_ptr<MainWindow> startWindow(const QString &user = QString());
    bool waitForPage(MainWindow *window);
    // A window on the first site of a new web space holding the fixture site.
    std::unique_ptr<MainWindow> openFixtureSite(const QString &user, int sites = 1,
                                                const QString &hostCode = QStringLiteral("custom"),
                                                const QString &address = QStringLiteral("http://www.example.test/"));

    std::unique_ptr<TempHome> home;
    SiteAnswers answers;
    std::unique_ptr<ModalAnswers> handler;
    // Each test's web space gets a name of its own.
    int spaces = 0;
};

void tst_MainWindowSite::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
}

void tst_MainWindowSite::init()
{
    // A new object drops the callbacks of the test before, which may refer to locals that are gone
    // by now.
    answers = SiteAnswers();
    handler = std::make_unique<ModalAnswers>([this](QDialog *dialog) { return answers(dialog); },
                                             [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
    // These settings are a single object that lives through the whole run, so what an earlier
    // window left in them would otherwise decide how the next one starts.
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setRecentUser(QString());
    settings->setWindowGeometry(QByteArray());
    settings->enabled_LocalFlashPlayerTrust = false;
    UserSession::instance().clear();
}

void tst_MainWindowSite::cleanup()
{
    // Dropped before the project is unset, so that from here on no dialog can reach callbacks
    // whose test is over.
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

std::unique_ptr<MainWindow> tst_MainWindowSite::startWindow(const QString &user)
{
    answers.user = user;
    // One test starts two windows with the same answers, so the count is compared with its value
    // before this start: the second window waits for it to go from 1 to 2. Waiting for more than
    // zero would return at once.
    const int choicesBefore = answers.choices;
    auto window = std::make_unique<MainWindow>();
    window->show();
    (void)QTest::qWaitFor([&]() { return answers.choices > choicesBefore; }, 5000);
    // The name serves one start only; a chooser that comes up later in the test is refused.
    answers.user.clear();
    answers.acceptCurrent = false;
    // The window is returned even if no chooser came up in time, and no page is awaited, so
    // callers that need one also call waitForPage().
    return window;
}

bool tst_MainWindowSite::waitForPage(MainWindow *window)
{
    return QTest::qWaitFor([window]() { return window->getView()->currentPage() != nullptr; }, 10000);
}

// Returns null when the first page does not appear within ten seconds. The connection settings are
// saved and the site copied before the window starts, so its start already finds both.
std::unique_ptr<MainWindow> tst_MainWindowSite::openFixtureSite(const QString &user, int sites,
                                                                const QString &hostCode, const QString &address)
{
    // Its FTP server is a closed port on this machine.
    UserSettings *settings = makeWebSpace(user, sites, hostCode, address);
    settings->getCustomConnectionSettings().ftp_settings.host = QStringLiteral("127.0.0.1");
    settings->getCustomConnectionSettings().ftp_settings.port = closedLocalPort();
    settings->save();
    // Only the first site receives the fixture's files, even when the web space is made with more.
    copyFixtureSite(siteFolder(user, 1));
    auto window = startWindow(user);
    if (!waitForPage(window.get()))
        return nullptr;
    // Forgets what opening brought up, so tests can compare the lists exactly.
    answers.messages.clear();
    answers.dialogs.clear();
    return window;
}

// ---------------------------------------------------------------------------------------------
// Site properties

void tst_MainWindowSite::siteProperties_data()
{
    QTest::addColumn<QString>("change");
    // Names from generatedIds(), to be written in alphabetical order: they come out of a sorted
    // map and the lists are compared as they stand.
    QTest::addColumn<QStringList>("touched");
    // Whether each .wpml page is expected to be written again.
    QTest::addColumn<bool>("regenerated");
    QTest::addColumn<QString>("editedLanguage");
    using L = QStringList;
    const QString en = QStringLiteral("en");
    // A change that saves every page again gives each its new date: the site map goes out with them.
    const QString sitemap = QStringLiteral("sitemap");
    QTest::newRow("no change") << QString() << L() << false << en;
    QTest::newRow("password") << QStringLiteral("password") << L{QStringLiteral("search"), sitemap} << true << en;
    // The new list, fr and de, no longer holds the edited en, so the first of the new codes takes
    // its place.
    QTest::newRow("languages") << QStringLiteral("languages")
                               << L{QStringLiteral("messages"), QStringLiteral("search"), sitemap}
                               << true << QStringLiteral("fr");
    QTest::newRow("favicon") << QStringLiteral("favicon") << L{QStringLiteral("search"), sitemap} << true << en;
    QTest::newRow("compression") << QStringLiteral("compression")
                                 << L{QStringLiteral("global"), QStringLiteral("messages"), QStringLiteral("search"), sitemap}
                                 << true << en;
    QTest::newRow("link patch") << QStringLiteral("link patch")
                                << L{QStringLiteral("global"), QStringLiteral("search"), sitemap} << true << en;
    QTest::newRow("message language") << QStringLiteral("message language")
                                      << L{QStringLiteral("messages"), QStringLiteral("search"), sitemap} << true << en;
}

void tst_MainWindowSite::siteProperties()
{
    QFETCH(QString, change);
    QFETCH(QStringList, touched);
    QFETCH(bool, regenerated);
    QFETCH(QString, editedLanguage);

    auto window = openFixtureSite(QStringLiteral("props%1").arg(++spaces));
    QVERIFY(window);
    WebProject *project = WebProject::currentProject();
    const QString site = project->projectContext().rootPath();
    const QString shown = window->getView()->currentPage()->fileName();
    QCOMPARE(window->getEditedLanguage(), QStringLiteral("en"));

    // One page of the site is protected by the site's password.
    WebPageData *protectedPage = project->getPage(QStringLiteral("1.wpml"));
    // The protected page must not be the one on show, so that the test covers a page the view does
    // not hold.
    QVERIFY(protectedPage && protectedPage->fileName() != shown);
    protectedPage->setProtected(true);
    // Saved before the files are read below, or this write would look like an effect of the
    // command.
    QVERIFY(protectedPage->save());

    const ProjectGeneralSettings previousGeneral = project->generalSettings();
    const MultilanguageSettings previousLanguages = project->multilanguage();
    // Changes go into copies, because the command is given the old and the new settings side by
    // side. In the "no change" row both pairs are equal.
    ProjectGeneralSettings general = previousGeneral;
    MultilanguageSettings languages = previousLanguages;
    // Switches are turned relative to their present value, so each row makes a real change
    // whatever the fixture holds: a default message language of fr becomes en, and another one
    // becomes fr.
    if (change == QLatin1String("password"))
        general.setAccessPassword(QStringLiteral("secret"));
    else if (change == QLatin1String("languages"))
        languages.setLanguages({QStringLiteral("fr"), QStringLiteral("de")});
    else if (change == QLatin1String("favicon"))
        general.favicon().setRef(QStringLiteral("images/site.png"));
    else if (change == QLatin1String("compression"))
        general.setCompressXmlDatas(!general.compressXmlDatas());
    else if (change == QLatin1String("link patch"))
        general.setUsePatchFfToOpenLink(!general.usePatchFfToOpenLink());
    else if (change == QLatin1String("message language"))
        general.setDefaultMessageLanguage(general.defaultMessageLanguage() == QLatin1String("fr")
                                              ? QStringLiteral("en")
                                              : QStringLiteral("fr"));
    const QString faviconId = project->generalSettings().favicon().modification();

    const QMap<QString, QString> idsBefore = generatedIds(project);
    const QMap<QString, QByteArray> pagesBefore = pageFiles(site);
    // Makes sure that real pages were read; with an empty map the comparisons below would pass
    // without testing anything.
    QVERIFY(pagesBefore.contains(QStringLiteral("Home.wpml")) && pagesBefore.contains(QStringLiteral("2.wpml")));
    const QString projectFile = site + QStringLiteral("web_project.xml");
    // With the file gone, finding it again later proves that the project was saved, even where its
    // content would have been the same.
    QVERIFY(QFile::remove(projectFile));
    QPointer<QGraphicsTextItem> mark = markCanvas(window.get());
    // The view has to start unmodified, or the signal recorded below could belong to something
    // earlier.
    QVERIFY(!window->getView()->isModified());
    QSignalSpy modified(window->getView(), &WysiwygView::modified);

    window->applyWebSiteProperties(previousGeneral, previousLanguages, general, languages);

    QCOMPARE(touchedFiles(idsBefore, generatedIds(project)), touched);
    const QStringList changed = changedPages(pagesBefore, pageFiles(site));
    // Files that match the pattern but do not end in .wpml must keep their bytes even in this
    // case.
    if (regenerated) {
        // Every page saved again with new stamps, the open one and the protected one included.
        QCOMPARE(changed, QStringList(pagesBefore.keys()).filter(QStringLiteral(".wpml")));
    } else {
        QCOMPARE(changed, QStringList());
    }
    // The view was marked modified on the way; the page loaded again is the saved one.
    QCOMPARE(modified.contains(QVariantList{true}), regenerated);
    QVERIFY(!window->getView()->isModified());
    QCOMPARE(project->generalSettings().accessPassword(), general.accessPassword());
    QVERIFY(project->multilanguage().equals(&languages));
    if (change == QLatin1String("password"))
        QVERIFY(project->getPage(QStringLiteral("1.wpml"))->isPasswordProtected());

    const ImageReference &favicon = project->generalSettings().favicon();
    // The test set only the reference. The format, the 32 by 32 size and the new id come from
    // applying the properties.
    if (change == QLatin1String("favicon")) {
        QCOMPARE(favicon.getRef(), QStringLiteral("images/site.png"));
        QCOMPARE(favicon.preferedPubFormat(), QStringLiteral("ICO"));
        QCOMPARE(favicon.transformation().size(), QSize(32, 32));
        QVERIFY(favicon.modification() != faviconId);
        // Stored so in the project file.
        const QString stored = QString::fromUtf8(readFileBytes(projectFile));
        const qsizetype start = stored.indexOf(QLatin1String("<img_favicon>"));
        // Cuts out the favicon's own element, so that the same size on another image cannot
        // satisfy the check.
        const QString saved = stored.mid(start, stored.indexOf(QLatin1String("</img_favicon>")) - start);
        QVERIFY2(start >= 0 && saved.contains(QLatin1String("<size width=\"32\" height=\"32\"/>")), qPrintable(saved));
    } else {
        // Other changes must leave the favicon as it was, including its id.
        QCOMPARE(favicon.modification(), faviconId);
        QVERIFY(favicon.preferedPubFormat() != QLatin1String("ICO"));
    }

    // The project is saved and the page shown anew, whatever changed.
    QVERIFY(QFileInfo::exists(projectFile));
    // Null because loading the page again cleared the canvas, which is expected even in the row
    // without a change.
    QVERIFY(mark.isNull());
    QCOMPARE(window->getView()->currentPage()->fileName(), shown);
    QCOMPARE(window->getEditedLanguage(), editedLanguage);
    // Compares the order too: the tool bar follows the list in the settings.
    QCOMPARE(toolBarLanguages(window->getPagePanel()->getLanguageToolBar()), languages.languages());
    window->close();
}

// ---------------------------------------------------------------------------------------------
// Languages of the site

void tst_MainWindowSite::projectLanguages_data()
{
    QTest::addColumn<QStringList>("first");
    // The language expected to be edited once the first list is applied; empty for a monolingual
    // site.
    QTest::addColumn<QString>("editedAfterFirst");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QString>("editedAfterSecond");
    // An empty list stands for a monolingual site.
    using L = QStringList;
    const L frEn{QStringLiteral("fr"), QStringLiteral("en")};
    const QString fr = QStringLiteral("fr");
    // The site opens with English edited.
    QTest::newRow("multilingual from empty") << L() << QString() << frEn << fr;
    // The edited language stays although it moves from second to third place, so its position in
    // the list does not matter.
    QTest::newRow("edited language kept") << frEn << QStringLiteral("en")
                                          << L{QStringLiteral("de"), fr, QStringLiteral("en")} << QStringLiteral("en");
    // The edited en is no longer in the list, so the first code, fr, takes over.
    QTest::newRow("edited language removed") << frEn << QStringLiteral("en") << L{fr, QStringLiteral("de")} << fr;
    // EN does not count as en, so the edited language is treated as removed and the first code,
    // de, is chosen.
    QTest::newRow("codes compared exactly") << L{QStringLiteral("de"), QStringLiteral("en")} << QStringLiteral("en")
                                            << L{QStringLiteral("de"), QStringLiteral("EN")} << QStringLiteral("de");
    QTest::newRow("monolingual") << frEn << QStringLiteral("en") << L() << QString();
}

void tst_MainWindowSite::projectLanguages()
{
    QFETCH(QStringList, first);
    QFETCH(QString, editedAfterFirst);
    QFETCH(QStringList, second);
    QFETCH(QString, editedAfterSecond);

    auto window = openFixtureSite(QStringLiteral("langs%1").arg(++spaces));
    QVERIFY(window);
    WebProject *project = WebProject::currentProject();
    MultilanguageToolBar *bar = window->getPagePanel()->getLanguageToolBar();
    QVERIFY(bar);
    // Opening the site set the edited language already.
    QCOMPARE(window->getEditedLanguage(), QStringLiteral("en"));

    const QStringList kept{QStringLiteral("fr"), QStringLiteral("en")};
    // Both steps use the same window, so the second starts from the edited language and the tool
    // bar that the first one left.
    for (int step = 0; step < 2; ++step) {
        const QStringList codes = step == 0 ? first : second;
        // A monolingual site keeps its list: only the flag says it has one language.
        project->setMultilanguage(languageSettings(!codes.isEmpty(), codes.isEmpty() ? kept : codes));
        // The checks below read the window, so they depend on this call taking over the settings
        // just given to the project.
        window->updateProjectLangInfos();
        QCOMPARE(window->getEditedLanguage(), step == 0 ? editedAfterFirst : editedAfterSecond);
        // isHidden() tells whether the bar itself was hidden, which isVisible() could not tell
        // apart from a hidden parent.
        QCOMPARE(bar->isHidden(), codes.isEmpty());
        QCOMPARE(toolBarLanguages(bar), codes);
        QCOMPARE(editionOffersTransfer(window.get()), !codes.isEmpty());
    }
    window->close();
}

// ---------------------------------------------------------------------------------------------
// Refresh

void tst_MainWindowSite::refreshWithModifiedPageOnlyTellsToSave()
{
    auto window = openFixtureSite(QStringLiteral("refreshmodified"));
    QVERIFY(window);
    const QString projectFile =
        WebProject::currentProject()->projectContext().rootPath() + QStringLiteral("web_project.xml");
    const QByteArray projectBefore = readFileBytes(projectFile);
    // Only the mark is set and the page keeps its content, so this tests the guard on unsaved
    // pages alone.
    window->getView()->setModified(true);
    // Were the confirmation to come up as well, Yes would start the refresh. The single message
    // and the unchanged project file show that it did not.
    answers.boxAnswer = QDialogButtonBox::Yes;
    window->getForm()->actionRefresh_all_website->trigger();
    QCOMPARE(answers.messages, QStringList{QStringLiteral("page have to be saved to perform this operation")});
    QCOMPARE(answers.boxInfo, QStringLiteral("Save the current page and retry."));
    QCOMPARE(readFileBytes(projectFile), projectBefore);
    // Removes the mark so that closing the window does not ask about saving the page.
    window->getView()->setModified(false);
    window->close();
}

void tst_MainWindowSite::refreshNotConfirmedKeepsTheFolders_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("cancel") << int(BoxAnswer::Button);
    QTest::newRow("escape") << int(BoxAnswer::Escape);
    QTest::newRow("close box") << int(BoxAnswer::Close);
}

void tst_MainWindowSite::refreshNotConfirmedKeepsTheFolders()
{
    QFETCH(int, mode);
    // The mode's number keeps the web spaces apart: refreshkept0, refreshkept1 and refreshkept2.
    auto window = openFixtureSite(QStringLiteral("refreshkept%1").arg(mode));
    QVERIFY(window);
    WebProject *project = WebProject::currentProject();
    const ProjectContext &context = project->projectContext();
    const QStringList folders{context.previewPath(), context.distantPath(), context.synchroPath()};
    // Each folder gets a file with known content, so that a partial deletion would show too.
    for (const QString &folder : folders)
        writeFileBytes(folder + QStringLiteral("index.html"), "kept");
    const QString projectFile = context.rootPath() + QStringLiteral("web_project.xml");
    const QByteArray projectBefore = readFileBytes(projectFile);

    answers.boxAnswer = QDialogButtonBox::Cancel;
    // Cancel takes effect only in the first row; in the others the box is left by the key or by
    // its close box.
    answers.boxMode = BoxAnswer(mode);
    window->refreshWebSite();
    QCOMPARE(answers.messages, QStringList{QStringLiteral("Are you sure you want to refresh your Web site ?")});
    // An answer must also make the box go away, whichever way it was given.
    QVERIFY(!answers.boxLeftOpen);
    for (const QString &folder : folders)
        QCOMPARE(readFileBytes(folder + QStringLiteral("index.html")), QByteArray("kept"));
    QCOMPARE(readFileBytes(projectFile), projectBefore);
    // No wait cursor may stay behind when nothing was refreshed.
    QVERIFY(!QApplication::overrideCursor());
    window->close();
}

void tst_MainWindowSite::refreshConfirmed()
{
    auto window = openFixtureSite(QStringLiteral("refreshyes"));
    QVERIFY(window);
    WebProject *project = WebProject::currentProject();
    const ProjectContext &context = project->projectContext();
    const QStringList folders{context.previewPath(), context.distantPath()};
    // The file lies in a subfolder, so the folders have to be removed with everything below them.
    for (const QString &folder : folders)
        writeFileBytes(folder + QStringLiteral("sub/index.html"), "gone");
    // What was published to a target stays known, or its leftovers would stay online.
    const QString record = context.synchroPath() + QStringLiteral("target");
    writeFileBytes(record, "<synchro_status/>\n");
    const QString projectFile = context.rootPath() + QStringLiteral("web_project.xml");
    // Saved once beforehand so that the file holds an id, and so that the different id found later
    // comes from the refresh.
    QVERIFY(project->saveProject());
    const QString idBefore = projectModificationId(projectFile);
    QVERIFY(!idBefore.isEmpty());
    WebPageData *shown = window->getView()->currentPage();
    const QString shownName = shown->fileName();
    QPointer<QGraphicsTextItem> mark = markCanvas(window.get());
    // The cursor while the project is written.
    QList<int> cursorsWhileSaving;
    // Notes the cursor at the moment of each save, with -1 for none. The list compared below
    // therefore also proves that the project was saved exactly once.
    connect(project, &WebProject::sig_project_saved, this, [&cursorsWhileSaving]() {
        cursorsWhileSaving << (QApplication::overrideCursor() ? int(QApplication::overrideCursor()->shape()) : -1);
    });

    answers.boxAnswer = QDialogButtonBox::Yes;
    window->getForm()->actionRefresh_all_website->trigger();
    // The connection hangs on the test object, which outlives this function, while the slot writes
    // to a local list; it has to be cut before that list goes.
    disconnect(project, &WebProject::sig_project_saved, this, nullptr);
    QCOMPARE(cursorsWhileSaving, QList<int>{int(Qt::WaitCursor)});
    QCOMPARE(answers.messages, QStringList{QStringLiteral("Are you sure you want to refresh your Web site ?")});
    QCOMPARE(answers.boxTitle, QStringLiteral("Need confirmation..."));
    QCOMPARE(answers.boxInfo, QStringLiteral("It will be totally regenerated."));
    QCOMPARE(answers.boxButtons, QDialogButtonBox::Yes | QDialogButtonBox::Cancel);

    // The folders themselves must be gone, not just their files.
    for (const QString &folder : folders)
        QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder));
    QCOMPARE(readFileBytes(record), QByteArray("<synchro_status/>\n"));
    const QString idAfter = projectModificationId(projectFile);
    QVERIFY(!idAfter.isEmpty());
    QVERIFY(idAfter != idBefore);
    // The id in the file and the one in memory have to agree, or the saved project would differ
    // from the open one.
    QCOMPARE(idAfter, project->modificationId());
    QVERIFY(mark.isNull());
    QCOMPARE(window->getView()->currentPage()->fileName(), shownName);
    QCOMPARE(project->currentPageName(), shownName);
    QVERIFY(!QApplication::overrideCursor());
    window->close();
}

// ---------------------------------------------------------------------------------------------
// Principal site and blog moderation

void tst_MainWindowSite::principalSiteWithoutHost()
{
    // The empty host code is what makes this web space unable to run the command.
    auto window = openFixtureSite(QStringLiteral("principalnohost"), 1, QString());
    QVERIFY(window);
    window->getForm()->actionPut_web_site_as_principal_site->trigger();
    // The host message, then the user's hosting settings, which start with the host chooser.
    QCOMPARE(answers.dialogs, (QStringList{QStringLiteral("StylizedMessageBox"), QStringLiteral("UIChooseHost")}));
    QCOMPARE(answers.messages, QStringList{QStringLiteral("Can't do this operation,Host is not set")});
    QCOMPARE(answers.boxInfo, QStringLiteral("Try setting a host for your web space."));
    // The host chooser was refused, as no callback is set for it, so the web space is still
    // without a host.
    QVERIFY(UserSession::instance().getWebSpace().getHostCode().isEmpty());
    window->close();
}

void tst_MainWindowSite::principalSiteTakesTheSessionOfTheMoment()
{
    const QString user = QStringLiteral("principal");
    // Two sites are needed, so that the session can move to the second one later on.
    auto window = openFixtureSite(user, 2);
    QVERIFY(window);
    const QString projectFile =
        WebProject::currentProject()->projectContext().rootPath() + QStringLiteral("web_project.xml");
    const QByteArray projectBefore = readFileBytes(projectFile);

    QList<DialogRun> runs;
    // Serves both runs. A dialog of another kind is refused here but still appears in
    // answers.dialogs, where the final comparison would catch it.
    answers.other = [&runs](QDialog *dialog) {
        auto *redirector = qobject_cast<UIWebSiteRedirector *>(dialog);
        if (!redirector)
            return int(QDialog::Rejected);
        WebSiteRedirectorThread *thread = redirector->getThread();
        DialogRun run;
        // The values are read from the thread, so they are what the transfer really works with and
        // not merely what the dialog shows.
        run.siteIndex = thread->getSite().getIndex();
        run.siteUrl = thread->getSite().getUrl();
        run.ftpPort = thread->getWebSpace().getFtpConfig().getPort();
        run.hostCode = thread->getWebSpace().getHostCode();
        run.userName = thread->getWebSpace().getUserName();
        // The closed port refuses the connection at once.
        (void)QTest::qWaitFor([thread]() { return thread->isFinished(); }, 10000);
        // Read after the wait for the thread's end, since success is not settled before that.
        run.succeeded = thread->isSucceeded();
        runs << run;
        redirector->reject();
        return redirector->result();
    };

    const int firstPort = UserSession::instance().getWebSpace().getFtpConfig().getPort();
    // The first run calls the method directly and the second goes through the menu action, so both
    // ways in are covered.
    window->putCurrentSiteAsGlobalHomePage();
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs.at(0).siteIndex, 0);
    QCOMPARE(runs.at(0).siteUrl, QStringLiteral("http://www.example.test/site1/"));
    QCOMPARE(runs.at(0).ftpPort, firstPort);
    QCOMPARE(runs.at(0).hostCode, QStringLiteral("custom"));
    QCOMPARE(runs.at(0).userName, user);
    // Failure is the expected result, as the web space names a port on which nothing listens.
    QVERIFY(!runs.at(0).succeeded);

    // The session moves to the second site of a web space on another port.
    UserSettings *settings = ApplicationSettings::instance()->getUserSettings(user, false);
    // A copy: the port changed below reaches the session only, not the stored settings. The second
    // run can therefore show that port only if it reads the session.
    SitePublicationSettings connection = settings->getCustomConnectionSettings();
    // Takes a port that differs from the first one: 2121 as a rule, or 2122 when the first was
    // 2121 already.
    connection.ftp_settings.port = firstPort == 2121 ? 2122 : 2121;
    WebSpace moved;
    QVERIFY(moved.build(user, connection));
    QVERIFY(UserSession::instance().setWebSpace(user, moved));
    QVERIFY(UserSession::instance().selectSite(1));
    window->getForm()->actionPut_web_site_as_principal_site->trigger();
    QCOMPARE(runs.size(), 2);
    QCOMPARE(runs.at(1).siteIndex, 1);
    QCOMPARE(runs.at(1).siteUrl, QStringLiteral("http://www.example.test/site2/"));
    QCOMPARE(runs.at(1).ftpPort, connection.ftp_settings.port);

    // Nothing else follows the dialog.
    QCOMPARE(answers.dialogs, QStringList(2, QStringLiteral("UIWebSiteRedirector")));
    // Neither the refused transfers nor the move to another site may write to the open project.
    QCOMPARE(readFileBytes(projectFile), projectBefore);
    QVERIFY(!window->getView()->isModified());
    QCOMPARE(UserSession::instance().getCurrentSiteIndex(), 1);
    window->close();
}

void tst_MainWindowSite::blogModeration()
{
    HttpTestServer server;
    // Started before the window, because the server's address becomes the address of the web
    // space.
    QVERIFY(server.start());
    // The same valid but empty comment list answers whatever is asked, so the outcome depends on
    // the request alone.
    server.responder = [](const QByteArray &) {
        return HttpTestServer::ok("<?xml version=\"1.0\"?><is_blogslike><comments></comments>"
                                  "<result_operation val=\"true\"/></is_blogslike>");
    };
    const QString user = QStringLiteral("moderator");
    auto window = openFixtureSite(user, 1, QStringLiteral("custom"), server.baseUrl() + QStringLiteral("/blogsite/"));
    QVERIFY(window);
    WebProject *project = WebProject::currentProject();
    const QString site = project->projectContext().rootPath();
    const QByteArray projectBefore = readFileBytes(site + QStringLiteral("web_project.xml"));
    const QMap<QString, QByteArray> pagesBefore = pageFiles(site);
    const int siteIndex = UserSession::instance().getCurrentSiteIndex();
    QPointer<QGraphicsTextItem> mark = markCanvas(window.get());

    QList<DialogRun> runs;
    answers.other = [&runs, &server](QDialog *dialog) {
        auto *manager = qobject_cast<UIBlogCommentsManager *>(dialog);
        if (!manager)
            return int(QDialog::Rejected);
        DialogRun run;
        run.userName = manager->getUserName();
        run.siteIndex = manager->getSite().getIndex();
        run.siteUrl = manager->getSite().getUrl();
        run.blogId = manager->getBlogId();
        auto *filter = manager->findChild<QComboBox *>(QStringLiteral("cb_filter_message"));
        run.filterShown = filter && !filter->isHidden();
        // With the filter missing, filterShown would be false too. The -1 here tells that case
        // from a filter that is present, hidden and empty.
        run.filterChoices = filter ? filter->count() : -1;
        (void)QTest::qWaitFor([&server]() { return !server.requests.isEmpty(); }, 10000);
        // Copied while the dialog is open; the callback has waited up to ten seconds for the first
        // request to arrive.
        run.request = server.target(0);
        // The answer reaches the dialog before it closes.
        (void)QTest::qWaitFor([]() { return !QApplication::overrideCursor(); }, 10000);
        runs << run;
        manager->reject();
        return manager->result();
    };
    window->getForm()->actionBlogs_comment_management->trigger();

    QCOMPARE(answers.dialogs, QStringList{QStringLiteral("UIBlogCommentsManager")});
    QCOMPARE(runs.size(), 1);
    const DialogRun &run = runs.first();
    QCOMPARE(run.userName, user);
    QCOMPARE(run.siteIndex, siteIndex);
    QCOMPARE(run.siteUrl, server.baseUrl() + QStringLiteral("/blogsite/"));
    QCOMPARE(run.blogId, QString());
    QVERIFY(!run.filterShown);
    QCOMPARE(run.filterChoices, 0);
    // Every blog of the site at once, with the site's own key: no list filter in the request.
    const QString moderationKey = project->webLibraries()->moderationKey();
    // Without this check an empty key would pass below, since the expected body is built from the
    // same key.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(moderationKey).hasMatch());
    // The address ends after the ampersand, so there is neither a filter nor a key in it; the key
    // travels in the request body.
    QCOMPARE(run.request, QByteArray("/blogsite/") + UIBlogCommentsManager::blogScriptName().toLatin1()
                              + "?action=get_comments&");
    QCOMPARE(server.bodies.value(0), "id=" + moderationKey.toLatin1());
    // Opening the dialog must ask once only, without a second request while it closes.
    QCOMPARE(server.requests.size(), 1);

    // Nothing changed in the project, the page or the session.
    QCOMPARE(readFileBytes(site + QStringLiteral("web_project.xml")), projectBefore);
    QCOMPARE(pageFiles(site), pagesBefore);
    // The living mark shows that the page was not loaded again.
    QVERIFY(!mark.isNull());
    QVERIFY(!window->getView()->isModified());
    QCOMPARE(UserSession::instance().getUserName(), user);
    QCOMPARE(UserSession::instance().getCurrentSiteIndex(), siteIndex);
    QVERIFY(answers.messages.isEmpty());
    window->close();
}

void tst_MainWindowSite::withoutSiteNothingRuns()
{
    // No web space chosen: no site is open.
    auto window = startWindow();
    // Either state will do: no project at all, or one that is not open.
    QVERIFY(!WebProject::currentProject() || !WebProject::currentProject()->isOpen());
    QVERIFY(!window->getForm()->actionBlogs_comment_management->isEnabled());
    // The commands that would act on the site cannot be chosen.
    for (QAction *command : {window->getForm()->actionSave_page, window->getForm()->actionTest_website,
                             window->getForm()->actionPublish_Website, window->getForm()->actionVisit_website})
        QVERIFY2(!command->isEnabled(), qPrintable(command->objectName()));
    // Called directly, past the disabled actions, because each of these methods has to stop by
    // itself when no site is open. The empty dialog list below covers all three.
    window->managementCommentsOfBlogsComponents();
    // A confirmation, should it come up after all, would be answered with Yes and would appear in
    // the list.
    answers.boxAnswer = QDialogButtonBox::Yes;
    window->refreshWebSite();
    const ProjectGeneralSettings general;
    const MultilanguageSettings languages;
    window->applyWebSiteProperties(general, languages, general, languages);
    QVERIFY(answers.dialogs.isEmpty());
    window->close();
    // The first window is destroyed before the second starts, since both would work on the same
    // current project and session.
    window.reset();

    auto opened = openFixtureSite(QStringLiteral("moderatoropen"));
    QVERIFY(opened);
    // The counterpart of the checks above: with a site open these commands are enabled, so their
    // earlier state came from the missing site.
    QVERIFY(opened->getForm()->actionBlogs_comment_management->isEnabled());
    QVERIFY(opened->getForm()->actionTest_website->isEnabled());
    QVERIFY(opened->getForm()->actionPublish_Website->isEnabled());
    QVERIFY(opened->getForm()->actionVisit_website->isEnabled());
    opened->close();
}

void tst_MainWindowSite::thumbnailsWaitWhileTheSiteReloads()
{
    auto window = openFixtureSite(QStringLiteral("reload"));
    QVERIFY(window);
    auto *controller = window->findChild<GlobalPageController *>();
    QVERIFY(controller && controller->getPreviewedTree());
    // A second copy in another folder, so that the window has a different site to load.
    const QString other = home->work() + QStringLiteral("/reloaded/");
    copyFixtureSite(other);

    // A thumbnail refresh still queued when the loader runs finds no tree to read.
    QList<ResourcesPagesTreeView *> treesDuringLoad;
    // Notes the tree just before each loader runs, the moment at which a waiting refresh could
    // still reach the old site.
    answers.beforeLoader = [&]() { treesDuringLoad << controller->getPreviewedTree(); };
    // Queued, so the call does not run here but only once events are processed, which can be in
    // the middle of the loading below.
    QMetaObject::invokeMethod(controller, "force_reloadPreview", Qt::QueuedConnection);
    QVERIFY(window->openWebSite(other, true, false));
    // Exactly one loader ran, and no tree was set at that time.
    QCOMPARE(treesDuringLoad, QList<ResourcesPagesTreeView *>{nullptr});
    QVERIFY(controller->getPreviewedTree());
    window->close();
}

void tst_MainWindowSite::unreadableProjectFileIsLeftAlone()
{
    const QString user = QStringLiteral("damaged");
    // The site is set up by hand, because openFixtureSite() waits for a page and none is expected
    // here.
    makeWebSpace(user, 1, QStringLiteral("custom"), QStringLiteral("http://www.example.test/"));
    const QString folder = siteFolder(user, 1);
    copyFixtureSite(folder);
    const QString file = folder + QStringLiteral("web_project.xml");
    QFile project(file);
    QVERIFY(project.open(QIODevice::ReadOnly));
    // Keeping only the first half cuts the XML off before its closing tags, so it can no longer be
    // parsed. The same bytes serve for the comparison at the end.
    const QByteArray half = project.readAll().left(project.size() / 2);
    project.close();
    QVERIFY(project.open(QIODevice::WriteOnly | QIODevice::Truncate));
    project.write(half);
    project.close();

    // The loader never appears in answers.dialogs, so it needs a count of its own.
    int loaders = 0;
    answers.beforeLoader = [&]() { ++loaders; };
    auto window = startWindow(user);
    // The box may come up after startWindow() has returned, so the check is repeated while events
    // run.
    QTRY_COMPARE(answers.messages.size(), 1);
    // The message must name the file, written with the separators of the platform.
    QVERIFY2(answers.messages.at(0).contains(QDir::toNativeSeparators(file)), qPrintable(answers.messages.at(0)));
    QVERIFY(answers.boxInfo.contains(QStringLiteral("error parsing")));
    QVERIFY(!WebProject::currentProject() || !WebProject::currentProject()->isOpen());
    // Nothing is loaded or offered in its place.
    QCOMPARE(answers.dialogs, QStringList{QStringLiteral("StylizedMessageBox")});
    QCOMPARE(loaders, 0);
    // A new site in its place asks first; Cancel keeps the file.
    QVERIFY(window->getForm()->action_newWebSite->isEnabled());
    QVERIFY(!window->getForm()->aRestoreWebSite->isEnabled());
    answers.boxAnswer = QDialogButtonBox::Cancel;
    window->getForm()->action_newWebSite->trigger();
    QCOMPARE(answers.messages.last(), QStringLiteral("msgbox_confirm_import_project"));
    QVERIFY(!WebProject::currentProject()->isOpen());
    window->close();
    window.reset();
    // Read after the window has been closed and destroyed, so a write during closing would be
    // found as well.
    QVERIFY(project.open(QIODevice::ReadOnly));
    QCOMPARE(project.readAll(), half);
}

void tst_MainWindowSite::closingWritesOnlyWhatChanged_data()
{
    QTest::addColumn<QString>("site");
    QTest::addColumn<QString>("change");
    // Paths within the site that closing is expected to write; an empty list means none.
    QTest::addColumn<QStringList>("written");
    // A settled site has been opened and closed once already, so its conversion is over before
    // anything is measured.
    const QString settled = QStringLiteral("settled");
    const QString pagesList = QStringLiteral("web_pages/$virtual_dir_vdir_pages.xml");
    const QString templatesList = QStringLiteral("web_pages/$virtual_dir_vdir_templates.xml");
    // The page panel shows pages without their extension and names them so in the lists, which
    // those of a site converted on opening learn then, after its save.
    QTest::newRow("converted on opening") << QStringLiteral("converted") << QString()
                                          << QStringList{pagesList, templatesList};
    QTest::newRow("opened again") << settled << QString() << QStringList();
    QTest::newRow("just created") << QStringLiteral("new") << QString() << QStringList();
    // Only the list of the folder that changed is expected, not the project file.
    QTest::newRow("one folder") << settled << QStringLiteral("folder")
                                << QStringList{QStringLiteral("resources/images/$virtual_dir_vdir_my_images.xml")};
    QTest::newRow("one setting") << settled << QStringLiteral("setting")
                                 << QStringList{QStringLiteral("web_project.xml")};
}

void tst_MainWindowSite::closingWritesOnlyWhatChanged()
{
    QFETCH(QString, site);
    QFETCH(QString, change);
    QFETCH(QStringList, written);
    const QString user = QStringLiteral("closing%1").arg(++spaces);
    makeWebSpace(user, 1);
    const QString folder = siteFolder(user, 1);
    QDir().mkpath(folder);
    // For a new site the folder stays empty, and the start then fills it from the empty model.
    if (site != QLatin1String("new"))
        copyFixtureSite(folder);
    // Comes before the snapshot, which would otherwise hold the dates that are replaced here.
    QVERIFY(backdate(folder));
    const auto copied = folderSnapshot(folder);

    auto window = startWindow(user);
    QVERIFY(waitForPage(window.get()));
    // The site of an older version is brought up to date and saved as it opens.
    if (site != QLatin1String("new")) {
        // Checks that opening really converted the fixture; otherwise the first row would test
        // nothing different from the second.
        const QStringList converted = changedEntries(copied, folderSnapshot(folder));
        QVERIFY2(converted.contains(QStringLiteral("web_project.xml")), qPrintable(converted.join(QLatin1Char(' '))));
    }
    // The first window did the conversion. It is closed here and a new one is opened below, once
    // the state to compare with has been taken.
    if (site == QLatin1String("settled")) {
        QVERIFY(window->close());
        window.reset();
    }
    // Repeated, because opening or converting the site has just written files with new dates.
    QVERIFY(backdate(folder));
    const auto dates = folderSnapshot(folder);
    // Two records are needed: the contents show which files differ, the dates also show files
    // written again with the same bytes.
    const auto contents = folderContents(folder);
    if (!window) {
        // Opening the site again writes nothing either.
        window = startWindow(user);
        QVERIFY(waitForPage(window.get()));
        QCOMPARE(changedEntries(dates, folderSnapshot(folder)).join(QLatin1Char(' ')), QString());
    }

    WebProject *project = WebProject::currentProject();
    QVERIFY(project);
    if (change == QLatin1String("folder")) {
        // Adds one entry to the image folder, which must lead to a write of that folder's list
        // alone.
        QVERIFY(project->imagesDirectory()->addPath(QStringLiteral("album"), QString(), true, 0));
    } else if (change == QLatin1String("setting")) {
        // Kept by the close that asks about the page, which saves the site whatever the answer.
        project->generalSettings().setSitemapEnabled(!project->generalSettings().isSitemapEnabled());
        window->getView()->setModified(true);
        answers.boxAnswer = QDialogButtonBox::No;
    }
    // The program's own settings and those of the web space are saved at every close too; the
    // window closed before left them as they are now.
    const bool settingsKept = site == QLatin1String("settled") && change.isEmpty();
    const QStringList settingsFiles{ApplicationSettings::instance()->getSettingsFilePath(),
                                    UserSettings::getSettingsFilePath(user)};
    // Stays empty unless the settings must be left alone, and the check after closing then has
    // nothing to go through.
    QMap<QString, QDateTime> settingsDates;
    for (const QString &file : settingsFiles) {
        if (settingsKept) {
            QVERIFY2(backdate(file), qPrintable(file));
            settingsDates.insert(file, QFileInfo(file).lastModified());
        }
    }
    QVERIFY(window->close());
    // Destroying the window belongs to what is measured, as it could write files too.
    window.reset();
    for (auto it = settingsDates.cbegin(); it != settingsDates.cend(); ++it)
        QVERIFY2(QFileInfo(it.key()).lastModified() == it.value(), qPrintable(it.key()));

    // Joined, so that a failure names the files.
    QCOMPARE(changedEntries(contents, folderContents(folder)).join(QLatin1Char(' ')), written.join(QLatin1Char(' ')));
    // After the expected files and their folders are taken out, nothing may be left. For the image
    // list the folder is "resources/images"; for web_project.xml it is ".", the site folder
    // itself.
    QStringList dated = changedEntries(dates, folderSnapshot(folder));
    for (const QString &file : std::as_const(written)) {
        // Exactly one entry must be removed: none would mean that the expected file was never
        // written.
        QVERIFY2(dated.removeAll(file) == 1, qPrintable(file));
        // Its folder took the new file in.
        dated.removeAll(QFileInfo(file).path());
    }
    QCOMPARE(dated.join(QLatin1Char(' ')), QString());
}

QV_TEST_MAIN(tst_MainWindowSite)
#include "tst_MainWindowSite.moc"
