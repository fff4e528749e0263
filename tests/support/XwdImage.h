#pragma once

// Reads the screen dumps that "xwd" writes, for the tests that look at the editor on a virtual screen.

#include <QByteArray>
#include <QImage>
#include <QtEndian>

// The picture of an "xwd" dump in ZPixmap format, 24 or 32 bits per pixel; null when unreadable.
inline QImage readXwd(const QByteArray &data)
{
    if (data.size() < 100)
        return QImage();
    auto field = [&](int index) { return qFromBigEndian<quint32>(data.constData() + index * 4); };
    const quint32 headerSize = field(0);
    const int width = int(field(4));
    const int height = int(field(5));
    const quint32 byteOrder = field(7);
    const int bitsPerPixel = int(field(11));
    const int bytesPerLine = int(field(12));
    const quint32 masks[3] = {field(14), field(15), field(16)};
    const qint64 pixels = qint64(headerSize) + qint64(field(19)) * 12;
    if (field(2) != 2 || (bitsPerPixel != 32 && bitsPerPixel != 24) || width <= 0 || height <= 0
        || pixels + qint64(bytesPerLine) * height > data.size())
        return QImage();
    auto component = [](quint32 value, quint32 mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return int((value >> shift) & mask);
    };
    QImage image(width, height, QImage::Format_RGB32);
    const int bytes = bitsPerPixel / 8;
    for (int y = 0; y < height; ++y) {
        const uchar *line = reinterpret_cast<const uchar *>(data.constData() + pixels + qint64(y) * bytesPerLine);
        for (int x = 0; x < width; ++x) {
            quint32 value = 0;
            for (int b = 0; b < bytes; ++b) {
                const quint32 byte = line[x * bytes + b];
                value |= byteOrder == 0 ? byte << (8 * b) : byte << (8 * (bytes - 1 - b));
            }
            image.setPixel(x, y, qRgb(component(value, masks[0]), component(value, masks[1]), component(value, masks[2])));
        }
    }
    return image;
}
