/*
 * Measures a gauge from the outside: the helpers find its labels by how they are nested, render
 * the widget and count green pixels across the middle of the track. The tests set a maximum and a
 * value and compare the painted width with value times track width divided by maximum, cut down to
 * whole pixels and limited to the track. They also check that the scale texts follow the maximum
 * and that the bar survives resizing and hiding the scale.
 */
#include "util/FileSystemUtil.h"
#include "widgets/Gauge.h"

#include <QLabel>
#include <QtTest>

#include <algorithm>
#include <limits>

namespace {

// The track is recognised as the label that has another label, the fill, inside it. The callers
// use the result directly, so they depend on that nesting.
QLabel *trackOf(Gauge &gauge)
{
    const QList<QLabel *> labels = gauge.findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (qobject_cast<QLabel *>(label->parentWidget()))
            return qobject_cast<QLabel *>(label->parentWidget());
    }
    return nullptr;
}

// The three scale labels from left to right.
QList<QLabel *> scaleLabels(Gauge &gauge)
{
    QLabel *track = trackOf(gauge);
    QList<QLabel *> result;
    const QList<QLabel *> labels = gauge.findChildren<QLabel *>();
    for (QLabel *label : labels) {
        // Leaves the track out, and the fill too, since its parent is the track and not the gauge.
        if (label != track && label->parentWidget() == &gauge)
            result.append(label);
    }
    // findChildren() promises no left-to-right order, so the position decides.
    std::sort(result.begin(), result.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
    return result;
}

bool isGreen(QRgb pixel)
{
    // Grey and white have equal channels and give 0, so the margin of 30 separates the bar from a
    // neutral background without fixing its exact shade.
    return qGreen(pixel) - qRed(pixel) > 30;
}

// Green columns along the middle row of the track, as the gauge paints them.
int greenColumns(Gauge &gauge)
{
    QLabel *track = trackOf(gauge);
    // Grabbing renders the child widgets too, so the count reflects what is visible and not what
    // the fill's geometry claims.
    const QImage image = gauge.grab().toImage();
    const int y = track->y() + track->height() / 2;
    int count = 0;
    for (int x = 0; x < image.width(); ++x)
        count += isGreen(image.pixel(x, y)) ? 1 : 0;
    return count;
}

} // namespace

class tst_Gauge : public QObject
{
    Q_OBJECT

private slots:
    void newGaugeIsEmpty();
    void fillWidth_data();
    void fillWidth();
    void scaleLabelsFollowMaximum();
    void resizeStretchesTrack();
    void hidingTheScaleKeepsTheBar();
};

void tst_Gauge::newGaugeIsEmpty()
{
    Gauge gauge;
    gauge.resize(200, 50);
    gauge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    QCOMPARE(greenColumns(gauge), 0);
    const QList<QLabel *> scale = scaleLabels(gauge);
    // The three labels exist before any maximum is set; only their texts are empty.
    QCOMPARE(scale.size(), 3);
    for (QLabel *label : scale)
        QVERIFY(label->text().isEmpty());
}

void tst_Gauge::fillWidth_data()
{
    QTest::addColumn<quint64>("maximum");
    QTest::addColumn<quint64>("value");
    QTest::addColumn<int>("expected");

    QTest::newRow("half") << quint64(1000) << quint64(500) << 100;
    // 1 * 200 / 1000 is 0.2 pixels, which is cut to none.
    QTest::newRow("truncated to nothing") << quint64(1000) << quint64(1) << 0;
    QTest::newRow("full") << quint64(1000) << quint64(1000) << 200;
    QTest::newRow("no maximum") << quint64(0) << quint64(500) << 0;
    QTest::newRow("above the maximum shows full") << quint64(1000) << quint64(5000) << 200;
    // Multiplying this value by the track width would overflow 64 bits, so the row covers the
    // limit at full width for extreme input.
    QTest::newRow("huge value") << quint64(1) << std::numeric_limits<quint64>::max() << 200;
    // The low 32 bits of 2^40 are all zero, so a narrowing to 32 bits would show an empty bar
    // here.
    QTest::newRow("2^40 times the maximum") << quint64(1) << (quint64(1) << 40) << 200;
    // 2^38 is a quarter of 2^40, so a quarter of the 200 pixels is filled.
    QTest::newRow("beyond 32 bits") << (quint64(1) << 40) << (quint64(1) << 38) << 50;
}

void tst_Gauge::fillWidth()
{
    QFETCH(quint64, maximum);
    QFETCH(quint64, value);
    QFETCH(int, expected);

    Gauge gauge;
    gauge.resize(200, 50);
    gauge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    // The value first: without a maximum it must not fill.
    gauge.setValue(value);
    QCOMPARE(greenColumns(gauge), 0);
    gauge.setMax(maximum);
    QCOMPARE(trackOf(gauge)->width(), 200);
    QCOMPARE(greenColumns(gauge), expected);
    // Never wider than the track it is drawn in: painting stretches its image to that size.
    QLabel *fill = trackOf(gauge)->findChild<QLabel *>();
    QVERIFY(fill);
    QCOMPARE(fill->width(), expected);
}

void tst_Gauge::scaleLabelsFollowMaximum()
{
    Gauge gauge;
    gauge.resize(300, 50);
    gauge.setMax(3);
    // Fetched once and read again after the second setMax(), so the gauge has to update these same
    // labels.
    QList<QLabel *> scale = scaleLabels(gauge);
    QCOMPARE(scale.at(0)->text(), FileSystemUtil::formatSize(0));
    // The middle label shows half the maximum in whole numbers: 3 / 2 gives 1.
    QCOMPARE(scale.at(1)->text(), FileSystemUtil::formatSize(1));
    QCOMPARE(scale.at(2)->text(), FileSystemUtil::formatSize(3));

    gauge.setMax(quint64(10) << 30);
    QCOMPARE(scale.at(1)->text(), FileSystemUtil::formatSize(qint64(5) << 30));
    QCOMPARE(scale.at(2)->text(), FileSystemUtil::formatSize(qint64(10) << 30));
}

void tst_Gauge::resizeStretchesTrack()
{
    Gauge gauge;
    gauge.resize(200, 50);
    gauge.setMax(1000);
    gauge.setValue(250);
    gauge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    QCOMPARE(greenColumns(gauge), 50);

    gauge.resize(400, 50);
    // The layout may follow the resize later. The value is not set again, so the fill has to go
    // from 50 to 100 pixels by itself.
    QTRY_COMPARE(trackOf(gauge)->width(), 400);
    QCOMPARE(greenColumns(gauge), 100);
}

void tst_Gauge::hidingTheScaleKeepsTheBar()
{
    Gauge gauge;
    gauge.resize(200, 50);
    gauge.setMax(100);
    gauge.setValue(100);
    gauge.show();
    QVERIFY(QTest::qWaitForWindowExposed(&gauge));
    gauge.setScaleVisible(false);
    // Hidden labels are still children, so the helper finds them as before.
    for (QLabel *label : scaleLabels(gauge))
        QVERIFY(label->isHidden());
    QVERIFY(trackOf(gauge)->isVisible());
    QCOMPARE(greenColumns(gauge), 200);
}

QV_TEST_MAIN(tst_Gauge)
#include "tst_Gauge.moc"
