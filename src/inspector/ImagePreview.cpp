/*
 * Loads a reduced picture asynchronously and paints it centred over an ordinary tool button.
 * setImage() starts the load, onImageLoaded() asks for a repaint, and paintEvent() draws the
 * picture once there is one; until then the bare button shows.
 */
#include "inspector/ImagePreview.h"

#include "references/ImageTransformation.h"
#include "util/ImageLoadRequest.h"
#include "util/Utils.h"

#include <QPainter>

ImagePreview::ImagePreview(QWidget *parent, const char *name, QObject *receiver, const char *slot)
    : QToolButton(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    // The string form of connect is needed because the slot arrives as SLOT() text.
    if (receiver && slot)
        connect(this, SIGNAL(clicked()), receiver, slot);
}

void ImagePreview::setImage(const QString &path, const ImageTransformation &transformation)
{
    // Dropped first, so the old picture is not shown while the new one loads; an empty path
    // therefore just empties the preview.
    clear();
    if (!path.isEmpty()) {
        ImageLoadRequest request(path);
        request.setScaledSize(QSize(200, 200));
        request.setRotation(transformation.rotation());
        image.load(request, this, SLOT(onImageLoaded(int)), true);
    }
    update();
}

void ImagePreview::clear()
{
    image.clear();
    update();
}

void ImagePreview::onImageLoaded(int)
{
    update();
}

QSize ImagePreview::sizeHint() const
{
    if (preferredSize.width() != 0 || preferredSize.height() != 0)
        return preferredSize;
    return QToolButton::sizeHint();
}

void ImagePreview::mouseReleaseEvent(QMouseEvent *event)
{
    QToolButton::mouseReleaseEvent(event);
}

void ImagePreview::paintEvent(QPaintEvent *event)
{
    QToolButton::paintEvent(event);
    const QPixmap &loaded = image.pixmap();
    if (loaded.isNull())
        return;
    const QRect area = rect().adjusted(4, 4, -4, -4);
    QSize size = loaded.size();
    fitSizeKeepingRatio(size, area.size());
    // Keeps very flat or narrow pictures visible: a fitted size of 100 by 2 is drawn as 100 by 5.
    size = size.expandedTo(QSize(5, 5));
    const QRect target(area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2,
                       size.width(), size.height());
    QPainter painter(this);
    painter.drawPixmap(target, loaded);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom edges just past the rectangle, so moving only the
    // top left corner out by one frames the picture without covering it.
    painter.drawRect(target.adjusted(-1, -1, 0, 0));
}

void ImagePreview::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
}
