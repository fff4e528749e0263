/*
 * Blurs images with a window whose weights fall off evenly from the centre, and builds drop
 * shadows with it. The blur runs the same pass twice: along the rows from the image into four
 * planes, then down the columns from the planes back into the image. A shadow takes the alpha of a
 * picture on an enlarged canvas, gives it one grey and blurs it; the light angle moves only the
 * rectangle returned.
 */
#include "util/StackBlur.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct Pixel
{
    int c[4];
};

// Division by (r + 1)² through a table, unless the table would be huge.
class Divider
{
public:
    // The window's weights add up to (r + 1)², for r = 2 as 1 + 2 + 3 + 2 + 1 = 9, so dividing by
    // it keeps a flat colour unchanged.
    explicit Divider(int r)
        : m_area(qint64(r + 1) * (r + 1))
    {
        // A weighted sum is at most 255 · (r + 1)², so 256 · (r + 1)² entries cover it. Radii up
        // to 63 use the table.
        if (m_area <= 4096) {
            m_table.resize(std::size_t(256 * m_area));
            for (std::size_t i = 0; i < m_table.size(); ++i)
                m_table[i] = int(qint64(i) / m_area);
        }
    }
    int operator()(qint64 sum) const { return m_table.empty() ? int(sum / m_area) : m_table[std::size_t(sum)]; }

private:
    qint64 m_area;
    std::vector<int> m_table;
};

Pixel unpack(quint32 word)
{
    return {{int(word >> 24), int((word >> 16) & 0xff), int((word >> 8) & 0xff), int(word & 0xff)}};
}

// One pass of the blur along lines of `length` values; `read` and `write` address value i of line j.
// The weighted, trailing and leading sums move with the window, so the cost does not depend on r.
template<typename Read, typename Write>
void blurPass(int lines, int length, int r, const std::vector<int> &clamped, const Divider &divide, Read read,
              Write write)
{
    const int stackSize = 2 * r + 1;
    std::vector<Pixel> stack(stackSize);
    for (int j = 0; j < lines; ++j) {
        qint64 sum[4] = {0, 0, 0, 0};
        qint64 trailing[4] = {0, 0, 0, 0};
        qint64 leading[4] = {0, 0, 0, 0};
        for (int i = -r; i <= r; ++i) {
            const Pixel p = read(j, std::clamp(i, 0, length - 1));
            stack[i + r] = p;
            const int weight = r + 1 - std::abs(i);
            for (int c = 0; c < 4; ++c) {
                sum[c] += qint64(p.c[c]) * weight;
                if (i <= 0)
                    trailing[c] += p.c[c];
                else
                    leading[c] += p.c[c];
            }
        }
        int centre = r;
        for (int i = 0; i < length; ++i) {
            Pixel out;
            // In that example the first output is 50 / 4 = 12 and sum drops to 30; then 30 enters,
            // leading becomes 50 and sum 80, so the second output is 20.
            for (int c = 0; c < 4; ++c) {
                out.c[c] = divide(sum[c]);
                sum[c] -= trailing[c];
            }
            write(j, i, out);

            // The slot of the entry leaving the window (x − r) takes the one entering (x + r + 1).
            Pixel &slot = stack[(centre + r + 1) % stackSize];
            const Pixel entering = read(j, clamped[i]);
            // The order matters: the old value must leave trailing before its slot is overwritten,
            // and the entering one must be in leading before leading is added to sum, which gives
            // it weight 1.
            for (int c = 0; c < 4; ++c) {
                trailing[c] -= slot.c[c];
                slot.c[c] = entering.c[c];
                leading[c] += entering.c[c];
                sum[c] += leading[c];
            }
            centre = (centre + 1) % stackSize;
            const Pixel &mid = stack[centre];
            // The new centre changes sides only after sum is updated, because its weight starts to
            // fall with the next step.
            for (int c = 0; c < 4; ++c) {
                leading[c] -= mid.c[c];
                trailing[c] += mid.c[c];
            }
        }
    }
}

} // namespace

void stackBlur(QImage &image, int radius)
{
    if (radius < 1 || image.isNull())
        return;
    if (image.depth() != 32)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    const int W = image.width();
    const int H = image.height();
    const int r = radius;
    const Divider divide(r);

    std::vector<int> clamped(std::max(W, H));
    // The column pass reads only these planes, so it can overwrite the image as it goes.
    std::vector<int> planes[4];
    for (auto &plane : planes)
        plane.resize(std::size_t(W) * std::size_t(H));

    for (int x = 0; x < W; ++x)
        clamped[x] = std::min(x + r + 1, W - 1);
    blurPass(
        H, W, r, clamped, divide,
        [&](int y, int x) { return unpack(reinterpret_cast<const quint32 *>(image.constScanLine(y))[x]); },
        [&](int y, int x, const Pixel &p) {
            const std::size_t at = std::size_t(y) * W + x;
            for (int c = 0; c < 4; ++c)
                planes[c][at] = p.c[c];
        });

    for (int y = 0; y < H; ++y)
        clamped[y] = std::min(y + r + 1, H - 1);
    blurPass(
        W, H, r, clamped, divide,
        [&](int x, int y) {
            const std::size_t at = std::size_t(y) * W + x;
            return Pixel{{planes[0][at], planes[1][at], planes[2][at], planes[3][at]}};
        },
        [&](int x, int y, const Pixel &p) {
            reinterpret_cast<quint32 *>(image.scanLine(y))[x] =
                (quint32(p.c[0]) << 24) | (quint32(p.c[1]) << 16) | (quint32(p.c[2]) << 8) | quint32(p.c[3]);
        });
}

QImage createShadowImage(const QImage &picture, int size)
{
    const int s = 2 * size;
    QImage canvas(picture.width() + s, picture.height() + s, QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull())
        return QImage();
    canvas.fill(Qt::transparent);

    QPainter painter(&canvas);
    painter.drawImage(size, size, picture);
    painter.end();

    const QImage alpha = canvas.convertToFormat(QImage::Format_Alpha8);
    QImage shadow(canvas.size(), QImage::Format_RGB32);
    shadow.fill(qRgb(50, 50, 50));
    shadow.setAlphaChannel(alpha);
    stackBlur(shadow, size / 2);
    return shadow;
}

QRect makeDropShadow(const QRect &rect, const QImage &picture, QImage &shadow, int angle)
{
    shadow = createShadowImage(picture, 6);
    // Offsets are cut to whole pixels: angle 45 gives (3, 0), and angle 0 gives (2, 2), from 2.12.
    const double phi = (45 - angle) * 6.283185307179586 / 360.0;
    const int dx = int(std::cos(phi) * 3);
    const int dy = int(std::sin(phi) * 3);
    return QRect(QPoint(rect.left() - 6 + dx, rect.top() - 6 + dy), QPoint(rect.right() + 6 + dx, rect.bottom() + 6 + dy));
}
