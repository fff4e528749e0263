/*
 * Checks how an album zone is read from text, turned into a pixel rectangle and written again. A
 * zone has two offsets, two sizes with optional limits and an alignment code; fromString() fills
 * them, and computeRect() needs a container rectangle set through a pointer before it gives a
 * result. The data tables fix the exact rounding and the handling of odd input, and the remaining
 * tests cover limits, the written forms and the key and value parser.
 */
#include "components/album/PhotoAlbumZone.h"

#include <QtTest>

class TestPhotoAlbumZone : public QObject
{
    Q_OBJECT

private slots:
    void computeRect_data();
    void computeRect();
    void computeRectWithoutContainer();
    void resolveLimits();
    void fromString_data();
    void fromString();
    void writtenForms();
    void parseKeyValues();
};

void TestPhotoAlbumZone::computeRect_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QRect>("container");
    QTest::addColumn<QRect>("expected");

    // Built from corner points, and a QRect includes its last pixel, so this is 400 x 300. The
    // second container has the same size, moved by (10, 20).
    const QRect album(QPoint(0, 0), QPoint(399, 299));
    const QRect moved(QPoint(10, 20), QPoint(409, 319));
    // 90% of 400 is 360, and centring leaves (400 - 360) / 2 = 20 at the left. Code 1 is row 0,
    // column 1 of the grid, so y stays 0.
    QTest::newRow("selector") << "x:0;y:0;lx:90%;ly:30%;align:1;" << album << QRect(20, 0, 360, 90);
    // Code 7 is row 2, column 1: the zone sits on the bottom edge, at 300 - 195 = 105.
    QTest::newRow("preview") << "x:0;y:0;lx:80%;ly:65%;align:7;" << album << QRect(40, 105, 320, 195);
    QTest::newRow("comment") << "x:0;y:0;lx:30%;ly:30%;align:7;" << album << QRect(140, 210, 120, 90);
    QTest::newRow("selector moved") << "x:0;y:0;lx:90%;ly:30%;align:1;" << moved << QRect(30, 20, 360, 90);
    QTest::newRow("preview moved") << "x:0;y:0;lx:80%;ly:65%;align:7;" << moved << QRect(50, 125, 320, 195);
    QTest::newRow("comment moved") << "x:0;y:0;lx:30%;ly:30%;align:7;" << moved << QRect(150, 230, 120, 90);
    // A share of what the offset leaves at the left or right edge.
    QTest::newRow("offset at top left") << "x:10;y:10;lx:50%;ly:50%;align:0;" << album << QRect(10, 10, 195, 145);
    // The size is half of 390 x 290, what the offset leaves. The corner is then 400 - 195 - 10 =
    // 195 and 300 - 145 - 10 = 145.
    QTest::newRow("inward offset at bottom right")
        << "x:-10;y:-10;lx:50%;ly:50%;align:8;" << album << QRect(195, 145, 195, 145);
    // 10% of 400 x 300 gives the corner (40, 30) measured from the top left, although code 8 would
    // mean the bottom right.
    QTest::newRow("percentage offsets ignore alignment")
        << "x:10%;y:10%;lx:100;ly:50;align:8;" << album << QRect(40, 30, 100, 50);
    // (400 - 101) / 2 is 149.5 and (300 - 51) / 2 is 124.5; both go up, to 150 and 125.
    QTest::newRow("centred halves go up") << "x:0;y:0;lx:101;ly:51;align:4;" << album << QRect(150, 125, 101, 51);
    // Halves go up for negative values as well, not away from zero: -2.5 becomes -2.
    QTest::newRow("negative halves go up") << "x:-2.5;y:-0.5;lx:10;ly:10;align:0;" << album << QRect(-2, 0, 10, 10);
    // Half of the remaining 395 is 197.5, cut to the upper limit of 100. 10% of 300 is 30, raised
    // to the lower limit of 40; the -1 after it sets no upper limit.
    QTest::newRow("limits") << "x:5;y:0;lx:50%(0|100);ly:10%(40|-1);align:0;" << album << QRect(5, 0, 100, 40);
    // Code 9 names no grid cell: the offsets count from the top left, and the sizes are shares of
    // the full 400 x 300.
    QTest::newRow("code outside the grid") << "x:5;y:6;lx:50%;ly:50%;align:9;" << album << QRect(5, 6, 200, 150);
}

void TestPhotoAlbumZone::computeRect()
{
    QFETCH(QString, zone);
    QFETCH(QRect, container);
    QFETCH(QRect, expected);
    PhotoAlbumZone z;
    z.fromString(zone);
    // The zone keeps only the address, so the container has to outlive it and its copies.
    z.container = &container;
    QCOMPARE(z.computeRect(), expected);
    QCOMPARE(expected.right(), expected.left() + expected.width() - 1);

    // Copies carry the container along.
    PhotoAlbumZone copy(z);
    QCOMPARE(copy.container, &container);
    QCOMPARE(copy.computeRect(), expected);
}

void TestPhotoAlbumZone::computeRectWithoutContainer()
{
    const QRect album(0, 0, 400, 300);
    PhotoAlbumZone zone;
    zone.fromString(QStringLiteral("x:10;y:10;lx:100;ly:50;align:0;"));
    // Without a container there is nothing to measure against, so even absolute sizes give an
    // empty result.
    QVERIFY(zone.computeRect().isEmpty());
    QCOMPARE(zone.rect, QRectF(0, 0, 0, 0));

    zone.fromString(QStringLiteral("x:0;y:0;lx:101;ly:51;align:4;"));
    zone.container = &album;
    zone.computeRect();
    // The member keeps the unrounded position; only the returned QRect is rounded, here to (150,
    // 125).
    QCOMPARE(zone.rect, QRectF(149.5, 124.5, 101, 51));
}

void TestPhotoAlbumZone::resolveLimits()
{
    ZoneDimension d;
    // A new dimension counts in percent, so this is 50% of 400 = 200. The lower limit raises it to
    // 300 and the upper one then cuts it to 100.
    d.value = 50;
    d.min = 300;
    d.max = 100;
    // The upper limit is applied last.
    QCOMPARE(d.resolve(400), 100.0);
    // A limit of 0 has no effect, not even as an upper limit.
    d.min = 0;
    d.max = 0;
    QCOMPARE(d.resolve(400), 200.0);
    d.is_percent = false;
    d.value = 7;
    QVERIFY(d.isAbsolute());
    QCOMPARE(d.resolve(400), 7.0);
}

void TestPhotoAlbumZone::fromString_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");

    // Every row reads its text over this zone. Offsets, sizes and alignment missing from the text
    // fall to a plain 0, while the limits stay until a complete new pair replaces them.
    const QString start = QStringLiteral("x:3%;y:4%;lx:40%(10|200);ly:50%;align:4;");
    QTest::newRow("repeated key") << start << "x:5;x:7" << "x:7;y:0;lx:0(10|200);ly:0;align:0;";
    QTest::newRow("alignment alone") << start << "align:4" << "x:0;y:0;lx:0(10|200);ly:0;align:4;";
    QTest::newRow("no alignment") << start << "x:1;y:2;lx:3;ly:4" << "x:1;y:2;lx:3(10|200);ly:4;align:0;";
    // Text after the percent sign is dropped and the number kept, whereas a value that does not
    // start as a number counts as 0.
    QTest::newRow("junk after the percent sign") << start << "lx:50%abc" << "x:0;y:0;lx:50%(10|200);ly:0;align:0;";
    QTest::newRow("not a number") << start << "lx:abc;align:x" << "x:0;y:0;lx:0(10|200);ly:0;align:0;";
    QTest::newRow("unclosed limits") << start << "lx:(5|6" << "x:0;y:0;lx:0(10|200);ly:0;align:0;";
    // A single limit is no pair, so the old limits stay. An empty side of a pair, as in the next
    // row, is read as 0.
    QTest::newRow("one limit") << start << "lx:8(5)" << "x:0;y:0;lx:8(10|200);ly:0;align:0;";
    QTest::newRow("empty limit") << start << "lx:8(|20)" << "x:0;y:0;lx:8(0|20);ly:0;align:0;";
    QTest::newRow("three pieces skipped") << start << "x:1:2;y:3" << "x:0;y:3;lx:0(10|200);ly:0;align:0;";
    QTest::newRow("limits kept") << start << "lx:40%" << "x:0;y:0;lx:40%(10|200);ly:0;align:0;";
    QTest::newRow("keys are not trimmed") << start << " x:5;y:1" << "x:0;y:1;lx:0(10|200);ly:0;align:0;";
    QTest::newRow("round trip") << start << "x:-10;y:1e+06;lx:33.3333%(-1|300);ly:50%(10|-1);align:8;"
                                << "x:-10;y:1e+06;lx:33.3333%(-1|300);ly:50%(10|-1);align:8;";
}

void TestPhotoAlbumZone::fromString()
{
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(QString, after);
    PhotoAlbumZone zone;
    zone.fromString(before);
    QCOMPARE(zone.toString(), before);
    zone.fromString(text);
    QCOMPARE(zone.toString(), after);
}

void TestPhotoAlbumZone::writtenForms()
{
    PhotoAlbumZone zone;
    // A new zone is in percent and centred, unlike one read from text without those keys, which
    // gets plain zeros and code 0.
    QCOMPARE(zone.toString(), QStringLiteral("x:0%;y:0%;lx:0%;ly:0%;align:4;"));
    QCOMPARE(zone.toJsString(), QStringLiteral("x:'0%',y:'0%',lx:'0%',ly:'0%',align:4"));

    zone.fromString(QStringLiteral("x:0;y:0;lx:30%;ly:30%;align:7;"));
    QCOMPARE(zone.toJsString(), QStringLiteral("x:'0',y:'0',lx:'30%',ly:'30%',align:7"));

    ZoneDimension d;
    d.is_percent = false;
    d.value = 120;
    d.max = 300;
    // Both limits are written as soon as one is set, with -1 for the other; when both are -1 the
    // brackets are left out.
    QCOMPARE(d.toString(), QStringLiteral("120(-1|300);"));
    QCOMPARE(d.toJsString(), QStringLiteral("'120(-1|300)'"));
    d.value = 1000000;
    d.max = -1;
    // Numbers are written with six significant digits, so a million turns into 1e+06 and a third
    // of 100 into 33.3333.
    QCOMPARE(d.toString(), QStringLiteral("1e+06;"));
    d.is_percent = true;
    d.value = 100.0 / 3;
    d.min = 10;
    QCOMPARE(d.toString(), QStringLiteral("33.3333%(10|-1);"));
    QCOMPARE(d.toJsString(), QStringLiteral("'33.3333%(10|-1)'"));

    // Stored as nested elements; neither the container nor the last rectangle is stored.
    const QRect album(0, 0, 400, 300);
    zone.container = &album;
    // Fills the last rectangle, so that the zeros checked after reading show it was not stored.
    zone.computeRect();
    PhotoAlbumZone back;
    // Differs from the stored 7, so the comparison fails if the alignment is not read back.
    back.align = 2;
    // Named with the base class, because the zone's own toString() and fromString() use the short
    // text form instead of elements.
    QVERIFY(back.XmlMapping::fromString(zone.XmlMapping::toString(QStringLiteral("conf_rect_text")),
                            QStringLiteral("conf_rect_text")));
    QCOMPARE(back.toString(), zone.toString());
    QVERIFY(!back.container);
    QCOMPARE(back.rect, QRectF(0, 0, 0, 0));
}

void TestPhotoAlbumZone::parseKeyValues()
{
    using Map = QMap<QString, QString>;
    // Empty separators stand for a comma and an equals sign. The later a wins; "c" has no value
    // and "d=e=f" has three pieces, so both are skipped. Spaces are kept, which makes " b " a key
    // apart from "b".
    QCOMPARE(PhotoAlbumZone::parseKeyValues(QStringLiteral("a=1,b=2,,c,d=e=f,a=3, b =4"), QString(), QString()),
             (Map{{QStringLiteral("a"), QStringLiteral("3")},
                  {QStringLiteral("b"), QStringLiteral("2")},
                  {QStringLiteral(" b "), QStringLiteral("4")}}));
    // Keys differ by case, and a key with nothing after the separator is kept with an empty value.
    QCOMPARE(PhotoAlbumZone::parseKeyValues(QStringLiteral("X:1;x:"), QStringLiteral(";"), QStringLiteral(":")),
             (Map{{QStringLiteral("X"), QStringLiteral("1")}, {QStringLiteral("x"), QString()}}));
}

QV_TEST_GUILESS_MAIN(TestPhotoAlbumZone)
#include "tst_PhotoAlbumZone.moc"
