/*
 * Combines a tool button with an image member that loads on its own and reports back through a
 * slot.
 */
#pragma once

#include "util/AsynchronousImage.h"

#include <QSize>
#include <QToolButton>

class ImageTransformation;

// A clickable button that shows a preview of an image file, loaded in the background.
class ImagePreview : public QToolButton
{
    Q_OBJECT

public:
    ImagePreview(QWidget *parent = nullptr, const char *name = nullptr, QObject *receiver = nullptr,
                 const char *slot = nullptr);

    // Replaces the current picture; of the transformation only the rotation is used.
    void setImage(const QString &path, const ImageTransformation &transformation);
    void clear();
    void setPreferredSize(const QSize &size) { preferredSize = size; }
    const QPixmap &pixmap() const { return image.pixmap(); }
    const ImageLoadRequest &request() const { return image.request(); }

    QSize sizeHint() const override;

public slots:
    // The load names this slot as text, so its name and int parameter must match that string.
    void onImageLoaded(int status);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    AsynchronousImage image;
    QSize preferredSize{-1, -1};
};
