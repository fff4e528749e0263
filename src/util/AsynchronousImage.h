#pragma once

#include "util/ImageLoadRequest.h"

#include <QImage>
#include <QObject>
#include <QPixmap>

// One picture with the request that produced it, loaded at once or by the
// shared loading thread; the outcome arrives as signals on the object's thread.
class AsynchronousImage : public QObject
{
    Q_OBJECT

public:
    explicit AsynchronousImage(QObject *parent = nullptr);
    ~AsynchronousImage() override;

    void clear();
    // receiver and slot (as SLOT() gives it) get loaded(int); either may be null.
    void load(const ImageLoadRequest &request, QObject *receiver, const char *slot, bool async);
    // Loads in the calling thread and returns the image; stores nothing, emits nothing.
    QImage loadNow(const ImageLoadRequest &request);

    const ImageLoadRequest &request() const { return m_request; }
    const QPixmap &pixmap() const { return m_pixmap; }
    const QImage &image() const { return m_image; }

    static bool asynchronousLoading();
    static void setAsynchronousLoading(bool asynchronous);

signals:
    void loaded(int status);
    void image_loaded(const QImage &img);
    void image_loaded(const AsynchronousImage *obj, const QImage &img);

private:
    friend class AsyncImageFactory;

    void deliver(const QImage &img, const QPixmap &pixmap);
    // Takes what the loading thread made of the request of the given generation.
    void applyDelivery(quint64 generation, const ImageLoadRequest &request, const QImage &img);

    QPixmap m_pixmap;
    QImage m_image;
    ImageLoadRequest m_request;
    // Counts the requests and cancellations: a result of an older one is dropped.
    quint64 m_generation = 0;
};
