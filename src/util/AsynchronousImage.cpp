#include "util/AsynchronousImage.h"

#include "util/AsyncImageFactory.h"

#include <QFile>
#include <QMetaType>

#include <atomic>

namespace {
std::atomic_bool asynchronousLoadingFlag{ true };
}

AsynchronousImage::AsynchronousImage(QObject *parent)
    : QObject(parent)
{
    static const bool registered = [] {
        qRegisterMetaType<const AsynchronousImage *>();
        return true;
    }();
    Q_UNUSED(registered);
}

AsynchronousImage::~AsynchronousImage()
{
    AsyncImageFactory::instance()->cancel(this);
}

bool AsynchronousImage::asynchronousLoading()
{
    return asynchronousLoadingFlag;
}

void AsynchronousImage::setAsynchronousLoading(bool asynchronous)
{
    asynchronousLoadingFlag = asynchronous;
}

void AsynchronousImage::clear()
{
    m_pixmap = QPixmap();
    m_image = QImage();
    ++m_generation;
    AsyncImageFactory::instance()->cancel(this);
}

void AsynchronousImage::load(const ImageLoadRequest &request, QObject *receiver, const char *slot, bool async)
{
    disconnect(this, SIGNAL(loaded(int)), nullptr, nullptr);
    if (receiver && slot)
        connect(this, SIGNAL(loaded(int)), receiver, slot);
    m_request = request;
    ++m_generation;

    if (!QFile::exists(m_request.path())) {
        deliver(QImage(), QPixmap());
        return;
    }
    if (async && asynchronousLoading()) {
        AsyncImageFactory::instance()->request(this);
        return;
    }
    QImage img;
    QPixmap pixmap;
    m_request.load(img, pixmap);
    deliver(img, pixmap);
}

QImage AsynchronousImage::loadNow(const ImageLoadRequest &request)
{
    m_request = request;
    ++m_generation;
    const int makePixmap = m_request.makePixmap();
    m_request.setMakePixmap(0);
    QImage img;
    QPixmap unused;
    m_request.load(img, unused);
    m_request.setMakePixmap(makePixmap);
    return img;
}

void AsynchronousImage::applyDelivery(quint64 generation, const ImageLoadRequest &request, const QImage &img)
{
    if (generation != m_generation)
        return;
    m_request = request;
    // Pixmaps are made here, on the object's own (interface) thread.
    QPixmap pixmap;
    if ((request.makePixmap() & 1) && !img.isNull())
        pixmap = QPixmap::fromImage(img);
    deliver(img, pixmap);
}

void AsynchronousImage::deliver(const QImage &img, const QPixmap &pixmap)
{
    m_image = img;
    m_pixmap = pixmap;
    emit image_loaded(this, img);
    emit image_loaded(img);
    emit loaded(img.isNull() ? 1 : 0);
}
