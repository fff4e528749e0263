/*
 * Drives AsyncConnectionTest through whole runs against a local folder, an FTP test server and
 * configurations that give no back-end, and checks what the interface would be told and in what
 * order. A Recorder turns each signal into a short string, so a run becomes a list that can be
 * compared with the expected one. The usual path is to build the settings, start the run, wait for
 * the closing button text, then compare the list and look at the server's log or the folder. The
 * host list written by initTestCase has to be in place first, because the runs made from a host
 * code alone depend on it.
 */
#include "webspaces/AsyncConnectionTest.h"

#include "publishing/SitePublicationSettings.h"
#include "publishing/VirtualFileSystem.h"
#include "support/FtpTestServer.h"
#include "support/HostListFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMovie>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// The button text going back is the last signal of a run, so once this entry is recorded the list
// is complete. It holds the untranslated text and cannot be used while a translator is installed.
const QString finishedEvent = QStringLiteral("button:Test Connection");
const QString noBackEndEvent = QStringLiteral("error:There is no possible VFS for your configuration, cancelled.");

// Builds the entry the Recorder stores for a final label, icon included. Both values are put in by
// one arg() call, so a percent sign inside the text is not taken for a placeholder.
QString outcome(const char *icon, const QString &text)
{
    return QStringLiteral("label:<img src=\"%1\" width=\"16\" height=\"16\"> %2").arg(QLatin1String(icon), text);
}

// Writes down every signal of the test, in the order the interface thread receives them.
class Recorder : public QObject
{
public:
    explicit Recorder(AsyncConnectionTest *test)
    {
        // With this object as context, a signal emitted by another thread is queued to the
        // Recorder's own thread. The list is therefore filled by one thread and needs no lock, but
        // queued entries appear only once events are processed.
        connect(test, &AsyncConnectionTest::error, this, [this](const QString &text) { events << "error:" + text; });
        connect(test, &AsyncConnectionTest::clearLabel, this, [this] { events << QStringLiteral("clear"); });
        connect(test, &AsyncConnectionTest::setMovieLabel, this, [this](QMovie *shown) {
            movie = shown;
            events << QStringLiteral("movie");
        });
        connect(test, &AsyncConnectionTest::setTextLabel, this, [this](const QString &text) { events << "label:" + text; });
        // The flag is stored as a number: an unchecked button gives "checked:0".
        connect(test, &AsyncConnectionTest::setCheckedButton, this,
                [this](bool checked) { events << QStringLiteral("checked:%1").arg(int(checked)); });
        connect(test, &AsyncConnectionTest::setTextButton, this, [this](const QString &text) { events << "button:" + text; });
    }

    // Looks for the closing entry anywhere in the list, so it returns true at once if an earlier
    // run left one there. Clear the events before reusing a Recorder for another run.
    bool waitFinished(int ms = 20000)
    {
        return waitUntil([this] { return events.contains(finishedEvent); }, ms);
    }

    QStringList events;
    // Becomes null by itself if the movie is destroyed, so a test can tell whether the movie is
    // still alive before it reads it.
    QPointer<QMovie> movie;
};

// Settings for the FTP test server on this machine. The folder is passed on exactly as given,
// trailing separator included, since the tests check the path that results; an empty one stands
// for the server's root.
SitePublicationSettings ftpSite(const FtpTestServer &server, const QString &folder, bool rightPassword = true)
{
    SitePublicationSettings site;
    site.host_code = QStringLiteral("custom");
    site.ftp_settings.host = QStringLiteral("127.0.0.1");
    site.ftp_settings.port = server.port;
    site.ftp_settings.login = server.user;
    site.ftp_settings.password.setValue(rightPassword ? server.password : QStringLiteral("wrong"));
    site.ftp_settings.path = folder;
    return site;
}

// Sets the host code and nothing else, so the outcome depends on what the host list says of that
// code, or on its absence from the list.
SitePublicationSettings hostSite(const QString &code)
{
    SitePublicationSettings site;
    site.host_code = code;
    return site;
}

// Matches the start of a line: "CONNECT" also finds "CONNECT SILENT", while "STOR " with its space
// finds a store of whatever name.
bool logHas(const FtpTestServer &server, const QString &prefix)
{
    const QStringList lines = server.log();
    return std::any_of(lines.begin(), lines.end(), [&](const QString &line) { return line.startsWith(prefix); });
}

} // namespace

class TestAsyncConnectionTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void localFolder();
    void ftpServer_data();
    void ftpServer();
    void silentServer_data();
    void silentServer();
    void noBackEnd_data();
    void noBackEnd();
    void abortDuringTheWrite();
    void abortRightAfterStart();
    void startWhileRunningIsDropped();
    void abortWhileIdle();
    void destroyedMidRun();
    void texts_data();
    void texts();

private:
    // Holds both the local target and the host list. Members are destroyed in reverse order, so
    // the host list fixture goes before the folder its file lies in.
    QTemporaryDir dir;
    QString localTarget;
    std::unique_ptr<HostListFixture> hosts;
};

void TestAsyncConnectionTest::initTestCase()
{
    QVERIFY(dir.isValid());
    // The local folder target has a name beyond ASCII: the test file holds its path as UTF-8.
    localTarget = dir.filePath(QStringLiteral("cible é"));
    QVERIFY(QDir().mkpath(localTarget));
    const QString list = dir.filePath(QStringLiteral("host_config.xml"));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The "folder" entry points to the local target, and "apple_dot_mac" is a host that is in the
    // list yet gives no back-end. The code "gone", used further down, is left out on purpose.
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<host_config><host_items>"
               "<OBJECT><enabled val=\"true\"/><code val=\"folder\"/>"
               "<url_root_publication_server val=\"folder\"/>"
               "<url_root_internet_adress val=\"" + localTarget.toUtf8() + "\"/></OBJECT>"
               "<OBJECT><enabled val=\"true\"/><code val=\"apple_dot_mac\"/>"
               "<url_root_publication_server val=\"http://disk.example/\"/>"
               "<url_root_publication_path val=\"($custom_path)\"/>"
               "<url_root_internet_adress val=\"http://web.example/\"/></OBJECT>"
               "</host_items></host_config>\n");
    // Closing flushes the buffered text, so the list is complete on disk before the fixture is
    // given its path.
    file.close();
    hosts = std::make_unique<HostListFixture>(list);
    QVERIFY(hosts->isValid());
}

void TestAsyncConnectionTest::localFolder()
{
    // The temporary QFile creates an empty file and closes it at the end of the statement. With it
    // in the folder, the later comparison shows that a run neither leaves a file behind nor
    // removes one that was there.
    QVERIFY(QFile(localTarget + QStringLiteral("/keep.html")).open(QIODevice::WriteOnly));
    const QStringList before = QDir(localTarget).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    AsyncConnectionTest test;
    Recorder recorder(&test);
    test.start(QStringLiteral("U"), hostSite(QStringLiteral("folder")));
    QVERIFY(recorder.waitFinished());
    // The first "clear" comes before the movie, the second takes the movie away before the result
    // is shown.
    QCOMPARE(recorder.events,
             QStringList({"button:Stop Test", "clear", "movie", "clear", outcome(":/mod_backup/ok.png", "Success"),
                          "checked:0", finishedEvent}));
    QVERIFY(recorder.movie);
    QCOMPARE(recorder.movie->fileName(), QStringLiteral(":/images/Resources/actions/loading.gif"));
    QCOMPARE(recorder.movie->state(), QMovie::Running);
    QCOMPARE(QDir(localTarget).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
    // The closing signal says nothing of the worker's own end, so the thread is waited for before
    // the back-end is expected to be gone.
    QVERIFY(test.wait(120000));
    QVERIFY(!test.backEnd());
}

void TestAsyncConnectionTest::ftpServer_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("refuseDelete");
    QTest::addColumn<bool>("rightPassword");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("error");

    // The "path" column is the expected content of the file left on the server, compared only in
    // the rows where removal is refused. The "error" column is the start of the failure text, and
    // an empty one means success.
    const QString root = QStringLiteral("tessaline.connect.test");
    const QString folder = QStringLiteral("/dépôt/tessaline.connect.test");
    QTest::newRow("root") << "" << false << true << root << "";
    QTest::newRow("folder") << "/dépôt/" << false << true << folder << "";
    // The file left behind tells the path it was written at: the root "/" gives the bare name,
    // a folder is used as it is, its own separator included.
    QTest::newRow("root, removal refused")
        << "" << true << true << root << "An error occurred while removing resource " + root + ".\n";
    QTest::newRow("folder, removal refused")
        << "/dépôt/" << true << true << folder << "An error occurred while removing resource " + folder + ".\n";
    // Nothing was put: the failure is the login's.
    QTest::newRow("wrong password") << "/dépôt/" << false << false << folder
                                    << "The login to 127.0.0.1 failed: ";
}

void TestAsyncConnectionTest::ftpServer()
{
    QFETCH(QString, folder);
    QFETCH(bool, refuseDelete);
    QFETCH(bool, rightPassword);
    QFETCH(QString, path);
    QFETCH(QString, error);

    FtpTestServer server;
    QStringList extra;
    if (refuseDelete)
        extra << QStringLiteral("--refuse-delete") << QStringLiteral("tessaline.connect.test");
    QVERIFY(server.start(QStringLiteral("plain"), extra));
    // The folder is made under the server's root before the run, so a failure in these rows cannot
    // come from a missing folder.
    QVERIFY(QDir().mkpath(server.rootPath() + folder));

    AsyncConnectionTest test;
    Recorder recorder(&test);
    test.start(QStringLiteral("U"), ftpSite(server, folder, rightPassword));
    QVERIFY(recorder.waitFinished());
    // A run gives seven entries. Entry 4 is the label, whose end depends on the server's answer,
    // so it is checked apart; mid(5) runs to the end of the list and would show anything extra.
    QCOMPARE(recorder.events.mid(0, 4), QStringList({"button:Stop Test", "clear", "movie", "clear"}));
    QCOMPARE(recorder.events.mid(5), QStringList({"checked:0", finishedEvent}));
    const QString label = recorder.events.value(4);
    if (error.isEmpty()) {
        QCOMPARE(label, outcome(":/mod_backup/ok.png", "Success"));
    } else {
        // The back-end's own text, with the server's answer after it.
        const QString prefix = outcome(":/mod_backup/failed.png", error);
        // The label must be longer than the prefix, otherwise the server's answer is missing from
        // it.
        QVERIFY2(label.startsWith(prefix) && label.size() > prefix.size(), qPrintable(label));
    }

    // With a wrong password neither command reaches the log. A refused removal is still logged as
    // DELE, so both checks depend on the password alone.
    QCOMPARE(logHas(server, QStringLiteral("STOR tessaline.connect.test")), rightPassword);
    QCOMPARE(logHas(server, QStringLiteral("DELE tessaline.connect.test")), rightPassword);
    QFile left(server.rootPath() + folder + QStringLiteral("/tessaline.connect.test"));
    QCOMPARE(left.exists(), refuseDelete);
    if (refuseDelete) {
        QVERIFY(left.open(QIODevice::ReadOnly));
        // Compared as bytes: for "/dépôt/" each accented letter must have been written as two
        // bytes of UTF-8.
        QCOMPARE(left.readAll(), path.toUtf8());
    }
}

void TestAsyncConnectionTest::silentServer_data()
{
    QTest::addColumn<QStringList>("serverArguments");
    // The log line that proves the server really reached its silent state, so that the failure is
    // not due to some other cause.
    QTest::addColumn<QString>("silentLine");
    QTest::newRow("no greeting") << QStringList{"--silent-at", "GREETING"} << "CONNECT SILENT";
    QTest::newRow("no TLS handshake") << QStringList{"--mute-handshake"} << "MUTE";
}

// A server that says nothing at the login is told as silent, nothing having been put, within the
// wait the test is given.
void TestAsyncConnectionTest::silentServer()
{
    QFETCH(QStringList, serverArguments);
    QFETCH(QString, silentLine);
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("plain"), serverArguments));
    AsyncConnectionTest test;
    const int limitMs = 400;
    test.setSilenceLimit(limitMs);
    Recorder recorder(&test);
    QElapsedTimer clock;
    clock.start();
    test.start(QStringLiteral("U"), ftpSite(server, QString()));
    QVERIFY(recorder.waitFinished());
    // For a limit of 400 ms the bound is 4 * 400 + 5000 = 6600 ms, multiplied by the time cost of
    // the build. It is wide enough for a slow machine and still catches a run that ignores the
    // limit.
    QVERIFY2(clock.elapsed() < (4 * limitMs + 5000) * QvTest::timeCost, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(logHas(server, silentLine));
    QCOMPARE(recorder.events.value(4),
             outcome(":/mod_backup/failed.png", "The server 127.0.0.1 did not answer at the login."));
    QVERIFY(!logHas(server, QStringLiteral("STOR ")));
    // The password must not have been sent to a server that never answered.
    QVERIFY(!logHas(server, QStringLiteral("PASS")));
}

void TestAsyncConnectionTest::noBackEnd_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QStringList>("events");

    // An unknown host fails before the label is touched, so there is no "clear" or "movie" entry.
    QTest::newRow("host missing from the list")
        << "gone" << QStringList({QStringLiteral("button:Stop Test"), noBackEndEvent, QStringLiteral("checked:0"), finishedEvent});
    // A listed host gets as far as the movie before the lack of a back-end is found.
    QTest::newRow("remote disk")
        << "apple_dot_mac" << QStringList({"button:Stop Test", "clear", "movie", noBackEndEvent, "checked:0", finishedEvent});
}

void TestAsyncConnectionTest::noBackEnd()
{
    QFETCH(QString, host);
    QFETCH(QStringList, events);

    AsyncConnectionTest test;
    Recorder recorder(&test);
    test.start(QStringLiteral("U"), hostSite(host));
    QVERIFY(recorder.waitFinished());
    QCOMPARE(recorder.events, events);
}

// A stop while the server keeps the write waiting: the label says so at once, the worker gives up
// the write and nothing else follows. Each run has its own back-end, gone when the run ends.
void TestAsyncConnectionTest::abortDuringTheWrite()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("stall")));
    AsyncConnectionTest test;
    Recorder recorder(&test);
    QPointer<VirtualFileSystem> previous;
    for (int round = 0; round < 2; ++round) {
        recorder.events.clear();
        // The log keeps growing over both rounds. Reading from this position makes the second
        // round wait for its own CONNECT instead of finding the first one.
        const int logged = server.logSize();
        test.start(QStringLiteral("U"), ftpSite(server, QString()));
        QVERIFY(waitUntil([&] { return server.log(logged).contains(QStringLiteral("CONNECT")); }));
        // Read only after the server has seen the connection, when the worker must have its
        // back-end. The QPointer then shows whether the object is destroyed at the end of the run.
        const QPointer<VirtualFileSystem> backEnd = test.backEnd();
        QVERIFY(backEnd);
        QVERIFY(!previous);
        QTRY_COMPARE(recorder.events, QStringList({"button:Stop Test", "clear", "movie"}));

        QElapsedTimer clock;
        clock.start();
        test.abort();
        // No events are processed between abort() and this check, so both entries must be emitted
        // directly by the call.
        QCOMPARE(recorder.events.mid(3), QStringList({"clear", "error:Abort by user"}));
        QVERIFY(recorder.waitFinished(5000));
        QVERIFY(clock.elapsed() < 5000);
        // Leaves time for a late signal, such as a result label from the worker, to arrive and
        // break the comparison below.
        processEventsFor(300);
        QCOMPARE(recorder.events.mid(3), QStringList({QStringLiteral("clear"), QStringLiteral("error:Abort by user"), QStringLiteral("checked:0"), finishedEvent}));
        QVERIFY(test.wait(120000));
        QVERIFY(!backEnd);
        QVERIFY(!test.backEnd());
        previous = backEnd;
    }
    // The whole log is searched, so this covers both rounds: the server never received a store
    // command.
    QVERIFY(!logHas(server, "STOR "));
}

// A stop that comes before the worker is under way still ends the test, without a word after it.
void TestAsyncConnectionTest::abortRightAfterStart()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("stall")));
    AsyncConnectionTest test;
    Recorder recorder(&test);
    test.start(QStringLiteral("U"), ftpSite(server, QString()));
    test.abort();
    QVERIFY(recorder.waitFinished(5000));
    // How far the worker gets before it sees the stop depends on timing, so the full list is not
    // compared. What holds in each case is that no result label appears and that the last two
    // entries close the run.
    QVERIFY(!recorder.events.join('\n').contains(QLatin1String("label:")));
    QCOMPARE(recorder.events.mid(recorder.events.size() - 2), QStringList({"checked:0", finishedEvent}));
}

void TestAsyncConnectionTest::startWhileRunningIsDropped()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("stall")));
    AsyncConnectionTest test;
    Recorder recorder(&test);
    test.start(QStringLiteral("U"), ftpSite(server, QString()));
    QVERIFY(waitUntil([&] { return logHas(server, "CONNECT"); }));
    QTRY_COMPARE(recorder.events, QStringList({"button:Stop Test", "clear", "movie"}));

    // The second start names the local folder, which would quickly give a "Success" label if it
    // were run or queued. The list staying the same shows that the call had no effect.
    test.start(QStringLiteral("U"), hostSite(QStringLiteral("folder")));
    processEventsFor(300);
    QCOMPARE(recorder.events, QStringList({"button:Stop Test", "clear", "movie"}));
    QVERIFY(test.isRunning());

    test.abort();
    QVERIFY(recorder.waitFinished(5000));
    QCOMPARE(recorder.events.count(QStringLiteral("button:Stop Test")), 1);
    QVERIFY(!recorder.events.join('\n').contains(QLatin1String("label:")));
    // A single connection in the log confirms that the server was not contacted again.
    QCOMPARE(server.log().count(QStringLiteral("CONNECT")), 1);
}

void TestAsyncConnectionTest::abortWhileIdle()
{
    AsyncConnectionTest test;
    Recorder recorder(&test);
    test.abort();
    // With no run under way, a stop still clears the label and gives its message, but the button
    // entries are absent because there is no run to close.
    QCOMPARE(recorder.events, QStringList({"clear", "error:Abort by user"}));
    processEventsFor(200);
    QCOMPARE(recorder.events, QStringList({"clear", "error:Abort by user"}));
    QVERIFY(!test.isRunning());

    // An earlier stop does not end the next test.
    test.start(QStringLiteral("U"), hostSite(QStringLiteral("folder")));
    QVERIFY(recorder.waitFinished());
    QVERIFY(recorder.events.contains(outcome(":/mod_backup/ok.png", "Success")));
}

void TestAsyncConnectionTest::destroyedMidRun()
{
    FtpTestServer server;
    QVERIFY(server.start(QStringLiteral("stall")));
    auto test = std::make_unique<AsyncConnectionTest>();
    test->start(QStringLiteral("U"), ftpSite(server, QString()));
    QVERIFY(waitUntil([&] { return logHas(server, "CONNECT"); }));
    QElapsedTimer clock;
    clock.start();
    // Destroys the object while its worker is held by the stalled server. The destructor has to
    // end the run itself, within the 5 seconds checked below.
    test.reset();
    QVERIFY(clock.elapsed() < 5000);
}

void TestAsyncConnectionTest::texts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("events");

    // The English file also changes the source texts: "Abort by user" becomes "Stopped by the
    // user". A text that missed its translation would therefore show in this row too. The last two
    // entries come from the abort() made after the run.
    QTest::newRow("en") << "en"
                        << QStringList({"button:Stop Test",
                                        "error:Your configuration allows no publication target; test canceled.",
                                        "checked:0", "button:Test Connection", "clear", "error:Stopped by the user"});
    QTest::newRow("fr") << "fr"
                        << QStringList({"button:Arrêter le test",
                                        "error:Votre configuration ne permet aucune cible de publication ; test annulé.",
                                        "checked:0", "button:Tester la connexion", "clear",
                                        "error:Arrêté par l'utilisateur"});
}

void TestAsyncConnectionTest::texts()
{
    QFETCH(QString, language);
    QFETCH(QStringList, events);

    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    // The run below does not show these two texts, so they are looked up directly; translate()
    // gives an empty string when the file has no entry.
    for (const char *text : {"Can't connect to host.", "Success"})
        QVERIFY(!translator.translate("AsyncConnectionTest", text).isEmpty());
    AsyncConnectionTest test;
    Recorder recorder(&test);
    test.start(QStringLiteral("U"), hostSite(QStringLiteral("gone")));
    // The closing entry is translated here, so waitFinished() would not recognise it in French.
    // The end is told by the count instead: a host missing from the list gives four entries.
    const bool finished = test.wait(10000) && waitUntil([&] { return recorder.events.size() == 4; });
    test.abort();
    // The result is kept in a variable and checked only after this line, because a failing QVERIFY
    // returns at once and would skip the removal.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(finished);
    QCOMPARE(recorder.events, events);
}

QV_TEST_MAIN(TestAsyncConnectionTest)
#include "tst_AsyncConnectionTest.moc"
