// The tests' own processes: a helper ends with everything it started, gets none of the test's
// descriptors, and a test that leaves a process running fails and names it.

#include "support/HeldListener.h"
#include "support/LeftProcesses.h"
#include "support/PhpTestServer.h"
#include "support/ProcessGroup.h"
#include "support/ProcessWait.h"
#include "support/StopProcess.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

extern char **environ;

namespace {

const char kLeaveVariable[] = "QV_TEST_LEAVE_BEHIND";
const char kInheritedVariable[] = "QV_TEST_INHERITED_FD";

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

bool spawn(const char *const *arguments)
{
    pid_t pid = 0;
    return ::posix_spawnp(&pid, arguments[0], nullptr, nullptr, const_cast<char *const *>(arguments), environ) == 0;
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
    void inheritedDescriptorsStayBehind();
    void leftProcessFailsTheTest_data();
    void leftProcessFailsTheTest();

    // Run in a child process by the tests above.
    void leaveBehind_data() { leftProcessFailsTheTest_data(); }
    void leaveBehind();
    void inheritedDescriptorIsMarked();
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
    QFile page(site.filePath(QStringLiteral("index.php")));
    QVERIFY(page.open(QIODevice::WriteOnly) && page.write("<?php echo 'served';\n") > 0);
    page.close();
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
    QCOMPARE(descriptorsOf(helper.processId()), expected);
    const pid_t group = QvTest::groupOf(helper);
    QCOMPARE(group, pid_t(helper.processId()));
    stopProcess(helper);
    QVERIFY(QvTest::groupGone(group));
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
