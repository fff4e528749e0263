#include "util/AsynchronousTask.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QTimerEvent>

TaskMessageEvent::TaskMessageEvent(const QString &kind, const QString &text)
    : QEvent(EventType)
    , m_text(text)
    , m_kind(kind)
{
}

AsynchronousTask::AsynchronousTask(QObject *parent, const char *finishedSlot)
    : QThread(parent)
{
    if (parent && finishedSlot)
        connect(this, SIGNAL(taskFinished()), parent, finishedSlot);
    m_timeOutTimer.setSingleShot(true);
    connect(&m_timeOutTimer, &QTimer::timeout, this, &AsynchronousTask::onInternalTimeOut);
}

AsynchronousTask::~AsynchronousTask()
{
    // Destroying a running thread object aborts the program: ask the work to
    // stop and let it end first.
    if (isRunning()) {
        stopTask();
        wait();
    }
}

void AsynchronousTask::startTask()
{
    {
        QMutexLocker locker(&m_mutex);
        m_stopRequested = false;
    }
    if (m_pollTimerId == -1)
        m_pollTimerId = startTimer(100);
    int timeOut;
    {
        QMutexLocker locker(&m_mutex);
        timeOut = m_timeOutMs;
    }
    if (timeOut > 0)
        restartTimeOut();
    start(QThread::InheritPriority);
}

void AsynchronousTask::setTimeOut(int milliseconds)
{
    {
        QMutexLocker locker(&m_mutex);
        m_timeOutMs = milliseconds;
    }
    restartTimeOut();
}

void AsynchronousTask::restartTimeOut()
{
    QMutexLocker locker(&m_mutex);
    m_timedOut = false;
    m_timeOutTimer.stop();
    if (m_timeOutMs >= 1)
        m_timeOutTimer.start(m_timeOutMs);
}

bool AsynchronousTask::isStopRequested() const
{
    QMutexLocker locker(&m_mutex);
    return m_stopRequested;
}

bool AsynchronousTask::isTimedOut() const
{
    QMutexLocker locker(&m_mutex);
    return m_timedOut;
}

void AsynchronousTask::postToReceiver(QEvent *event)
{
    QObject *target = m_receiver;
    if (target)
        QCoreApplication::postEvent(target, event);
    else
        delete event;
}

void AsynchronousTask::postMessage(const QString &kind, const QString &text)
{
    QObject *target = m_receiver;
    if (!target)
        return;
    QByteArray bytes = kind.toUtf8();
    const qsizetype zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    QCoreApplication::postEvent(target, new TaskMessageEvent(QString::fromLatin1(bytes), text));
}

void AsynchronousTask::runInCurrentThread()
{
    run();
    finishTask();
}

void AsynchronousTask::stopTask()
{
    QMutexLocker locker(&m_mutex);
    m_stopRequested = true;
    onStopTask();
}

void AsynchronousTask::onStopTask()
{
}

void AsynchronousTask::onTimeOut()
{
}

void AsynchronousTask::onInternalTimeOut()
{
    QMutexLocker locker(&m_mutex);
    m_timedOut = true;
    onTimeOut();
}

void AsynchronousTask::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_pollTimerId || isRunning())
        return;
    killTimer(m_pollTimerId);
    m_pollTimerId = -1;
    finishTask();
}

void AsynchronousTask::finishTask()
{
    m_timeOutTimer.stop();
    emit taskFinished();
    if (m_autoDelete)
        deleteLater();
}
