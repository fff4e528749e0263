#pragma once

#include <QList>
#include <QObject>
#include <QString>

class QSocketNotifier;
class QTcpServer;
class QTimer;

// Serves one folder over HTTP on the local host only, as a plain host without PHP serves a
// published site, so that a generated site tried in the browser behaves as it will online:
// browsers keep no cookies for pages opened from files.
class PreviewServer : public QObject
{
    Q_OBJECT

public:
    explicit PreviewServer(QObject *parent = nullptr);
    ~PreviewServer() override;

    // Listens on 127.0.0.1 on a free port, once; true while listening.
    bool start();
    bool isListening() const;
    quint16 port() const;

    // The folder served; nothing outside it is ever handed out.
    void setFolder(const QString &folder);
    QString folder() const;

    // The address of a file given by its path inside the folder; the folder itself when empty.
    QString url(const QString &relativePath) const;

    // What a request's target names inside the folder: the file's path, or empty with the
    // HTTP status that refuses it (301 when a folder is asked for without its final "/").
    struct Resolution
    {
        QString path;
        int status = 200;
    };
    Resolution resolve(const QByteArray &target) const;

    // The line that answers a post to one of the site's PHP scripts (status 501): the site's
    // scripts show it as needing the published site.
    static QByteArray needsPublishedSiteMarker() { return QByteArrayLiteral("KX_PREVIEW_NEEDS_PUBLISHED_SITE=1"); }

    // The Content-Type sent for a file, from its name.
    static QByteArray contentType(const QString &fileName);

    // A connection whose request has not come whole within this time, or whose answer makes
    // no headway for as long (a client that stops reading), is dropped. For connections
    // accepted from then on.
    void setIdleTimeout(int milliseconds);
    int idleTimeout() const;

private:
    void acceptConnections();
    // Descriptors held back while connections are accepted and let go when accepting runs out of
    // them, so that the rest of the process (the answers' files, the sanitizer build's own checks)
    // is never left without one. All or nothing; true when held.
    bool holdReserve();
    void releaseReserve();

    QTcpServer *server = nullptr;
    QSocketNotifier *incoming = nullptr;
    // Brings accepting back after the process ran out of descriptors.
    QTimer *acceptRetry = nullptr;
    QString root;
    int idleMs = 30000;
    QList<int> reserve;
};
