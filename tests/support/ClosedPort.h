#pragma once

// A port on 127.0.0.1 where nothing listens, so a request to it fails at once without leaving
// the machine; the program's update check is pointed at it by every test that starts the window.

#include <QHostAddress>
#include <QString>
#include <QTcpServer>

inline quint16 closedLocalPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

inline QString closedLocalAddress()
{
    return QStringLiteral("http://127.0.0.1:%1").arg(closedLocalPort());
}
