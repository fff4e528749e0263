#include "util/PreviewServer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <cerrno>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A request line and its headers are small; anything longer is no browser's.
constexpr qsizetype kMostHeader = 16 * 1024;
constexpr qint64 kChunk = 64 * 1024;
// Out of descriptors, the waiting connection stays queued and the listener would signal it
// again at once: accepting pauses this long before the next try.
constexpr int kAcceptRetryMs = 250;
// Descriptors kept back from accepting: the sanitizer build's type checks take two while they
// read an object's type, and each answer opens its file.
constexpr int kReserveDescriptors = 8;

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 501:
        return "Not Implemented";
    case 431:
        return "Request Header Fields Too Large";
    default:
        return "Error";
    }
}

// One browser connection: one request, one answer, then the connection closes. It owns its
// socket and is owned by the server.
class PreviewConnection : public QObject
{
public:
    PreviewConnection(QTcpSocket *socket, PreviewServer *server, int idleMs)
        : QObject(server)
        , socket(socket)
        , server(server)
        , idleMs(idleMs)
    {
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, &PreviewConnection::readRequest);
        connect(socket, &QTcpSocket::bytesWritten, this, &PreviewConnection::sendMore);
        connect(socket, &QTcpSocket::disconnected, this, [this] { drop(false); });
        idle.setSingleShot(true);
        connect(&idle, &QTimer::timeout, this, [this] { drop(true); });
        // The request must come whole within the time: trickling it in byte by byte buys none.
        idle.start(idleMs);
    }

    ~PreviewConnection() override
    {
        // The socket goes while this connection is still whole: closing it emits signals, which
        // must not reach a connection half torn down.
        idle.stop();
        socket->disconnect(this);
        delete socket;
    }

private:
    // Once only; the connection goes at the next turn of the event loop, never inside one of
    // its socket's signals.
    void drop(bool abort)
    {
        if (dropped)
            return;
        dropped = true;
        idle.stop();
        socket->disconnect(this);
        if (abort)
            socket->abort();
        file.close();
        deleteLater();
    }

    void readRequest()
    {
        if (answered) {
            socket->readAll();
            return;
        }
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0 || end > kMostHeader) {
            if (end > kMostHeader || buffer.size() > kMostHeader)
                sendError(431);
            return;
        }
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> parts = lines.first().trimmed().split(' ');
        if (parts.size() != 3 || !parts.at(2).startsWith("HTTP/1.")) {
            sendError(400);
            return;
        }
        const QByteArray &method = parts.at(0);
        const QByteArray &target = parts.at(1);
        head = method == "HEAD";
        // No control byte in a target: one echoed into a header (a bare CR) would end it early.
        for (const char c : target) {
            if (uchar(c) < 0x20 || uchar(c) == 0x7f) {
                sendError(400);
                return;
            }
        }

        // Only addresses naming this server: a page of another site that rebinds its name to
        // the local host reads nothing.
        QByteArray host;
        bool hasHost = false;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray &line = lines.at(i);
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == "host") {
                host = line.mid(colon + 1).trimmed().toLower();
                hasHost = true;
            }
        }
        const QByteArray port = QByteArray::number(server->port());
        if ((hasHost || parts.at(2) != "HTTP/1.0") && host != "127.0.0.1:" + port && host != "localhost:" + port) {
            sendError(400);
            return;
        }
        const PreviewServer::Resolution found = server->resolve(target);
        if (method == "POST" && found.status == 200 && found.path.endsWith(QLatin1String(".php"), Qt::CaseInsensitive)) {
            // What the page posts to is a script the host runs: the page tells the visitor that
            // this works on the published site only, where a bare refusal would read as a
            // broken connection.
            sendError(501, QByteArray(), PreviewServer::needsPublishedSiteMarker() + "\n", "text/plain");
            return;
        }
        if (method != "GET" && !head) {
            sendError(405, "Allow: GET, HEAD\r\n");
            return;
        }

        if (found.status == 301) {
            QByteArray location = target;
            const qsizetype query = location.indexOf('?');
            location.insert(query < 0 ? location.size() : query, '/');
            sendError(301, "Location: " + location + "\r\n");
            return;
        }
        if (found.status != 200) {
            sendError(found.status);
            return;
        }
        file.setFileName(found.path);
        if (!file.open(QIODevice::ReadOnly)) {
            sendError(403);
            return;
        }
        answered = true;
        idle.start(idleMs);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + PreviewServer::contentType(found.path)
                      + "\r\nContent-Length: " + QByteArray::number(file.size())
                      + "\r\nCache-Control: no-cache\r\nConnection: close\r\n\r\n");
        if (head)
            file.close();
        sendMore();
    }

    // Files go out a piece at a time: a large movie never sits whole in memory. Every piece the
    // client takes gives the answer more time; one that takes none is dropped when it runs out.
    void sendMore()
    {
        if (!answered || dropped)
            return;
        idle.start(idleMs);
        if (closing)
            return;
        while (file.isOpen() && !file.atEnd() && socket->bytesToWrite() < 4 * kChunk) {
            const QByteArray piece = file.read(kChunk);
            if (piece.isEmpty())
                break;
            socket->write(piece);
        }
        if (!file.isOpen() || file.atEnd()) {
            file.close();
            closing = true;
            socket->disconnectFromHost();
        }
    }

    void sendError(int status, const QByteArray &headers = QByteArray(), const QByteArray &text = QByteArray(),
                   const QByteArray &type = "text/html")
    {
        answered = true;
        closing = true;
        idle.start(idleMs);
        const QByteArray line = QByteArray::number(status) + ' ' + reasonPhrase(status);
        const QByteArray body = head ? QByteArray() : text.isNull() ? "<html><body><h1>" + line + "</h1></body></html>\n" : text;
        socket->write("HTTP/1.1 " + line + "\r\n" + headers + "Content-Type: " + type + "\r\nContent-Length: "
                      + QByteArray::number(head ? 0 : body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        socket->disconnectFromHost();
    }

    QTcpSocket *socket;
    const PreviewServer *server;
    const int idleMs;
    QByteArray buffer;
    QFile file;
    QTimer idle;
    bool head = false;
    bool answered = false;
    bool closing = false;
    bool dropped = false;
};

} // namespace

PreviewServer::PreviewServer(QObject *parent)
    : QObject(parent)
{
}

PreviewServer::~PreviewServer()
{
    // Before the listener closes the descriptor it watches.
    delete incoming;
    releaseReserve();
}

bool PreviewServer::holdReserve()
{
    while (reserve.size() < kReserveDescriptors) {
        const int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) {
            releaseReserve();
            return false;
        }
        reserve.append(descriptor);
    }
    return true;
}

void PreviewServer::releaseReserve()
{
    for (const int descriptor : std::as_const(reserve))
        ::close(descriptor);
    reserve.clear();
}

bool PreviewServer::start()
{
    if (server)
        return server->isListening();
    server = new QTcpServer(this);
    if (!server->listen(QHostAddress::LocalHost, 0))
        return false;
    // Connections are accepted here rather than by the listener: once its socket has reported
    // one error it takes every later refusal for lack of descriptors as a passing one, and
    // tries again at once, for ever.
    server->pauseAccepting();
    incoming = new QSocketNotifier(server->socketDescriptor(), QSocketNotifier::Read, this);
    // A first call while descriptors are free: the sanitizer build checks an object's type on
    // its first call and needs a descriptor to do so, which it would lack when this is called
    // again with none left.
    incoming->setEnabled(true);
    connect(incoming, &QSocketNotifier::activated, this, &PreviewServer::acceptConnections);
    acceptRetry = new QTimer(this);
    acceptRetry->setSingleShot(true);
    acceptRetry->setInterval(kAcceptRetryMs);
    connect(acceptRetry, &QTimer::timeout, incoming, [this] { incoming->setEnabled(true); });
    return true;
}

bool PreviewServer::isListening() const
{
    return server && server->isListening();
}

quint16 PreviewServer::port() const
{
    return server ? server->serverPort() : 0;
}

void PreviewServer::setFolder(const QString &folder)
{
    root = folder.isEmpty() ? QString() : QDir::cleanPath(QDir(folder).absolutePath());
}

QString PreviewServer::folder() const
{
    return root;
}

QString PreviewServer::url(const QString &relativePath) const
{
    QString path = relativePath;
    while (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    return QStringLiteral("http://127.0.0.1:%1/").arg(port())
           + QString::fromLatin1(QUrl::toPercentEncoding(path, "/"));
}

PreviewServer::Resolution PreviewServer::resolve(const QByteArray &target) const
{
    Resolution refused;
    refused.status = 403;
    Resolution missing;
    missing.status = 404;

    QByteArray path = target;
    const qsizetype query = path.indexOf('?');
    if (query >= 0)
        path.truncate(query);
    const qsizetype fragment = path.indexOf('#');
    if (fragment >= 0)
        path.truncate(fragment);
    if (!path.startsWith('/')) {
        Resolution bad;
        bad.status = 400;
        return bad;
    }
    if (root.isEmpty())
        return missing;

    // Decoded first, so that an encoded way up is seen as one.
    QString decoded = QString::fromUtf8(QByteArray::fromPercentEncoding(path));
    if (decoded.contains(QLatin1Char('\\')) || decoded.contains(QChar(0)))
        return refused;
    for (const QString &segment : decoded.split(QLatin1Char('/')))
        if (segment == QLatin1String(".."))
            return refused;
    // The folder answers under its own name too, as seen from its parent: the preview's pages
    // name their pictures so ("../$preview/photo.png"), which a browser asks for as
    // "/$preview/photo.png". A file of the folder's own with that name comes first.
    const QString ownName = QLatin1Char('/') + QFileInfo(root).fileName();
    if (decoded.startsWith(ownName + QLatin1Char('/')) && !QFileInfo::exists(root + ownName))
        decoded.remove(0, ownName.size());
    QString local = QDir::cleanPath(root + decoded);
    if (local != root && !local.startsWith(root + QLatin1Char('/')))
        return refused;

    // Links are followed only while they stay inside the folder.
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty())
        return missing;
    const auto inside = [&canonicalRoot](const QString &canonical) {
        return canonical == canonicalRoot || canonical.startsWith(canonicalRoot + QLatin1Char('/'));
    };
    QFileInfo info(local);
    if (!info.exists())
        return missing;
    if (!inside(info.canonicalFilePath()))
        return refused;
    if (info.isDir()) {
        if (!decoded.endsWith(QLatin1Char('/'))) {
            Resolution moved;
            moved.status = 301;
            return moved;
        }
        // A folder shows its index page, never a listing.
        QFileInfo index;
        for (const char *name : {"index.html", "index.htm"}) {
            index.setFile(local + QLatin1Char('/') + QLatin1String(name));
            if (index.exists())
                break;
        }
        if (!index.exists())
            return refused;
        if (!inside(index.canonicalFilePath()))
            return refused;
        info = index;
    }
    if (!info.isFile())
        return refused;
    Resolution found;
    found.path = info.canonicalFilePath();
    return found;
}

QByteArray PreviewServer::contentType(const QString &fileName)
{
    static const QHash<QString, QByteArray> types{
        {QStringLiteral("html"), "text/html"},
        {QStringLiteral("htm"), "text/html"},
        {QStringLiteral("css"), "text/css"},
        {QStringLiteral("js"), "text/javascript"},
        {QStringLiteral("json"), "application/json"},
        {QStringLiteral("xml"), "application/xml"},
        {QStringLiteral("txt"), "text/plain"},
        // As a host without PHP hands it out: the script as stored, never run.
        {QStringLiteral("php"), "text/plain"},
        {QStringLiteral("png"), "image/png"},
        {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("jpeg"), "image/jpeg"},
        {QStringLiteral("gif"), "image/gif"},
        {QStringLiteral("svg"), "image/svg+xml"},
        {QStringLiteral("ico"), "image/x-icon"},
        {QStringLiteral("bmp"), "image/bmp"},
        {QStringLiteral("webp"), "image/webp"},
        {QStringLiteral("swf"), "application/x-shockwave-flash"},
        {QStringLiteral("flv"), "video/x-flv"},
        {QStringLiteral("mp4"), "video/mp4"},
        {QStringLiteral("webm"), "video/webm"},
        {QStringLiteral("mp3"), "audio/mpeg"},
        {QStringLiteral("wav"), "audio/wav"},
        {QStringLiteral("ogg"), "audio/ogg"},
        {QStringLiteral("pdf"), "application/pdf"},
        {QStringLiteral("zip"), "application/zip"},
        {QStringLiteral("woff"), "font/woff"},
        {QStringLiteral("woff2"), "font/woff2"},
        {QStringLiteral("ttf"), "font/ttf"},
    };
    return types.value(QFileInfo(fileName).suffix().toLower(), "application/octet-stream");
}

void PreviewServer::setIdleTimeout(int milliseconds)
{
    idleMs = qMax(1, milliseconds);
}

int PreviewServer::idleTimeout() const
{
    return idleMs;
}

void PreviewServer::acceptConnections()
{
    // A connection is only taken with the reserve held: the last descriptors stay free.
    if (!holdReserve()) {
        incoming->setEnabled(false);
        acceptRetry->start();
        return;
    }
    for (;;) {
        const int descriptor = ::accept4(int(server->socketDescriptor()), nullptr, nullptr, SOCK_CLOEXEC);
        if (descriptor < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // The connection stays queued until descriptors come back; the reserve goes to
                // what runs meanwhile, dropping connections that ran out of time among others.
                releaseReserve();
                incoming->setEnabled(false);
                acceptRetry->start();
            }
            return;
        }
        auto *socket = new QTcpSocket;
        if (!socket->setSocketDescriptor(descriptor)) {
            ::close(descriptor);
            delete socket;
            continue;
        }
        new PreviewConnection(socket, this, idleMs);
    }
}
