#pragma once

#include "support/ProcessWait.h"

// One HTTP request sent byte for byte as written, for requests no client library would send
// as they stand (a way up the path, a foreign host, another client address of the loopback
// network), and the answer read until the server closes.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QMap>
#include <QTcpSocket>
#include <QUrl>
#include <QtTest>

struct RawHttpAnswer
{
    int status = 0;
    QMap<QByteArray, QByteArray> headers; // names in lower case
    QByteArray body;
};

inline RawHttpAnswer parseRawHttpAnswer(const QByteArray &received);

// From a given loopback address (127.0.x.y) when one is given: the server sees another client.
inline RawHttpAnswer rawHttpExchange(quint16 port, const QByteArray &request, int timeoutMs = 10000,
                                     const QHostAddress &from = QHostAddress())
{
    QTcpSocket socket;
    QByteArray received;
    QObject::connect(&socket, &QTcpSocket::readyRead, [&] { received += socket.readAll(); });
    if (!from.isNull() && !socket.bind(from))
        return RawHttpAnswer();
    socket.connectToHost(QHostAddress::LocalHost, port);
    socket.write(request);
    // The server may run in this thread: wait with its events flowing.
    QDeadlineTimer deadline(QvTest::processWait(timeoutMs));
    while (socket.state() != QAbstractSocket::UnconnectedState && !deadline.hasExpired())
        QTest::qWait(5);
    received += socket.readAll();
    return parseRawHttpAnswer(received);
}

// An answer as it came: status line, headers, body.
inline RawHttpAnswer parseRawHttpAnswer(const QByteArray &received)
{
    RawHttpAnswer answer;
    const qsizetype end = received.indexOf("\r\n\r\n");
    if (end < 0)
        return answer;
    const QList<QByteArray> lines = received.left(end).split('\n');
    answer.status = lines.first().split(' ').value(1).toInt();
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines.at(i).indexOf(':');
        answer.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    answer.body = received.mid(end + 4);
    return answer;
}

// A GET (or another method) of the target as it stands, addressed to the local server.
inline QByteArray rawHttpRequest(quint16 port, const QByteArray &target, const QByteArray &method = "GET")
{
    return method + ' ' + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\n\r\n";
}

// A form POST of the target with that urlencoded body, addressed to the local server.
inline QByteArray rawHttpPost(quint16 port, const QByteArray &target, const QByteArray &body)
{
    return "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port)
           + "\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: " + QByteArray::number(body.size())
           + "\r\nConnection: close\r\n\r\n" + body;
}

// One request on a connection of its own that the server closes after its answer (HTTP/1.0):
// a client library would send a request again on a connection that closed before the answer,
// and a script would run twice for it. The target is the URL's path and query; a body makes it
// a form POST.
inline RawHttpAnswer httpOnce(const QUrl &url, const QByteArray &method = "GET", const QByteArray &body = QByteArray(),
                              const QHostAddress &from = QHostAddress(), int timeoutMs = 20000)
{
    const quint16 port = quint16(url.port());
    QByteArray request = method + ' ' + url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority) + " HTTP/1.0\r\nHost: 127.0.0.1:"
                         + QByteArray::number(port) + "\r\n";
    if (method == "POST")
        request += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + QByteArray::number(body.size())
                   + "\r\n";
    request += "\r\n" + body;
    return rawHttpExchange(port, request, timeoutMs, from);
}

