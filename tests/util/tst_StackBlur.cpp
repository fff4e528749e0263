#include "util/StackBlur.h"

#include <QtTest>

namespace {

quint32 word(const QImage &image, int x, int y)
{
    return reinterpret_cast<const quint32 *>(image.constScanLine(y))[x];
}

QImage randomImage(int w, int h, quint32 seed)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            reinterpret_cast<quint32 *>(image.scanLine(y))[x] = seed;
        }
    return image;
}

// The blur as defined, with plain sums over the triangle of weights.
QImage referenceBlur(const QImage &image, int r)
{
    const int W = image.width();
    const int H = image.height();
    const int area = (r + 1) * (r + 1);
    QVector<int> t(W * H * 4);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 4; ++c) {
                int s = 0;
                for (int i = -r; i <= r; ++i)
                    s += int((word(image, std::clamp(x + i, 0, W - 1), y) >> (24 - 8 * c)) & 0xff) * (r + 1 - qAbs(i));
                t[(y * W + x) * 4 + c] = s / area;
            }
    QImage out = image;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            quint32 value = 0;
            for (int c = 0; c < 4; ++c) {
                int s = 0;
                for (int i = -r; i <= r; ++i)
                    s += t[(std::clamp(y + i, 0, H - 1) * W + x) * 4 + c] * (r + 1 - qAbs(i));
                value |= quint32(s / area) << (24 - 8 * c);
            }
            reinterpret_cast<quint32 *>(out.scanLine(y))[x] = value;
        }
    return out;
}

quint32 grey(int alpha, int level)
{
    return (quint32(alpha) << 24) | (quint32(level) << 16) | (quint32(level) << 8) | quint32(level);
}

} // namespace

class tst_StackBlur : public QObject
{
    Q_OBJECT

private slots:
    void noRadiusLeavesTheImage_data();
    void noRadiusLeavesTheImage();
    void uniformImageStays_data();
    void uniformImageStays();
    void singlePixel();
    void matchesTheWeightedSums_data();
    void matchesTheWeightedSums();
    void shadowOfAnOpaquePicture();
    void sharpShadow();
    void makeDropShadow_data();
    void makeDropShadow();
};

void tst_StackBlur::noRadiusLeavesTheImage_data()
{
    QTest::addColumn<int>("radius");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -3;
}

void tst_StackBlur::noRadiusLeavesTheImage()
{
    QFETCH(int, radius);
    const QImage original = randomImage(6, 4, 7);
    QImage image = original;
    stackBlur(image, radius);
    QCOMPARE(image, original);
}

void tst_StackBlur::uniformImageStays_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("radius");

    QTest::newRow("rgb, 1") << int(QImage::Format_RGB32) << 1;
    QTest::newRow("rgb, 5") << int(QImage::Format_RGB32) << 5;
    QTest::newRow("argb, larger than the image") << int(QImage::Format_ARGB32) << 40;
    QTest::newRow("premultiplied, huge") << int(QImage::Format_ARGB32_Premultiplied) << 300;
}

void tst_StackBlur::uniformImageStays()
{
    QFETCH(int, format);
    QFETCH(int, radius);
    QImage image(9, 7, QImage::Format(format));
    image.fill(QColor(10, 200, 77, format == QImage::Format_RGB32 ? 255 : 128));
    const QImage original = image;
    stackBlur(image, radius);
    QCOMPARE(image, original);
}

void tst_StackBlur::singlePixel()
{
    QImage image(5, 5, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    reinterpret_cast<quint32 *>(image.scanLine(2))[2] = 0xffffffffu;
    stackBlur(image, 1);

    const int expected[5][5] = {
        {0, 0, 0, 0, 0}, {0, 15, 31, 15, 0}, {0, 31, 63, 31, 0}, {0, 15, 31, 15, 0}, {0, 0, 0, 0, 0},
    };
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            QCOMPARE(word(image, x, y), grey(expected[y][x], expected[y][x]));
}

void tst_StackBlur::matchesTheWeightedSums_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("radius");

    QTest::newRow("7x5 r1") << QSize(7, 5) << 1;
    QTest::newRow("7x5 r2") << QSize(7, 5) << 2;
    QTest::newRow("13x9 r4") << QSize(13, 9) << 4;
    QTest::newRow("radius beyond the image") << QSize(5, 3) << 8;
    QTest::newRow("1x1") << QSize(1, 1) << 20;
    QTest::newRow("one column") << QSize(1, 12) << 3;
    QTest::newRow("wide radius, no table") << QSize(40, 3) << 70;
}

void tst_StackBlur::matchesTheWeightedSums()
{
    QFETCH(QSize, size);
    QFETCH(int, radius);
    const QImage original = randomImage(size.width(), size.height(), quint32(size.width() * 31 + radius));
    QImage image = original;
    stackBlur(image, radius);
    QCOMPARE(image, referenceBlur(original, radius));
    if (size == QSize(1, 1))
        QCOMPARE(image, original);
}

void tst_StackBlur::shadowOfAnOpaquePicture()
{
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QImage shadow = createShadowImage(picture, 6);
    QCOMPARE(shadow.size(), QSize(112, 62));
    QCOMPARE(shadow.format(), QImage::Format_ARGB32_Premultiplied);

    // Inside: untouched grey 50; corners: nothing; edges: blurred with radius 3.
    QCOMPARE(word(shadow, 56, 31), grey(255, 50));
    QCOMPARE(word(shadow, 0, 0), 0u);
    QCOMPARE(word(shadow, 111, 61), 0u);
    // At the first opaque column the window holds weights 4 + 3 + 2 + 1 of 16.
    QCOMPARE(word(shadow, 6, 31), grey(255 * 10 / 16, 50 * 10 / 16));
    QCOMPARE(word(shadow, 105, 31), grey(255 * 10 / 16, 50 * 10 / 16));
    QCOMPARE(word(shadow, 56, 6), grey(255 * 10 / 16, 50 * 10 / 16));
    // Three pixels out only the last weight remains.
    QCOMPARE(word(shadow, 3, 31), grey(255 * 1 / 16, 50 * 1 / 16));
    QCOMPARE(word(shadow, 2, 31), 0u);
}

void tst_StackBlur::sharpShadow()
{
    // Size 1 blurs with radius 0: the silhouette as it is, moved by (1, 1).
    QImage picture(10, 5, QImage::Format_ARGB32);
    picture.fill(qRgba(0, 255, 0, 255));
    picture.setPixel(0, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(9, 4, qRgba(255, 255, 255, 128));
    const QImage shadow = createShadowImage(picture, 1);
    QCOMPARE(shadow.size(), QSize(12, 7));
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 12; ++x) {
            quint32 expected = grey(255, 50);
            if (x == 0 || y == 0 || x == 11 || y == 6 || (x == 1 && y == 1))
                expected = 0;
            else if (x == 10 && y == 5)
                expected = grey(128, 25);
            QCOMPARE(word(shadow, x, y), expected);
        }
}

void tst_StackBlur::makeDropShadow_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<QRect>("expected");

    auto r = [](int x1, int y1, int x2, int y2) { return QRect(QPoint(x1, y1), QPoint(x2, y2)); };
    QTest::newRow("0") << 0 << r(6, 6, 67, 47);
    QTest::newRow("90") << 90 << r(6, 2, 67, 43);
    QTest::newRow("45") << 45 << r(7, 4, 68, 45);
    QTest::newRow("180") << 180 << r(2, 2, 63, 43);
}

void tst_StackBlur::makeDropShadow()
{
    QFETCH(int, angle);
    QFETCH(QRect, expected);

    QImage picture(50, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QImage shadow;
    QCOMPARE(::makeDropShadow(QRect(QPoint(10, 10), QPoint(59, 39)), picture, shadow, angle), expected);
    QCOMPARE(shadow, createShadowImage(picture, 6));
    QCOMPARE(shadow.size(), QSize(62, 42));
}

QV_TEST_MAIN(tst_StackBlur)
#include "tst_StackBlur.moc"
