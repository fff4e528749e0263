/*
 * Tests AsyncUrlDownload and CredentialStore against a small web server in the same process and
 * against local files. The server looks up its answer by request path and keeps the head of each
 * request, so a test can check both what the download reported and what it sent. Server and
 * downloads share one event loop, so nothing moves until a test waits. The server's list of
 * requests grows from test to test, so a test that counts requests or reads them by index clears
 * it first.
 */
#include "util/AsyncUrlDownload.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

// A web server on 127.0.0.1 that answers by path and records what it was asked.
class TestServer : public QTcpServer
{
public:
    struct Answer {
        QByteArray head; // status line and headers, without the blank line
        QByteArray body;
        bool silent = false;
        int chunks = 1; // the body is sent in this many pieces, 100 ms apart
    };

    // Keyed by the path as it stands in the request line, query included; a path without an entry
    // gets a 404.
    QMap<QByteArray, Answer> answers;
    // Holds request line and headers. A body, such as that of a POST, is not kept.
    QList<QByteArray> requests;

    TestServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several connections, so the loop takes them until none is
            // left. The sockets become children of the server and are destroyed with it.
            while (QTcpSocket *socket = nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRead(socket); });
            }
        });
    }

    QUrl url(const QString &path, const QString &userInfo = QString()) const
    {
        // The port is the one the system chose, so this is useful only after listen().
        QUrl u(QStringLiteral("http://127.0.0.1:%1%2").arg(serverPort()).arg(path));
        if (!userInfo.isEmpty())
            u.setUserInfo(userInfo);
        return u;
    }

    // Finds a header without regard to case. An unknown request or a missing header gives an empty
    // value, which lets tests compare with QByteArray() for "not sent".
    QByteArray header(int request, const QByteArray &name) const
    {
        for (const QByteArray &line : requests.value(request).split('\n')) {
            // Splits at the first colon, so a value that has colons of its own stays whole.
            // Trimming removes the carriage return left by the split at newlines.
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
                return line.mid(colon + 1).trimmed();
        }
        return QByteArray();
    }

private:
    // A request can arrive in several pieces, so the bytes are gathered in a property of the
    // socket until the blank line that ends the headers is there.
    void onRead(QTcpSocket *socket)
    {
        QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
        socket->setProperty("buffer", buffer);
        if (!buffer.contains("\r\n\r\n") || socket->property("answered").toBool())
            return;
        // Set before answering, so that bytes which arrive later, such as a form body, do not
        // cause a second answer.
        socket->setProperty("answered", true);
        const QByteArray head = buffer.left(buffer.indexOf("\r\n\r\n"));
        requests.append(head);
        // The second word of the request line: "GET /ok HTTP/1.1" gives "/ok".
        const QByteArray path = head.split(' ').value(1);
        const Answer answer = answers.value(path, Answer{ "HTTP/1.1 404 Not Found", "missing" });
        // The request is recorded by now, but the connection stays open without a byte sent, which
        // is how a test gets a server that hangs.
        if (answer.silent)
            return;
        // The head has no line end of its own, so the text added here starts with one. The length
        // is that of the whole body, even when it is sent in pieces.
        socket->write(answer.head + "\r\nContent-Length: " + QByteArray::number(answer.body.size())
                      + "\r\nConnection: close\r\n\r\n");
        sendPiece(socket, answer, 0);
    }

    // Sends one piece and sets a timer for the next; after the last one it closes the connection.
    void sendPiece(QTcpSocket *socket, const Answer &answer, int piece)
    {
        // Rounds up, so that the pieces always cover the body: 2000 bytes in 20 pieces give 100
        // each, 11 bytes in one piece give 11, and an empty body gives 0.
        const qsizetype size = (answer.body.size() + answer.chunks - 1) / answer.chunks;
        socket->write(answer.body.mid(piece * size, size));
        if (piece + 1 < answer.chunks) {
            QPointer<QTcpSocket> guard(socket);
            // The answer is captured by value because the one in onRead() is gone when the timer
            // fires. The guard covers a socket destroyed in the meantime.
            QTimer::singleShot(100, this, [this, guard, answer, piece] {
                if (guard)
                    sendPiece(guard, answer, piece + 1);
            });
        } else {
            // Closes once the bytes already written have been sent, so the last piece is not cut
            // off.
            socket->disconnectFromHost();
        }
    }
};

} // namespace

class TestAsyncUrlDownload : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void httpAnswers_data();
    void httpAnswers();
    void silenceTimesOut();
    void steadyDataDoesNotTimeOut();
    void basicCredentials();
    void storedCredentials();
    void postCarriesItsForm();
    void secondGetReplacesFirst();
    void stopAbandonsWithoutReport();
    void localFiles();
    void missingLocalFileFailsAtOnce();
    void setTimeOut();
    void credentialKey_data();
    void credentialKey();
    void credentialStore();

private:
    TestServer server;
};

void TestAsyncUrlDownload::initTestCase()
{
    // Port 0 lets the system pick a free port, so the test does not collide with other programs.
    QVERIFY(server.listen(QHostAddress::LocalHost, 0));
    server.answers["/ok"] = { "HTTP/1.1 200 OK", "hello world" };
    server.answers["/empty"] = { "HTTP/1.1 204 No Content", "" };
    server.answers["/denied"] = { "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"site\"", "no" };
    server.answers["/broken"] = { "HTTP/1.1 500 Internal Server Error", "oops" };
    server.answers["/moved"] = { "HTTP/1.1 302 Found\r\nLocation: /ok", "moved" };
    server.answers["/silent"] = { "", "", true };
    // 100 bytes every 100 ms: 19 pauses between 20 pieces, so about 1.9 seconds in all.
    server.answers["/slow"] = { "HTTP/1.1 200 OK", QByteArray(2000, 'x'), false, 20 };
}

// The failing rows expect empty data although the server does send a body, such as "oops" for the
// 500.
void TestAsyncUrlDownload::httpAnswers_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("unauthorized");
    QTest::newRow("200") << "/ok" << true << QByteArray("hello world") << false;
    QTest::newRow("204") << "/empty" << true << QByteArray() << false;
    QTest::newRow("401") << "/denied" << false << QByteArray() << true;
    QTest::newRow("404") << "/nothing-here" << false << QByteArray() << false;
    QTest::newRow("500") << "/broken" << false << QByteArray() << false;
    QTest::newRow("redirect not followed") << "/moved" << false << QByteArray() << false;
}

void TestAsyncUrlDownload::httpAnswers()
{
    QFETCH(QString, path);
    QFETCH(bool, ok);
    QFETCH(QByteArray, data);
    QFETCH(bool, unauthorized);

    server.requests.clear();
    AsyncUrlDownload download(nullptr, nullptr, false);
    QSignalSpy finished(&download, &AsyncUrlDownload::downloadFinished);
    download.get(server.url(path));
    // The download counts as running as soon as get() returns, before the event loop has sent
    // anything.
    QVERIFY(download.isDownloading());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
    QCOMPARE(finished.at(0).at(0).toBool(), ok);
    QCOMPARE(finished.at(0).at(1).toByteArray(), data);
    QCOMPARE(download.isUnauthorized(), unauthorized);
    QVERIFY(!download.isDownloading());
    // One request in all: the 401 is not tried again and the redirect does not lead to a second
    // request for /ok.
    QCOMPARE(server.requests.size(), 1);
    QVERIFY(server.requests.at(0).startsWith("GET " + path.toUtf8() + " HTTP/1.1"));
}

void TestAsyncUrlDownload::silenceTimesOut()
{
    AsyncUrlDownload download(nullptr, nullptr, false);
    // The limit is given in seconds, here 300 ms.
    download.setTimeOut(0.3f);
    QSignalSpy finished(&download, &AsyncUrlDownload::downloadFinished);
    download.get(server.url(QStringLiteral("/silent")));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(finished.at(0).at(1).toByteArray().isEmpty());
    QVERIFY(!download.isDownloading());
    // Gives a second report time to appear; the time-out may report only once.
    QTest::qWait(200);
    QCOMPARE(finished.count(), 1);
}

void TestAsyncUrlDownload::steadyDataDoesNotTimeOut()
{
    // Two seconds of data, a piece every 100 ms: only silence counts.
    AsyncUrlDownload download(nullptr, nullptr, false);
    // The whole transfer takes about 1.9 seconds, more than the limit of 1.5, while the gaps are
    // near 100 ms. It succeeds only if arriving data starts the time afresh.
    download.setTimeOut(1.5f);
    QSignalSpy finished(&download, &AsyncUrlDownload::downloadFinished);
    QSignalSpy progress(&download, &AsyncUrlDownload::dataReadProgress);
    download.get(server.url(QStringLiteral("/slow")));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(finished.at(0).at(1).toByteArray(), QByteArray(2000, 'x'));
    QVERIFY(progress.count() > 1);
    // The progress value is the number of bytes read so far, so the last one equals the size of
    // the body.
    QCOMPARE(progress.last().at(0).toInt(), 2000);
}

void TestAsyncUrlDownload::basicCredentials()
{
    struct Case {
        QString userInfo;
        QByteArray header;
    };
    // The name and password are encoded as UTF-8, and a password may hold a colon: "anna:a:b" is
    // sent as it is, with "a:b" as the password.
    const QList<Case> cases = {
        { QStringLiteral("anna:s3cr\u00e9t"), "Basic " + QByteArray("anna:s3cr\xc3\xa9t").toBase64() },
        { QStringLiteral("anna:a:b"), "Basic " + QByteArray("anna:a:b").toBase64() },
        { QStringLiteral("anna"), QByteArray() }, // no password, no credentials
        { QString(), QByteArray() },
    };
    for (const Case &c : cases) {
        server.requests.clear();
        AsyncUrlDownload download(nullptr, nullptr, false);
        QSignalSpy finished(&download, &AsyncUrlDownload::downloadFinished);
        download.get(server.url(QStringLiteral("/ok"), c.userInfo));
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
        QCOMPARE(server.requests.size(), 1);
        // A header that was not sent reads as empty, which matches the two cases without
        // credentials.
        QCOMPARE(server.header(0, "Authorization"), c.header);
        // The user information never shows in the address text.
        QCOMPARE(download.urlString(), server.url(QStringLiteral("/ok")).toString());
    }
}

// The record is made with another script in /admin, and applies to /admin/ok because the two share
// a folder.
void TestAsyncUrlDownload::storedCredentials()
{
    CredentialStore store;
    UrlCredentials credentials;
    credentials.setCredentials(QStringLiteral("bob"), QStringLiteral("pw"));
    store.store(server.url(QStringLiteral("/admin/other.php")), credentials);

    // Stored credentials win over those in the address: "eve:x" is ignored under /admin. At the
    // root nothing is stored, so there the address decides, and without either no header is sent.
    const struct {
        QString path;
        QString userInfo;
        QByteArray header;
    } cases[] = {
        { QStringLiteral("/admin/ok"), QString(), "Basic " + QByteArray("bob:pw").toBase64() },
        { QStringLiteral("/admin/ok"), QStringLiteral("eve:x"), "Basic " + QByteArray("bob:pw").toBase64() },
        { QStringLiteral("/ok"), QStringLiteral("eve:x"), "Basic " + QByteArray("eve:x").toBase64() },
        { QStringLiteral("/ok"), QString(), QByteArray() },
    };
    server.answers["/admin/ok"] = server.answers["/ok"];
    for (const auto &c : cases) {
        server.requests.clear();
        AsyncUrlDownload download(nullptr, nullptr, false);
        QSignalSpy finished(&download, &AsyncUrlDownload::downloadFinished);
        download.getWithStoredCredentials(server.url(c.path, c.userInfo), store);
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
        QVERIFY(finished.at(0).at(0).toBool());
        QCOMPARE(server.header(0, "Authorization"), c.header);
    }
}

// A POST carries its form in the body, with the stored credentials; the address keeps none of it.
void TestAsyncUrlDownload::postCarriesItsForm()
{
    CredentialStore store;
    UrlCredentials credentials;
    credentials.setCredentials(QStringLiteral("bob"), QStringLiteral("pw"));
    store.store(server.url(QStringLiteral("/admin/other.php")), credentials);
    // The key needs the query because the server looks up the whole request target.
    server.answers["/admin/ok?action=x"] = server.answers["/ok"];
    server.requests.clear();
    AsyncUrlDownload download(nullptr, nullptr, false);
    QSignalSpy finished(&download, &AsyncUrlDownload::downloadFinished);
    // Already encoded for a form: %26 is an ampersand inside the value, not a separator. The
    // server keeps no bodies, so the form is checked through its type and length.
    const QByteArray form = "id=0f1e2d3c&list=a%26b";
    download.postWithStoredCredentials(server.url(QStringLiteral("/admin/ok?action=x")), form, store);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
    QVERIFY(finished.at(0).at(0).toBool());
    QCOMPARE(finished.at(0).at(1).toByteArray(), QByteArray("hello world"));
    QVERIFY(server.requests.at(0).startsWith("POST /admin/ok?action=x HTTP/1.1"));
    QCOMPARE(server.header(0, "Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(server.header(0, "Content-Length"), QByteArray::number(form.size()));
    QCOMPARE(server.header(0, "Authorization"), "Basic " + QByteArray("bob:pw").toBase64());
    QCOMPARE(download.urlString(), server.url(QStringLiteral("/admin/ok?action=x")).toString());
    // A GET after it sends no form.
    server.requests.clear();
    // The same object is used again, so the form and method of the POST must not carry over. The
    // spy keeps counting, hence 2.
    download.get(server.url(QStringLiteral("/ok")));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 15000);
    QVERIFY(server.requests.at(0).startsWith("GET /ok "));
}

void TestAsyncUrlDownload::secondGetReplacesFirst()
{
    AsyncUrlDownload download(nullptr, nullptr, false);
    QSignalSpy finished(&download, &AsyncUrlDownload::downloadFinished);
    // This request would never be answered; the second get() has to drop it without a report.
    download.get(server.url(QStringLiteral("/silent")));
    download.get(server.url(QStringLiteral("/ok")));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
    QCOMPARE(finished.at(0).at(1).toByteArray(), QByteArray("hello world"));
    // Waits a little longer in case the dropped request still reports.
    QTest::qWait(300);
    QCOMPARE(finished.count(), 1);

    // A new download started from the report itself runs to its own report.
    bool restarted = false;
    // The flag allows one restart; without it the report for /denied would start yet another
    // download. The count goes from 1 to 2 for /ok and to 3 for /denied.
    connect(&download, &AsyncUrlDownload::downloadFinished, this, [&] {
        if (!restarted) {
            restarted = true;
            download.get(server.url(QStringLiteral("/denied")));
        }
    });
    download.get(server.url(QStringLiteral("/ok")));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, 15000);
    // The state belongs to the download started inside the handler, so finishing the report of the
    // one before must not overwrite it.
    QVERIFY(download.isUnauthorized());
}

void TestAsyncUrlDownload::stopAbandonsWithoutReport()
{
    AsyncUrlDownload download(nullptr, nullptr, false);
    download.setTimeOut(0.2f);
    QSignalSpy finished(&download, &AsyncUrlDownload::downloadFinished);
    server.requests.clear();
    download.get(server.url(QStringLiteral("/silent")));
    // Waits until the request has reached the server, so that stop() hits an exchange in progress.
    QTRY_COMPARE_WITH_TIMEOUT(server.requests.size(), 1, 15000);
    download.stop();
    // Three times the limit of 200 ms, so a timer that stop() left running would have fired and
    // been counted.
    QTest::qWait(600);
    QCOMPARE(finished.count(), 0);

    // Destroying a download mid-exchange reports nothing either.
    QObject receiver;
    bool reported = false;
    auto *doomed = new AsyncUrlDownload(&receiver, nullptr, false);
    // The handler belongs to the receiver, which outlives the download, so a report from the
    // destructor would still be noticed.
    connect(doomed, &AsyncUrlDownload::downloadFinished, &receiver, [&reported] { reported = true; });
    doomed->get(server.url(QStringLiteral("/silent")));
    delete doomed;
    QTest::qWait(200);
    QVERIFY(!reported);
}

void TestAsyncUrlDownload::localFiles()
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/a page.html");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<html>local</html>");
    file.close();

    // A file URL and a bare path without a scheme both have to reach the file, whose name contains
    // a space.
    for (const QUrl &url : { QUrl::fromLocalFile(path), QUrl(path) }) {
        AsyncUrlDownload download(nullptr, nullptr, false);
        QSignalSpy finished(&download, &AsyncUrlDownload::downloadFinished);
        download.get(url);
        QCOMPARE(finished.count(), 0); // read in the download's own thread
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
        QVERIFY(finished.at(0).at(0).toBool());
        QCOMPARE(finished.at(0).at(1).toByteArray(), QByteArray("<html>local</html>"));
    }

    // A file that exists but cannot be read fails after the read.
    AsyncUrlDownload download(nullptr, nullptr, false);
    QSignalSpy finished(&download, &AsyncUrlDownload::downloadFinished);
    // A directory passes the check for existence but cannot be read as a file, so the failure
    // comes later than for a missing path.
    download.get(QUrl::fromLocalFile(dir.path()));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
    QVERIFY(!finished.at(0).at(0).toBool());
    QVERIFY(finished.at(0).at(1).toByteArray().isEmpty());

    // A local read that follows an HTTP one reports only itself.
    download.get(server.url(QStringLiteral("/silent")));
    // Replaces an HTTP request that never ends. The earlier failure is report 0, so this one has
    // to be report 1.
    download.get(QUrl::fromLocalFile(path));
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 2, 15000);
    QCOMPARE(finished.at(1).at(1).toByteArray(), QByteArray("<html>local</html>"));
}

void TestAsyncUrlDownload::missingLocalFileFailsAtOnce()
{
    QObject receiver;
    // The last argument lets the download delete itself after its report.
    QPointer<AsyncUrlDownload> download = new AsyncUrlDownload(&receiver, nullptr, true);
    QSignalSpy finished(download.data(), &AsyncUrlDownload::downloadFinished);
    download->get(QUrl::fromLocalFile(QStringLiteral("/nonexistent/for/sure.html")));
    // The failure is reported inside get(), so no wait is needed, unlike for a file that exists.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    // The object must survive its own report, as get() is still using it; it goes away once the
    // event loop runs.
    QVERIFY(!download.isNull());
    QTRY_VERIFY_WITH_TIMEOUT(download.isNull(), 10000);

    // Other schemes are no local files.
    AsyncUrlDownload other(nullptr, nullptr, false);
    QSignalSpy otherFinished(&other, &AsyncUrlDownload::downloadFinished);
    // A scheme that is neither HTTP nor a local file fails inside get() as well, without any
    // connection.
    other.get(QUrl(QStringLiteral("ftp://127.0.0.1/file.txt")));
    QCOMPARE(otherFinished.count(), 1);
    QCOMPARE(otherFinished.at(0).at(0).toBool(), false);
}

void TestAsyncUrlDownload::setTimeOut()
{
    AsyncUrlDownload download(nullptr, nullptr, false);
    QCOMPARE(download.timeOutMs(), 8000);
    download.setTimeOut(5);
    QCOMPARE(download.timeOutMs(), 5000);
    download.setTimeOut(0.25f);
    QCOMPARE(download.timeOutMs(), 250);
    download.setTimeOut(0.0019f);
    QCOMPARE(download.timeOutMs(), 1);
}

// The key is the address without user information, cut at its last slash. An address that ends in
// a slash stays whole, and so does one without a path, where the slashes after the scheme do not
// count.
void TestAsyncUrlDownload::credentialKey_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("key");
    QTest::newRow("script") << "http://u:p@site.example/blog/comments.php?id=3"
                            << "http://site.example/blog";
    QTest::newRow("folder") << "http://site.example/blog/" << "http://site.example/blog/";
    QTest::newRow("port kept") << "http://site.example:8080/a/b.html" << "http://site.example:8080/a";
    // The last slash is looked for in the whole text, query included, so the cut falls inside
    // "p=x/y" and not after the server name.
    QTest::newRow("slash in query") << "http://site.example/a.php?p=x/y" << "http://site.example/a.php?p=x";
    QTest::newRow("user info dropped") << "http://u:p@example.com/blog/c.php?x=1" << "http://example.com/blog";
    QTest::newRow("server alone") << "http://mysite.com" << "http://mysite.com";
    QTest::newRow("server with port") << "http://u@mysite.com:81" << "http://mysite.com:81";
    QTest::newRow("file at the root") << "http://mysite.com/a.php" << "http://mysite.com";
}

void TestAsyncUrlDownload::credentialKey()
{
    QFETCH(QString, url);
    QFETCH(QString, key);
    QCOMPARE(CredentialStore::keyForUrl(QUrl(url)), key);
}

// Two scripts in one folder share a key, so the second record replaces the first and any other
// page of the folder finds it.
void TestAsyncUrlDownload::credentialStore()
{
    CredentialStore store;
    // A lookup that finds nothing returns credentials without a user name, which is how callers
    // tell the difference.
    QVERIFY(!store.lookup(QUrl(QStringLiteral("http://site.example/x"))).hasUserName());
    UrlCredentials first;
    first.setCredentials(QStringLiteral("one"), QStringLiteral("1"));
    store.store(QUrl(QStringLiteral("http://site.example/blog/a.php")), first);
    UrlCredentials second;
    second.setCredentials(QStringLiteral("two"), QStringLiteral("2"));
    store.store(QUrl(QStringLiteral("http://site.example/blog/b.php")), second);
    const UrlCredentials found = store.lookup(QUrl(QStringLiteral("http://site.example/blog/index.html")));
    QCOMPARE(found.userName(), QStringLiteral("two"));
    QCOMPARE(found.password(), QStringLiteral("2"));
    QVERIFY(!store.lookup(QUrl(QStringLiteral("http://site.example/blog/"))).hasUserName());
    // The scheme is part of the key, so what was stored for http is not handed out for https.
    QVERIFY(!store.lookup(QUrl(QStringLiteral("https://site.example/blog/a.php"))).hasUserName());
    // The record has no file form.
    QVERIFY(!store.toString(QStringLiteral("store")).contains(QStringLiteral("two")));
}

QV_TEST_GUILESS_MAIN(TestAsyncUrlDownload)
#include "tst_AsyncUrlDownload.moc"
