#pragma once

#include "util/ImageLoadRequest.h"

#include <QList>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <QWaitCondition>

class AsynchronousImage;

// The one low-priority thread that loads the queued pictures of
// AsynchronousImage objects, one at a time, oldest first.
class AsyncImageFactory : public QThread
{
    Q_OBJECT

public:
    explicit AsyncImageFactory(QObject *parent = nullptr);
    ~AsyncImageFactory() override;

    static AsyncImageFactory *instance();
    // Schedules the deletion of the instance; the next instance() makes a fresh one.
    static void release();

    void request(AsynchronousImage *image);
    void cancel(AsynchronousImage *image);

protected:
    void run() override;

private:
    struct Entry
    {
        AsynchronousImage *target = nullptr;
        ImageLoadRequest request;
        quint64 generation = 0;
    };

    qsizetype indexOf(const AsynchronousImage *image) const;

    bool m_wakePending = false;
    bool m_stopRequested = false;
    QMutex m_mutex;
    QWaitCondition m_condition;
    QList<Entry> m_queue;
};
