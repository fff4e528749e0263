/*
 * Grabs a StylizedLabel into an image and checks its background, its border and where its text
 * lands. textExtent() turns such an image into two bounding rectangles, one for the black text and
 * one for its white shadow, which are then compared with margin and indent. blackText() has to run
 * before the grab so that the text falls under the darkness limit.
 */
#include "widgets/StylizedLabel.h"

#include <QtTest>

namespace {

struct TextExtent
{
    QRect dark;
    QRect white;
};

// Where the black text and its white shadow were painted; the background of each row is read
// near the right edge, where no text reaches.
TextExtent textExtent(const QImage &image)
{
    // Both rectangles start null and grow by union, so an image without text leaves them null. In
    // a 200 by 40 image x runs from 1 to 194 and y from 1 to 38, which keeps the border out; x 195
    // gives the background.
    TextExtent extent;
    for (int y = 1; y < image.height() - 1; ++y) {
        const int background = qGray(image.pixel(image.width() - 5, y));
        for (int x = 1; x < image.width() - 5; ++x) {
            const int level = qGray(image.pixel(x, y));
            if (level < 60)
                extent.dark |= QRect(x, y, 1, 1);
            else if (level > background + 3)
                extent.white |= QRect(x, y, 1, 1);
        }
    }
    return extent;
}

void blackText(QWidget &widget)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    widget.setPalette(palette);
}

} // namespace

class tst_StylizedLabel : public QObject
{
    Q_OBJECT

private slots:
    void backgroundAndBorder();
    void textAndShadow();
    void marginAndIndentMoveBoth();
};

void tst_StylizedLabel::backgroundAndBorder()
{
    StylizedLabel label;
    QCOMPARE(label.margin(), 2);
    QCOMPARE(label.indent(), 5);
    // Of 10 rows the top fifth is rows 0 and 1; row 0 is border, which leaves row 1 for the plain
    // colour.
    label.resize(100, 10);
    const QImage image = label.grab().toImage();

    // Plain on the top fifth, darker towards the bottom.
    QCOMPARE(image.pixel(50, 1), qRgb(0xf6, 0xf7, 0xfa));
    QVERIFY(qGray(image.pixel(50, 8)) < qGray(image.pixel(50, 3)));
    const QRgb grey = QColor(Qt::gray).rgb();
    QCOMPARE(image.pixel(0, 5), grey);
    QCOMPARE(image.pixel(99, 5), grey);
    QCOMPARE(image.pixel(50, 0), grey);
    QCOMPARE(image.pixel(50, 9), grey);

    // An empty text paints nothing more.
    const TextExtent extent = textExtent(image);
    QVERIFY(extent.dark.isNull());
    QVERIFY(extent.white.isNull());
}

void tst_StylizedLabel::textAndShadow()
{
    StylizedLabel label;
    blackText(label);
    label.setText(QStringLiteral("IIII"));
    label.setAlignment(Qt::AlignRight | Qt::AlignBottom);
    label.resize(200, 40);
    const TextExtent extent = textExtent(label.grab().toImage());
    QVERIFY(!extent.dark.isNull());
    QVERIFY(!extent.white.isNull());
    // Alignment is ignored: the text starts near (7, 2), the shadow one row lower.
    QVERIFY(extent.dark.left() >= 7);
    // The glyph's own left bearing may push the first dark pixel to the right, but by less than
    // one letter's width.
    QVERIFY(extent.dark.left() < 7 + QFontMetrics(label.font()).horizontalAdvance(QLatin1Char('I')));
    QVERIFY(extent.dark.top() >= 2);
    QCOMPARE(extent.white.bottom(), extent.dark.bottom() + 1);
    QVERIFY(extent.dark.bottom() < 20);
}

void tst_StylizedLabel::marginAndIndentMoveBoth()
{
    StylizedLabel label;
    blackText(label);
    label.setText(QStringLiteral("IIII"));
    label.resize(200, 40);
    const TextExtent before = textExtent(label.grab().toImage());

    label.setIndent(25);
    label.setMargin(6);
    const TextExtent after = textExtent(label.grab().toImage());
    // The indent grows by 20 and the margin by 4: x moves by their sum of 24, y by the margin
    // alone.
    QCOMPARE(after.dark.topLeft(), before.dark.topLeft() + QPoint(24, 4));
    QCOMPARE(after.white.bottom(), after.dark.bottom() + 1);
}

QV_TEST_MAIN(tst_StylizedLabel)
#include "tst_StylizedLabel.moc"
