#include "app/MainWindow.h"
#include "help/HelpViewer.h"
#include "help/HelpWindow.h"
#include "publishing/PublisherThread.h"
#include "publishing/UIPublisher.h"
#include "publishing/UserSession.h"
#include "webspaces/UIChooseHost.h"

#include "support/HandOff.h"
#include "support/MainWindowFixture.h"
#include "support/ModalAnswers.h"
#include "support/ProcessWait.h"
#include "support/TempHome.h"
#include "support/WindowManager.h"
#include "support/XvfbServer.h"

#include "ui_MainWindowClass.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

const QString kUser = QStringLiteral("framed");

// Bounds for a loaded machine: they end a hung test, never judge a slow one.
constexpr int kWait = 60000;

// Once the window manager has framed it and it shows, the window knows its frame.
bool waitFramed(const QWidget *window)
{
    return QTest::qWaitFor(
        [window] {
            return window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed()
                   && window->frameGeometry().top() < window->geometry().top();
        },
        kWait);
}

// The help window once its page shows.
bool waitForPage(const HelpWindow *help)
{
    const auto *viewer = help->findChild<HelpViewer *>(QStringLiteral("hvHelp"));
    return viewer && QTest::qWaitFor([viewer] { return !viewer->toPlainText().trimmed().isEmpty(); }, kWait);
}

QString rectText(const QRect &rect)
{
    return QStringLiteral("%1 %2 %3 %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QRect rectOf(const QList<QByteArray> &numbers, int from)
{
    return QRect(numbers.value(from).toInt(), numbers.value(from + 1).toInt(), numbers.value(from + 2).toInt(),
                 numbers.value(from + 3).toInt());
}

} // namespace

// The windows the program places, on a desktop's screen with a window manager: each keeps its
// frame, title bar included, on the screen, where it can be dragged.
class tst_WindowFrames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void showWindows();
    void framesOnScreen_data();
    void framesOnScreen();

private:
    // Notes where the window and its frame are, and photographs the screen.
    void note(const QString &name, QWidget *window);

    std::unique_ptr<TempHome> home;
    QString folder;
    QStringList notes;
};

void tst_WindowFrames::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    prepareMainWindowProgram();
}

void tst_WindowFrames::note(const QString &name, QWidget *window)
{
    notes << name + QLatin1Char(' ') + rectText(window->frameGeometry()) + QLatin1Char(' ') + rectText(window->geometry());
    // Painted and on the server before the screen is read, what a window left uncovered too.
    for (QWidget *shown : QApplication::topLevelWidgets()) {
        if (shown->isVisible())
            shown->repaint();
    }
    window->repaint();
    QVERIFY(window->screen()->grabWindow(0).save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Run by framesOnScreen in a child process on the virtual screen: the editor filling the screen,
// a dialog with its help beside it, the shared help window and the publisher window, as it opens
// and once its run is over.
void tst_WindowFrames::showWindows()
{
    folder = qEnvironmentVariable("QV_FRAMES");
    if (folder.isEmpty())
        QSKIP("run by framesOnScreen on a virtual screen with a window manager");
    // The manual the build installed.
    QVERIFY(QFile::exists(QStringLiteral("datas/doc/manual.qhc")));
    // Its host a closed port of this machine: the publication fails, and its window stays open.
    UserSettings *settings = makeWebSpace(kUser, 1);
    settings->getCustomConnectionSettings().ftp_settings.host = QStringLiteral("127.0.0.1");
    settings->getCustomConnectionSettings().ftp_settings.port = closedLocalPort();
    settings->save();
    copyFixtureSite(siteFolder(kUser, 1));
    ApplicationSettings::instance()->setRecentUser(QString());
    UserSession::instance().clear();

    int choices = 0;
    int publications = 0;
    ModalAnswers answers([&](QDialog *dialog) -> int {
        int result = QDialog::Rejected;
        if (answerStartDialog(dialog, kUser, choices, result))
            return result;
        if (auto *publisher = qobject_cast<UIPublisher *>(dialog)) {
            // Shown as the command shows it.
            QTimer::singleShot(0, publisher, [&, publisher] {
                QPushButton *close =
                    publisher->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))->button(QDialogButtonBox::Close);
                if (waitFramed(publisher)) {
                    note(QStringLiteral("publisher"), publisher);
                    if (QTest::qWaitFor([close] { return close->isEnabled(); }, 2 * kWait))
                        note(QStringLiteral("publisher_done"), publisher);
                }
                ++publications;
                publisher->reject();
            });
            return publisher->exec();
        }
        return QDialog::Rejected;
    });

    auto window = std::make_unique<MainWindow>();
    window->show();
    QVERIFY(QTest::qWaitFor([&] { return choices > 0 && window->getView()->currentPage() != nullptr; }, kWait));
    window->showMaximized();
    QVERIFY(QTest::qWaitFor([&] { return window->isMaximized(); }, kWait));
    QVERIFY(waitFramed(window.get()));
    notes << QStringLiteral("screen ") + rectText(window->screen()->availableGeometry());
    note(QStringLiteral("editor"), window.get());

    {
        UIChooseHost chooser(window.get(), QString());
        chooser.show();
        QVERIFY(waitFramed(&chooser));
        // Its help goes beside the active window.
        chooser.activateWindow();
        QVERIFY(QTest::qWaitFor([&chooser] { return QApplication::activeWindow() == &chooser; }, kWait));
        QPushButton *help = chooser.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))->button(QDialogButtonBox::Help);
        QVERIFY(help);
        QTest::mouseClick(help, Qt::LeftButton);
        HelpWindow *topic = chooser.findChild<HelpWindow *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(topic);
        QVERIFY(waitFramed(topic));
        QVERIFY(waitForPage(topic));
        note(QStringLiteral("host_chooser"), &chooser);
        note(QStringLiteral("host_chooser_help"), topic);
        topic->close();
    }

    window->getForm()->aHelpSystem->trigger();
    QVERIFY(HelpWindow::isOpen());
    HelpWindow *shared = HelpWindow::instance(QString(), nullptr);
    QVERIFY(waitFramed(shared));
    QVERIFY(waitForPage(shared));
    note(QStringLiteral("help"), shared);
    shared->close();

    window->getForm()->actionPublish_Website->trigger();
    QVERIFY(QTest::qWaitFor([&] { return publications > 0; }, 3 * kWait));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/publisher_done.png")));

    QVERIFY(QvTest::handOff(folder + QStringLiteral("/frames"), notes.join(QLatin1Char('\n')).toUtf8()));
    window->close();
}

void tst_WindowFrames::framesOnScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::newRow("1280x800") << "1280x800";
    QTest::newRow("1024x768") << "1024x768";
}

void tst_WindowFrames::framesOnScreen()
{
    if (qEnvironmentVariableIsSet("QV_FRAMES"))
        QSKIP("the child process shows the windows");
    QFETCH(QString, screen);
    if (XvfbServer::program().isEmpty() || WindowManager::program().isEmpty())
        QSKIP("Xvfb or openbox is not installed");
    XvfbServer server;
    QVERIFY(server.start(screen + QStringLiteral("x24")));
    WindowManager manager;
    QVERIFY(manager.start(server.name()));

    const QString shots = QStringLiteral(QV_BUILD_DIR "/tests/window_frames/") + screen;
    QDir(shots).removeRecursively();
    QVERIFY(QDir().mkpath(shots));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.name());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QV_FRAMES"), shots);
    QProcess editor;
    editor.setProcessEnvironment(environment);
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    QvTest::startHelper(editor, QCoreApplication::applicationFilePath(), {QStringLiteral("showWindows")});
    QVERIFY(QvTest::waitForStart(editor));
    QVERIFY(QvTest::waitForProcess(editor, 10 * kWait));
    QCOMPARE(editor.exitStatus(), QProcess::NormalExit);
    QCOMPARE(editor.exitCode(), 0);

    const std::optional<QByteArray> frames = QvTest::handedOff(shots + QStringLiteral("/frames"));
    QVERIFY(frames);
    QRect room;
    QStringList seen;
    for (const QByteArray &line : frames->split('\n')) {
        const QList<QByteArray> words = line.split(' ');
        const QString name = QString::fromUtf8(words.value(0));
        if (name == QLatin1String("screen")) {
            room = rectOf(words, 1);
            continue;
        }
        const QRect frame = rectOf(words, 1);
        const QRect client = rectOf(words, 5);
        seen << name;
        // Framed, with a title bar above its client area, and all of it on the screen.
        QVERIFY2(frame.top() < client.top() && frame.contains(client), qPrintable(line));
        QVERIFY2(room.contains(frame), qPrintable(name + QStringLiteral(": ") + rectText(frame) + QStringLiteral(" on ")
                                                  + rectText(room)));
    }
    QCOMPARE(room.size(), QSize(screen.section(QLatin1Char('x'), 0, 0).toInt(), screen.section(QLatin1Char('x'), 1).toInt()));
    QCOMPARE(seen, (QStringList{QStringLiteral("editor"), QStringLiteral("host_chooser"), QStringLiteral("host_chooser_help"),
                                QStringLiteral("help"), QStringLiteral("publisher"), QStringLiteral("publisher_done")}));
}

QV_TEST_MAIN(tst_WindowFrames)
#include "tst_WindowFrames.moc"
