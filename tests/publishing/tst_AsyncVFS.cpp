#include "publishing/AsyncVFS.h"

#include "support/FtpTestServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// Writes down the thread's answers in the order they arrive in the window thread.
class Recorder : public QObject
{
public:
    explicit Recorder(AsyncVFS *async)
    {
        connect(async, &AsyncVFS::commandBegin, this, [this](const QString &c) { events << "begin " + c; });
        connect(async, &AsyncVFS::commandFinished, this, [this](const QString &c, bool ok) {
            events << "finished " + c + (ok ? " 1" : " 0");
        });
        connect(async, &AsyncVFS::infosReceived, this, [this](const VFSInformations &info) {
            events << QStringLiteral("infos");
            infos = info;
        });
        connect(async, &AsyncVFS::listReceived, this, [this](const VirtualFileList &entries) {
            events << QStringLiteral("list");
            listing = entries;
        });
        connect(async, &AsyncVFS::directoryCreated, this, [this](const QString &p) { events << "created " + p; });
        connect(async, qOverload<const QString &, bool>(&AsyncVFS::resourceExists), this, [this](const QString &p, bool exists) {
            events << "exists " + p + (exists ? " 1" : " 0");
        });
        connect(async, &AsyncVFS::fileUploaded, this, [this](const QString &from, const QString &to) {
            events << "uploaded " + from + " " + to;
        });
        connect(async, &AsyncVFS::dataReceived, this, [this](const QString &p, const QByteArray &bytes) {
            events << "data " + p + " " + QString::fromUtf8(bytes);
        });
        connect(async, &AsyncVFS::resourceRemoved, this, [this](const QString &p) { events << "removed " + p; });
        connect(async, &AsyncVFS::progressUpload, this, [this](const QString &file, qint64 done, qint64) {
            progressFiles << file;
            lastDone = done;
        });
    }

    QStringList events;
    VFSInformations infos;
    VirtualFileList listing;
    QStringList progressFiles;
    qint64 lastDone = 0;
};

const QStringList connected{QStringLiteral("begin connect"), QStringLiteral("finished connect 1")};

CustomConnexionSettings localSettings(const QString &folder)
{
    CustomConnexionSettings settings{QString(), QString()};
    settings.rootPath = folder;
    return settings;
}

CustomConnexionSettings ftpSettings(const FtpTestServer &server)
{
    CustomConnexionSettings settings(server.user, server.password);
    settings.host = QStringLiteral("127.0.0.1");
    settings.port = server.port;
    settings.rootPath = QStringLiteral("/");
    return settings;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Ends the worker and delivers what it still sent.
void finish(AsyncVFS &async)
{
    async.abort();
    QVERIFY(async.wait(120000));
    QCoreApplication::processEvents();
}

} // namespace

class tst_AsyncVFS : public QObject
{
    Q_OBJECT

private slots:
    void withoutBackEnd();
    void servesRequestsInOrder();
    void failedCommandSendsNoResult();
    void fieldsReachBackEndUnchanged_data();
    void fieldsReachBackEndUnchanged();
    void uploadsKeepTheirOwnBytes();
    void removesEmptyFolderOnly();
    void abortDropsWaitingRequests();
    void stopBeforeTheWorkerRunsEndsIt();
    void destructorWaitsForCurrentCommand();
    void servesFtpServer();
};

void tst_AsyncVFS::withoutBackEnd()
{
    QTest::ignoreMessage(QtWarningMsg, "Warning: using null wrapper in AsyncVFS.");
    QTest::failOnWarning(QRegularExpression(QStringLiteral("null wrapper")));
    CustomConnexionSettings settings(QStringLiteral("me"), QString());
    AsyncVFS async(settings, 1);
    Recorder recorder(&async);
    async.list(QStringLiteral("/"));
    async.start();
    QVERIFY(async.wait(120000));
    QCoreApplication::processEvents();
    QCOMPARE(recorder.events, QStringList{QStringLiteral("finished invalid 0")});
    QCOMPARE(async.getLastErrorKind(), 2);
    QVERIFY(!async.getStateFlag());
    QVERIFY(!async.isConnected());
    QCOMPARE(async.getConnectionSettings().login, QStringLiteral("me"));
}

void tst_AsyncVFS::servesRequestsInOrder()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(QStringLiteral("a.txt")), "a"));
    AsyncVFS async(localSettings(dir.path()), 0);
    Recorder recorder(&async);
    async.list(dir.path());
    async.getInformations();
    async.start();
    QTRY_VERIFY(recorder.events.contains(QStringLiteral("finished getInformations 1")));
    finish(async);
    QCOMPARE(recorder.events, connected + QStringList({"begin list", "list", "finished list 1", "begin getInformations",
                                                       "infos", "finished getInformations 1"}));
    QCOMPARE(recorder.listing.size(), 1);
    QVERIFY(recorder.listing.first().name().endsWith(QLatin1String("/a.txt")));
    QVERIFY(recorder.infos.valid);
    QVERIFY(async.isStopped());
}

void tst_AsyncVFS::failedCommandSendsNoResult()
{
    QTemporaryDir dir;
    AsyncVFS async(localSettings(dir.path()), 0);
    Recorder recorder(&async);
    async.list(dir.filePath(QStringLiteral("missing")));
    async.getData(dir.filePath(QStringLiteral("missing.txt")));
    async.start();
    QTRY_VERIFY(recorder.events.contains(QStringLiteral("finished getData 0")));
    finish(async);
    QCOMPARE(recorder.events,
             connected + QStringList({"begin list", "finished list 0", "begin getData", "finished getData 0"}));
    QVERIFY(!async.getLastErrorText().isEmpty());
}

void tst_AsyncVFS::fieldsReachBackEndUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("bar") << "a|b" << true;
    QTest::newRow("percent") << "x%2y%1" << true;
    QTest::newRow("keep existing") << "plain.txt" << false;
    QTest::newRow("empty") << "" << true;
}

// The exists answer and the uploads show which path and flag the back-end was given.
void tst_AsyncVFS::fieldsReachBackEndUnchanged()
{
    QFETCH(QString, name);
    QFETCH(bool, overwrite);
    QTemporaryDir dir;
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    if (!path.isEmpty())
        QVERIFY(writeFile(path, "old"));
    const QString source = dir.filePath(QStringLiteral("source|%1.txt"));
    QVERIFY(writeFile(source, "file"));

    AsyncVFS async(localSettings(dir.path()), 0);
    Recorder recorder(&async);
    async.resourceExists(path);
    async.putFile(source, path, overwrite);
    async.start();
    QTRY_VERIFY(recorder.events.contains(QStringLiteral("finished putFile 0"))
                || recorder.events.contains(QStringLiteral("finished putFile 1")));
    finish(async);

    const bool exists = !path.isEmpty();
    const bool uploaded = exists && overwrite;
    QStringList expected = connected;
    expected << "begin resourceExists" << "exists " + path + (exists ? " 1" : " 0") << "finished resourceExists 1"
             << "begin putFile";
    if (uploaded)
        expected << "uploaded " + source + " " + path;
    expected << QStringLiteral("finished putFile ") + (uploaded ? "1" : "0");
    QCOMPARE(recorder.events, expected);
    if (exists)
        QCOMPARE(readFile(path), uploaded ? QByteArray("file") : QByteArray("old"));
}

void tst_AsyncVFS::uploadsKeepTheirOwnBytes()
{
    QTemporaryDir dir;
    const QString one = dir.filePath(QStringLiteral("one.bin"));
    const QString two = dir.filePath(QStringLiteral("two.bin"));
    AsyncVFS async(localSettings(dir.path()), 0);
    Recorder recorder(&async);
    async.putData(QByteArray("first\0bytes", 11), one, false);
    async.putData("second", two, true);
    async.getData(one);
    async.start();
    QTRY_VERIFY(recorder.events.contains(QStringLiteral("finished getData 1")));
    finish(async);
    QCOMPARE(recorder.events, connected + QStringList({"begin putData", "uploaded Memory Data " + one,
                                                       "finished putData 1", "begin putData",
                                                       "uploaded Memory Data " + two, "finished putData 1",
                                                       "begin getData",
                                                       "data " + one + " " + QString::fromUtf8("first\0bytes", 11),
                                                       "finished getData 1"}));
    QCOMPARE(readFile(one), QByteArray("first\0bytes", 11));
    QCOMPARE(readFile(two), QByteArray("second"));
}

void tst_AsyncVFS::removesEmptyFolderOnly()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("full"))));
    QVERIFY(writeFile(dir.filePath(QStringLiteral("full/a.txt")), "a"));
    QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("empty"))));
    AsyncVFS async(localSettings(dir.path()), 0);
    Recorder recorder(&async);
    async.removeEmptyFolder(dir.filePath(QStringLiteral("full/")));
    async.removeEmptyFolder(dir.filePath(QStringLiteral("empty/")));
    async.start();
    QTRY_VERIFY(recorder.events.size() >= connected.size() + 5);
    finish(async);
    QCOMPARE(recorder.events, connected + QStringList({"begin removeEmptyFolder", "finished removeEmptyFolder 0",
                                                       "begin removeEmptyFolder",
                                                       "removed " + dir.filePath(QStringLiteral("empty/")),
                                                       "finished removeEmptyFolder 1"}));
    QVERIFY(QFileInfo::exists(dir.filePath(QStringLiteral("full/a.txt"))));
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("empty"))));
}

void tst_AsyncVFS::abortDropsWaitingRequests()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("stall")));
    AsyncVFS async(ftpSettings(server), 2);
    Recorder recorder(&async);
    async.list(QStringLiteral("/www/"));
    async.start();
    QTRY_VERIFY(recorder.events.contains(QStringLiteral("begin list")));
    async.getData(QStringLiteral("/a.html"));
    async.resourceExists(QStringLiteral("/b.html"));
    async.removeResource(QStringLiteral("/c.html"));
    async.abort();
    QTRY_VERIFY_WITH_TIMEOUT(async.isFinished(), 5000);
    processEventsFor(300);
    QCOMPARE(recorder.events, connected + QStringList({"begin list", "finished list 0"}));
    QVERIFY(async.isStopped());
    QVERIFY(async.isAborted());
    QVERIFY(!async.isConnected());
}

// A stop that comes between start() and the worker's first step (here from the started signal,
// which the new thread sends before it runs) ends the worker before it connects or serves anything.
void tst_AsyncVFS::stopBeforeTheWorkerRunsEndsIt()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("x.html"));
    AsyncVFS async(localSettings(dir.path()), 0);
    Recorder recorder(&async);
    connect(&async, &QThread::started, &async, [&] {
        async.stop();
        async.putData("x", target, true);
    }, Qt::DirectConnection);
    async.start();
    QTRY_VERIFY_WITH_TIMEOUT(async.isFinished(), 3000);
    QCoreApplication::processEvents();
    QCOMPARE(recorder.events, QStringList());
    QVERIFY(!QFileInfo::exists(target));
    QVERIFY(async.isStopped());
}

// The window thread waits for the worker while the worker's transfer needs the window
// thread's events: the abort must end the transfer's wait, never deadlock.
void tst_AsyncVFS::destructorWaitsForCurrentCommand()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("stall")));
    auto async = std::make_unique<AsyncVFS>(ftpSettings(server), 2);
    std::atomic<bool> begun{false};
    std::atomic<bool> ended{false};
    connect(async.get(), &AsyncVFS::commandBegin, async.get(),
            [&](const QString &c) { begun = begun || c == QLatin1String("putData"); }, Qt::DirectConnection);
    connect(async.get(), &AsyncVFS::commandFinished, async.get(),
            [&](const QString &c, bool ok) { ended = ended || (c == QLatin1String("putData") && !ok); },
            Qt::DirectConnection);
    async->putData("x", QStringLiteral("/x.html"), true);
    async->start();
    QTRY_VERIFY(begun.load());
    QElapsedTimer clock;
    clock.start();
    async.reset();
    QVERIFY(ended.load());
    QVERIFY(clock.elapsed() < 3000);
}

void tst_AsyncVFS::servesFtpServer()
{
    FtpTestServer server;
    QVERIFY(server.start());
    QVERIFY(server.makeFile(QStringLiteral("index.html")));
    AsyncVFS async(ftpSettings(server), 2);
    Recorder recorder(&async);
    const QByteArray big(300 * 1024, 'q');
    async.getInformations();
    async.listRemote(QStringLiteral("/"));
    async.putData(big, QStringLiteral("/up/big.bin"), true);
    async.start();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.events.contains(QStringLiteral("finished putData 1"))
                                 || recorder.events.contains(QStringLiteral("finished putData 0")),
                             15000);
    finish(async);
    QCOMPARE(recorder.events, connected + QStringList({"begin getInformations", "infos", "finished getInformations 1",
                                                       "begin listRemote", "list", "finished listRemote 1",
                                                       "begin putData", "uploaded Memory Data /up/big.bin",
                                                       "finished putData 1"}));
    QVERIFY(recorder.infos.valid && recorder.infos.haveDisk && recorder.infos.haveWebHosting);
    bool found = false;
    for (const VirtualFile &entry : recorder.listing)
        found = found || entry.name() == QLatin1String("/index.html");
    QVERIFY(found);
    QVERIFY(!recorder.progressFiles.isEmpty());
    QCOMPARE(recorder.progressFiles.last(), QStringLiteral("/up/big.bin"));
    QCOMPARE(recorder.lastDone, qint64(big.size()));
    QCOMPARE(readFile(server.rootPath() + QStringLiteral("/up/big.bin")), big);
}

QV_TEST_GUILESS_MAIN(tst_AsyncVFS)
#include "tst_AsyncVFS.moc"
