/*
 * Supplies icons, changes the opacity and colours of images, composes two image files into one,
 * and builds rounded outlines. The image functions modify the caller's image directly, converting
 * its format where the pixel work needs it. The outline functions meet in roundedRectPathByRatio:
 * a radius is first turned into straight fractions of each side, and the drawing functions stroke
 * and fill the path with the painter's current pen and brush.
 */
#include "util/ImagePainting.h"

#include <QApplication>
#include <QDebug>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <algorithm>

QIcon standardIcon(int index)
{
    static const char *const files[] = {
        ":/images/standard_icon_delete.png",     ":/images/standard_icon_rename.png",
        ":/images/standard_icon_reload.png",     ":/images/standard_icon_textleft.png",
        ":/images/standard_icon_textcenter.png", ":/images/standard_icon_textright.png",
        ":/images/standard_icon_textjustify.png",
    };
    // The limit must match the number of entries in files; index 7 takes its icon from the
    // application style instead.
    if (index >= 0 && index < 7)
        return QIcon(QString::fromLatin1(files[index]));
    if (index == 7)
        return QIcon(QApplication::style()->standardPixmap(QStyle::SP_FileDialogNewFolder));
    return QIcon();
}

bool applyImageOpacity(QImage &image, int percent)
{
    percent = std::clamp(percent, 0, 100);
    if (percent == 100 || image.isNull())
        return true;
    image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Integer division rounds down: 50 percent gives 12750 / 100 = 127. setAlphaChannel multiplies
    // this with the alpha the image already has.
    const int g = percent * 255 / 100;
    // An alpha mask is used as it stands; other formats would be read as grey levels.
    QImage mask(image.size(), QImage::Format_Alpha8);
    mask.fill(QColor(0, 0, 0, g));
    image.setAlphaChannel(mask);
    return true;
}

void convertToGrayscale(QImage &image)
{
    if (image.isNull())
        return;
    if (image.depth() > 8) {
        if (image.depth() != 32)
            image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        quint32 *words = reinterpret_cast<quint32 *>(image.bits());
        // Rows of 32-bit pixels have no padding, so the whole buffer can be walked as one run of
        // words.
        const qsizetype count = image.sizeInBytes() / 4;
        for (qsizetype i = 0; i < count; ++i) {
            const quint32 w = words[i];
            const quint32 v = quint32(qGray(qRed(w), qGreen(w), qBlue(w)));
            // The top byte, alpha, is kept and the grey level fills the other three. Red 200,
            // green 100, blue 50 gives (200 * 11 + 100 * 16 + 50 * 5) / 32 = 126.
            words[i] = (w & 0xff000000u) | (v << 16) | (v << 8) | v;
        }
        return;
    }
    // With a palette only the colour table changes; the pixels keep their indices.
    QVector<QRgb> table = image.colorTable();
    for (QRgb &entry : table) {
        QRgb colour = entry;
        // Black would vanish against the dark parts of the interface.
        if (qRed(colour) == 0 && qGreen(colour) == 0 && qBlue(colour) == 0)
            colour = qRgb(128, 128, 128);
        const int v = qGray(qRed(colour), qGreen(colour), qBlue(colour));
        entry = qRgb(v, v, v);
    }
    image.setColorTable(table);
}

bool overlayImageFiles(const QString &folder, const QString &base, const QString &overlay, const QString &output)
{
    // Images, not pixmaps: the composition also runs without a GUI and off the GUI thread.
    QImage top;
    // The overlay is read first, so its absence gives false even when the base is missing too.
    // Names are simply joined, so folder must end in a slash.
    if (!top.load(folder + overlay))
        return false;
    QImage loaded;
    if (!loaded.load(folder + base))
        return true;
    // QPainter cannot paint on palette images, so the base is brought to a 32-bit format first.
    QImage result = loaded.convertToFormat(loaded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                    : QImage::Format_RGB32);
    QPainter painter(&result);
    painter.drawImage(0, 0, top);
    painter.end();
    if (!result.save(folder + output, "PNG")) {
        qDebug() << "Cannot save" << folder + output;
        return false;
    }
    return true;
}

QPainterPath roundedRectPathByRatio(const QRectF &rect, double xr, double yr)
{
    QPainterPath path;
    if (xr == 1.0 && yr == 1.0) {
        path.addRect(rect);
        return path;
    }
    const int X = int(rect.left());
    const int Y = int(rect.top());
    const int W = int(rect.width());
    const int H = int(rect.height());
    const int rx = int(W * xr * 0.5);
    const int ry = int(H * yr * 0.5);
    // x0 and rw are the widths of the left and right corners. With W = 101 and xr = 0.8, rx is 40,
    // x0 is 21 / 2 = 10, x1 is 90 and rw is 11.
    const int x0 = (W - 2 * rx) / 2;
    const int y0 = (H - 2 * ry) / 2;
    const int x1 = 2 * rx + x0;
    const int y1 = 2 * ry + y0;
    // Right and bottom take the odd pixel.
    const int rw = W - x1;
    const int rh = H - y1;

    path.moveTo(X + x0, Y);
    // Each arc runs clockwise over a quarter of an ellipse twice the corner's size, and arcTo
    // draws the straight side leading to it. The last arc ends at the starting point, which closes
    // the outline.
    path.arcTo(X + x1 - rw, Y, 2 * rw, 2 * y0, 90, -90);
    path.arcTo(X + x1 - rw, Y + y1 - rh, 2 * rw, 2 * rh, 0, -90);
    path.arcTo(X, Y + y1 - rh, 2 * x0, 2 * rh, -90, -90);
    path.arcTo(X, Y, 2 * x0, 2 * y0, -180, -90);
    return path;
}

QPainterPath roundedRectPath(const QRectF &rect, int radius)
{
    const double w = rect.width();
    const double h = rect.height();
    if (radius <= 0 || w <= 0 || h <= 0) {
        QPainterPath path;
        path.addRect(rect);
        return path;
    }
    // The limit keeps both fractions at 0 or above. For 100 by 60, radius 10 gives d = 20 and xr =
    // 0.8, while radius 50 is cut to d = 60, so yr is 0 and the short sides become half circles.
    const double d = std::min(2.0 * radius, std::min(w, h));
    return roundedRectPathByRatio(rect, (w - d) / w, (h - d) / h);
}

void drawRoundedRect(QPainter *painter, const QRect &rect, int radius)
{
    painter->drawPath(roundedRectPath(QRectF(rect), radius));
}

void drawEllipsePath(QPainter *painter, const QRect &rect)
{
    painter->drawPath(roundedRectPathByRatio(QRectF(rect), 0.0, 0.0));
}

void drawRoundedRectByRatio(QPainter *painter, const QRect &rect, double xr, double yr)
{
    painter->drawPath(roundedRectPathByRatio(QRectF(rect), xr, yr));
}
