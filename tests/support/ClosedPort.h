#pragma once

// A port on 127.0.0.1 where nothing listens, so a request to it fails at once without leaving
// the machine; the program's update check is pointed at it by every test that starts the window.
// The port stays bound, never listening, for the whole test process: no other process, a
// server of another test among them, can take it meanwhile.

#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

inline quint16 closedLocalPort()
{
    static const quint16 port = [] {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return quint16(0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t length = sizeof address;
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
            || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
            ::close(fd);
            return quint16(0);
        }
        return quint16(ntohs(address.sin_port));
    }();
    return port;
}

inline QString closedLocalAddress()
{
    return QStringLiteral("http://127.0.0.1:%1").arg(closedLocalPort());
}
