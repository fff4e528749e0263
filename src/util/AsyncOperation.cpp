/*
 * Runs a subclass's run() in a thread that is asked to stop through a mutex-guarded flag, which
 * run() has to poll through isStopRequested() itself.
 */
#include "util/AsyncOperation.h"

#include <QCoreApplication>
#include <QMutexLocker>

OperationMessageEvent::OperationMessageEvent(const QString &kind, const QString &text)
    : QEvent(EventType)
    , m_text(text)
    , m_kind(kind)
{
}

AsyncOperation::AsyncOperation(QObject *parent)
    : QThread(parent)
{
}

AsyncOperation::~AsyncOperation()
{
    wait();
}

void AsyncOperation::startTask()
{
    // A stop asked for before the start would otherwise still be set.
    clearStopRequest();
    start(QThread::InheritPriority);
}

bool AsyncOperation::isStopRequested() const
{
    QMutexLocker locker(&m_mutex);
    return m_stopRequested;
}

void AsyncOperation::clearStopRequest()
{
    QMutexLocker locker(&m_mutex);
    m_stopRequested = false;
}

void AsyncOperation::postMessage(const QString &kind, const QString &text, QObject *receiver)
{
    QCoreApplication::postEvent(receiver ? receiver : this, new OperationMessageEvent(kind, text));
}

void AsyncOperation::stopTask()
{
    QMutexLocker locker(&m_mutex);
    m_stopRequested = true;
    // An override must not call isStopRequested() or clearStopRequest(): the mutex is not
    // recursive and would deadlock.
    doStopTask();
}

void AsyncOperation::doStopTask()
{
}
