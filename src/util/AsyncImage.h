#pragma once

#include "util/ImageLoadRequest.h"

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QPixmap>
#include <QPointer>
#include <QThread>

// Loads the one picture of a canvas item, at once or in its own thread; across
// the program only one such load runs in the background at a time.
class AsyncImage : public QThread
{
    Q_OBJECT

public:
    explicit AsyncImage(QObject *parent = nullptr);
    ~AsyncImage() override;

    // receiver and slot (as SLOT() gives it) get loaded(); either may be null.
    void load(const ImageLoadRequest &request, QObject *receiver, const char *slot, bool async);
    // Forgets the picture and stops retries and reloads.
    void clear();
    void setAutoDelete(bool autoDelete);

    const QPixmap &pixmap() const;
    const ImageLoadRequest &request() const;

    static bool noLoadRunning();

signals:
    void loaded();

protected slots:
    void traitementFinished();
    void reload();
    void retry();

protected:
    void run() override;

private:
    struct LoadResult
    {
        bool valid = false;
        bool ok = false;
        quint64 generation = 0;
        ImageLoadRequest request;
        QImage image;
    };

    void prepare(const ImageLoadRequest &request, QObject *receiver, const char *slot);
    void remember(QObject *receiver, const char *slot);
    void scheduleRetry();
    void startCounting();
    LoadResult decode();
    void finishLoad(const LoadResult &result);

    ImageLoadRequest m_current;
    // Guards what the object's thread reads and writes: the current request,
    // its generation and the thread's result.
    mutable QMutex m_mutex;
    ImageLoadRequest m_pending;
    QByteArray m_receiverSlot;
    QPointer<QObject> m_receiver;
    bool m_reloadPending = false;
    QPixmap m_pixmap;
    bool m_autoDelete = false;
    bool m_stopped = false;
    // Raised by every new request and by clear(): a result of an older one is dropped.
    quint64 m_generation = 0;
    LoadResult m_threadResult;
    // Loads of this object still counted among the running ones.
    int m_countedLoads = 0;
    bool m_waiting = false;
    bool m_retryScheduled = false;
};
