/*
 * Checks the channel through which a second start hands its message to the instance already
 * running. The listening end lives on the test's thread and answers from its event loop, so a send
 * that needs an answer comes from a pool thread or a real process while the test waits in a QTRY
 * macro. The tests share one identifier, and so one socket and lock in the temporary home; each
 * channel must be gone before the next test listens.
 */
#include "app/Application.h"
#include "app/SingleInstanceChannel.h"

#include "support/ProcessWait.h"
#include "support/TempHome.h"

#include <QFileInfo>
#include <QFuture>
#include <QProcess>
#include <QSignalSpy>
#include <QtConcurrent>
#include <QtTest>

#include <memory>

namespace {

// The started program has to use this same identifier, or its socket and lock would not appear at
// the paths the tests watch.
const QString kIdentifier = QStringLiteral("/application.Quorvastelle");

// A second start's channel, in a thread of its own: the one that listens answers from this thread.
QFuture<bool> sendFromAnotherThread(const QString &message, int timeoutMs)
{
    // The text is captured by value because the caller's string may be gone before the pool thread
    // runs.
    return QtConcurrent::run([message, timeoutMs] {
        SingleInstanceChannel channel(kIdentifier);
        return channel.sendMessage(message, timeoutMs);
    });
}

} // namespace

// Channels live in a temporary runtime folder; the real program is started with the same one.
class TestSingleInstanceChannel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void launchMessageArrivesOnce();
    void otherTextIsDropped();
    void firstInstanceListens();
    void socketIsOwnerOnly();
    void killedProgramLeavesNothingInTheWay();
    void programHandsOverToRunningInstance();

private:
    void startProgram(QProcess &program);
    void endProgram(QProcess &program);

    std::unique_ptr<TempHome> home;
};

void TestSingleInstanceChannel::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    // The added slash makes this a real folder check: for a runtime folder /tmp/x, /tmp/x/s passes
    // and /tmp/xy/s fails.
    QVERIFY(SingleInstanceChannel(kIdentifier).socketPath().startsWith(home->runtime() + QLatin1Char('/')));
}

void TestSingleInstanceChannel::cleanupTestCase()
{
    home.reset();
}

void TestSingleInstanceChannel::launchMessageArrivesOnce()
{
    SingleInstanceChannel running(kIdentifier);
    running.setAcceptedMessages({ Application::launchMessage() });
    QVERIFY(running.listen());
    QSignalSpy received(&running, &SingleInstanceChannel::messageReceived);
    // The text is spelled out here, so a change to launchMessage() alone makes this test fail.
    QFuture<bool> sent = sendFromAnotherThread(QStringLiteral("launch_web_editor"), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 5000);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("launch_web_editor"));
    // The signal can arrive before the sender has returned. Calling result() at once would block
    // this thread, which may still have to answer.
    QTRY_VERIFY_WITH_TIMEOUT(sent.isFinished(), 5000);
    QVERIFY(sent.result());
    // Counted again once the sender is done, to catch a second delivery.
    QCOMPARE(received.count(), 1);
}

void TestSingleInstanceChannel::otherTextIsDropped()
{
    SingleInstanceChannel running(kIdentifier);
    running.setAcceptedMessages({ Application::launchMessage() });
    QVERIFY(running.listen());
    QSignalSpy received(&running, &SingleInstanceChannel::messageReceived);
    QFuture<bool> sent = sendFromAnotherThread(QStringLiteral("open /etc/passwd"), 5000);
    // One second longer than the send's own limit, so a sender that gives up only at 5000 ms still
    // finishes in time.
    QTRY_VERIFY_WITH_TIMEOUT(sent.isFinished(), 6000);
    QVERIFY(!sent.result());
    QCOMPARE(received.count(), 0);
}

void TestSingleInstanceChannel::firstInstanceListens()
{
    SingleInstanceChannel first(kIdentifier);
    QVERIFY(!QFile::exists(first.socketPath()));
    // Nobody listens yet, so this send can run on the test's own thread and must report failure.
    QVERIFY(!first.sendMessage(Application::launchMessage(), 5000));
    QVERIFY(first.listen());
    QVERIFY(first.isListening());
    // A second channel cannot take over while the first one holds the lock.
    SingleInstanceChannel second(kIdentifier);
    QVERIFY(!second.listen());
    QVERIFY(first.isListening());
}

void TestSingleInstanceChannel::socketIsOwnerOnly()
{
    SingleInstanceChannel channel(kIdentifier);
    QVERIFY(channel.listen());
    const QFile::Permissions permissions = QFileInfo(channel.socketPath()).permissions();
    QVERIFY(permissions & QFile::WriteOwner);
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
                                      | QFile::WriteOther | QFile::ExeOther;
    // Any group or other bit fails the test: mode 0660 would leave ReadGroup and WriteGroup in the
    // mask.
    QCOMPARE(int(permissions & others), 0);
}

void TestSingleInstanceChannel::startProgram(QProcess &program)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(home->work());
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QvTest::startHelper(program, QStringLiteral(QV_BUILD_DIR "/quorvastelle"), {});
    QVERIFY(QvTest::waitForStart(program));
}

void TestSingleInstanceChannel::endProgram(QProcess &program)
{
    if (program.state() != QProcess::NotRunning) {
        // On Unix this is SIGKILL, which gives the program no chance to remove its socket and
        // lock.
        program.kill();
        QVERIFY(QvTest::waitForProcess(program));
    }
}

void TestSingleInstanceChannel::killedProgramLeavesNothingInTheWay()
{
    SingleInstanceChannel channel(kIdentifier);
    QProcess program;
    startProgram(program);
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(channel.socketPath()) && QFile::exists(channel.lockFilePath()), 15000);
    QVERIFY(!channel.listen());
    endProgram(program);
    // Proves the program was killed and did not end by itself, so the files checked next are true
    // leftovers.
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QVERIFY(QFile::exists(channel.socketPath()));
    QVERIFY(QFile::exists(channel.lockFilePath()));

    // The same channel was refused while the program lived; now it must succeed although both old
    // files are still there.
    QVERIFY(channel.listen());
    channel.setAcceptedMessages({ Application::launchMessage() });
    QFuture<bool> sent = sendFromAnotherThread(Application::launchMessage(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(sent.isFinished(), 5000);
    QVERIFY(sent.result());
}

void TestSingleInstanceChannel::programHandsOverToRunningInstance()
{
    SingleInstanceChannel running(kIdentifier);
    running.setAcceptedMessages({ Application::launchMessage() });
    QVERIFY(running.listen());
    QSignalSpy received(&running, &SingleInstanceChannel::messageReceived);
    QProcess program;
    startProgram(program);
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 15000);
    QCOMPARE(received.at(0).at(0).toString(), Application::launchMessage());
    // The program now shows that it is already running; it never takes the channel.
    QVERIFY(running.isListening());
    endProgram(program);
}

QV_TEST_MAIN(TestSingleInstanceChannel)
#include "tst_SingleInstanceChannel.moc"
