/*
 * Checks the size and the painting of a notice box that fits itself around one line of text.
 * expectedRect() works out the box from font metrics, apart from the item, and sizeFollowsText()
 * compares it with the item after construction and after each change of text. painting() calls
 * paint() directly on an image, with no scene, and judges the result by single pixels.
 */
#include "generation/CanvasNoticeItem.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

class TestCanvasNoticeItem : public QObject
{
    Q_OBJECT

private slots:
    void sizeFollowsText_data();
    void sizeFollowsText();
    void painting();
};

namespace {

// The box is the text's bounding rectangle in the application font at 11 pixels, plus 10 in each
// direction: bounds of 60 by 12 would give a box of 70 by 22 at the origin.
QRectF expectedRect(const QString &text)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(11);
    const QRectF bounds = QFontMetricsF(font).boundingRect(text);
    return QRectF(0, 0, bounds.width() + 10, bounds.height() + 10);
}

} // namespace

void TestCanvasNoticeItem::sizeFollowsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("notice") << "Under Construction";
    QTest::newRow("long, one line") << QString(40, QLatin1Char('W')) + QStringLiteral(" under construction");
}

void TestCanvasNoticeItem::sizeFollowsText()
{
    QFETCH(QString, text);
    CanvasNoticeItem item(text);
    QCOMPARE(item.rect(), expectedRect(text));
    QCOMPARE(item.zValue(), 2147483647.0);
    QVERIFY(!item.scene());
    // This also holds for the row of forty wide letters, so a long text widens the box and does
    // not wrap.
    QVERIFY(item.rect().height() < 40);

    item.setText(QString());
    // An empty text has empty bounds, which leaves just the padding of 10 by 10.
    QCOMPARE(item.rect(), QRectF(0, 0, 10, 10));
    item.setText(text + text);
    QCOMPARE(item.text(), text + text);
    QCOMPARE(item.rect(), expectedRect(text + text));
}

// A half-transparent white box with a grey outline, and the text in red, drawn over black.
void TestCanvasNoticeItem::painting()
{
    CanvasNoticeItem item(QStringLiteral("HHHH HHHH"));
    const QRect box = item.rect().toAlignedRect();
    // The four spare pixels to the right and below leave room to sample a point outside the box.
    QImage image(box.size() + QSize(4, 4), QImage::Format_ARGB32);
    image.fill(Qt::black);
    {
        // The inner scope ends the painter before the pixels are read.
        QPainter painter(&image);
        QStyleOptionGraphicsItem option;
        item.paint(&painter, &option);
    }
    // The fill: white at alpha 150 over black.
    const QColor fill = image.pixelColor(2, box.height() / 2);
    // White at alpha 150 over black gives 255 * 150 / 255 = 150 in each channel; the margin of 3
    // allows for rounding. Column 2 lies left of the letters.
    QVERIFY2(qAbs(fill.red() - 150) <= 3 && fill.red() == fill.green() && fill.green() == fill.blue(),
             qPrintable(fill.name()));
    // Outside the box nothing is drawn.
    QCOMPARE(image.pixelColor(box.width() + 2, box.height() + 2), QColor(Qt::black));
    // The rounded corner leaves the very corner pixel unfilled.
    QVERIFY(image.pixelColor(0, 0).red() < 100);

    int red = 0;
    for (int y = 0; y < box.height(); ++y) {
        for (int x = 0; x < box.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Smoothed letter edges mix with the grey behind them, so just strongly red pixels are
            // counted.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                ++red;
        }
    }
    QVERIFY2(red > 10, qPrintable(QString::number(red)));

    // An empty notice draws its box only.
    CanvasNoticeItem empty{QString()};
    QImage blank(12, 12, QImage::Format_ARGB32);
    blank.fill(Qt::black);
    {
        QPainter painter(&blank);
        QStyleOptionGraphicsItem option;
        empty.paint(&painter, &option);
    }
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const QColor c = blank.pixelColor(x, y);
            // Black, white and grey have equal channels, so a single pixel of red text would fail
            // here.
            QVERIFY(c.red() == c.green() && c.green() == c.blue());
        }
    }
}

QV_TEST_MAIN(TestCanvasNoticeItem)
#include "tst_CanvasNoticeItem.moc"
