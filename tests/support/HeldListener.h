#pragma once

// A listening socket on 127.0.0.1 that a test binds once and holds until its server object goes.
// A test server started on it, stopped and started again (another mode, another password)
// answers on the same port without the port ever being free: no other process, an outgoing
// connection's ephemeral port or another test's server, can take it in between. The server
// process gets the socket as an inherited descriptor, under the same number (the descriptor
// QvTest::startHelper passes on).
// While no server runs, connections wait in the socket's queue.

#include <QSet>
#include <QtGlobal>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

class HeldListener
{
public:
    HeldListener() = default;
    ~HeldListener() { close(); }
    HeldListener(const HeldListener &) = delete;
    HeldListener &operator=(const HeldListener &) = delete;

    // Binds a port the kernel chooses, never one an earlier listener of this process had: a
    // client remembers a host by its address and port (that it protected the login with TLS,
    // say), which a later test would inherit. Holding the rejected sockets until a new port is
    // found keeps the kernel from handing the same one back.
    bool open()
    {
        if (m_fd >= 0)
            return true;
        std::vector<int> rejected;
        for (int attempt = 0; attempt < 64 && m_fd < 0; ++attempt) {
            quint16 port = 0;
            const int fd = bindAndListen(&port);
            if (fd < 0)
                break;
            if (usedPorts().contains(port)) {
                rejected.push_back(fd);
                continue;
            }
            m_fd = fd;
            m_port = port;
            usedPorts().insert(port);
        }
        for (int fd : rejected)
            ::close(fd);
        return m_fd >= 0;
    }

    void close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
        m_port = 0;
    }

    bool isOpen() const { return m_fd >= 0; }
    int descriptor() const { return m_fd; }
    quint16 port() const { return m_port; }

private:
    static int bindAndListen(quint16 *port)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 128) != 0
            || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
            ::close(fd);
            return -1;
        }
        *port = quint16(ntohs(address.sin_port));
        return fd;
    }

    static QSet<quint16> &usedPorts()
    {
        static QSet<quint16> ports;
        return ports;
    }

    int m_fd = -1;
    quint16 m_port = 0;
};
