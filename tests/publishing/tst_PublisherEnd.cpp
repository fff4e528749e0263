// A local publication driven as the publication dialog drives it, then the end of the run's
// thread and of the whole program, many times over: every program ends by itself, with its
// last status printed and no report of a sanitizer build. Large files go through the copier in
// the run's thread; a copier's worker let go of outlives it, and may still be ending as the
// program does.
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

#include <cstdio>
#include <list>
#include <memory>
#include <thread>

namespace {

const char *const kChildVariable = "QV_PUBLISHER_END";
const char *const kCopierVariable = "QV_PUBLISHER_END_COPIER";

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
    Publisher *createPublisher() override { return new ScriptedPublisher(request, files); }

private:
    SiteFiles files;
};

// One publication as the dialog runs it: the thread made, started and, once the run's end has
// been shown, deleted with the dialog; then the program ends.
int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int variant = qEnvironmentVariableIntValue(kChildVariable);
    PublisherFixture fixture;
    if (!fixture.configure())
        return 3;
    auto *thread = new SiteThread(&fixture.request, site(variant));
    QEventLoop loop;
    int status = -1;
    QObject::connect(thread, &PublisherThread::statusChanged, &loop, [&](Publisher::Status value) { status = int(value); });
    QObject::connect(thread, &PublisherThread::publisherFinished, &loop, [&] {
        std::printf("status %d\n", status);
        std::fflush(stdout);
        // Sometimes deleted from the slot that shows the end, as a dialog closed at once is.
        if (variant % 2)
            delete thread;
        loop.quit();
    });
    if (!thread->startPublisher())
        return 4;
    loop.exec();
    if (variant % 2 == 0)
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
    void everyProgramEnds();
    void letGoCopyEndsBeforeTheProgram();
};

void TestPublisherEnd::everyProgramEnds()
{
    const int runs = qMax(1, qEnvironmentVariableIsSet("QV_PUBLISHER_END_RUNS")
                                 ? qEnvironmentVariableIntValue("QV_PUBLISHER_END_RUNS")
                                 : 24);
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
        if (first.exitStatus() != QProcess::NormalExit || first.exitCode() != 0
            || !out.contains(QByteArray("status ") + QByteArray::number(int(Publisher::Success))))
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
