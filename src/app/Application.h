#pragma once

#include <QApplication>
#include <QString>

class SingleInstanceChannel;

// The program's application object: one instance per user, later starts hand over to it.
class Application : public QApplication
{
    Q_OBJECT

public:
    Application(const QString &identifier, int &argc, char **argv);
    ~Application() override;

    // True when a running instance took the message.
    bool sendMessage(const QString &message, int timeoutMs);
    // Makes this the running instance, which later starts reach.
    bool listen();
    SingleInstanceChannel *channel() const { return m_channel; }

    // What a second start sends; the running instance takes it and shows nothing.
    static QString launchMessage();

private:
    SingleInstanceChannel *m_channel = nullptr;
};

// The application's name, for window titles and messages.
QString getApplicationName();
