// The tests' own processes: a helper ends with everything it started, gets none of the test's
// descriptors, ends with its test however the test ends, and a test that leaves a process running
// fails and names it.

#include "support/HandOff.h"
#include "support/HeldListener.h"
#include "support/LeftProcesses.h"
#include "support/PhpTestServer.h"
#include "support/ProcessGroup.h"
#include "support/ProcessWait.h"
#include "support/StopProcess.h"
#include "support/XvfbServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

const char kLeaveVariable[] = "QV_TEST_LEAVE_BEHIND";
const char kInheritedVariable[] = "QV_TEST_INHERITED_FD";
const char kHelpersVariable[] = "QV_TEST_HELPERS_FOLDER";

bool runs(pid_t pid)
{
    QvTest::ProcessEntry entry;
    return QvTest::readProcessEntry(pid, &entry) && entry.state != 'Z';
}

// Whether a descendant of this process runs `sleep 600`, by whatever path.
bool sleepRuns()
{
    for (pid_t pid : QvTest::descendants(::getpid())) {
        if (runs(pid) && QvTest::commandLine(pid).endsWith("sleep 600"))
            return true;
    }
    return false;
}

QSet<int> descriptorsOf(qint64 pid)
{
    QSet<int> found;
    for (const QString &name : QDir(QStringLiteral("/proc/%1/fd").arg(pid)).entryList(QDir::Files | QDir::System))
        found.insert(name.toInt());
    return found;
}

// The descriptors of a program once it has started: what it opens itself as it starts (its
// libraries, its locale's files) it closes again, one after the other, however long a loaded
// machine keeps it at it; what it was handed it keeps. The first set seen that is `expected`, or
// the last one seen.
QSet<int> settledDescriptors(qint64 pid, const QSet<int> &expected)
{
    QSet<int> seen;
    (void)QTest::qWaitFor([&] { return (seen = descriptorsOf(pid)) == expected; }, QvTest::processWait());
    return seen;
}

bool spawn(const char *const *arguments)
{
    pid_t pid = 0;
    return ::posix_spawnp(&pid, arguments[0], nullptr, nullptr, const_cast<char *const *>(arguments), environ) == 0;
}

// The descendants of this process still running, the helpers' watchers among them.
QList<pid_t> runningDescendants()
{
    QList<pid_t> found;
    for (pid_t pid : QvTest::descendants(::getpid())) {
        if (runs(pid))
            found.append(pid);
    }
    return found;
}

// Whether nothing of the group is left. Its members came to this process when the test that
// started them ended, its leader too: they are waited for here.
bool groupEnded(pid_t group)
{
    for (const QvTest::ProcessEntry &entry : QvTest::processTable()) {
        if (entry.group == group && entry.parent == ::getpid() && entry.state == 'Z')
            ::waitpid(entry.pid, nullptr, WNOHANG);
    }
    return ::kill(-group, 0) != 0 && errno == ESRCH;
}

bool writePage(const QString &folder)
{
    QFile page(folder + QStringLiteral("/index.php"));
    return page.open(QIODevice::WriteOnly) && page.write("<?php echo 'served';\n") > 0;
}

} // namespace

class TestHelperProcesses : public QObject
{
    Q_OBJECT

private slots:
    void serverEndsWithItsWorkers_data();
    void serverEndsWithItsWorkers();
    void helperGetsOnlyItsDescriptors_data();
    void helperGetsOnlyItsDescriptors();
    void helperEndingByItself();
    void helpersEndWithTheirTest_data();
    void helpersEndWithTheirTest();
    void inheritedDescriptorsStayBehind();
    void leftProcessFailsTheTest_data();
    void leftProcessFailsTheTest();

    // Run in a child process by the tests above.
    void leaveBehind_data() { leftProcessFailsTheTest_data(); }
    void leaveBehind();
    void inheritedDescriptorIsMarked();
    void startHelpersAndWait();
};

void TestHelperProcesses::serverEndsWithItsWorkers_data()
{
    QTest::addColumn<bool>("serverKilledFirst");
    QTest::newRow("stopped") << false;
    // As a server that crashed: its workers are left to the test.
    QTest::newRow("server killed first") << true;
}

// php -S with workers forks them; stopping the server ends them too.
void TestHelperProcesses::serverEndsWithItsWorkers()
{
    QFETCH(bool, serverKilledFirst);
    if (PhpTestServer::program().isEmpty())
        QSKIP("php-cli is not installed");
    QTemporaryDir site;
    QVERIFY(writePage(site.path()));
    PhpTestServer php(site.path());
    php.setWorkers(4);
    QVERIFY(php.start());
    const pid_t group = php.processGroup();
    QVERIFY(group > 0);
    QTRY_COMPARE(QvTest::groupMembers(group).size(), 5);
    if (serverKilledFirst) {
        QCOMPARE(::kill(group, SIGKILL), 0);
        QTRY_VERIFY(!runs(group));
        QVERIFY(QvTest::groupMembers(group).size() >= 4);
    }
    php.stop();
    errno = 0;
    QCOMPARE(::kill(-group, 0), -1);
    QCOMPARE(errno, ESRCH);
    // Its watcher goes with it.
    QCOMPARE(runningDescendants(), QList<pid_t>());
}

void TestHelperProcesses::helperGetsOnlyItsDescriptors_data()
{
    QTest::addColumn<bool>("passListener");
    QTest::newRow("standard ones") << false;
    QTest::newRow("and its listening socket") << true;
}

// A descriptor the test holds open without marking it, as a log or a pipe, stays behind; the one
// a helper is handed goes down under its own number.
void TestHelperProcesses::helperGetsOnlyItsDescriptors()
{
    QFETCH(bool, passListener);
    const int stray = ::open("/dev/null", O_RDONLY);
    QVERIFY(stray >= 3);
    const auto closeStray = qScopeGuard([stray] { ::close(stray); });
    HeldListener listener;
    QVERIFY(listener.open());
    QProcess helper;
    QvTest::startHelper(helper, QStringLiteral("sleep"), {QStringLiteral("600")},
                        passListener ? listener.descriptor() : -1);
    QVERIFY(QvTest::waitForStart(helper));
    QSet<int> expected{0, 1, 2};
    if (passListener)
        expected.insert(listener.descriptor());
    QCOMPARE(settledDescriptors(helper.processId(), expected), expected);
    // Its watcher holds its two pipes' ends besides its standard ones, none of the test's.
    const pid_t watcher = QvTest::watcherOf(helper);
    QVERIFY(watcher > 0 && runs(watcher) && QvTest::isWatcher(watcher));
    const QSet<int> watcherOwn{0, 1, 2, 3};
    QCOMPARE(settledDescriptors(watcher, watcherOwn), watcherOwn);
    const pid_t group = QvTest::groupOf(helper);
    QCOMPARE(group, pid_t(helper.processId()));
    stopProcess(helper);
    QVERIFY(QvTest::groupGone(group));
}

// A helper that ends by itself, never ended by the test: its watcher goes once its group has, and
// nothing waits for a file it was to hand off.
void TestHelperProcesses::helperEndingByItself()
{
    QTemporaryDir folder;
    QProcess helper;
    QvTest::startHelper(helper, QStringLiteral("true"), {});
    QVERIFY(!QvTest::waitForHandOff(folder.filePath(QStringLiteral("never")), &helper));
    QCOMPARE(helper.exitCode(), 0);
    QTRY_COMPARE(runningDescendants(), QList<pid_t>());
}

void TestHelperProcesses::helpersEndWithTheirTest_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("killed") << SIGKILL;
    QTest::newRow("ended by its runner") << SIGTERM;
    // 0: by a fault of its own.
    QTest::newRow("crashed") << 0;
}

// The test's program is run again on a test function that starts php -S with four workers and a
// display, then dies: never ended by it, they end with it, and so do their watchers.
void TestHelperProcesses::helpersEndWithTheirTest()
{
    QFETCH(int, signal);
    if (PhpTestServer::program().isEmpty() || XvfbServer::program().isEmpty())
        QSKIP("php-cli or Xvfb is not installed");
    QTemporaryDir folder;
    QVERIFY(writePage(folder.path()));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHelpersVariable), folder.path());
    // Its crash is the test's doing: no debugger to tell where.
    environment.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QvTest::startHelper(child, QCoreApplication::applicationFilePath(), {QStringLiteral("startHelpersAndWait")});
    const std::optional<QByteArray> said = QvTest::waitForHandOff(folder.filePath(QStringLiteral("groups")), &child);
    QVERIFY2(said, child.readAll().constData());
    const QList<QByteArray> groups = said->split(' ');
    QCOMPARE(groups.size(), 2);
    const pid_t php = pid_t(groups.at(0).toInt());
    const pid_t display = pid_t(groups.at(1).toInt());
    QCOMPARE(QvTest::groupMembers(php).size(), 5);
    QVERIFY(!QvTest::groupMembers(display).isEmpty());

    if (signal != 0)
        QCOMPARE(::kill(pid_t(child.processId()), signal), 0);
    else
        QVERIFY(QvTest::handOff(folder.filePath(QStringLiteral("crash"))));
    QVERIFY(QvTest::waitForProcess(child));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, output.constData());
    QVERIFY2(!output.contains("PASS   : TestHelperProcesses::startHelpersAndWait()"), output.constData());

    const QDeadlineTimer deadline(5000 * QvTest::timeCost);
    while (!(groupEnded(php) && groupEnded(display) && runningDescendants().isEmpty()) && !deadline.hasExpired())
        QThread::msleep(10);
    QVERIFY(groupEnded(php));
    QVERIFY(groupEnded(display));
    QCOMPARE(runningDescendants(), QList<pid_t>());
}

void TestHelperProcesses::startHelpersAndWait()
{
    const QString folder = qEnvironmentVariable(kHelpersVariable);
    if (folder.isEmpty())
        QSKIP("runs in the child process of helpersEndWithTheirTest");
    // Left to run: only the end of this process ends them.
    auto *php = new PhpTestServer(folder);
    php->setWorkers(4);
    QVERIFY(php->start());
    QTRY_COMPARE(QvTest::groupMembers(php->processGroup()).size(), 5);
    auto *display = new XvfbServer;
    QVERIFY(display->start(QStringLiteral("64x64x24")));
    QVERIFY(QvTest::handOff(folder + QStringLiteral("/groups"),
                            QByteArray::number(php->processGroup()) + ' ' + QByteArray::number(display->processGroup())));
    // Until it is killed, or told to crash.
    QVERIFY(QvTest::waitForHandOff(folder + QStringLiteral("/crash")));
    volatile std::uintptr_t nowhere = 0;
    *reinterpret_cast<volatile int *>(nowhere) = 1;
}

// What the program was started with beyond the standard descriptors goes no further.
void TestHelperProcesses::inheritedDescriptorsStayBehind()
{
    int ends[2];
    QCOMPARE(::pipe2(ends, O_CLOEXEC), 0);
    const auto closeEnds = qScopeGuard([&ends] {
        ::close(ends[0]);
        ::close(ends[1]);
    });
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kInheritedVariable), QString::number(ends[1]));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    QvTest::startHelper(child, QCoreApplication::applicationFilePath(), {QStringLiteral("inheritedDescriptorIsMarked")},
                        ends[1]);
    QVERIFY(QvTest::waitForProcess(child));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
    QVERIFY2(output.contains("PASS   : TestHelperProcesses::inheritedDescriptorIsMarked()"), output.constData());
}

void TestHelperProcesses::inheritedDescriptorIsMarked()
{
    bool number = false;
    const int fd = qEnvironmentVariable(kInheritedVariable).toInt(&number);
    if (!number)
        QSKIP("runs in the child process of inheritedDescriptorsStayBehind");
    const int flags = ::fcntl(fd, F_GETFD);
    QVERIFY(flags >= 0);
    QVERIFY(flags & FD_CLOEXEC);
}

void TestHelperProcesses::leftProcessFailsTheTest_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("child") << QStringLiteral("child");
    // Its parent gone at once, it comes back to the test process.
    QTest::newRow("detached") << QStringLiteral("detached");
    QTest::newRow("child's child") << QStringLiteral("child's child");
}

// The test's program is run again on a test function that passes but leaves `sleep` running:
// the program fails, names it, and ends it.
void TestHelperProcesses::leftProcessFailsTheTest()
{
    QFETCH(QString, how);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kLeaveVariable), how);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Not in a group of its own, whose end would take the `sleep` with it: what the child's
    // program leaves comes back to this one, to be seen below.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("leaveBehind:") + how});
    QVERIFY(QvTest::waitForProcess(child));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, output.constData());
    QVERIFY2(child.exitCode() != 0, output.constData());
    QVERIFY2(output.contains("PASS   : TestHelperProcesses::leaveBehind(" + how.toUtf8() + ")"), output.constData());
    QVERIFY2(output.contains("left a process running, ended now: pid "), output.constData());
    QVERIFY2(output.contains("sleep 600\n"), output.constData());
    QVERIFY(!sleepRuns());
}

void TestHelperProcesses::leaveBehind()
{
    QFETCH(QString, how);
    if (qEnvironmentVariable(kLeaveVariable) != how)
        QSKIP("runs in the child process of leftProcessFailsTheTest");
    if (how == QLatin1String("child")) {
        const char *const arguments[] = {"sleep", "600", nullptr};
        QVERIFY(spawn(arguments));
    } else if (how == QLatin1String("detached")) {
        QVERIFY(QProcess::startDetached(QStringLiteral("sleep"), {QStringLiteral("600")}));
    } else {
        const char *const arguments[] = {"sh", "-c", "sleep 600 & wait", nullptr};
        QVERIFY(spawn(arguments));
    }
    QTRY_VERIFY(sleepRuns());
}

QV_TEST_GUILESS_MAIN(TestHelperProcesses)
#include "tst_HelperProcesses.moc"
