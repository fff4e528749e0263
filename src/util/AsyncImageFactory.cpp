/*
 * A worker thread takes the first entry of a queue, loads it without holding the lock and posts
 * the image to the target's own thread. request() and cancel() change the queue from outside under
 * the same mutex, and run() compares the generation afterwards to see whether its work is still
 * wanted. The queue holds plain pointers, so an object must be cancelled before it is destroyed.
 */
#include "util/AsyncImageFactory.h"

#include "util/AsynchronousImage.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutexLocker>

namespace {

// The guarded pointer becomes null when the factory is deleted, which lets instance() make a new
// one.
QPointer<AsyncImageFactory> &theInstance()
{
    static QPointer<AsyncImageFactory> factory;
    return factory;
}

// At exit no event loop runs any more to carry out a scheduled deletion.
void deleteAtExit()
{
    delete theInstance().data();
}

} // namespace

AsyncImageFactory::AsyncImageFactory(QObject *parent)
    : QThread(parent)
{
}

AsyncImageFactory::~AsyncImageFactory()
{
    {
        QMutexLocker locker(&m_mutex);
        m_stopRequested = true;
        m_condition.wakeOne();
    }
    wait();
}

AsyncImageFactory *AsyncImageFactory::instance()
{
    static const bool routineAdded = [] {
        qAddPostRoutine(deleteAtExit);
        return true;
    }();
    Q_UNUSED(routineAdded);
    QPointer<AsyncImageFactory> &factory = theInstance();
    if (!factory)
        factory = new AsyncImageFactory(nullptr);
    return factory;
}

void AsyncImageFactory::release()
{
    if (AsyncImageFactory *factory = theInstance())
        factory->deleteLater();
}

// The caller must hold m_mutex. request() keeps one entry per object, so the first match is the
// only one.
qsizetype AsyncImageFactory::indexOf(const AsynchronousImage *image) const
{
    for (qsizetype i = 0; i < m_queue.size(); ++i) {
        if (m_queue.at(i).target == image)
            return i;
    }
    return -1;
}

void AsyncImageFactory::request(AsynchronousImage *image)
{
    QMutexLocker locker(&m_mutex);
    // A second request for a queued object keeps its place and replaces its request.
    const qsizetype index = indexOf(image);
    Entry &entry = index >= 0 ? m_queue[index] : m_queue.emplace_back();
    entry.target = image;
    entry.request = image->m_request;
    entry.generation = image->m_generation;
    if (isRunning()) {
        // Remembered because the thread may be busy rather than waiting, and a wake-up would then
        // be lost.
        m_wakePending = true;
        m_condition.wakeOne();
    } else {
        start(QThread::LowPriority);
    }
}

void AsyncImageFactory::cancel(AsynchronousImage *image)
{
    QMutexLocker locker(&m_mutex);
    m_queue.removeIf([image](const Entry &entry) { return entry.target == image; });
}

void AsyncImageFactory::run()
{
    for (;;) {
        Entry work;
        bool haveWork = false;
        {
            QMutexLocker locker(&m_mutex);
            if (m_stopRequested)
                return;
            if (!m_queue.isEmpty()) {
                // The entry stays queued during the load, so cancel() and request() can still find
                // it.
                work = m_queue.first();
                haveWork = true;
            }
        }

        if (haveWork) {
            QImage img;
            if (!work.request.path().isEmpty()) {
                QPixmap unused;
                work.request.load(img, unused);
            }
            QMutexLocker locker(&m_mutex);
            const qsizetype index = indexOf(work.target);
            // A cancelled entry gets nothing; one whose request changed meanwhile
            // stays queued and is loaded again with its new request.
            if (index >= 0 && m_queue.at(index).generation == work.generation) {
                m_queue.removeAt(index);
                if (!work.request.path().isEmpty()) {
                    AsynchronousImage *target = work.target;
                    const quint64 generation = work.generation;
                    const ImageLoadRequest loaded = work.request;
                    // Posted while the lock is held, so cancel() cannot come between the lookup
                    // and the posting. A failed load is delivered too, as the result of load() is
                    // not checked.
                    QMetaObject::invokeMethod(
                        target, [target, generation, loaded, img] { target->applyDelivery(generation, loaded, img); },
                        Qt::QueuedConnection);
                }
            }
        }

        QMutexLocker locker(&m_mutex);
        if (!m_queue.isEmpty())
            continue;
        // Checked under the lock just before waiting, so a stop set during a load is not slept
        // through.
        if (m_stopRequested)
            return;
        if (!m_wakePending)
            m_condition.wait(&m_mutex);
        m_wakePending = false;
    }
}
