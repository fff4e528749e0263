// A local publication driven as the publication dialog drives it, then the end of the run's
// thread and of the whole program, many times over: every program ends by itself, with its
// last status printed and no report of a sanitizer build. Large files go through the copier in
// the run's thread; a copier's worker let go of outlives it, and may still be ending as the
// program does.
//
// The same with a publication over TLS to the FTP test server, and with the program quit while
// the run sends its files. The run's thread is held at its very end until the program has begun
// to end, so that what the thread still owns meets the program's clean-up: OpenSSL's state of
// the thread (its TLS connection, the sealing of the marker) is gone before either.
//
// The test runs itself as the publishing program: with QV_PUBLISHER_END set it publishes once
// and ends. QV_PUBLISHER_END_RUNS sets how many programs the test runs (a search for a rare
// fault runs thousands); QV_PUBLISHER_END_JOBS how many at once.

#include "PublisherFixture.h"

#include "app/ProgramServices.h"
#include "backup/CopyGate.h"
#include "publishing/PublisherThread.h"
#include "support/FileBytes.h"
#include "support/LeftProcesses.h"
#include "support/OwnHome.h"
#include "support/ProcessWait.h"

#include <QApplication>
#include <QEventLoop>
#include <QProcess>
#include <QtTest>

#include <openssl/crypto.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <list>
#include <memory>
#include <thread>

namespace {

const char *const kChildVariable = "QV_PUBLISHER_END";
const char *const kCopierVariable = "QV_PUBLISHER_END_COPIER";
// The FTP test server's port: the child publishes there, over TLS, into a folder of its own.
const char *const kFtpVariable = "QV_PUBLISHER_END_FTP";

// How a child ends: once its run has ended, the thread deleted after the event loop or from the
// slot that shows the end; or quit while the run sends its files.
enum Ending { AfterLoop, InSlot, DuringRun, Endings };

std::atomic<bool> programEnding{false};

void tellProgramEnding()
{
    programEnding = true;
}

// At the end of the run's thread, after its run: held until the program's end has reached OpenSSL's
// clean-up, then let go at once, into it.
struct HeldToProgramEnd
{
    ~HeldToProgramEnd()
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!programEnding && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
    }
};

SiteFiles site(int variant)
{
    SiteFiles files;
    files.insert(QStringLiteral("index.html"), {"<html>home</html>", QStringLiteral("1")});
    for (int i = 0; i < 6; ++i)
        files.insert(QStringLiteral("p%1.html").arg(i), {QByteArray("<html>page</html>"), QStringLiteral("1")});
    // Over the size that is copied directly: the copier's worker copies these.
    for (int i = 0; i < 1 + variant % 3; ++i)
        files.insert(QStringLiteral("media/f%1.bin").arg(i), {QByteArray(150 * 1024, char('a' + i)), QStringLiteral("1")});
    return files;
}

class SiteThread : public PublisherThread
{
public:
    SiteThread(PublicationRequest *request, const SiteFiles &files) : PublisherThread(nullptr, request), files(files) {}

protected:
    Publisher *createPublisher() override
    {
        auto *publisher = new ScriptedPublisher(request, files);
        // In the run's thread: what holds the thread at its end is made there.
        publisher->duringGeneration = [](ScriptedPublisher &) {
            static thread_local HeldToProgramEnd held;
            (void)held;
        };
        return publisher;
    }

private:
    SiteFiles files;
};

// One publication as the dialog runs it: the thread made, started and, once the run's end has
// been shown, deleted with the dialog; then the program ends.
int runChild(int argc, char **argv)
{
    // Called as OpenSSL's clean-up at the program's end begins: the run's thread ends meanwhile.
    if (OPENSSL_atexit(tellProgramEnding) != 1)
        return 5;
    QApplication app(argc, argv);
    const int variant = qEnvironmentVariableIntValue(kChildVariable);
    const Ending ending = Ending(variant % Endings);
    const bool ftp = qEnvironmentVariableIsSet(kFtpVariable);
    PublisherFixture fixture(ftp ? PublisherFixture::Ftp : PublisherFixture::Local);
    fixture.server.port = quint16(qEnvironmentVariableIntValue(kFtpVariable));
    fixture.ftpFolder = QStringLiteral("/www/run%1/").arg(variant);
    if (!fixture.configure())
        return 3;
    auto *thread = new SiteThread(&fixture.request, site(variant));
    QEventLoop loop;
    int status = -1;
    QObject::connect(thread, &PublisherThread::statusChanged, &loop, [&](Publisher::Status value) { status = int(value); });
    QObject::connect(thread, &PublisherThread::publisherFinished, &loop, [&] {
        std::printf("status %d\n", status);
        std::fflush(stdout);
        // Deleted from the slot that shows the end, as a dialog closed at once is.
        if (ending == InSlot)
            delete thread;
        loop.quit();
    });
    if (ending == DuringRun) {
        QObject::connect(thread, &PublisherThread::transfertStarted, &loop, [&] {
            std::printf("quit\n");
            std::fflush(stdout);
            loop.quit();
        });
    }
    if (!thread->startPublisher())
        return 4;
    loop.exec();
    // Quit during the run: the thread object goes as the window's does, aborting the run.
    if (ending != InSlot)
        delete thread;
    return 0;
}

// A copier let go while its worker still copies, and the program's end right after: the worker,
// held until the program has begun to end, completes the copy it was given before the program
// is gone.
int runCopierChild(int argc, char **argv)
{
    const QString folder = qEnvironmentVariable(kCopierVariable);
    std::unique_ptr<CopyGate> gate;
    {
        QCoreApplication app(argc, argv);
        auto *copier = new QtFileCopier;
        gate = std::make_unique<CopyGate>(CopyGate::kAnyRequest, CopyGate::Point::AfterChunk, CopyGate::kAnyCount);
        copier->setCopyHook(gate->hook());
        if (copier->copy(folder + QStringLiteral("/source.bin"), folder + QStringLiteral("/copy.bin"),
                         QtFileCopier::NeverAsk) < 0
            || !gate->waitUntilHeld())
            return 3;
        delete copier;
        // Let go once the program is well on its way out; a pause, since nothing here can be
        // waited for: the end that waits for the worker passes whatever the pause.
        std::thread([g = gate.get()] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            g->open();
        }).detach();
    }
    return 0;
}

} // namespace

class TestPublisherEnd : public QObject
{
    Q_OBJECT

private slots:
    void everyProgramEnds_data();
    void everyProgramEnds();
    void letGoCopyEndsBeforeTheProgram();
};

void TestPublisherEnd::everyProgramEnds_data()
{
    QTest::addColumn<bool>("ftp");
    QTest::addColumn<int>("runs");
    QTest::newRow("local folder") << false << 24;
    QTest::newRow("ftp over TLS") << true << 6;
}

void TestPublisherEnd::everyProgramEnds()
{
    QFETCH(bool, ftp);
    QFETCH(int, runs);
    FtpTestServer server;
    if (ftp)
        QVERIFY(server.start(QStringLiteral("tls")));
    if (qEnvironmentVariableIsSet("QV_PUBLISHER_END_RUNS"))
        runs = qMax(1, qEnvironmentVariableIntValue("QV_PUBLISHER_END_RUNS"));
    const int jobs = qMax(1, qEnvironmentVariableIsSet("QV_PUBLISHER_END_JOBS")
                                 ? qEnvironmentVariableIntValue("QV_PUBLISHER_END_JOBS")
                                 : 2);
    QTemporaryDir outputs;
    QVERIFY(outputs.isValid());
    const auto output = [&](int run, const char *kind) { return outputs.filePath(QStringLiteral("%1.%2").arg(run).arg(kind)); };
    int started = 0;
    int ended = 0;
    QStringList failures;
    std::list<std::unique_ptr<QProcess>> running;
    while (ended < runs) {
        while (started < runs && int(running.size()) < jobs) {
            auto child = std::make_unique<QProcess>();
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QString::fromLatin1(kChildVariable), QString::number(started));
            if (ftp)
                environment.insert(QString::fromLatin1(kFtpVariable), QString::number(server.port));
            child->setProcessEnvironment(environment);
            // Into files: a child's long report never fills a pipe this test does not read yet.
            child->setStandardOutputFile(output(started, "out"));
            child->setStandardErrorFile(output(started, "err"));
            QvTest::startHelper(*child, QCoreApplication::applicationFilePath(), {});
            QVERIFY(QvTest::waitForStart(*child));
            running.push_back(std::move(child));
            ++started;
        }
        QProcess &first = *running.front();
        QVERIFY(QvTest::waitForProcess(first));
        const QByteArray out = fileBytes(output(ended, "out"));
        const QByteArray err = fileBytes(output(ended, "err"));
        // Quit during its run, a program says so; any other has published the site.
        const QByteArray said = Ending(ended % Endings) == DuringRun
                                    ? QByteArray("quit")
                                    : QByteArray("status ") + QByteArray::number(int(Publisher::Success));
        if (first.exitStatus() != QProcess::NormalExit || first.exitCode() != 0 || !out.contains(said))
            failures << QStringLiteral("run %1: exit status %2, code %3\n%4\n%5")
                            .arg(ended)
                            .arg(int(first.exitStatus()))
                            .arg(first.exitCode())
                            .arg(QString::fromLocal8Bit(out), QString::fromLocal8Bit(err.right(6000)));
        running.pop_front();
        ++ended;
    }
    std::printf("%d programs ended, %lld of them not as they should\n", ended, static_cast<long long>(failures.size()));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.value(0)));
}

void TestPublisherEnd::letGoCopyEndsBeforeTheProgram()
{
    QTemporaryDir folder;
    const QByteArray bytes(3 * CopyGate::kChunk + 100, 'c');
    QVERIFY(writeFileBytes(folder.filePath(QStringLiteral("source.bin")), bytes));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kCopierVariable), folder.path());
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    QvTest::startHelper(child, QCoreApplication::applicationFilePath(), {});
    QVERIFY(QvTest::waitForProcess(child));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    const QByteArray copied = fileBytes(folder.filePath(QStringLiteral("copy.bin")));
    QCOMPARE(copied.size(), bytes.size());
    QVERIFY(copied == bytes);
}

int main(int argc, char **argv)
{
    QvTest::watchDescendants();
    const QvTest::OwnHome home;
    installProgramServices();
    if (qEnvironmentVariableIsSet(kChildVariable))
        return QvTest::endLeftProcesses("publishing_tst_PublisherEnd", runChild(argc, argv));
    if (qEnvironmentVariableIsSet(kCopierVariable))
        return QvTest::endLeftProcesses("publishing_tst_PublisherEnd", runCopierChild(argc, argv));
    // The test object and its servers go before what is left is looked at.
    int result = 0;
    {
        QApplication app(argc, argv);
        TestPublisherEnd test;
        result = QTest::qExec(&test, argc, argv);
    }
    return QvTest::endLeftProcesses("publishing_tst_PublisherEnd", result);
}

#include "tst_PublisherEnd.moc"
