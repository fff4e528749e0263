#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// Lets a second start of the program hand a message to the running one: a local socket
// in the user's runtime folder, reachable by the user alone, guarded by a lock file.
class SingleInstanceChannel : public QObject
{
    Q_OBJECT

public:
    // The identifier names the socket together with the user.
    explicit SingleInstanceChannel(const QString &identifier, QObject *parent = nullptr);
    ~SingleInstanceChannel() override;

    // Only these texts are taken; any other is dropped unanswered.
    void setAcceptedMessages(const QStringList &messages) { m_accepted = messages; }

    // True only when a running instance took the message within the time-out.
    bool sendMessage(const QString &message, int timeoutMs);
    // Takes the lock and listens; a socket left by an instance that died is removed first.
    bool listen();
    bool isListening() const;

    QString socketPath() const { return m_socketPath; }
    QString lockFilePath() const;

signals:
    void messageReceived(const QString &message);

private:
    void onNewConnection();
    void readMessage(QLocalSocket *socket);

    QString m_socketPath;
    QStringList m_accepted;
    QLockFile *m_lock = nullptr;
    QLocalServer *m_server = nullptr;
};
