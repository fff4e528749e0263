/*
 * Checks the editor's Help command, the Help buttons of its dialogs and the installed manual by
 * driving a real main window. Modal dialogs don't wait for a user: ModalAnswers passes them to an
 * Answers object, so a test must store its dialog functions there before it triggers the command
 * that opens the dialog. startWindow creates the web space, shows the window and waits until the
 * start dialogs are answered. Two checks need a screen of known size, so they start this same
 * program again for one test function, pass it folders and sizes through environment variables,
 * and judge the pictures it leaves. Settings, language and session are shared by the whole
 * process, so init resets them between tests.
 */
#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/ProgramStartup.h"
#include "help/HelpViewer.h"
#include "help/HelpWindow.h"
#include "model/WebProject.h"
#include "publishing/UserSession.h"
#include "shop/UIMarketOptions.h"
#include "translator/UITraductor.h"
#include "util/Translations.h"
#include "webspaces/AppPreferencesDialog.h"
#include "webspaces/UIChooseHost.h"
#include "webspaces/UIWebSiteProperties.h"
#include "widgets/StylizedMessageBox.h"

#include "support/HandOff.h"
#include "support/InstalledHelp.h"
#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/ProcessWait.h"
#include "support/TempHome.h"
#include "support/XvfbServer.h"

#include "ui_MainWindowClass.h"
#include "ui_UITraductor.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QRadioButton>
#include <QHelpContentWidget>
#include <QHelpEngineCore>
#include <QHelpLink>
#include <QMenuBar>
#include <QTextDocument>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

// Name of the help filter for French, compared with what HelpWindow::currentFilter() returns; the
// manual check builds the same name from its language code.
const QString French = QStringLiteral("quorvastelle fr");

// Finds the page view by its object name. It returns null if the name no longer matches, and the
// callers use the result unchecked.
HelpViewer *viewerOf(HelpWindow *window)
{
    return window->findChild<HelpViewer *>(QStringLiteral("hvHelp"));
}

// Null when no shared help window is open, so callers can use it as a test as well as a getter.
// The empty arguments are only passed while a window is open.
HelpWindow *shared()
{
    return HelpWindow::isOpen() ? HelpWindow::instance(QString(), nullptr) : nullptr;
}

// Links everything of the build's data but its manual into the work folder, whose datas/doc gets
// the test manual instead. The products folder is a real one holding links, since the manual is
// found through it.
bool makeWorkFolder(const QString &work)
{
    // The folder is put together in an order that matters: real datas and datas/products first,
    // then the links beside them, and the test manual last.
    const QDir datas(QStringLiteral(QV_BUILD_DIR "/datas"));
    const QDir products(datas.filePath(QStringLiteral("products")));
    QDir target(work);
    if (!target.mkpath(QStringLiteral("datas/products")))
        return false;
    // Leaving out "." and ".." is needed here: those names exist already in the target, so linking
    // them would fail and end the setup.
    const QDir::Filters all = QDir::AllEntries | QDir::NoDotAndDotDot;
    // "products" was just created by mkpath, so a link of that name would fail; "doc" must stay
    // free, or the test manual would be written through a link into the build's own data.
    for (const QString &name : datas.entryList(all)) {
        if (name != QLatin1String("doc") && name != QLatin1String("products")
            && !QFile::link(datas.filePath(name), target.filePath(QStringLiteral("datas/") + name)))
            return false;
    }
    for (const QString &name : products.entryList(all)) {
        if (!QFile::link(products.filePath(name), target.filePath(QStringLiteral("datas/products/") + name)))
            return false;
    }
    return installHelpCollection(HelpCollection(), work);
}

// Answers the start dialogs and hands the others to the test; notes the pages of the help topics.
struct Answers
{
    // Handed to answerStartDialog; empty for a start without a user.
    QString user;
    // Passed to answerStartDialog along with the user. startWindow takes a value above zero as the
    // sign that the start dialogs have been dealt with.
    int choices = 0;
    // Runs in place of the user while the preferences are open, and its return value becomes the
    // dialog's result. Left empty, the dialog is rejected.
    std::function<int(AppPreferencesDialog *)> preferences;
    std::function<int(UIWebSiteProperties *)> hosting;
    QList<QUrl> topicPages;
    QStringList topicFilters;
    // Class names of dialogs that no branch recognised. Tests expect it to stay empty, and the
    // names tell which dialog came up unasked.
    QStringList others;

    // The start dialogs are tried first, then the two dialogs a test can script. Anything else is
    // noted and rejected, so an unexpected dialog can't block the run.
    int operator()(QDialog *dialog)
    {
        int result = QDialog::Rejected;
        if (answerStartDialog(dialog, user, choices, result))
            return result;
        if (auto *shown = qobject_cast<AppPreferencesDialog *>(dialog))
            return preferences ? preferences(shown) : int(QDialog::Rejected);
        if (auto *shown = qobject_cast<UIWebSiteProperties *>(dialog))
            return hosting ? hosting(shown) : int(QDialog::Rejected);
        others << QString::fromLatin1(dialog->metaObject()->className());
        return QDialog::Rejected;
    }
};

// Clicks the dialog's Help; the topic window it opens beside the dialog shows its page, which is
// noted, then it is closed.
void clickHelp(QDialog *dialog, Answers &answers)
{
    // A failed check in this helper returns from the helper only; the calling test goes on, with
    // no page noted for this dialog.
    QPushButton *button = dialog->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))->button(QDialogButtonBox::Help);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    HelpWindow *help = nullptr;
    // The topic window isn't handed back by the click, so it is looked up among the top-level
    // windows. The shared window is left out, since the Help command may have opened it too, and
    // so are hidden ones.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<HelpWindow *>(widget); window && window != shared() && window->isVisible())
            help = window;
    }
    QVERIFY(help);
    QVERIFY(!help->isModal());
    // The page may be set only after the click returns, so the source is awaited for up to ten
    // seconds before it is noted.
    QTRY_VERIFY_WITH_TIMEOUT(!viewerOf(help)->source().isEmpty(), 10000);
    answers.topicPages << viewerOf(help)->source();
    answers.topicFilters << help->currentFilter();
    help->close();
    // Deletions put off with deleteLater wait for the event loop. Running them now keeps a closed
    // window from lingering into the next step.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A menu entry as the user reads it: no mnemonic, no trailing blank (an empty undo has one).
QString shownText(const QAction *action)
{
    // In Qt "&&" stands for a real ampersand and a single "&" marks the mnemonic. The pairs are
    // parked as \x01 while the single ones are removed: "&Cut && Paste" becomes "Cut \x01 Paste"
    // and then "Cut & Paste".
    QString text = action->text();
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text.trimmed();
}

// Walks the menu depth first and puts its title before its entries. A submenu's title is added by
// the recursive call, so it appears once: File with Open and a submenu Recent holding Site gives
// File, Open, Recent, Site.
void collectCommands(const QMenu *menu, QStringList &commands)
{
    commands << shownText(menu->menuAction());
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (action->menu())
            collectCommands(action->menu(), commands);
        else
            commands << shownText(action);
    }
}

// Shows the dialog as its run does, clicks its Help and notes every button of the dialog, and
// every field named in kept, that the help window covers (none is the answer); the screen goes to
// <folder>/<name>.png.
void checkHelpBeside(QDialog *dialog, const QString &folder, const QString &name, QStringList &covered,
                     const QStringList &kept = {})
{
    // show() returns at once, unlike exec(), so the steps below can run while the dialog is open.
    // Its window must be active before the click.
    dialog->show();
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QPushButton *button = dialog->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))->button(QDialogButtonBox::Help);
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
    // Only a direct child counts, so the help window must belong to this dialog; the editor's
    // shared window would not be found here.
    HelpWindow *help = dialog->findChild<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTRY_VERIFY_WITH_TIMEOUT(!viewerOf(help)->source().isEmpty(), 10000);
    // The frame is included and the coordinates are global. Everything compared with this
    // rectangle below is therefore mapped to global coordinates first.
    const QRect place = help->frameGeometry();
    // On the screen, at its full size or smaller where that covers the dialog's controls, but
    // never below its smallest.
    QVERIFY(dialog->screen()->availableGeometry().contains(place));
    QVERIFY(place.width() <= 850 && place.height() <= 540);
    const QSize smallest = help->smallestFrameSize();
    QVERIFY2(place.width() >= smallest.width() && place.height() >= smallest.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(place.width()).arg(place.height())));
    // The search also goes down into child windows, so the help window's own buttons turn up as
    // well. Comparing window() with the dialog leaves them out; they would always count as
    // covered.
    for (const QAbstractButton *shown : dialog->findChildren<QAbstractButton *>()) {
        if (!shown->isVisible() || shown->window() != dialog)
            continue;
        // This rectangle hides the outer button, the Help button, which is used again after the
        // loop.
        QRect button(shown->mapToGlobal(QPoint(0, 0)), shown->size());
        // A check box takes clicks on its mark and its text, however wide its row.
        if (qobject_cast<const QCheckBox *>(shown) || qobject_cast<const QRadioButton *>(shown))
            button.setWidth(std::min(button.width(), shown->sizeHint().width()));
        // Buttons without text are reported by their object name, so that the message still tells
        // which one is covered.
        if (place.intersects(button))
            covered << name + QLatin1String(": ") + (shown->text().isEmpty() ? shown->objectName() : shown->text());
    }
    // A group that can be switched off takes clicks on its title's mark and text.
    for (const QGroupBox *group : dialog->findChildren<QGroupBox *>()) {
        if (!group->isVisible() || !group->isCheckable())
            continue;
        // The option is filled by hand because QGroupBox::initStyleOption is protected. The style
        // needs the title and both sub-controls to work out where the mark and the text lie.
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
        const QStyle *style = group->style();
        // Both rectangles are relative to the group box; their union is the area that takes the
        // click, and it is moved to global coordinates for the comparison.
        const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, group)
                            | style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        if (place.intersects(title.translated(group->mapToGlobal(QPoint(0, 0)))))
            covered << name + QLatin1String(": ") + group->title();
    }
    // A field that is missing or hidden fails the check. Otherwise a renamed field would pass
    // unnoticed, as nothing could cover it.
    for (const QString &field : kept) {
        const QWidget *shown = dialog->findChild<QWidget *>(field);
        QVERIFY2(shown && shown->isVisible(), qPrintable(field));
        if (place.intersects(QRect(shown->mapToGlobal(QPoint(0, 0)), shown->size())))
            covered << name + QLatin1String(": ") + field;
    }
    // Gives both windows time to paint before the screen is grabbed.
    QTest::qWait(200);
    QVERIFY(dialog->screen()->grabWindow(0).save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
    // The size the user gives it stays when the dialog's help is asked for again.
    const QSize chosen = help->size() + QSize(-30, 20);
    // Width and height change in opposite directions, for example from 800 x 500 to 770 x 520, so
    // a second click that set either one back would be noticed.
    help->resize(chosen);
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QTest::mouseClick(button, Qt::LeftButton);
    // The second click must reuse the open help window, not put another one beside it.
    QCOMPARE(dialog->findChildren<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    QCOMPARE(help->size(), chosen);
    help->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

// The editor's Help command and the help of the dialogs it opens, over the test manual.
class tst_MainWindowHelp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void helpCommandOpensTheSharedWindow();
    void closingWithTheTranslationEditorDestroysIt();
    void preferencesSwitchTheOpenWindow();
    void helpButtonsOpenTheirTopic();
    void manualNamesEveryCommand_data();
    void manualNamesEveryCommand();
    void showHelpOnScreen();
    void helpScreenshot();
    void helpBesideDialogsOnScreen();
    void helpLeavesTheDialogButtonsFree_data();
    void helpLeavesTheDialogButtonsFree();

private:
    // Returns null when the start dialogs aren't answered or the user's site isn't opened in time,
    // so callers check the pointer first.
    std::unique_ptr<MainWindow> startWindow(const QString &user);

    std::unique_ptr<TempHome> home;
    // Becomes the current folder of the process in initTestCase, and holds the links and the test
    // manual.
    QTemporaryDir work;
    Answers answers;
    // Exists from init to cleanup only. Its function reads answers through this object, so what a
    // test stores there later still takes effect.
    std::unique_ptr<ModalAnswers> handler;
};

void tst_MainWindowHelp::initTestCase()
{
    // The home folder is set up and checked before the program is prepared, and the work folder is
    // complete before it becomes the current one.
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
    QVERIFY(makeWorkFolder(work.path()));
    QDir::setCurrent(work.path());
}

void tst_MainWindowHelp::init()
{
    // Starts with no scripted dialogs and empty notes, so nothing carries over from the test
    // before. A context menu is answered with no entry chosen.
    answers = Answers();
    handler = std::make_unique<ModalAnswers>([this](QDialog *dialog) { return answers(dialog); },
                                             [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
    // These objects outlive the tests. Without the reset, a French test or a signed-in user would
    // change how the next window starts.
    ApplicationSettings::instance()->setRecentUser(QString());
    ApplicationSettings::instance()->setApplicationLanguage(QStringLiteral("en"));
    Translations::setCurrentLanguage(QStringLiteral("en"));
    UserSession::instance().clear();
}

void tst_MainWindowHelp::cleanup()
{
    // A shared help window left over from a test would be found by the next one as if its own
    // command had opened it, so it is deleted.
    handler.reset();
    WebProject::setCurrentProject(nullptr);
    if (HelpWindow::isOpen())
        delete shared();
}

std::unique_ptr<MainWindow> tst_MainWindowHelp::startWindow(const QString &user)
{
    // The web space and its site must be on disk before the window starts and the user is chosen
    // in the start dialogs.
    if (!user.isEmpty()) {
        makeWebSpace(user, 1);
        copyFixtureSite(siteFolder(user, 1));
    }
    answers.user = user;
    auto window = std::make_unique<MainWindow>();
    window->show();
    // qWaitFor runs the event loop, which lets the start dialogs appear and be answered. With a
    // user there is a second wait, since the site's page comes up after the choice.
    if (!QTest::qWaitFor([&]() { return answers.choices > 0; }, 5000))
        return nullptr;
    if (!user.isEmpty() && !QTest::qWaitFor([&]() { return window->getView()->currentPage() != nullptr; }, 10000))
        return nullptr;
    return window;
}

void tst_MainWindowHelp::helpCommandOpensTheSharedWindow()
{
    // Set before the window is built, so that it starts in French and the help follows.
    ApplicationSettings::instance()->setApplicationLanguage(QStringLiteral("fr"));
    auto window = startWindow(QString());
    QVERIFY(window);
    QAction *help = window->getForm()->aHelpSystem;
    QVERIFY(help->isEnabled());

    help->trigger();
    // A QPointer turns null when its object is destroyed, which is how the end of this test tells
    // a hidden window from a deleted one.
    QPointer<HelpWindow> helpWindow = shared();
    QVERIFY(helpWindow);
    QCOMPARE(helpWindow->parentWidget(), window.get());
    // The mask strips the hint flags, such as those for title bar buttons, and leaves the window
    // type alone.
    QCOMPARE(helpWindow->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(helpWindow->isVisible());
    QCOMPARE(helpWindow->currentFilter(), French);
    QTRY_COMPARE(viewerOf(helpWindow)->source(), HelpCollection::page(QStringLiteral("fr"), QStringLiteral("index.html")));
    help->trigger();
    QCOMPARE(shared(), helpWindow.data());
    QVERIFY(answers.others.isEmpty());

    // Closing the editor only hides it.
    QVERIFY(window->close());
    QVERIFY(helpWindow);
    QVERIFY(!helpWindow->isVisible());
}

void tst_MainWindowHelp::closingWithTheTranslationEditorDestroysIt()
{
    auto window = startWindow(QString());
    QVERIFY(window);
    window->getForm()->aHelpSystem->trigger();
    QPointer<HelpWindow> helpWindow = shared();
    QVERIFY(helpWindow);
    window->getForm()->aTraductor->trigger();
    QPointer<UITraductor> editor = window->findChild<UITraductor *>();
    QVERIFY(editor);

    // With the translation editor open, closing destroys both windows, whereas without it the help
    // window is only hidden.
    QVERIFY(window->close());
    QVERIFY(editor.isNull());
    QVERIFY(helpWindow.isNull());
    QVERIFY(!HelpWindow::isOpen());
}

void tst_MainWindowHelp::preferencesSwitchTheOpenWindow()
{
    auto window = startWindow(QString());
    QVERIFY(window);
    // Offers the installed interface languages.
    window->retranslateApplication(QStringLiteral("en"));
    window->getForm()->aHelpSystem->trigger();
    HelpWindow *helpWindow = shared();
    QVERIFY(helpWindow);
    QCOMPARE(helpWindow->currentFilter(), QStringLiteral("quorvastelle en"));

    // Works the dialog as a user would: opens the languages, picks one and presses OK. The entry
    // is found by its language code, not its text, which depends on the interface language. The
    // result is read after the click, so the caller learns how the dialog ended.
    answers.preferences = [](AppPreferencesDialog *dialog) {
        dialog->findChild<QAction *>(QStringLiteral("aLanguages"))->trigger();
        auto *languages = dialog->findChild<QComboBox *>(QStringLiteral("cbLanguages"));
        languages->setCurrentIndex(languages->findData(QStringLiteral("fr")));
        dialog->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))->button(QDialogButtonBox::Ok)->click();
        return dialog->result();
    };
    window->getForm()->action_Preferences->trigger();
    QCOMPARE(Translations::currentLanguage(), QStringLiteral("fr"));
    // The same window must still be there: the language is switched in place, not by opening a new
    // one.
    QCOMPARE(shared(), helpWindow);
    QCOMPARE(helpWindow->currentFilter(), French);
    QTRY_COMPARE(viewerOf(helpWindow)->source(), HelpCollection::page(QStringLiteral("fr"), QStringLiteral("index.html")));
    // Its own texts too, not only its pages.
    QTRY_COMPARE(helpWindow->findChild<QTabWidget *>(QStringLiteral("twDocks"))->tabText(0), QStringLiteral("Sommaire"));

    // A translation applied from the translation editor switches it back the same way.
    window->retranslateApplication(QStringLiteral("en"));
    QCOMPARE(helpWindow->currentFilter(), QStringLiteral("quorvastelle en"));
    QTRY_COMPARE(viewerOf(helpWindow)->source(), HelpCollection::page(QStringLiteral("en"), QStringLiteral("index.html")));
    QTRY_COMPARE(helpWindow->findChild<QTabWidget *>(QStringLiteral("twDocks"))->tabText(0), QStringLiteral("Summary"));
    window->close();
}

void tst_MainWindowHelp::helpButtonsOpenTheirTopic()
{
    ApplicationSettings::instance()->setApplicationLanguage(QStringLiteral("fr"));
    auto window = startWindow(QStringLiteral("helped"));
    QVERIFY(window);

    // The dialog is rejected after its Help was clicked, so no setting changes.
    answers.preferences = [this](AppPreferencesDialog *dialog) {
        clickHelp(dialog, answers);
        return int(QDialog::Rejected);
    };
    window->getForm()->action_Preferences->trigger();
    answers.hosting = [this](UIWebSiteProperties *dialog) {
        clickHelp(dialog, answers);
        return int(QDialog::Rejected);
    };
    window->getForm()->actionEdit_current_user->trigger();
    // The shop options dialog is opened by the shop's sheet; its help button is the same road.
    {
        // The inner block destroys the dialog before the main window, its parent, is closed.
        UIMarketOptions shop(window.get());
        clickHelp(&shop, answers);
    }

    // The pages are in the order of the clicks: preferences, web site properties, shop options.
    QCOMPARE(answers.topicPages,
             (QList<QUrl>{ HelpCollection::page(QStringLiteral("fr"), QStringLiteral("tessaline_settings.html")),
                           HelpCollection::page(QStringLiteral("fr"), QStringLiteral("general_manuelle.html")),
                           HelpCollection::page(QStringLiteral("fr"), QStringLiteral("ebusiness.html")) }));
    QCOMPARE(answers.topicFilters, QStringList({ French, French, French }));
    // Topic windows are separate from the shared one, so the Help buttons must not have opened it.
    QVERIFY(!HelpWindow::isOpen());
    QVERIFY2(answers.others.isEmpty(), qPrintable(answers.others.join(QLatin1Char(' '))));
    window->close();
}

void tst_MainWindowHelp::manualNamesEveryCommand_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("French") << "fr";
}

// The manual the build installs names every entry of the menus as the interface shows it, in the
// interface's language, and its index holds every kind of block that the Insertion menu offers.
void tst_MainWindowHelp::manualNamesEveryCommand()
{
    QFETCH(QString, language);
    // The help engine stores state such as the current filter in its collection file, so it works
    // on a copy and the build's manual stays unchanged.
    QTemporaryDir copy;
    for (const QString &name : { "manual.qhc", "en.qch", "fr.qch" })
        QVERIFY(QFile::copy(QStringLiteral(QV_BUILD_DIR "/datas/doc/") + name, copy.filePath(name)));
    QHelpEngineCore engine(copy.filePath(QStringLiteral("manual.qhc")));
    QVERIFY(engine.setupData());
    // Qt marks these filter calls as deprecated. The filter set here also applies to the keyword
    // search at the end, so a block name is looked up in the manual of the tested language.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    engine.setCurrentFilter(QStringLiteral("quorvastelle ") + language);
    const QList<QUrl> pages = engine.files(QStringLiteral("quorvastelle.manual.") + language, QStringList(),
                                           QStringLiteral("html"));
    QT_WARNING_POP
    QVERIFY(pages.size() > 40);
    // Comparing plain text keeps tags and entities from splitting a command's name. The line break
    // after each page keeps a name from matching across two pages.
    QString manual;
    for (const QUrl &page : pages) {
        QTextDocument document;
        document.setHtml(QString::fromUtf8(engine.fileData(page)));
        manual += document.toPlainText() + QLatin1Char('\n');
    }

    // Menus built in the language, as at a start in it: the editor's menus are made with the site.
    ApplicationSettings::instance()->setApplicationLanguage(language);
    installInterfaceLanguage();
    auto window = startWindow(QStringLiteral("described"));
    QVERIFY(window);
    window->retranslateApplication(language);

    QStringList commands;
    const QList<QAction *> menus = window->menuBar()->actions();
    for (const QAction *entry : menus) {
        if (entry->menu())
            collectCommands(entry->menu(), commands);
    }
    // Guards against a pass on an empty or half-built menu bar, where nothing could be missing.
    QVERIFY(commands.size() > 60);
    // Collects the missing names, so that one run reports them all.
    QStringList missing;
    for (const QString &command : std::as_const(commands)) {
        if (!manual.contains(command))
            missing << command;
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(" | "))));

    QStringList kinds;
    const QList<QAction *> insertion = window->getForm()->menuInsertion->actions();
    // Disabled entries and separators are left out. The remaining texts must be index keywords
    // exactly as shown, which is stricter than the text search above.
    for (const QAction *action : insertion) {
        if (!action->isSeparator() && action->isEnabled())
            kinds << shownText(action);
    }
    QVERIFY(kinds.size() >= 16);
    for (const QString &kind : std::as_const(kinds))
        QVERIFY2(!engine.documentsForKeyword(kind).isEmpty(), qPrintable(kind));

    // The language applies to the whole application, so English is put back before another test
    // builds its window.
    window->retranslateApplication(QStringLiteral("en"));
    window->close();
}

// Run by helpScreenshot in a child process on a virtual screen: the editor in French over the
// manual the build installed, its Help open; the screen's picture and the help window's place
// go back to the parent.
void tst_MainWindowHelp::showHelpOnScreen()
{
    // Holds the folder shared with the parent process. In an ordinary run it is empty and the test
    // is skipped.
    const QString handshake = qEnvironmentVariable("QV_HELP_SCREEN");
    if (handshake.isEmpty())
        QSKIP("run by helpScreenshot on the virtual screen");
    // Replaces the work folder with the test manual that initTestCase made current. It isn't put
    // back, as the child runs this one test function.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    QVERIFY(QFile::exists(QStringLiteral("datas/doc/manual.qhc")));
    ApplicationSettings::instance()->setApplicationLanguage(QStringLiteral("fr"));
    Translations::setCurrentLanguage(QStringLiteral("fr"));
    auto window = startWindow(QString());
    QVERIFY(window);
    window->retranslateApplication(QStringLiteral("fr"));
    window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->getForm()->aHelpSystem->trigger();
    HelpWindow *help = shared();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QTRY_COMPARE(viewerOf(help)->source(), QUrl(QStringLiteral("qthelp://quorvastelle.manual.fr/doc/index.html")));
    QVERIFY(viewerOf(help)->toPlainText().contains(QStringLiteral("Ce manuel explique")));
    auto *contents = help->findChild<QHelpContentWidget *>();
    QVERIFY(contents && contents->isVisible());
    // The contents are filled in after the window opens, so the first entry can only be read once
    // the model has a row.
    QTRY_VERIFY(contents->model()->rowCount() > 0);
    QCOMPARE(contents->model()->index(0, 0).data().toString(), QStringLiteral("Bienvenue"));
    QTest::qWait(500);

    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(handshake + QStringLiteral("/screen.png")));
    const QRect frame = help->frameGeometry();
    // Four numbers with a blank between them, for example "100 80 850 540" for x, y, width and
    // height; the parent splits them again.
    QVERIFY(QvTest::handOff(handshake + QStringLiteral("/help"),
                            QStringLiteral("%1 %2 %3 %4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()).toLatin1()));
    window->retranslateApplication(QStringLiteral("en"));
    window->close();
}

void tst_MainWindowHelp::helpScreenshot()
{
    // Keeps a process that is itself the child from starting another one.
    if (qEnvironmentVariableIsSet("QV_HELP_SCREEN"))
        QSKIP("the child process only shows the help");
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    if (xvfb.isEmpty())
        QSKIP("Xvfb is not installed");

    // Stays in scope until the test ends, so the screen exists for as long as the child runs.
    XvfbServer server;
    QVERIFY(server.start(QStringLiteral("1280x1024x24")));
    const QString name = server.name();

    QTemporaryDir handshake;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child inherits the rest of the environment; these two lines send it to the virtual
    // screen even when the parent runs on another platform plugin.
    environment.insert(QStringLiteral("DISPLAY"), name);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QV_HELP_SCREEN"), handshake.path());
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    // A function name as argument makes Qt Test run that function alone, with the setup and
    // cleanup around it.
    QvTest::startHelper(editor, QCoreApplication::applicationFilePath(), { QStringLiteral("showHelpOnScreen") });
    QVERIFY(QvTest::waitForStart(editor));
    QVERIFY(QvTest::waitForProcess(editor));
    // The exit code of a Qt Test program counts failures, so a skipped test also gives 0. The
    // picture and the window's place are therefore checked as well.
    QCOMPARE(editor.exitCode(), 0);

    QImage shot(handshake.path() + QStringLiteral("/screen.png"));
    QVERIFY(!shot.isNull());
    const std::optional<QByteArray> place = QvTest::handedOff(handshake.path() + QStringLiteral("/help"));
    QVERIFY(place);
    const QList<QByteArray> numbers = place->split(' ');
    QCOMPARE(numbers.size(), 4);
    // Cut to the picture, so that no pixel is read outside it. A frame of 850 x 540 at 900, 700 on
    // the 1280 x 1024 screen would leave 380 x 324 and fail the next check as too narrow.
    const QRect frame = QRect(numbers.at(0).toInt(), numbers.at(1).toInt(), numbers.at(2).toInt(),
                              numbers.at(3).toInt()) & shot.rect();
    QVERIFY(frame.width() > 400 && frame.height() > 300);
    shot.save(QStringLiteral(QV_BUILD_DIR "/tests/help_window_editor_screenshot.png"));

    // Text drawn in both panes: dark pixels on the left (contents) and on the right (page).
    auto darkPixels = [&shot](const QRect &area) {
        // QRect's bottom() and right() are the last row and column inside the area, hence the <=
        // in both loops. The comparison adds 1 for each dark pixel.
        int dark = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                dark += qGray(shot.pixel(x, y)) < 100;
        return dark;
    };
    // For a frame of 850 x 540 a third is 283: the left area is 141 wide from the frame's edge,
    // the right one 283 wide from x 303. Both leave out 60 pixels at the top and bottom.
    const int third = frame.width() / 3;
    QVERIFY(darkPixels(QRect(frame.left(), frame.top() + 60, third / 2, frame.height() - 120)) > 50);
    QVERIFY(darkPixels(QRect(frame.left() + third + 20, frame.top() + 60, third, frame.height() - 120)) > 200);
}

// Run by helpLeavesTheDialogButtonsFree in a child process on a screen of the size it names: the
// help of the host chooser, and of the preferences where asked, over the editor that fills the screen; the
// chooser's host list stays free too.
void tst_MainWindowHelp::helpBesideDialogsOnScreen()
{
    const QString folder = qEnvironmentVariable("QV_HELP_PLACES");
    if (folder.isEmpty())
        QSKIP("run by helpLeavesTheDialogButtonsFree on a large screen");
    // The size comes as text such as "1280x800". Comparing it with the real screen proves that the
    // configuration was taken over; otherwise the places measured below would mean little.
    const QStringList sides = qEnvironmentVariable("QV_HELP_DESK").split(QLatin1Char('x'));
    QCOMPARE(sides.size(), 2);
    const QSize screen(sides.at(0).toInt(), sides.at(1).toInt());
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(QPoint(0, 0), screen));
    // The manual the build installed, so that the pictures show the pages.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
    auto window = startWindow(QStringLiteral("placed"));
    QVERIFY(window);
    window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));

    // Gathered over both dialogs and checked once at the end, so a failure names everything that
    // is covered.
    QStringList covered;
    if (qEnvironmentVariable("QV_HELP_PREFERENCES") == QLatin1String("1")) {
        answers.preferences = [&](AppPreferencesDialog *dialog) {
            checkHelpBeside(dialog, folder, QStringLiteral("preferences"), covered);
            return int(QDialog::Rejected);
        };
        window->getForm()->action_Preferences->trigger();
        // If the command opened no dialog, the function above would never run and nothing would be
        // reported as covered. The picture proves that it ran.
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/preferences.png")));
    }
    {
        // Built and shown directly, without a menu command. The empty name goes with a chooser
        // that is only looked at, and cbProviders is its list that must stay free.
        UIChooseHost chooser(window.get(), QString());
        checkHelpBeside(&chooser, folder, QStringLiteral("host_chooser"), covered, {QStringLiteral("cbProviders")});
    }
    QVERIFY2(covered.isEmpty(), qPrintable(covered.join(QStringLiteral(" | "))));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/host_chooser.png")));
    window->close();
}

void tst_MainWindowHelp::helpLeavesTheDialogButtonsFree_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("preferences");
    // The editor fills the screen and its dialogs open in its middle; on the smaller screens no
    // place of the full-size help leaves the host chooser's buttons and lists free, so it is
    // made smaller. On 1024 x 768 the preferences leave no room for even the smallest help
    // beside their controls: only the host chooser is checked.
    QTest::newRow("1920x1080") << QSize(1920, 1080) << true;
    QTest::newRow("1280x800") << QSize(1280, 800) << true;
    QTest::newRow("1024x768") << QSize(1024, 768) << false;
}

void tst_MainWindowHelp::helpLeavesTheDialogButtonsFree()
{
    // The child has this variable set, so it can't start a further child.
    if (qEnvironmentVariableIsSet("QV_HELP_PLACES"))
        QSKIP("the child process shows the dialogs");
    QFETCH(QSize, screen);
    QFETCH(bool, preferences);
    const QString size = QString::number(screen.width()) + QLatin1Char('x') + QString::number(screen.height());
    // The offscreen screen at a common desktop size, with window frames.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The offscreen platform reads its screen from this file, which must stay in place while the
    // child runs; the temporary folder is removed when the test ends.
    const QString config = folder.filePath(QStringLiteral("screen.json"));
    QVERIFY(writeFileBytes(config, QStringLiteral("{ \"windowFrameMargins\": true, \"screens\": [ { \"name\": \"desk\", "
                                                  "\"x\": 0, \"y\": 0, \"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                                                  "\"logicalBaseDpi\": 96, \"dpr\": 1 } ] }")
                                       .arg(screen.width())
                                       .arg(screen.height())
                                       .toUtf8()));
    const QString shots = QStringLiteral(QV_BUILD_DIR "/tests/help_beside_dialogs/") + size;
    // Pictures from an earlier run are removed first, since the checks at the end rely on which
    // files exist.
    QDir(shots).removeRecursively();
    QVERIFY(QDir().mkpath(shots));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
    environment.insert(QStringLiteral("QV_HELP_PLACES"), shots);
    environment.insert(QStringLiteral("QV_HELP_DESK"), size);
    environment.insert(QStringLiteral("QV_HELP_PREFERENCES"), preferences ? QStringLiteral("1") : QStringLiteral("0"));
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    QvTest::startHelper(editor, QCoreApplication::applicationFilePath(), { QStringLiteral("helpBesideDialogsOnScreen") });
    QVERIFY(QvTest::waitForStart(editor));
    QVERIFY(QvTest::waitForProcess(editor));
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), 0);
    QVERIFY(!QImage(shots + QStringLiteral("/host_chooser.png")).isNull());
    // Works both ways: the preferences picture must exist where that dialog was asked for and must
    // be absent where it wasn't.
    QCOMPARE(!QImage(shots + QStringLiteral("/preferences.png")).isNull(), preferences);
}

// The class is declared in a source file, not a header, so the code moc generates for it is
// included after this line.
QV_TEST_MAIN(tst_MainWindowHelp)
#include "tst_MainWindowHelp.moc"
