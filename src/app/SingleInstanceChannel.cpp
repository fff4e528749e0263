/*
 * Carries short messages from a second start of the program to the running one and confirms each
 * one taken. Both sides derive the same socket path from the identifier and the user. The sender
 * writes one packet and waits for the answering byte, while the listener collects bytes until a
 * message is whole, compares it with the accepted texts, answers and only then emits it. The
 * accepted texts have to be set before messages arrive, as an empty list refuses them all.
 */
#include "app/SingleInstanceChannel.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>

#include <unistd.h>

namespace {

// A message is a length and that many bytes of UTF-8; the answer is this one byte.
const char kAcknowledge = 'A';
// Checked against the announced length before the message is waited for, so a wrong length does
// not make the buffer grow.
const quint32 kMaxMessageBytes = 4096;
const int kPeerTimeoutMs = 5000;

QString userPart()
{
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty())
        user = QString::number(::getuid());
    // Only characters that are safe in a file name.
    for (QChar &c : user) {
        // For example, the user jo.li becomes jo_li.
        if (!c.isLetterOrNumber() && c != QLatin1Char('_') && c != QLatin1Char('-'))
            c = QLatin1Char('_');
    }
    return user;
}

} // namespace

SingleInstanceChannel::SingleInstanceChannel(const QString &identifier, QObject *parent)
    : QObject(parent)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QString name = identifier;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    // The identifier /quorv/app first becomes _quorv_app and then quorv_app; for jo_li the socket
    // is quorv_app-jo_li in the chosen folder.
    if (name.startsWith(QLatin1Char('_')))
        name.remove(0, 1);
    m_socketPath = folder + QLatin1Char('/') + name + QLatin1Char('-') + userPart();
}

SingleInstanceChannel::~SingleInstanceChannel()
{
    if (m_server)
        m_server->close();
    // The lock goes after the server has closed, so another instance cannot take it while this one
    // still listens. It is no QObject and has no parent to delete it.
    delete m_lock;
}

QString SingleInstanceChannel::lockFilePath() const
{
    return m_socketPath + QStringLiteral(".lock");
}

bool SingleInstanceChannel::sendMessage(const QString &message, int timeoutMs)
{
    // One deadline covers connecting, writing and waiting: if connecting takes 300 of 1000 ms, 700
    // are left for the rest.
    QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(m_socketPath);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    const QByteArray bytes = message.toUtf8();
    QByteArray packet;
    QDataStream out(&packet, QIODevice::WriteOnly);
    // QDataStream writes the length as four bytes, high byte first; "show" gives 0 0 0 4 and its
    // four letters, 8 bytes in all. readMessage() depends on this layout.
    out << quint32(bytes.size());
    packet.append(bytes);
    socket.write(packet);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(deadline.remainingTime())))
            return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(deadline.remainingTime())))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kAcknowledge;
}

bool SingleInstanceChannel::listen()
{
    if (isListening())
        return true;
    if (!m_lock) {
        m_lock = new QLockFile(lockFilePath());
        // A running instance may hold the lock for days: only a dead owner makes it stale.
        m_lock->setStaleLockTime(0);
    }
    // tryLock(0) does not wait: a lock held by a running instance gives false at once, and its
    // socket file is not touched.
    if (!m_lock->isLocked() && !m_lock->tryLock(0))
        return false;
    // We own the lock, so a socket file there is what a crashed instance left.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_socketPath)) {
        delete m_server;
        m_server = nullptr;
        // Released again, so that a later call or another instance can try.
        m_lock->unlock();
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceChannel::onNewConnection);
    return true;
}

bool SingleInstanceChannel::isListening() const
{
    return m_server && m_server->isListening();
}

void SingleInstanceChannel::onNewConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        // A peer that never finishes its message is not kept.
        QTimer::singleShot(kPeerTimeoutMs, socket, [socket] { socket->abort(); socket->deleteLater(); });
        // Bytes may have arrived before readyRead was connected, and no further signal would
        // announce them.
        readMessage(socket);
    }
}

void SingleInstanceChannel::readMessage(QLocalSocket *socket)
{
    if (socket->property("done").toBool() || socket->bytesAvailable() < qint64(sizeof(quint32)))
        return;
    // Only peeked, so the length stays in the buffer until the message is whole. With 6 of 8 bytes
    // there, the function returns and starts afresh at the next readyRead.
    QDataStream in(socket->peek(sizeof(quint32)));
    quint32 length = 0;
    in >> length;
    if (length > kMaxMessageBytes) {
        socket->setProperty("done", true);
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < qint64(sizeof(quint32) + length))
        return;
    socket->read(sizeof(quint32));
    const QString message = QString::fromUtf8(socket->read(length));
    // Set before anything is answered, so later bytes on this connection are ignored and a message
    // is emitted at most once.
    socket->setProperty("done", true);
    if (!m_accepted.contains(message)) {
        // Closed without the answering byte, which makes sendMessage() return false on the other
        // side.
        socket->disconnectFromServer();
        return;
    }
    socket->putChar(kAcknowledge);
    socket->flush();
    socket->disconnectFromServer();
    // Emitted after the answer, so that a slot that takes long does not use up the sender's
    // time-out.
    emit messageReceived(message);
}
