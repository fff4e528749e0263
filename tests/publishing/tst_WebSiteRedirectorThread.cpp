/*
 * Runs the thread that writes a redirecting index.html at the root of a web space, against a local
 * folder and a small FTP server, and checks its log, its question to the user and the bytes it
 * leaves. initTestCase() starts the server and installs a host list, and init() empties both roots
 * before every row. Most tests then put a page in place, build a web space and hand it to run(),
 * which answers the question and returns a WriterRun. Tests that need another site or control over
 * the writer's lifetime drive the thread themselves.
 */
#include "publishing/SitePublicationSettings.h"
#include "publishing/WebSiteRedirectorThread.h"
#include "publishing/WebSpace.h"
#include "support/FileBytes.h"
#include "support/FtpTestServer.h"
#include "support/FtpTestSettings.h"
#include "support/HostListFixture.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace {

// What one run of the writer showed, its log put together the way the dialog shows it.
struct WriterRun
{
    QStringList lines;
    QStringList questions;
    bool succeeded = false;
    bool aborted = false;
    QString indexUrl;
    // Stays at -1 when no abort was requested, which lets a test tell a question that never came
    // from a quick end.
    qint64 abortToEndMs = -1;
};

// AbortInstead aborts the writer when it asks and only then sends a yes.
enum class Answer { Yes, No, AbortInstead };

// Lacks the "generated by tessaline" comment by which the writer recognises its own pages, so it
// must not be replaced without asking.
const char foreignPage[] = "<html><!-- written by hand --><body>mine</body></html>\n";

} // namespace

class TestWebSiteRedirectorThread : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void missingRootPageIsWrittenWithoutQuestion();
    void ownPageIsReplacedWithoutQuestion_data();
    void ownPageIsReplacedWithoutQuestion();
    void foreignPageAsksFirst_data();
    void foreignPageAsksFirst();
    void abortWhileAskingStops();
    void webSpaceWithoutBackEnd();
    void loginPlaceholderIsFilled();
    void addressIsEscapedInThePage();
    void destructionWaitsForTheRun();

private:
    WebSpace localSpace();
    WebSpace ftpSpace(const QString &address = QStringLiteral("http://www.example.com/"));
    WebSiteEntry secondSite(const WebSpace &space);
    WriterRun run(const WebSpace &space, Answer answer = Answer::No);
    // Both places are read and written directly on disk, past the writer, so a test can prepare
    // the old page and look at the new one.
    QString rootPage(bool ftp) const
    {
        return ftp ? server.rootPath() + QStringLiteral("/www/index.html") : localRoot() + QStringLiteral("index.html");
    }
    // Ends with a slash because file and site names are appended as they are. The host list gives
    // this same text as the folder host's address, so it is also the index address expected from
    // local runs.
    QString localRoot() const { return dir.path() + QStringLiteral("/space/"); }

    // Members are destroyed in reverse order, so the server and the host list go before the
    // directory that holds the list file.
    QTemporaryDir dir;
    std::unique_ptr<HostListFixture> hosts;
    FtpTestServer server;
};

void TestWebSiteRedirectorThread::initTestCase()
{
    QVERIFY(server.start());
    const QString list = dir.filePath(QStringLiteral("host_config.xml"));
    QFile file(list);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first host publishes to a plain folder, with the temporary directory as its address. The
    // second has an http publication server, for which webSpaceWithoutBackEnd() expects no usable
    // back-end.
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<host_config><host_items>"
               "<OBJECT><enabled val=\"true\"/><code val=\"folder\"/>"
               "<url_root_publication_server val=\"folder\"/>"
               "<url_root_internet_adress val=\""
               + localRoot().toUtf8()
               + "\"/></OBJECT>"
                 "<OBJECT><enabled val=\"true\"/><code val=\"apple_dot_mac\"/>"
                 "<url_root_publication_server val=\"http://disk.example/\"/>"
                 "<url_root_publication_path val=\"($custom_path)\"/>"
                 "<url_root_internet_adress val=\"http://web.example/\"/></OBJECT>"
                 "</host_items></host_config>\n");
    // Closing writes out what is still buffered, so the fixture is given a complete file.
    file.close();
    hosts = std::make_unique<HostListFixture>(list);
    QVERIFY(hosts->isValid());
}

void TestWebSiteRedirectorThread::init()
{
    // A page left by an earlier row would change whether the writer finds one and asks, so both
    // roots start empty each time.
    QDir(localRoot()).removeRecursively();
    QVERIFY(QDir().mkpath(localRoot()));
    QDir(server.rootPath() + QStringLiteral("/www")).removeRecursively();
    QVERIFY(QDir().mkpath(server.rootPath() + QStringLiteral("/www")));
    // A back-end destroyed outside the thread that made it strands its copier's worker there.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("moveToThread")));
}

WebSpace TestWebSiteRedirectorThread::localSpace()
{
    SitePublicationSettings settings;
    settings.host_code = QStringLiteral("folder");
    settings.enabled_multisite = true;
    settings.nb_sites = 2;
    // The (x) stands for the site's number, counted from 1, so the second of the two sites lives
    // in site2/.
    settings.extended_site_path = QStringLiteral("site(x)");
    WebSpace space;
    if (!space.build(QStringLiteral("tester"), settings))
        qWarning("local web space not built");
    return space;
}

WebSpace TestWebSiteRedirectorThread::ftpSpace(const QString &address)
{
    SitePublicationSettings settings = ftpTestServerSettings(server);
    // Replaces the address from the shared server settings, since the page and the index address
    // are built from this one.
    settings.internet_adress = address;
    settings.enabled_multisite = true;
    settings.nb_sites = 2;
    settings.extended_site_path = QStringLiteral("site(x)");
    WebSpace space;
    if (!space.build(QStringLiteral("tester"), settings))
        qWarning("FTP web space not built");
    return space;
}

WebSiteEntry TestWebSiteRedirectorThread::secondSite(const WebSpace &space)
{
    WebSiteEntry site;
    // The index counts from 0, so 1 is the site whose folder is site2/. The tests redirect to this
    // one, which keeps the target different from the root where the page is written.
    space.getSite(1, site);
    return site;
}

// The default answer is No, so a question that should not have come makes the run fail instead of
// letting it pass unnoticed.
WriterRun TestWebSiteRedirectorThread::run(const WebSpace &space, Answer answer)
{
    WriterRun result;
    WebSiteRedirectorThread writer(secondSite(space), space);
    QElapsedTimer sinceAbort;
    // With this as context, the slot runs in the test thread while the wait below turns the event
    // loop, so result needs no lock. Text sent without newLine is joined to the last line, which
    // is how a step and its outcome can become one entry such as "Connecting...OK".
    connect(&writer, &WebSiteRedirectorThread::appendLog, this, [&](const QString &text, bool newLine) {
        if (newLine || result.lines.isEmpty())
            result.lines << text;
        else
            result.lines.last() += text;
    });
    connect(&writer, &WebSiteRedirectorThread::requestUserConfirmation, this, [&](const QString &question) {
        result.questions << question;
        if (answer == Answer::AbortInstead) {
            // The clock starts before the abort, so the measured time includes the call itself.
            sinceAbort.start();
            writer.abort();
            // Too late: the abort wins.
            writer.setUserConfirmation(true);
        } else {
            writer.setUserConfirmation(answer == Answer::Yes);
        }
    });
    QSignalSpy ended(&writer, &QThread::finished);
    writer.start();
    if (!ended.wait(15000))
        qWarning("the writer did not end");
    if (sinceAbort.isValid())
        result.abortToEndMs = sinceAbort.elapsed();
    // Log texts are queued from the writer's thread, and some may still be waiting when its end is
    // noticed. Without this pass the last lines could be missing from the result.
    QCoreApplication::processEvents();
    result.succeeded = writer.isSucceeded();
    result.aborted = writer.isAborted();
    result.indexUrl = writer.getIndexUrl();
    return result;
}

void TestWebSiteRedirectorThread::missingRootPageIsWrittenWithoutQuestion()
{
    const WebSpace space = localSpace();
    // The default answer would refuse an overwrite, so success here also shows that nothing was
    // asked.
    const WriterRun result = run(space);
    const QString target = localRoot() + QStringLiteral("site2/");
    QCOMPARE(result.lines, QStringList({QStringLiteral("Connecting...OK"),
                                        QStringLiteral("Checking file exists index.html...OK (not exists)"),
                                        QStringLiteral("Sending index.html...OK"),
                                        QStringLiteral("Redirection apply succesfully"),
                                        QStringLiteral("Index url : ") + localRoot()}));
    QVERIFY(result.questions.isEmpty());
    QVERIFY(result.succeeded);
    QVERIFY(!result.aborted);
    QCOMPARE(result.indexUrl, localRoot());
    const QByteArray page = fileBytes(rootPage(false));
    // The fixed part of the page is 165 bytes and the rest is the target address. The sum holds
    // because the temporary path is expected to be plain ASCII without characters that need
    // escaping.
    QCOMPARE(page.size(), 165 + target.size());
    QCOMPARE(page, WebSiteRedirectorThread::redirectPage(target));
    QVERIFY(page.contains("URL=" + target.toUtf8() + "\">\n"));
}

void TestWebSiteRedirectorThread::ownPageIsReplacedWithoutQuestion_data()
{
    QTest::addColumn<bool>("ftp");
    QTest::addColumn<QByteArray>("previous");
    QTest::newRow("local, marker on the first line")
        << false << QByteArray("<!--generated by tessaline-->\n<HTML>old</HTML>\n");
    // The marker counts wherever it stands in the page, not just at its start.
    QTest::newRow("local, marker further down")
        << false << QByteArray("<html>\n<body>x</body>\n<!--generated by tessaline--></html>");
    QTest::newRow("ftp, marker further down")
        << true << QByteArray("<html>\n<body>x</body>\n<!--generated by tessaline--></html>");
}

void TestWebSiteRedirectorThread::ownPageIsReplacedWithoutQuestion()
{
    QFETCH(bool, ftp);
    QFETCH(QByteArray, previous);
    QVERIFY(writeFileBytes(rootPage(ftp), previous));
    const WebSpace space = ftp ? ftpSpace() : localSpace();
    const WriterRun result = run(space, Answer::No);

    const QString index = ftp ? QStringLiteral("http://www.example.com/") : localRoot();
    // An existing page adds a "Requesting" step to the log, since the old content must be fetched
    // before the marker can be looked for.
    QCOMPARE(result.lines, QStringList({QStringLiteral("Connecting...OK"),
                                        QStringLiteral("Checking file exists index.html...OK (exists)"),
                                        QStringLiteral("Requesting index.html...OK"),
                                        QStringLiteral("Sending index.html...OK"),
                                        QStringLiteral("Redirection apply succesfully"),
                                        QStringLiteral("Index url : ") + index}));
    QVERIFY(result.questions.isEmpty());
    QVERIFY(result.succeeded);
    // The FTP address is fixed, so the result can be compared with a stored page. The local
    // address changes with the temporary directory, so that page is built for comparison.
    if (ftp)
        QCOMPARE(fileBytes(rootPage(true)), fileBytes(QStringLiteral(QV_TEST_DATA "/redirect_page.html")));
    else
        QCOMPARE(fileBytes(rootPage(false)), WebSiteRedirectorThread::redirectPage(localRoot() + "site2/"));
}

void TestWebSiteRedirectorThread::foreignPageAsksFirst_data()
{
    QTest::addColumn<bool>("ftp");
    QTest::addColumn<QByteArray>("previous");
    QTest::addColumn<bool>("yes");
    // The marker must match exactly: a capital G here, or the blank after the opening dashes in
    // the next text, makes the page count as foreign.
    const QByteArray otherCase = "<!--Generated by tessaline-->\n<HTML></HTML>\n";
    const QByteArray blank = "<!-- generated by tessaline-->\n<HTML></HTML>\n";
    QTest::newRow("local, no marker, no") << false << QByteArray(foreignPage) << false;
    QTest::newRow("local, marker in other case, no") << false << otherCase << false;
    QTest::newRow("local, marker with a blank, no") << false << blank << false;
    QTest::newRow("ftp, marker in other case, no") << true << otherCase << false;
    QTest::newRow("ftp, no marker, yes") << true << QByteArray(foreignPage) << true;
    QTest::newRow("local, no marker, yes") << false << QByteArray(foreignPage) << true;
}

void TestWebSiteRedirectorThread::foreignPageAsksFirst()
{
    QFETCH(bool, ftp);
    QFETCH(QByteArray, previous);
    QFETCH(bool, yes);
    QVERIFY(writeFileBytes(rootPage(ftp), previous));
    const WriterRun result = run(ftp ? ftpSpace() : localSpace(), yes ? Answer::Yes : Answer::No);

    QCOMPARE(result.questions,
             QStringList(QStringLiteral("File exists and has not been generated by Tessaline,\n"
                                        "do you want to overwrite it ?")));
    QVERIFY(!result.aborted);
    QCOMPARE(result.succeeded, yes);
    QCOMPARE(result.lines.value(2), QStringLiteral("Requesting index.html...OK"));
    if (yes) {
        QCOMPARE(result.lines.value(3), QStringLiteral("Sending index.html...OK"));
        QVERIFY(fileBytes(rootPage(ftp)).startsWith("<!--generated by tessaline-->\n"));
    } else {
        // A refusal ends the run as neither succeeded nor aborted, with no index address, and the
        // old page must stay byte for byte the same.
        QCOMPARE(result.lines.size(), 4);
        QCOMPARE(result.lines.last(), QStringLiteral("User cancel overwrite"));
        QCOMPARE(result.indexUrl, QString());
        QCOMPARE(fileBytes(rootPage(ftp)), previous);
    }
}

void TestWebSiteRedirectorThread::abortWhileAskingStops()
{
    QVERIFY(writeFileBytes(rootPage(false), foreignPage));
    const WriterRun result = run(localSpace(), Answer::AbortInstead);
    QCOMPARE(result.questions.size(), 1);
    QCOMPARE(result.lines.last(), QStringLiteral("Task stopped"));
    QVERIFY(result.aborted);
    QVERIFY(!result.succeeded);
    // The lower limit catches a run that never asked, where the value is still -1. The upper one
    // shows that the abort wakes a writer that is waiting for an answer.
    QVERIFY2(result.abortToEndMs >= 0 && result.abortToEndMs < 1000, qPrintable(QString::number(result.abortToEndMs)));
    QCOMPARE(fileBytes(rootPage(false)), QByteArray(foreignPage));
}

void TestWebSiteRedirectorThread::webSpaceWithoutBackEnd()
{
    SitePublicationSettings settings;
    settings.host_code = QStringLiteral("apple_dot_mac");
    WebSpace space;
    QVERIFY(space.build(QStringLiteral("tester"), settings));
    QCOMPARE(space.getType(), 1);
    WebSiteEntry site;
    // This test uses site 0 and its own writer, because run() would take the second site.
    QVERIFY(space.getSite(0, site));
    WebSiteRedirectorThread writer(site, space);
    QStringList lines;
    int questions = 0;
    connect(&writer, &WebSiteRedirectorThread::appendLog, this, [&](const QString &text, bool) { lines << text; });
    connect(&writer, &WebSiteRedirectorThread::requestUserConfirmation, this, [&] { ++questions; });
    QSignalSpy ended(&writer, &QThread::finished);
    writer.start();
    QVERIFY(ended.wait(120000));
    QCoreApplication::processEvents();
    // The single line shows that the run stops before "Connecting...", so there is no check,
    // question or upload.
    QCOMPARE(lines, QStringList(QStringLiteral("No valid VFS to use")));
    QCOMPARE(questions, 0);
    QVERIFY(!writer.isSucceeded());
}

void TestWebSiteRedirectorThread::loginPlaceholderIsFilled()
{
    // The back-ends know no account name: the placeholder is filled with an empty one,
    // and any other spelling of it stays.
    const WriterRun result = run(ftpSpace(QStringLiteral("http://($login).example.org/($LOGIN)/")));
    QVERIFY(result.succeeded);
    // Only the lower case spelling is replaced, here by nothing, which leaves the host as
    // ".example.org". The page must use the same filled address, with site2/ added.
    QCOMPARE(result.indexUrl, QStringLiteral("http://.example.org/($LOGIN)/"));
    QCOMPARE(result.lines.last(), QStringLiteral("Index url : http://.example.org/($LOGIN)/"));
    QCOMPARE(fileBytes(rootPage(true)),
             WebSiteRedirectorThread::redirectPage(QStringLiteral("http://.example.org/($LOGIN)/site2/")));
}

void TestWebSiteRedirectorThread::addressIsEscapedInThePage()
{
    const QByteArray page = WebSiteRedirectorThread::redirectPage(QStringLiteral("http://x.example/\"><script>a&b"));
    // The quote is escaped so that it cannot end the attribute early. The ampersand becomes &amp;
    // once, while those of the other entities are not escaped again.
    QVERIFY(page.contains("URL=http://x.example/&quot;&gt;&lt;script&gt;a&amp;b\">\n"));
    QVERIFY(!page.contains("<script>"));
    // Ties redirectPage() to the stored page that the FTP test compares with, so both rest on the
    // same bytes.
    QCOMPARE(WebSiteRedirectorThread::redirectPage(QStringLiteral("http://www.example.com/site2/")),
             fileBytes(QStringLiteral(QV_TEST_DATA "/redirect_page.html")));
}

void TestWebSiteRedirectorThread::destructionWaitsForTheRun()
{
    QVERIFY(writeFileBytes(rootPage(false), foreignPage));
    const WebSpace space = localSpace();
    auto *writer = new WebSiteRedirectorThread(secondSite(space), space);
    std::atomic<bool> asked{false};
    std::thread answering;
    // Answered from a third thread a little later, while the test thread is already destroying the writer.
    connect(writer, &WebSiteRedirectorThread::requestUserConfirmation, writer, [&](const QString &) {
        answering = std::thread([writer] {
            QThread::msleep(150);
            writer->setUserConfirmation(true);
        });
        // Set after the thread object is assigned, so once the test sees true, answering is ready
        // to be joined.
        asked = true;
    }, Qt::DirectConnection);
    writer->start();
    QTRY_VERIFY_WITH_TIMEOUT(asked.load(), 5000);
    QVERIFY(writer->isRunning());
    // The writer is still waiting for its answer here. The destructor has to block until the run
    // is over, since the answering thread uses the object about 150 ms after the question.
    delete writer;
    answering.join();
    // The new page shows that destruction let the run finish with the late yes instead of cutting
    // it short.
    QVERIFY(fileBytes(rootPage(false)).startsWith("<!--generated by tessaline-->\n"));
}

QV_TEST_MAIN(TestWebSiteRedirectorThread)
#include "tst_WebSiteRedirectorThread.moc"
