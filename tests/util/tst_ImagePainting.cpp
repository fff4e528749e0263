/*
 * Checks the image helpers by what they leave behind: raw pixels, colour tables, saved files and
 * path points. The table-driven cases come in pairs, where a _data slot fills a table and the slot
 * of the same name runs once per row. The path rows call the functions while the table is filled,
 * so the test slot itself just reduces each path to its vertices and compares lists. Composing is
 * the one case that writes to disk, in a temporary directory living as long as the test object.
 */
#include "util/ImagePainting.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Start, line ends and curve ends of a path, without repeats.
QList<QPointF> vertices(const QPainterPath &path)
{
    QList<QPointF> points;
    for (int i = 0; i < path.elementCount(); ++i) {
        QPainterPath::Element e = path.elementAt(i);
        // A cubic curve takes three elements: its two control points, then its end. Stepping two
        // ahead lands on the end, and the loop's own ++i then leaves the curve; without the step,
        // control points would be counted as vertices.
        if (e.type == QPainterPath::CurveToElement) {
            i += 2;
            e = path.elementAt(i);
        }
        const QPointF p(e.x, e.y);
        // Just neighbouring repeats are dropped, such as a line of length zero between two curves.
        // A closing point equal to the start stays, which is why the expected lists end with their
        // first point.
        if (points.isEmpty() || !(points.last() == p))
            points.append(p);
    }
    return points;
}

QImage solid(int w, int h, QRgb colour)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

} // namespace

class tst_ImagePainting : public QObject
{
    Q_OBJECT

private slots:
    void standardIcon_data();
    void standardIcon();
    void applyImageOpacity_data();
    void applyImageOpacity();
    void opacityOfNullImage();
    void grayscale32_data();
    void grayscale32();
    void grayscalePalette();
    void overlayImageFiles();
    void roundedRectPaths_data();
    void roundedRectPaths();
    void plainRectangles();
    void drawing();

private:
    QTemporaryDir m_dir;
};

void tst_ImagePainting::standardIcon_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("empty");

    QTest::newRow("delete") << 0 << ":/images/standard_icon_delete.png" << false;
    QTest::newRow("rename") << 1 << ":/images/standard_icon_rename.png" << false;
    QTest::newRow("reload") << 2 << ":/images/standard_icon_reload.png" << false;
    QTest::newRow("left") << 3 << ":/images/standard_icon_textleft.png" << false;
    QTest::newRow("center") << 4 << ":/images/standard_icon_textcenter.png" << false;
    QTest::newRow("right") << 5 << ":/images/standard_icon_textright.png" << false;
    QTest::newRow("justify") << 6 << ":/images/standard_icon_textjustify.png" << false;
    QTest::newRow("new folder") << 7 << "" << false;
    QTest::newRow("past the end") << 8 << "" << true;
    QTest::newRow("negative") << -1 << "" << true;
}

void tst_ImagePainting::standardIcon()
{
    QFETCH(int, index);
    QFETCH(QString, file);
    QFETCH(bool, empty);

    // The leading :: is needed, since inside the class the slot of the same name hides the free
    // function.
    const QIcon icon = ::standardIcon(index);
    QCOMPARE(icon.isNull(), empty);
    if (!file.isEmpty()) {
        const QImage expected(file);
        QVERIFY(!expected.isNull());
        // Asking for the picture's own size avoids scaling, and both sides are brought to one
        // format because images of different formats compare unequal.
        QCOMPARE(icon.pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                 expected.convertToFormat(QImage::Format_ARGB32));
    } else if (!empty) {
        QVERIFY(!icon.pixmap(16, 16).isNull());
    }
}

void tst_ImagePainting::applyImageOpacity_data()
{
    QTest::addColumn<int>("percent");
    QTest::addColumn<QRgb>("expected");

    // An opaque white pixel, read back as raw premultiplied ARGB.
    QTest::newRow("half") << 50 << qRgba(127, 127, 127, 127);
    QTest::newRow("zero") << 0 << qRgba(0, 0, 0, 0);
    QTest::newRow("below zero") << -20 << qRgba(0, 0, 0, 0);
    // 255 × 1 / 100 is 2.55 and 2 is expected, so fractions are dropped, as 127.5 becomes 127 for
    // half. White premultiplied has its colour channels equal to its alpha, hence four equal
    // numbers.
    QTest::newRow("one") << 1 << qRgba(2, 2, 2, 2);
}

void tst_ImagePainting::applyImageOpacity()
{
    QFETCH(int, percent);
    QFETCH(QRgb, expected);

    QImage image = solid(3, 2, qRgb(255, 255, 255));
    QVERIFY(::applyImageOpacity(image, percent));
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(image.size(), QSize(3, 2));
    // The stored words are read directly, because pixel() divides the alpha back out of
    // premultiplied colours and would show a different value.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            QCOMPARE(reinterpret_cast<const QRgb *>(image.constScanLine(y))[x], expected);

    // Already translucent pixels are multiplied, not replaced.
    QImage translucent = solid(1, 1, qRgba(0, 0, 0, 0));
    translucent = translucent.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QVERIFY(::applyImageOpacity(translucent, percent));
    QCOMPARE(qAlpha(translucent.pixel(0, 0)), 0);

    // 100 and more leave the image as it was, format included.
    QImage untouched = solid(2, 2, qRgba(10, 20, 30, 255));
    QVERIFY(::applyImageOpacity(untouched, 150));
    QCOMPARE(untouched.format(), QImage::Format_ARGB32);
    QCOMPARE(untouched.pixel(1, 1), qRgba(10, 20, 30, 255));
}

void tst_ImagePainting::opacityOfNullImage()
{
    QImage image;
    QVERIFY(::applyImageOpacity(image, 50));
    QVERIFY(image.isNull());
}

void tst_ImagePainting::grayscale32_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QRgb>("pixel");
    QTest::addColumn<QRgb>("expected");

    // The expected greys follow qGray, (11 r + 16 g + 5 b) / 32 in whole numbers: red gives 2805 /
    // 32 = 87, green 4080 / 32 = 127, blue 1275 / 32 = 39. The alpha of 128 must survive.
    QTest::newRow("argb red") << int(QImage::Format_ARGB32) << qRgba(255, 0, 0, 128) << qRgba(87, 87, 87, 128);
    QTest::newRow("rgb green") << int(QImage::Format_RGB32) << qRgb(0, 255, 0) << qRgb(127, 127, 127);
    QTest::newRow("rgb blue") << int(QImage::Format_RGB32) << qRgb(0, 0, 255) << qRgb(39, 39, 39);
    QTest::newRow("rgb white") << int(QImage::Format_RGB32) << qRgb(255, 255, 255) << qRgb(255, 255, 255);
    // 16 bits: made 32-bit first.
    QTest::newRow("rgb16 red") << int(QImage::Format_RGB16) << qRgb(255, 0, 0) << qRgb(87, 87, 87);
}

void tst_ImagePainting::grayscale32()
{
    QFETCH(int, format);
    QFETCH(QRgb, pixel);
    QFETCH(QRgb, expected);

    QImage image(3, 3, QImage::Format(format));
    image.fill(qRgb(0, 0, 0));
    // The coloured pixel sits in the last row, so a loop that stops a row early leaves it
    // unchanged and fails.
    image.setPixel(1, 2, pixel);
    convertToGrayscale(image);
    QCOMPARE(image.depth(), 32);
    QCOMPARE(image.pixel(1, 2), expected);
    QCOMPARE(image.pixel(0, 0), qRgb(0, 0, 0));
}

void tst_ImagePainting::grayscalePalette()
{
    QImage image(2, 2, QImage::Format_Indexed8);
    image.setColorTable({qRgb(0, 0, 0), qRgba(255, 255, 255, 0), qRgba(255, 0, 0, 40)});
    image.fill(0);
    convertToGrayscale(image);
    QCOMPARE(image.format(), QImage::Format_Indexed8);
    // All three entries come back opaque, including those with alpha 0 and 40, whereas 32-bit
    // pixels keep their alpha. Black is pinned to 128 here, not to 0 as in the 32-bit case.
    const QVector<QRgb> expected{qRgb(128, 128, 128), qRgb(255, 255, 255), qRgb(87, 87, 87)};
    QCOMPARE(image.colorTable(), expected);

    QImage null;
    convertToGrayscale(null);
    QVERIFY(null.isNull());
}

void tst_ImagePainting::overlayImageFiles()
{
    const QString folder = m_dir.path() + QLatin1Char('/');
    QVERIFY(solid(20, 20, qRgb(255, 0, 0)).save(folder + QStringLiteral("base.png")));
    // The overlay is half as wide as the base and has one transparent pixel, which gives the three
    // probes below their meaning: covered, seen through, and outside the overlay.
    QImage top = solid(10, 20, qRgb(0, 0, 255));
    top.setPixel(0, 0, qRgba(0, 0, 0, 0));
    QVERIFY(top.save(folder + QStringLiteral("overlay.png")));

    QVERIFY(::overlayImageFiles(folder, QStringLiteral("base.png"), QStringLiteral("overlay.png"),
                                QStringLiteral("out.png")));
    const QImage out(folder + QStringLiteral("out.png"));
    QCOMPARE(out.size(), QSize(20, 20));
    // The mask drops the alpha byte, so the colours compare alike whether or not the saved file
    // carries an alpha channel.
    QCOMPARE(out.pixel(5, 5) & 0xffffff, qRgb(0, 0, 255) & 0xffffff);
    QCOMPARE(out.pixel(0, 0) & 0xffffff, qRgb(255, 0, 0) & 0xffffff);
    QCOMPARE(out.pixel(15, 15) & 0xffffff, qRgb(255, 0, 0) & 0xffffff);

    // A missing overlay is an error, a missing base is not, and neither writes.
    QVERIFY(!::overlayImageFiles(folder, QStringLiteral("base.png"), QStringLiteral("none.png"),
                                 QStringLiteral("out2.png")));
    QVERIFY(::overlayImageFiles(folder, QStringLiteral("none.png"), QStringLiteral("overlay.png"),
                                QStringLiteral("out3.png")));
    QVERIFY(!QFile::exists(folder + QStringLiteral("out2.png")));
    QVERIFY(!QFile::exists(folder + QStringLiteral("out3.png")));

    // A result that cannot be saved is reported.
    QVERIFY(!::overlayImageFiles(folder, QStringLiteral("base.png"), QStringLiteral("overlay.png"),
                                 QStringLiteral("base.png/out.png")));
}

void tst_ImagePainting::roundedRectPaths_data()
{
    QTest::addColumn<QPainterPath>("path");
    QTest::addColumn<QList<QPointF>>("expected");

    // rx 25, x0 25, x1 75, rw 26; ry 12, y0 13, y1 37, rh 14.
    QTest::newRow("odd sides")
        << roundedRectPathByRatio(QRectF(0, 0, 101, 51), 0.5, 0.5)
        << QList<QPointF>{{25, 0}, {75, 0}, {101, 13}, {101, 37}, {75, 51}, {25, 51}, {0, 37}, {0, 13}, {25, 0}};
    // The rectangle is cut to whole numbers, 10, 20, 40 and 20, so its right edge is 50. A
    // horizontal ratio of 0.5 keeps half the width straight, from 20 to 40; a vertical ratio of 0
    // keeps nothing straight, so the curves meet at y 30.
    QTest::newRow("offset and truncated")
        << roundedRectPathByRatio(QRectF(10.7, 20.2, 40.9, 20), 0.5, 0.0)
        << QList<QPointF>{{20, 20}, {40, 20}, {50, 30}, {40, 40}, {20, 40}, {10, 30}, {20, 20}};
    // The radius 50 is limited to 20: left and right sides are fully rounded.
    QTest::newRow("radius limited")
        << roundedRectPath(QRectF(0, 0, 40, 100), 50)
        << QList<QPointF>{{20, 0}, {40, 20}, {40, 80}, {20, 100}, {0, 80}, {0, 20}, {20, 0}};
    QTest::newRow("radius") << roundedRectPath(QRectF(0, 0, 60, 40), 5)
                            << QList<QPointF>{{5, 0}, {55, 0}, {60, 5}, {60, 35}, {55, 40}, {5, 40}, {0, 35}, {0, 5},
                                              {5, 0}};
    QTest::newRow("ellipse") << roundedRectPathByRatio(QRectF(0, 0, 30, 20), 0, 0)
                             << QList<QPointF>{{15, 0}, {30, 10}, {15, 20}, {0, 10}, {15, 0}};
}

void tst_ImagePainting::roundedRectPaths()
{
    QFETCH(QPainterPath, path);
    QFETCH(QList<QPointF>, expected);
    QCOMPARE(vertices(path), expected);
}

void tst_ImagePainting::plainRectangles()
{
    // The fractions must survive: a rectangle without rounding is passed on as it is, not cut to
    // whole numbers like the rounded ones.
    const QRectF rect(0.5, 1.25, 40, 100);
    QPainterPath plain;
    plain.addRect(rect);
    QCOMPARE(roundedRectPath(rect, 0), plain);
    QCOMPARE(roundedRectPathByRatio(rect, 1.0, 1.0), plain);
    QCOMPARE(roundedRectPath(rect, -3), plain);
    QPainterPath empty;
    empty.addRect(QRectF(0, 0, 0, 10));
    QCOMPARE(roundedRectPath(QRectF(0, 0, 0, 10), 4), empty);
}

void tst_ImagePainting::drawing()
{
    auto paint = [](const std::function<void(QPainter *)> &draw) {
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // Without a pen the fill alone decides the pixels, and without antialiasing, off by
        // default, each one is plain black or white.
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        draw(&painter);
        return image;
    };
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);

    // Integer rectangles cover right − left + 1 pixels.
    const QRect rect(QPoint(0, 0), QPoint(39, 39));
    QImage image = paint([&](QPainter *p) { drawRoundedRect(p, rect, 10); });
    QCOMPARE(image.pixel(0, 0), white);
    QCOMPARE(image.pixel(39, 39), white);
    QCOMPARE(image.pixel(20, 20), black);
    QCOMPARE(image.pixel(20, 0), black);
    // The last column is reached only with a width of 40; taking right − left would give 39 and
    // leave it white.
    QCOMPARE(image.pixel(39, 20), black);

    image = paint([&](QPainter *p) { drawEllipsePath(p, rect); });
    // Seen from the centre at 20, 20 the middle of this pixel is 14.5 away on both axes; 14.5² +
    // 14.5² = 420.5 exceeds 20² = 400, so it lies outside. The rounded rectangle with radius 10
    // would cover it.
    QCOMPARE(image.pixel(5, 5), white);
    QCOMPARE(image.pixel(20, 20), black);
    QCOMPARE(image.pixel(1, 20), black);

    image = paint([&](QPainter *p) { drawRoundedRectByRatio(p, rect, 1.0, 1.0); });
    QCOMPARE(image.pixel(0, 0), black);
    QCOMPARE(image.pixel(39, 39), black);
}

QV_TEST_MAIN(tst_ImagePainting)
#include "tst_ImagePainting.moc"
