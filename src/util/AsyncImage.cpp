/*
 * Loads a picture either in the caller's thread or in the object's own, and both ways end in
 * finishLoad(), which stores the result and emits loaded(). A background load goes through
 * prepare(), startCounting(), run() and, back on the owner's thread, traitementFinished(). A
 * request that finds a load running is kept in m_pending: finishLoad() picks it up when that load
 * is this object's own, otherwise a timer tries again. The generation tells a current result from
 * an outdated one.
 */
#include "util/AsyncImage.h"

#include <QMutexLocker>
#include <QTimer>

#include <atomic>

namespace {
// Loads started and not yet finished, across all objects.
std::atomic_int runningLoads{ 0 };
}

AsyncImage::AsyncImage(QObject *parent)
    : QThread(parent)
{
    // finished() is emitted from the worker, while this object lives in its owner's thread, so the
    // slot is queued and runs there, where pixmaps may be made.
    connect(this, &QThread::finished, this, &AsyncImage::traitementFinished);
}

AsyncImage::~AsyncImage()
{
    {
        QMutexLocker locker(&m_mutex);
        m_stopped = true;
    }
    wait();
    // A load whose end this object will never see must not block the others.
    runningLoads -= m_countedLoads;
}

bool AsyncImage::noLoadRunning()
{
    return runningLoads <= 0;
}

void AsyncImage::setAutoDelete(bool autoDelete)
{
    QMutexLocker locker(&m_mutex);
    m_autoDelete = autoDelete;
}

const QPixmap &AsyncImage::pixmap() const
{
    QMutexLocker locker(&m_mutex);
    return m_pixmap;
}

const ImageLoadRequest &AsyncImage::request() const
{
    QMutexLocker locker(&m_mutex);
    return m_current;
}

void AsyncImage::remember(QObject *receiver, const char *slot)
{
    m_receiver = receiver;
    m_receiverSlot = slot ? QByteArray(slot) : QByteArray();
}

void AsyncImage::prepare(const ImageLoadRequest &request, QObject *receiver, const char *slot)
{
    remember(receiver, slot);
    {
        QMutexLocker locker(&m_mutex);
        m_current = request;
        ++m_generation;
    }
    // Drops every connection to loaded(), also those made outside this class, so a receiver has to
    // be passed to load().
    disconnect(this, SIGNAL(loaded()), nullptr, nullptr);
    if (receiver && slot)
        connect(this, SIGNAL(loaded()), receiver, slot);
}

void AsyncImage::startCounting()
{
    ++runningLoads;
    ++m_countedLoads;
}

void AsyncImage::load(const ImageLoadRequest &request, QObject *receiver, const char *slotSignature, bool async)
{
    // The signature may be the one this object keeps, which is replaced below.
    const QByteArray slotCopy = slotSignature ? QByteArray(slotSignature) : QByteArray();
    const char *slot = slotSignature ? slotCopy.constData() : nullptr;
    // The newest request wins over one that waits for a retry or a reload.
    m_stopped = false;
    m_waiting = false;
    if (!async) {
        m_reloadPending = false;
        prepare(request, receiver, slot);
        startCounting();
        finishLoad(decode());
        return;
    }
    if (!isRunning()) {
        m_reloadPending = false;
        // This object's own load still counts between the end of its thread and
        // traitementFinished(), so a request made then waits too.
        if (noLoadRunning()) {
            prepare(request, receiver, slot);
            startCounting();
            start(QThread::InheritPriority);
        } else {
            m_pending = request;
            remember(receiver, slot);
            m_waiting = true;
            scheduleRetry();
        }
    } else {
        // A later request overwrites this one: if B and then C arrive while A loads, B is not
        // loaded at all. A's picture is still stored, but without loaded().
        m_pending = request;
        m_reloadPending = true;
        remember(receiver, slot);
    }
}

void AsyncImage::clear()
{
    QMutexLocker locker(&m_mutex);
    m_reloadPending = false;
    m_stopped = true;
    m_waiting = false;
    m_pixmap = QPixmap();
    m_current = ImageLoadRequest();
    // A decode under way is not interrupted; its result no longer matches and is dropped.
    ++m_generation;
}

void AsyncImage::scheduleRetry()
{
    // One retry chain per object, however often it is asked to wait.
    if (m_retryScheduled)
        return;
    m_retryScheduled = true;
    QTimer::singleShot(100, this, &AsyncImage::retry);
}

AsyncImage::LoadResult AsyncImage::decode()
{
    LoadResult result;
    {
        // The lock covers the copy only, so the owner is not held up while the image is read.
        QMutexLocker locker(&m_mutex);
        result.request = m_current;
        result.generation = m_generation;
    }
    result.valid = true;
    // Only the image is made here; the pixmap is made on the owner's thread.
    const int makePixmap = result.request.makePixmap();
    result.request.setMakePixmap(0);
    QPixmap unused;
    result.ok = result.request.load(result.image, unused);
    // finishLoad() tests these flags, so the request gets its own value back.
    result.request.setMakePixmap(makePixmap);
    return result;
}

void AsyncImage::run()
{
    LoadResult result = decode();
    QMutexLocker locker(&m_mutex);
    m_threadResult = std::move(result);
}

void AsyncImage::traitementFinished()
{
    LoadResult result;
    {
        QMutexLocker locker(&m_mutex);
        result = std::move(m_threadResult);
        m_threadResult = LoadResult();
    }
    finishLoad(result);
}

void AsyncImage::finishLoad(const LoadResult &result)
{
    // Lowered before the reload below, which would otherwise find its own load still counted and
    // wait for a retry.
    --runningLoads;
    --m_countedLoads;
    {
        QMutexLocker locker(&m_mutex);
        if (result.valid && result.generation == m_generation) {
            m_current = result.request;
            // A failed load keeps the previous picture.
            if (result.ok)
                m_pixmap = (m_current.makePixmap() & 1) ? QPixmap::fromImage(result.image) : QPixmap();
        }
    }
    if (m_reloadPending && !m_stopped) {
        reload();
        return;
    }
    // A slot of loaded() may delete this object, so members are touched afterwards only if it
    // still exists.
    QPointer<AsyncImage> self(this);
    emit loaded();
    if (self && m_autoDelete)
        deleteLater();
}

void AsyncImage::reload()
{
    m_reloadPending = false;
    load(m_pending, m_receiver, m_receiverSlot.isEmpty() ? nullptr : m_receiverSlot.constData(), true);
}

void AsyncImage::retry()
{
    m_retryScheduled = false;
    // The chain ends here after clear() or once load() has taken the request over.
    if (m_stopped || !m_waiting)
        return;
    if (noLoadRunning())
        load(m_pending, m_receiver, m_receiverSlot.isEmpty() ? nullptr : m_receiverSlot.constData(), true);
    else
        scheduleRetry();
}
