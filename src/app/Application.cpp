/*
 * Ties the application object to a single-instance channel, which it creates as its child and to
 * which it passes sending and listening; the constructor limits the accepted messages to
 * launchMessage, so a further message has to be added there.
 */
#include "app/Application.h"

#include "app/SingleInstanceChannel.h"

Application::Application(const QString &identifier, int &argc, char **argv)
    : QApplication(argc, argv)
    , m_channel(new SingleInstanceChannel(identifier, this))
{
    m_channel->setAcceptedMessages({ launchMessage() });
}

Application::~Application() = default;

bool Application::sendMessage(const QString &message, int timeoutMs)
{
    return m_channel->sendMessage(message, timeoutMs);
}

bool Application::listen()
{
    return m_channel->listen();
}

QString Application::launchMessage()
{
    return QStringLiteral("launch_web_editor");
}

QString getApplicationName()
{
    return QCoreApplication::applicationName();
}
