/*
 * Tests the main window's web space management command against a web space with no host and one
 * with the host "custom". Each test builds its window through open(), which writes the web space
 * and its site to disk, then starts the window and waits for a page. Modal dialogs go to one
 * ManagerAnswers object, which replies at once and records what it saw, so the tests trigger the
 * command and then read the record. init() renews that record and the session before each test,
 * while the temporary home serves the whole run.
 */
#include "app/ApplicationSettings.h"
#include "app/MainWindow.h"
#include "app/UserSettings.h"
#include "canvas/WysiwygTessalineView.h"
#include "model/WebProject.h"
#include "publishing/UserSession.h"
#include "webspaces/WebSpaceManagementDialog.h"
#include "widgets/StylizedMessageBox.h"

#include "support/ClosedPort.h"
#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include "ui_MainWindowClass.h"

#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Answers the window's start, then notes the web space managers and the messages shown.
struct ManagerAnswers
{
    QString user;
    // Changed by answerStartDialog; open() takes a value above 0 as the sign that the start dialog
    // was answered.
    int choices = 0;
    QStringList seen;
    QStringList messages;
    // A QPointer turns null when its dialog is destroyed, so the test can check afterwards that no
    // manager outlived its run.
    QList<QPointer<WebSpaceManagementDialog>> managers;
    QStringList managed;   // "web space user|host|site name", as each manager got them
    QStringList session;   // the same, from the session while the manager ran
    QList<QWidget *> parents;

    int operator()(QDialog *dialog)
    {
        int result = QDialog::Rejected;
        // Start dialogs return here, before the recording below, so they don't appear in seen.
        if (answerStartDialog(dialog, user, choices, result))
            return result;
        seen << QString::fromLatin1(dialog->metaObject()->className());
        if (auto *manager = qobject_cast<WebSpaceManagementDialog *>(dialog)) {
            managers << manager;
            parents << manager->parentWidget();
            // Both descriptions must be taken now, while the dialog exists and the session is in
            // the state the command gave it.
            managed << describe(manager->managedWebSpace(), manager->managedSite());
            const UserSession &current = UserSession::instance();
            session << describe(current.getWebSpace(), current.getCurrentSite());
            return QDialog::Rejected;
        }
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            messages << box->mainText();
            return QDialogButtonBox::Ok;
        }
        return QDialog::Rejected;
    }

    static QString describe(const WebSpace &space, const WebSiteEntry &site)
    {
        return space.getUserName() + QLatin1Char('|') + space.getHostCode() + QLatin1Char('|') + site.getName();
    }
};

} // namespace

// The main window's web space management command.
class tst_MainWindowWebSpaceManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void withoutHost();
    void opensTheSessionsWebSpace();

private:
    std::unique_ptr<MainWindow> open(const QString &hostCode);

    std::unique_ptr<TempHome> home;
    ManagerAnswers answers;
    std::unique_ptr<ModalAnswers> handler;
    // Not reset by init(), so each open() gets a fresh web space name: "manager1", then
    // "manager2".
    int users = 0;
};

void tst_MainWindowWebSpaceManager::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
}

void tst_MainWindowWebSpaceManager::init()
{
    answers = ManagerAnswers();
    // The lambda reads answers when a dialog appears, so open() can still set the user after the
    // handler is installed. Menus are answered with no action.
    handler = std::make_unique<ModalAnswers>([this](QDialog *dialog) { return answers(dialog); },
                                             [](QMenu *, const QPoint &) -> QAction * { return nullptr; });
    ApplicationSettings::instance()->setRecentUser(QString());
    UserSession::instance().clear();
}

void tst_MainWindowWebSpaceManager::cleanup()
{
    handler.reset();
    WebProject::setCurrentProject(nullptr);
}

// The settings, the site files and answers.user must be in place before the window is shown,
// because its start dialog is answered from them.
std::unique_ptr<MainWindow> tst_MainWindowWebSpaceManager::open(const QString &hostCode)
{
    const QString user = QStringLiteral("manager%1").arg(++users);
    UserSettings *settings = makeWebSpace(user, 1, hostCode);
    // An FTP account where nothing listens: the manager's connection fails at once.
    settings->getCustomConnectionSettings().ftp_settings.host = QStringLiteral("127.0.0.1");
    settings->getCustomConnectionSettings().ftp_settings.port = closedLocalPort();
    settings->save();
    copyFixtureSite(siteFolder(user, 1));
    answers.user = user;
    auto window = std::make_unique<MainWindow>();
    window->show();
    // A timeout isn't reported here: the window is returned anyway, and a caller that needs a page
    // checks for it.
    if (QTest::qWaitFor([this] { return answers.choices > 0; }, 5000))
        (void)QTest::qWaitFor([&window] { return window->getView()->currentPage() != nullptr; }, 10000);
    return window;
}

void tst_MainWindowWebSpaceManager::withoutHost()
{
    auto window = open(QString());
    QAction *command = window->getForm()->actionWeb_space_management;
    QVERIFY(command->isEnabled());
    // Drops what was recorded during the start, so the first entry below comes from the command.
    answers.seen.clear();
    command->trigger();
    QVERIFY(!answers.seen.isEmpty());
    QCOMPARE(answers.seen.first(), QStringLiteral("StylizedMessageBox"));
    QVERIFY(!answers.seen.contains(QStringLiteral("WebSpaceManagementDialog")));
    QCOMPARE(answers.messages.value(0), QStringLiteral("Can't do this operation,Host is not set"));
    QVERIFY(answers.managers.isEmpty());
    window->close();
}

void tst_MainWindowWebSpaceManager::opensTheSessionsWebSpace()
{
    auto window = open(QStringLiteral("custom"));
    QVERIFY(window->getView()->currentPage());
    const QString before = ManagerAnswers::describe(UserSession::instance().getWebSpace(), UserSession::instance().getCurrentSite());
    QAction *command = window->getForm()->actionWeb_space_management;
    QVERIFY(command->isEnabled());

    // Triggered twice to show that closing one manager leaves the command usable.
    command->trigger();
    command->trigger();
    // seen wasn't cleared after open(), so this also fails if an unexpected dialog appeared during
    // the start.
    QCOMPARE(answers.seen, (QStringList{"WebSpaceManagementDialog", "WebSpaceManagementDialog"}));
    QCOMPARE(answers.managed, answers.session);
    QCOMPARE(answers.managed.first(), before);
    // With user "manager2" the text must begin "manager2|custom|"; this rules out two equal but
    // empty descriptions.
    QVERIFY(answers.managed.first().startsWith(answers.user + QStringLiteral("|custom|")));
    QCOMPARE(answers.parents, (QList<QWidget *>{window.get(), window.get()}));
    // Each run has its own manager, gone once it closed; the session is as it was.
    QCOMPARE(answers.managers.size(), 2);
    QVERIFY(answers.managers.at(0).isNull() && answers.managers.at(1).isNull());
    QVERIFY(answers.messages.isEmpty());
    QCOMPARE(ManagerAnswers::describe(UserSession::instance().getWebSpace(), UserSession::instance().getCurrentSite()), before);
    window->close();
}

QV_TEST_MAIN(tst_MainWindowWebSpaceManager)
#include "tst_MainWindowWebSpaceManager.moc"
