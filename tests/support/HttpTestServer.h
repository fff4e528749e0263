#pragma once

// A web server on 127.0.0.1 for tests: it records every request head and body and answers through
// a function of that head (request line and headers), or stays silent.

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>

class HttpTestServer : public QTcpServer
{
public:
    struct Answer {
        QByteArray head; // status line and headers, without the blank line
        QByteArray body;
        bool silent = false;
    };
    using Responder = std::function<Answer(const QByteArray &head)>;

    Responder responder;
    QList<QByteArray> requests; // request heads, in order of arrival
    QList<QByteArray> bodies; // their bodies (as long as their Content-Length says), in the same order

    HttpTestServer()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onRead(socket); });
            }
        });
    }

    bool start() { return listen(QHostAddress::LocalHost, 0); }

    QString baseUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }

    // The path and query of a recorded request.
    QByteArray target(int request) const { return requests.value(request).split(' ').value(1); }

    QByteArray header(int request, const QByteArray &name) const
    {
        for (const QByteArray &line : requests.value(request).split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == name.toLower())
                return line.mid(colon + 1).trimmed();
        }
        return QByteArray();
    }

    static Answer ok(const QByteArray &body) { return { "HTTP/1.1 200 OK\r\nContent-Type: text/xml", body }; }
    static Answer unauthorized()
    {
        return { "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"blog\"", "denied" };
    }
    static Answer silence() { return { QByteArray(), QByteArray(), true }; }

    // Answers the oldest request that got silence, as a server that was slow to reply.
    bool answerHeld(const Answer &answer)
    {
        while (!held.isEmpty()) {
            QTcpSocket *socket = held.takeFirst();
            if (!socket || socket->state() != QAbstractSocket::ConnectedState)
                continue;
            send(socket, answer);
            return true;
        }
        return false;
    }

private:
    void onRead(QTcpSocket *socket)
    {
        const QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
        socket->setProperty("buffer", buffer);
        if (!buffer.contains("\r\n\r\n") || socket->property("answered").toBool())
            return;
        const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
        const QByteArray head = buffer.left(headEnd);
        const qsizetype length = lengthOf(head);
        if (buffer.size() < headEnd + 4 + length)
            return;
        socket->setProperty("answered", true);
        requests.append(head);
        bodies.append(buffer.mid(headEnd + 4, length));
        const Answer answer = responder ? responder(head)
                                        : Answer{ "HTTP/1.1 404 Not Found", "missing" };
        if (answer.silent) {
            held.append(socket);
            return;
        }
        send(socket, answer);
    }

    static qsizetype lengthOf(const QByteArray &head)
    {
        for (const QByteArray &line : head.split('\n')) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length")
                return line.mid(colon + 1).trimmed().toLongLong();
        }
        return 0;
    }

    static void send(QTcpSocket *socket, const Answer &answer)
    {
        socket->write(answer.head + "\r\nContent-Length: " + QByteArray::number(answer.body.size())
                      + "\r\nConnection: close\r\n\r\n" + answer.body);
        socket->disconnectFromHost();
    }

    QList<QPointer<QTcpSocket>> held;
};
