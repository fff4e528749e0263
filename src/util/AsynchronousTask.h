#pragma once

#include <QEvent>
#include <QPointer>
#include <QRecursiveMutex>
#include <QString>
#include <QThread>
#include <QTimer>

class QTimerEvent;

// Message a task posts to its receiver.
class TaskMessageEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = QEvent::Type(1100);

    TaskMessageEvent(const QString &kind, const QString &text);

    const QString &text() const { return m_text; }
    const QString &kind() const { return m_kind; }

private:
    QString m_text;
    QString m_kind;
};

// Base of background tasks that work in a thread of their own and report
// their end, found by polling, in the thread that owns the task object.
class AsynchronousTask : public QThread
{
    Q_OBJECT

public:
    explicit AsynchronousTask(QObject *parent = nullptr, const char *finishedSlot = nullptr);
    ~AsynchronousTask() override;

    void startTask();
    void setTimeOut(int milliseconds);
    void restartTimeOut();
    bool isStopRequested() const;
    bool isTimedOut() const;
    void setAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }

    QObject *receiver() const { return m_receiver; }
    void setReceiver(QObject *receiver) { m_receiver = receiver; }
    // Posts the event to the receiver; without one the event is discarded.
    void postToReceiver(QEvent *event);
    virtual void postMessage(const QString &kind, const QString &text);

    void runInCurrentThread();

signals:
    void taskFinished();

public slots:
    void stopTask();

protected slots:
    // Hooks, called with the task's lock held.
    virtual void onStopTask();
    virtual void onTimeOut();
    void onInternalTimeOut();

protected:
    void run() override = 0;
    void timerEvent(QTimerEvent *event) override;
    void finishTask();

private:
    // Recursive so that the hooks may use the guarded calls; it is always
    // waited for, so no stop request or time-out is ever dropped.
    mutable QRecursiveMutex m_mutex;
    QPointer<QObject> m_receiver;
    bool m_stopRequested = false;
    int m_pollTimerId = -1;
    QTimer m_timeOutTimer;
    int m_timeOutMs = -1;
    bool m_timedOut = false;
    bool m_autoDelete = true;
};
