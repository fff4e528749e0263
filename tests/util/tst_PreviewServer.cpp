#include "util/PreviewServer.h"

#include "support/FileBytes.h"
#include "support/RawHttpExchange.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>


// The local server of the preview: a site's folder as a plain host without PHP serves it, and
// nothing of the machine beyond that folder.
class TestPreviewServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void requests_data();
    void requests();
    void largeFileAndAddresses();

private:
    QByteArray get(const QByteArray &target, const QByteArray &method = "GET", const QByteArray &host = QByteArray());

    QTemporaryDir top;
    QString site;
    PreviewServer server;
};

void TestPreviewServer::initTestCase()
{
    // top/secret.txt beside the served folder top/site.
    QVERIFY(top.isValid());
    site = top.path() + QStringLiteral("/site");
    QDir dir(top.path());
    for (const char *folder : {"site/sub", "site/css", "site/js", "site/img", "site/empty"})
        QVERIFY(dir.mkpath(QLatin1String(folder)));
    QVERIFY(writeFileBytes(top.path() + QStringLiteral("/secret.txt"), "secret"));
    QVERIFY(writeFileBytes(site + QStringLiteral("/index.html"), "<html>home</html>"));
    QVERIFY(writeFileBytes(site + QStringLiteral("/sub/index.html"), "<html>sub</html>"));
    QVERIFY(writeFileBytes(site + QStringLiteral("/css/site.css"), "body{}"));
    QVERIFY(writeFileBytes(site + QStringLiteral("/js/a b.js"), "var a;"));
    QVERIFY(writeFileBytes(site + QStringLiteral("/img/p.png"), QByteArray("\x89PNG\r\n\x1a\n\0\1", 10)));
    QVERIFY(writeFileBytes(site + QStringLiteral("/order.php"), "<?php echo 'ok'; ?>"));
    QVERIFY(writeFileBytes(site + QStringLiteral("/data.xml"), "<a/>"));
    QVERIFY(QFile::link(QStringLiteral("../secret.txt"), site + QStringLiteral("/linkout")));
    QVERIFY(QFile::link(top.path(), site + QStringLiteral("/dirout")));
    QVERIFY(QFile::link(QStringLiteral("index.html"), site + QStringLiteral("/linkin.html")));
    QVERIFY(QFile::link(QStringLiteral("../../secret.txt"), site + QStringLiteral("/empty/index.html")));

    QVERIFY(server.start());
    QVERIFY(server.port() > 0);
    // Local only: no other address of the machine reaches it.
    auto *listener = server.findChild<QTcpServer *>();
    QVERIFY(listener);
    QCOMPARE(listener->serverAddress(), QHostAddress(QHostAddress::LocalHost));
    server.setFolder(site + QLatin1Char('/'));
    QCOMPARE(server.folder(), site);
}

QByteArray TestPreviewServer::get(const QByteArray &target, const QByteArray &method, const QByteArray &host)
{
    const QByteArray name = host.isNull() ? "127.0.0.1:" + QByteArray::number(server.port()) : host;
    return method + ' ' + target + " HTTP/1.1\r\n" + (name.isEmpty() ? QByteArray() : "Host: " + name + "\r\n")
           + "User-Agent: test\r\n\r\n";
}

void TestPreviewServer::requests_data()
{
    QTest::addColumn<QByteArray>("request"); // "\n"-separated: method, target, Host ("-": none)
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("type");
    QTest::addColumn<QByteArray>("body"); // null: not compared

    const QByteArray html = "text/html";
    const auto row = [](const char *name, const QByteArray &request, int status, const QByteArray &type,
                        const QByteArray &body) { QTest::newRow(name) << request << status << type << body; };
    row("folder's index", "GET\n/", 200, html, "<html>home</html>");
    row("page with a query", "GET\n/index.html?kx_probe=1#top", 200, html, "<html>home</html>");
    row("sub-folder's index", "GET\n/sub/", 200, html, "<html>sub</html>");
    row("sub-folder without its slash", "GET\n/sub?a=1", 301, html, QByteArray());
    row("style sheet", "GET\n/css/site.css", 200, "text/css", "body{}");
    row("encoded blank", "GET\n/js/a%20b.js", 200, "text/javascript", "var a;");
    row("picture", "GET\n/img/p.png", 200, "image/png", QByteArray("\x89PNG\r\n\x1a\n\0\1", 10));
    row("xml", "GET\n/data.xml", 200, "application/xml", "<a/>");
    row("link inside", "GET\n/linkin.html", 200, html, "<html>home</html>");
    // The folder under its own name, as pages name their pictures from its parent.
    row("own name from its parent", "GET\n/site/img/p.png", 200, "image/png", QByteArray("\x89PNG\r\n\x1a\n\0\1", 10));
    row("own name, index", "GET\n/site/", 200, html, "<html>home</html>");
    row("own name, way out", "GET\n/site/../secret.txt", 403, html, QByteArray());
    row("own name, encoded way out", "GET\n/site/%2e%2e/secret.txt", 403, html, QByteArray());
    // PHP is handed out as stored, as a host without PHP does; nothing runs it.
    row("php as stored", "GET\n/order.php?kx_probe=5", 200, "text/plain", "<?php echo 'ok'; ?>");
    row("head", "HEAD\n/css/site.css", 200, "text/css", "");
    row("post", "POST\n/order.php", 405, html, QByteArray());
    row("missing", "GET\n/none.html", 404, html, QByteArray());
    row("no listing", "GET\n/img/", 403, html, QByteArray());
    // Ways out of the folder, plain or encoded.
    row("dot dot", "GET\n/../secret.txt", 403, html, QByteArray());
    row("dot dot below", "GET\n/sub/../../secret.txt", 403, html, QByteArray());
    row("encoded dot dot", "GET\n/%2e%2e/secret.txt", 403, html, QByteArray());
    row("encoded capitals", "GET\n/%2E%2E%2Fsecret.txt", 403, html, QByteArray());
    row("encoded slash", "GET\n/sub/..%2f..%2fsecret.txt", 403, html, QByteArray());
    row("backslashes", "GET\n/sub\\..\\..\\secret.txt", 403, html, QByteArray());
    row("encoded backslash", "GET\n/..%5csecret.txt", 403, html, QByteArray());
    row("nul byte", "GET\n/index.html%00.txt", 403, html, QByteArray());
    row("link out", "GET\n/linkout", 403, html, QByteArray());
    row("folder link out", "GET\n/dirout/secret.txt", 403, html, QByteArray());
    row("index linked out", "GET\n/empty/", 403, html, QByteArray());
    // An absolute path stays a path inside the folder.
    row("absolute path", "GET\n//etc/hostname", 404, html, QByteArray());
    row("full address", "GET\nhttp://127.0.0.1/index.html", 400, html, QByteArray());
    row("relative target", "GET\nindex.html", 400, html, QByteArray());
    // Only requests addressed to this server.
    row("another host", "GET\n/index.html\nsite.example:80", 400, html, QByteArray());
    row("no host", "GET\n/index.html\n-", 400, html, QByteArray());
    row("by name", "GET\n/index.html\nlocalhost:%port", 200, html, "<html>home</html>");
}

void TestPreviewServer::requests()
{
    QFETCH(QByteArray, request);
    QFETCH(int, status);
    QFETCH(QByteArray, type);
    QFETCH(QByteArray, body);
    const QList<QByteArray> parts = request.split('\n');
    QByteArray host;
    if (parts.size() > 2)
        host = parts.at(2) == "-" ? QByteArray("") : QByteArray(parts.at(2)).replace("%port", QByteArray::number(server.port()));
    const RawHttpAnswer answer = rawHttpExchange(server.port(), get(parts.at(1), parts.at(0), host));
    QCOMPARE(answer.status, status);
    QCOMPARE(answer.headers.value("content-type"), type);
    if (!body.isNull())
        QCOMPARE(answer.body, body);
    QVERIFY(!answer.body.contains("secret"));
    if (parts.at(0) == "HEAD")
        QCOMPARE(answer.headers.value("content-length"), QByteArray("6"));
    if (status == 301)
        QCOMPARE(answer.headers.value("location"), QByteArray("/sub/?a=1"));
    if (status == 405)
        QCOMPARE(answer.headers.value("allow"), QByteArray("GET, HEAD"));
    if (status == 200)
        QCOMPARE(answer.headers.value("cache-control"), QByteArray("no-cache"));
}

void TestPreviewServer::largeFileAndAddresses()
{
    // Larger than what one write hands to the socket; a name that must be encoded in addresses.
    QByteArray movie(3 * 1024 * 1024 + 17, Qt::Uninitialized);
    QRandomGenerator generator(7);
    for (char &byte : movie)
        byte = char(generator.bounded(256));
    const QString name = QStringLiteral("média/film été.flv");
    QVERIFY(QDir(site).mkpath(QStringLiteral("média")));
    QVERIFY(writeFileBytes(site + QLatin1Char('/') + name, movie));
    const QString address = server.url(name);
    QCOMPARE(address, QStringLiteral("http://127.0.0.1:%1/m%C3%A9dia/film%20%C3%A9t%C3%A9.flv").arg(server.port()));
    QCOMPARE(server.url(QString()), QStringLiteral("http://127.0.0.1:%1/").arg(server.port()));

    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(address))));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 20000);
    QCOMPARE(reply->error(), QNetworkReply::NoError);
    QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("video/x-flv"));
    QCOMPARE(reply->readAll(), movie);

    // Another folder served from then on, at the same address.
    QTemporaryDir other;
    QVERIFY(writeFileBytes(other.path() + QStringLiteral("/index.html"), "<html>other</html>"));
    server.setFolder(other.path());
    reply.reset(manager.get(QNetworkRequest(QUrl(server.url(QString())))));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), 20000);
    QCOMPARE(reply->readAll(), QByteArray("<html>other</html>"));
    server.setFolder(site);
}

QTEST_MAIN(TestPreviewServer)
#include "tst_PreviewServer.moc"
