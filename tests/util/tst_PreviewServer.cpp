#include "util/PreviewServer.h"

#include "support/FileBytes.h"
#include "support/ProcessWait.h"
#include "support/RawHttpExchange.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSet>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

// A client on a plain socket, so that it can stop reading: Qt's sockets read whatever comes.
struct StubbornClient
{
    int fd = -1;
    explicit StubbornClient(quint16 port)
    {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // A small window, so that a large answer stalls soon.
        const int window = 4096;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    ~StubbornClient()
    {
        if (fd >= 0)
            ::close(fd);
    }
    bool send(const QByteArray &bytes) const { return ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size(); }
    // What has come so far, read without waiting; the end of the stream marks *closed.
    QByteArray take(bool *closed = nullptr) const
    {
        QByteArray got;
        char piece[4096];
        for (;;) {
            const ssize_t n = ::recv(fd, piece, sizeof piece, MSG_DONTWAIT);
            if (n > 0) {
                got.append(piece, qsizetype(n));
                continue;
            }
            if (closed)
                *closed = n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
            return got;
        }
    }
    QByteArray peek() const
    {
        char piece[64];
        const ssize_t n = ::recv(fd, piece, sizeof piece, MSG_DONTWAIT | MSG_PEEK);
        return n > 0 ? QByteArray(piece, qsizetype(n)) : QByteArray();
    }
};

double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

} // namespace


// The local server of the preview: a site's folder as a plain host without PHP serves it, and
// nothing of the machine beyond that folder.
class TestPreviewServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // First, before any connection was dropped: the sanitizer build checks an object's type on
    // the first call of each kind, and a check made with no descriptor left is what failed.
    void halfRequestsBeyondTheDescriptors();
    void requests_data();
    void requests();
    void largeFileAndAddresses();
    void idleClientsAreDropped_data();
    void idleClientsAreDropped();
    void outOfDescriptors();

private:
    int connections() { return int(server.findChildren<QTcpSocket *>().size()); }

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
    // A post to a script is answered as needing the published site, which the page shows.
    row("post to a script", "POST\n/order.php?action=post", 501, "text/plain", "KX_PREVIEW_NEEDS_PUBLISHED_SITE=1\n");
    row("post to a page", "POST\n/index.html", 405, html, QByteArray());
    row("post to a missing script", "POST\n/none.php", 405, html, QByteArray());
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
    // A redirect repeats the target: a bare CR in it would end the Location header early.
    row("bare CR in a redirect", "GET\n/sub?a=1\rSet-Cookie:%20x=1", 400, html, QByteArray());
    row("control byte", "GET\n/index.html\x01", 400, html, QByteArray());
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

void TestPreviewServer::idleClientsAreDropped_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("answerStarts");
    QTest::newRow("says nothing") << QByteArray() << false;
    QTest::newRow("half a request") << QByteArray("GET /index.html HTTP/1.1\r\nHost: 127.0.0.1") << false;
    // Far more than the socket buffers on both sides hold.
    QTest::newRow("stops reading") << QByteArray("GET /big.bin HTTP/1.1\r\nHost: 127.0.0.1:%port\r\n\r\n") << true;
}

void TestPreviewServer::idleClientsAreDropped()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, answerStarts);
    QFile big(site + QStringLiteral("/big.bin"));
    QVERIFY(big.open(QIODevice::WriteOnly) && big.resize(64 * 1024 * 1024));
    big.close();
    const int timeout = 1000;
    server.setIdleTimeout(timeout);
    const auto restore = qScopeGuard([this] {
        server.setIdleTimeout(30000);
        QFile::remove(site + QStringLiteral("/big.bin"));
    });

    QElapsedTimer held;
    held.start();
    StubbornClient client(server.port());
    QVERIFY(client.fd >= 0);
    QVERIFY(client.send(request.replace("%port", QByteArray::number(server.port()))));
    QTRY_COMPARE(connections(), 1);
    if (answerStarts)
        QTRY_VERIFY(client.peek().startsWith("HTTP/1.1 200 OK"));
    QTRY_COMPARE_WITH_TIMEOUT(connections(), 0, 10 * timeout);
    // Timers may fire a little early, never by much.
    QVERIFY2(held.elapsed() >= timeout * 9 / 10, "dropped before its time");
    bool closed = false;
    QTRY_VERIFY((client.take(&closed), closed));
}

void TestPreviewServer::outOfDescriptors()
{
    // Connections of earlier tests gone first, so that none frees a descriptor on the way.
    QTRY_COMPARE(connections(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    StubbornClient client(server.port());
    QVERIFY(client.fd >= 0);
    QVERIFY(client.send(get("/index.html")));

    // Every descriptor of the process taken, under a limit low enough to reach.
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit before = limit;
    limit.rlim_cur = qMin<rlim_t>(limit.rlim_cur, 1024);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &limit), 0);
    std::vector<int> taken;
    const auto takeAll = [&taken] {
        for (int fd; (fd = ::dup(STDERR_FILENO)) >= 0;)
            taken.push_back(fd);
        return errno == EMFILE;
    };
    QVERIFY(takeAll());
    const auto giveBack = qScopeGuard([&] {
        for (int fd : taken)
            ::close(fd);
        taken.clear();
        setrlimit(RLIMIT_NOFILE, &before);
    });

    const double cpu = processSeconds();
    QElapsedTimer wall;
    wall.start();
    // Taken again as soon as anything in the process lets one go.
    while (wall.elapsed() < 1500) {
        QTest::qWait(20);
        QVERIFY(takeAll());
    }
    const double used = processSeconds() - cpu;
    // Waiting, not trying again and again: the processor stays idle.
    QVERIFY2(used < 0.3 * double(wall.elapsed()) / 1000, qPrintable(QStringLiteral("%1 s of processor time").arg(used)));
    QCOMPARE(connections(), 0);
    QVERIFY(client.take().isEmpty());

    // Descriptors back: the waiting client is answered.
    for (int fd : taken)
        ::close(fd);
    taken.clear();
    QByteArray answer;
    bool closed = false;
    QTRY_VERIFY_WITH_TIMEOUT((answer += client.take(&closed), closed), 10000);
    QVERIFY2(answer.startsWith("HTTP/1.1 200 OK"), answer.constData());
    QVERIFY(answer.endsWith("<html>home</html>"));
    QCOMPARE(rawHttpExchange(server.port(), get("/css/site.css")).body, QByteArray("body{}"));
}

// Far more half requests than descriptors, from another process: connections are accepted as
// descriptors come free, each is dropped when its time runs out, with the others still arriving,
// and the server answers again afterwards.
void TestPreviewServer::halfRequestsBeyondTheDescriptors()
{
    QTRY_COMPARE(connections(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    server.setIdleTimeout(300);
    const auto restoreTimeout = qScopeGuard([this] { server.setIdleTimeout(30000); });

    const int clientCount = 228;
    QProcess clients;
    clients.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Each client sends half a request and waits for the server to drop it; as many are held at
    // once as the clients' own descriptors allow.
    QvTest::startHelper(clients, QStringLiteral("python3"),
                        {QStringLiteral("-c"),
                         QStringLiteral("import resource, selectors, socket, sys\n"
                                        "port, count = int(sys.argv[1]), int(sys.argv[2])\n"
                                        "soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)\n"
                                        "resource.setrlimit(resource.RLIMIT_NOFILE, (hard, hard))\n"
                                        "room = min(count, hard - 16)\n"
                                        "waiting = selectors.DefaultSelector()\n"
                                        "sent = dropped = 0\n"
                                        "while dropped < count:\n"
                                        "    while sent < count and sent - dropped < room:\n"
                                        "        s = socket.create_connection(('127.0.0.1', port), timeout=60)\n"
                                        "        s.sendall(b'GET /index.html HTTP/1.1\\r\\nHost: 127.0.0.1')\n"
                                        "        waiting.register(s, selectors.EVENT_READ)\n"
                                        "        sent += 1\n"
                                        "    events = waiting.select(60)\n"
                                        "    if not events: sys.exit('a connection was never dropped')\n"
                                        "    for key, _ in events:\n"
                                        "        try: data = key.fileobj.recv(4096)\n"
                                        "        except OSError: data = b''\n"
                                        "        if not data:\n"
                                        "            waiting.unregister(key.fileobj)\n"
                                        "            key.fileobj.close()\n"
                                        "            dropped += 1\n"
                                        "print(dropped, flush=True)\n"),
                         QString::number(server.port()), QString::number(clientCount)});
    QVERIFY(QvTest::waitForStart(clients));

    // Room for a few dozen connections: the limit leaves that many numbers free below it.
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &limit), 0);
    const rlimit before = limit;
    QSet<int> open;
    for (const QString &entry : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System))
        open.insert(entry.toInt());
    rlim_t below = 0;
    for (int free = 0; free < 40; ++below)
        free += open.contains(int(below)) ? 0 : 1;
    QVERIFY(below <= limit.rlim_max);
    limit.rlim_cur = below;
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &limit), 0);
    const auto giveBack = qScopeGuard([&before] { setrlimit(RLIMIT_NOFILE, &before); });

    QTRY_VERIFY_WITH_TIMEOUT(clients.state() == QProcess::NotRunning, 120000);
    setrlimit(RLIMIT_NOFILE, &before);
    QCOMPARE(clients.exitCode(), 0);
    QCOMPARE(clients.readAllStandardOutput().trimmed(), QByteArray::number(clientCount));
    QTRY_COMPARE(connections(), 0);
    QCOMPARE(rawHttpExchange(server.port(), get("/css/site.css")).body, QByteArray("body{}"));
}

QV_TEST_MAIN(TestPreviewServer)
#include "tst_PreviewServer.moc"
