#pragma once

#include "support/ProcessWait.h"

// Many visitors of a site served by php -S: IPv4 clients are real sources of the loopback
// network (127.0.x.y); IPv6 ones, which loopback cannot hold beyond ::1, name themselves in a
// header that a test-only router script turns into the script's client address. Thousands of
// clients come faster through a proxy of the host, which names each in X-Forwarded-For.

#include "support/FileBytes.h"
#include "support/RawHttpExchange.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <QString>
#include <QStringList>

// The router php -S runs before each request: a request without the header is served as usual.
inline bool writeClientRouter(const QString &path)
{
    return writeFileBytes(path, QByteArrayLiteral(
        "<?php\n"
        "if (!isset($_SERVER['HTTP_X_TEST_CLIENT']))\n"
        "    return false;\n"
        "$_SERVER['REMOTE_ADDR'] = $_SERVER['HTTP_X_TEST_CLIENT'];\n"
        "$script = realpath($_SERVER['DOCUMENT_ROOT'] . parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH));\n"
        "if ($script === false || substr($script, -4) !== '.php') {\n"
        "    http_response_code(404);\n"
        "    return true;\n"
        "}\n"
        "chdir(dirname($script));\n"
        "include $script;\n"));
}

// The 20 IPv4 clients and the 60 addresses of one IPv6 /64 that spend a site's budgets.
inline QStringList spendingClients()
{
    QStringList clients;
    for (int n = 0; n < 20; ++n)
        clients << QStringLiteral("127.0.%1.%2").arg(n / 10 + 1).arg(n % 10 + 2);
    for (int n = 0; n < 60; ++n)
        clients << QStringLiteral("2001:db8:77:1:%1::%2").arg(n, 0, 16).arg(n + 1, 0, 16);
    return clients;
}

// A form POST of the target from that client; 127.0.0.1 when none is given.
inline RawHttpAnswer clientPost(quint16 port, const QByteArray &target, const QByteArray &body,
                                const QString &client = QString())
{
    const QHostAddress address(client);
    const bool six = address.protocol() == QAbstractSocket::IPv6Protocol;
    QByteArray request = rawHttpPost(port, target, body);
    if (six)
        request.insert(request.indexOf("\r\n") + 2, "X-Test-Client: " + client.toLatin1() + "\r\n");
    return rawHttpExchange(port, request, 20000, client.isEmpty() || six ? QHostAddress() : address);
}

// A form POST of the target as a proxy on the host's loopback passes it on for that client (an
// IPv4 or IPv6 address), waited for without an event loop: php -S answers from its own process.
// Many in a row fill the pipe of the server's log: read it now and then (PhpTestServer::log).
inline RawHttpAnswer forwardedPost(quint16 port, const QByteArray &target, const QByteArray &body, const QString &client,
                                   int timeoutMs = 20000)
{
    QByteArray request = rawHttpPost(port, target, body);
    request.insert(request.indexOf("\r\n") + 2, "X-Forwarded-For: " + client.toLatin1() + "\r\n");
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    const QDeadlineTimer deadline(QvTest::processWait(timeoutMs));
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return RawHttpAnswer();
    socket.write(request);
    if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
        return RawHttpAnswer();
    QByteArray received;
    while (socket.state() == QAbstractSocket::ConnectedState && !deadline.hasExpired()) {
        socket.waitForReadyRead(int(qMax(qint64(1), deadline.remainingTime())));
        received += socket.readAll();
    }
    received += socket.readAll();
    return parseRawHttpAnswer(received);
}
