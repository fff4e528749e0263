/*
 * Renders buttons to pixmaps and judges them by their pixels, mostly without stored pictures. The
 * tests start from one plain look, change a few properties, and then measure the bounding box of
 * the pixels that have a certain colour, or compare brightness at chosen points. Colours are
 * picked so that the part under test stands out from the background. The pictograms and arrows at
 * the end are instead compared pixel by pixel with image files from the test data folder.
 */
#include "components/common/ButtonProperties.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QtTest>

namespace {

// A flat white rectangle button with black labels: only what a test turns on is drawn over it.
ButtonProperties flatButton()
{
    ButtonProperties look;
    look.but_shape_type = 2;
    look.has_3d_effect = false;
    look.has_shadow = false;
    for (int state = 0; state < 3; ++state) {
        ButtonStateProperties &s = look.getStateProperties(state);
        s.bg.color.setColor(Qt::white);
        // An invalid colour. The tests that turn the 3D effect on give the normal state a gloss
        // colour of their own first.
        s.gloss_color.setColor(QColor());
        s.font_color.setColor(Qt::black);
        s.font_shadow = false;
        s.font_underline = false;
    }
    look.text_style.setFamily(QStringLiteral("Liberation Sans"));
    look.text_style.setAlignment(Qt::AlignLeft);
    return look;
}

QPixmap solidSquare(int side)
{
    // A new QPixmap has undefined contents, so the fill is needed before it is used.
    QPixmap square(side, side);
    square.fill(Qt::black);
    return square;
}

// Bounding box of the pixels that match.
QRect boxOf(const QImage &image, const std::function<bool(QRgb)> &match)
{
    // Starts as a null rectangle, which unites with the first match to that one pixel. With no
    // match it is returned null, so isEmpty() on the result tells whether the colour occurs at
    // all.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixel(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

bool dark(QRgb c)
{
    // Full opacity is required, so half covered pixels at the edge of a transparent area do not
    // widen a measured box.
    return qAlpha(c) == 255 && qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60;
}

} // namespace

class TestButtonRendering : public QObject
{
    Q_OBJECT

private slots:
    void marginStartsContent();
    void labelShadow();
    void no3dEffectPaintsNothing();
    void overStateTakesNormalText();
    void roundedRectWithoutCorner();
    void effectCorners_data();
    void effectCorners();
    void pictograms_data();
    void pictograms();
};

void TestButtonRendering::marginStartsContent()
{
    ButtonProperties look = flatButton();
    look.text_margin = 10;
    look.state_normal.picto_percent_size = 25;
    // 10 % of the shorter side, 40: the picture starts at x 4.
    const QImage image = look.renderPixmap(0, QSize(200, 40), QString(), QPixmap(), solidSquare(10), -1).toImage();
    const QRect picture = boxOf(image, dark);
    QCOMPARE(picture.left(), 4);
    // A quarter of 200 x 40 is a box of 50 x 10, in which the square picture is 10 x 10. Centred
    // in 40 rows it starts at (40 - 10) / 2 = 15.
    QCOMPARE(picture.size(), QSize(10, 10));
    QCOMPARE(picture.top(), 15);
}

void TestButtonRendering::labelShadow()
{
    ButtonProperties look = flatButton();
    look.text_style.setSize(24);
    const QString label = QStringLiteral("HI");
    const QImage plain = look.renderPixmap(0, QSize(120, 40), label, QPixmap(), QPixmap(), -1).toImage();
    // A white label over a white button leaves only its shadow to be seen.
    look.state_normal.font_shadow = true;
    look.state_normal.font_color.setColor(Qt::white);
    const QImage shadowed = look.renderPixmap(0, QSize(120, 40), label, QPixmap(), QPixmap(), -1).toImage();
    const QRect text = boxOf(plain, dark);
    const QRect shadow = boxOf(shadowed, [](QRgb c) { return c == qRgb(192, 192, 192); });
    QVERIFY(!text.isEmpty());
    QVERIFY(!shadow.isEmpty());
    // The shadow lies two pixels right of and below the text. The right and bottom edges are
    // compared because the label, drawn in white over its shadow, can cover the shadow's left and
    // top parts.
    QCOMPARE(shadow.right(), text.right() + 2);
    QCOMPARE(shadow.bottom(), text.bottom() + 2);
}

void TestButtonRendering::no3dEffectPaintsNothing()
{
    ButtonProperties look = flatButton();
    look.state_normal.bg.color.setColor(QColor(20, 40, 160));
    look.state_normal.gloss_color.setColor(Qt::white);
    const QImage flat = look.renderPixmap(0, QSize(120, 40), QString(), QPixmap(), QPixmap(), -1).toImage();
    // The scan stays four pixels inside the 120 x 40 button, x 4 to 115 and y 4 to 35, so that the
    // outline does not take part.
    for (int y = 4; y < 36; ++y)
        for (int x = 4; x < 116; ++x)
            QCOMPARE(flat.pixel(x, y), qRgb(20, 40, 160));
    look.has_3d_effect = true;
    const QImage lit = look.renderPixmap(0, QSize(120, 40), QString(), QPixmap(), QPixmap(), -1).toImage();
    // One point near the top and one near the bottom: with the effect on, both have to differ from
    // the plain background.
    QVERIFY(lit.pixel(60, 5) != qRgb(20, 40, 160));
    QVERIFY(lit.pixel(60, 35) != qRgb(20, 40, 160));
}

void TestButtonRendering::overStateTakesNormalText()
{
    ButtonProperties look = flatButton();
    look.text_style.setSize(24);
    look.state_normal.font_color.setColor(QColor(0, 0, 255));
    look.state_normal.picto_percent_size = 25;
    look.state_over.font_color.setColor(QColor(255, 0, 0));
    look.state_over.personalized_text = false;
    look.state_over.personalized_picto = true;
    look.state_over.picto_percent_size = 50;
    const QImage over = look.renderPixmap(1, QSize(200, 40), QStringLiteral("WW"), QPixmap(), solidSquare(10), -1)
                            .toImage();
    // Blue belongs to the normal state and red to the over state, so the colour of the label shows
    // which state's text settings were used.
    QVERIFY(!boxOf(over, [](QRgb c) { return qBlue(c) > 200 && qRed(c) < 40 && qGreen(c) < 40; }).isEmpty());
    QVERIFY(boxOf(over, [](QRgb c) { return qRed(c) > 200 && qGreen(c) < 40 && qBlue(c) < 40; }).isEmpty());
    // The over state's own size: half of 200 x 40 holds a 20 x 20 picture.
    QCOMPARE(boxOf(over, dark).size(), QSize(20, 20));
}

void TestButtonRendering::roundedRectWithoutCorner()
{
    ButtonProperties look = flatButton();
    look.but_shape_type = 4;
    look.corner = 0;
    look.has_3d_effect = true;
    look.state_normal.bg.color.setColor(QColor(20, 40, 160));
    look.state_normal.gloss_color.setColor(Qt::white);
    QRectF light;
    QRectF gloss;
    int lightRadius = 0;
    int glossRadius = 0;
    // Besides the radius, this gives the rows to compare below. There x runs over the left half
    // and is mirrored by 119 - x, so 0 is set against 119 and 59 against 60; a difference of 2 in
    // grey is let through.
    look.computeEffectRects(QSize(120, 40), &light, &lightRadius, &gloss, &glossRadius);
    QCOMPARE(glossRadius, -1);
    // The negative radius is drawn as square corners.
    const QImage image = look.renderPixmap(0, QSize(120, 40), QString(), QPixmap(), QPixmap(), -1).toImage();
    QVERIFY(!image.isNull());
    // Symmetric left to right, as a rectangle's gloss is; a path bent by the negative radius is not.
    for (int y = int(gloss.top()); y < int(gloss.bottom()); ++y)
        for (int x = 0; x < 60; ++x)
            QVERIFY2(qAbs(qGray(image.pixel(x, y)) - qGray(image.pixel(119 - x, y))) <= 2,
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
}

static bool lit(QRgb c)
{
    // qGray ignores the alpha channel, so a fully transparent pixel has to be ruled out
    // separately.
    return qAlpha(c) > 0 && qGray(c) > 60;
}

void TestButtonRendering::effectCorners_data()
{
    QTest::addColumn<int>("shape");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("lightCorner");
    QTest::addColumn<QPoint>("lightMiddle");
    // Sets the expectation for both the light at the top and the gloss at the bottom.
    QTest::addColumn<bool>("cornerLit");
    // Light (1, 1, 118, 16) with square corners: its very corner is lit.
    QTest::newRow("rectangle") << 2 << QSize(120, 40) << QPoint(1, 1) << QPoint(60, 1) << true;
    // Light (1, 1, 148, 25) with radius 12: a full corner leaves its corner dark.
    QTest::newRow("rounded rectangle") << 4 << QSize(150, 50) << QPoint(1, 1) << QPoint(75, 1) << false;
    // Light (5, 1, 30.8, 36) drawn as an ellipse: its bounding corner stays dark.
    QTest::newRow("tall rounded") << 3 << QSize(40, 60) << QPoint(6, 2) << QPoint(20, 2) << false;
}

void TestButtonRendering::effectCorners()
{
    QFETCH(int, shape);
    QFETCH(QSize, size);
    QFETCH(QPoint, lightCorner);
    QFETCH(QPoint, lightMiddle);
    QFETCH(bool, cornerLit);
    ButtonProperties look = flatButton();
    look.but_shape_type = shape;
    look.has_3d_effect = true;
    // White effects on a black background make the grey value of a pixel a measure of the effect
    // alone.
    look.state_normal.bg.color.setColor(Qt::black);
    look.state_normal.gloss_color.setColor(Qt::white);
    const QImage image = look.renderPixmap(0, size, QString(), QPixmap(), QPixmap(), -1).toImage();
    QVERIFY(lit(image.pixel(lightMiddle)));
    QCOMPARE(lit(image.pixel(lightCorner)), cornerLit);

    // The gloss, blurred, at the bottom corners of its rectangle against the middle of its bottom edge.
    QRectF light;
    QRectF gloss;
    look.computeEffectRects(size, &light, nullptr, &gloss, nullptr);
    const int bottom = int(gloss.bottom()) - 2;
    const int middle = qGray(image.pixel(int(gloss.center().x()), bottom));
    // A transparent pixel outside the shape counts as 0, since its colour channels say nothing
    // about what is seen.
    const int corner = qAlpha(image.pixel(int(gloss.left()) + 1, bottom)) ? qGray(image.pixel(int(gloss.left()) + 1, bottom)) : 0;
    QVERIFY(middle > 60);
    // The blur rules out exact values, so the corner is judged relative to the middle. With a
    // middle of 150, a square corner must be above 50 and a rounded one below 30.
    QVERIFY2(cornerLit ? corner > middle / 3 : corner < middle / 5,
             qPrintable(QStringLiteral("%1 / %2").arg(corner).arg(middle)));
}

void TestButtonRendering::pictograms_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<int>("pictogram");
    QTest::addColumn<int>("arrow");
    // The value -1 marks the column a row does not use; the test picks the drawing routine by
    // whether the pictogram number is negative.
    for (int i = 0; i <= 11; ++i)
        QTest::addRow("pictogram %d", i) << QStringLiteral("pictogram_%1.png").arg(i) << i << -1;
    const char *arrows[] = {"up", "down", "left", "right"};
    for (int i = 0; i < 4; ++i)
        QTest::addRow("arrow %s", arrows[i]) << QStringLiteral("arrow_%1.png").arg(QLatin1String(arrows[i])) << -1 << i;
}

void TestButtonRendering::pictograms()
{
    QFETCH(QString, fixture);
    QFETCH(int, pictogram);
    QFETCH(int, arrow);
    QImage drawn;
    if (pictogram >= 0) {
        drawn = paintPictogram(pictogram, Qt::black).toImage();
    } else {
        drawn = QImage(30, 30, QImage::Format_ARGB32);
        // A QImage made from a size has uninitialised pixels, so it must be cleared before
        // painting.
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        // Neither flag: up; turn: down; reverse: left; both: right.
        drawArrow(&painter, 0, 0, 30, arrow % 2 == 1, arrow >= 2);
    }
    // QImage comparison also looks at the format, so the drawing and the file are both brought to
    // the same one.
    drawn = drawn.convertToFormat(QImage::Format_ARGB32);
    const QString path = QStringLiteral(QV_TEST_DATA "/pictograms/") + fixture;
    // With this variable set, the drawing replaces the stored picture before it is read back. Such
    // a run compares the drawing with itself and serves to renew the files.
    if (qEnvironmentVariableIsSet("QV_WRITE_FIXTURES"))
        QVERIFY(drawn.save(path));
    const QImage expected = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!expected.isNull(), qPrintable(path));
    QCOMPARE(drawn, expected);
}

QV_TEST_MAIN(TestButtonRendering)
#include "tst_ButtonRendering.moc"
