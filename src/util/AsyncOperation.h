#pragma once

#include <QEvent>
#include <QMutex>
#include <QString>
#include <QThread>

class QObject;

// Message an operation posts to an object of another thread.
class OperationMessageEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = QEvent::Type(1200);

    OperationMessageEvent(const QString &kind, const QString &text);

    const QString &text() const { return m_text; }
    const QString &kind() const { return m_kind; }

private:
    QString m_text;
    QString m_kind;
};

// Base of background operations that run in a thread of their own and can be
// asked to stop; deleting one waits for its thread.
class AsyncOperation : public QThread
{
    Q_OBJECT

public:
    explicit AsyncOperation(QObject *parent = nullptr);
    ~AsyncOperation() override;

    void startTask();
    bool isStopRequested() const;
    void clearStopRequest();

    // Posts the message to the receiver, or to the operation itself when there is none.
    virtual void postMessage(const QString &kind, const QString &text, QObject *receiver);

public slots:
    void stopTask();

protected:
    void run() override = 0;
    // Called by stopTask() with the lock held, after the flag is set.
    virtual void doStopTask();

private:
    mutable QMutex m_mutex;
    bool m_stopRequested = false;
};
