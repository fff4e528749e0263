/*
 * Decodes a list of images one at a time: a run() takes a single entry off the list, and the
 * completion step delivers its image and sets off the next run. In threaded mode the thread's
 * finished signal leads through onFinished() to onFinished2(); otherwise startNoThreaded() calls
 * run() and onFinished2() in a loop on the owner's thread. The list, the stop flag, the current
 * entry and the last image are shared between the threads and touched only under the mutex.
 */
#include "resources/AsyncImageLoader.h"

#include "util/ImageLoadRequest.h"

#include <QMutexLocker>
#include <QPixmap>
#include <QTimer>

AsyncImageLoader::AsyncImageLoader(QObject *parent)
    : QThread(parent)
{
    connect(this, &QThread::finished, this, &AsyncImageLoader::onFinished);
}

AsyncImageLoader::~AsyncImageLoader()
{
    // Destroying a QThread that still runs aborts the program, so the worker is brought to an end
    // first.
    stop();
}

void AsyncImageLoader::start(const QVector<ImageLoaderEntry> &entries, bool threadedMode)
{
    threaded = threadedMode;
    {
        QMutexLocker locker(&mutex);
        lastImage = QImage();
        requests = entries;
        stopRequested = false;
    }
    if (threaded)
        QThread::start(QThread::InheritPriority);
    else
        QTimer::singleShot(0, this, &AsyncImageLoader::startNoThreaded);
}

void AsyncImageLoader::stop()
{
    {
        QMutexLocker locker(&mutex);
        stopRequested = true;
    }
    // Waits with the lock released, because run() needs it to finish and would otherwise deadlock.
    wait();
}

void AsyncImageLoader::run()
{
    ImageLoaderEntry entry;
    {
        QMutexLocker locker(&mutex);
        if (requests.isEmpty())
            return;
        current = requests.takeFirst();
        // Copied so that the slow decoding below can work without holding the lock.
        entry = current;
    }
    ImageLoadRequest request;
    request.setPath(entry.path);
    request.setScaledSize(entry.scaledSize);
    request.setCrop(entry.crop);
    request.setRotation(entry.rotation);
    request.setKeepAspectRatio(true);
    request.setLimitToOriginal(true);
    request.setMakePixmap(0);
    QImage image;
    QPixmap unused;
    request.load(image, unused);
    QMutexLocker locker(&mutex);
    // A stop that came during decoding drops the image here.
    if (!stopRequested)
        lastImage = image;
}

void AsyncImageLoader::onFinished()
{
    // QThread is still ending the run that just finished; carry on from the event loop.
    QTimer::singleShot(0, this, &AsyncImageLoader::onFinished2);
}

void AsyncImageLoader::onFinished2()
{
    QString key;
    QImage image;
    bool done = false;
    {
        QMutexLocker locker(&mutex);
        if (stopRequested) {
            done = true;
        } else {
            key = current.key;
            // Taken, so that a completion step still pending from a restart cannot deliver it twice.
            image = lastImage;
            lastImage = QImage();
        }
    }
    if (done) {
        emit loadingFinished();
        return;
    }
    // Emitted with the lock free, so that a receiver may start or stop the loader.
    if (!image.isNull())
        emit loaded(key, image);
    bool empty = false;
    {
        QMutexLocker locker(&mutex);
        // Checked again, since a receiver of loaded() may have stopped the loader in the meantime.
        if (stopRequested)
            return;
        empty = requests.isEmpty();
    }
    if (empty)
        emit loadingFinished();
    else if (threaded)
        QThread::start(QThread::InheritPriority);
}

void AsyncImageLoader::startNoThreaded()
{
    {
        QMutexLocker locker(&mutex);
        if (stopRequested) {
            locker.unlock();
            emit loadingFinished();
            return;
        }
    }
    for (;;) {
        {
            QMutexLocker locker(&mutex);
            if (requests.isEmpty() || stopRequested)
                return;
        }
        run();
        onFinished2();
    }
}
