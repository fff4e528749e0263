/*
 * Checks a colour value that holds either a plain colour or a theme palette entry with a role and
 * an opacity in percent: how it is built, its short text form, its XML form and older XML, and how
 * it resolves and compares. An entry is looked up in the process-wide palette when the colour is
 * asked for, so init() sets the same three colours before each test and data row, and a test that
 * swaps the palette does not affect the next. A plain colour stays stored beneath an entry, and
 * its own alpha is kept apart from the opacity.
 */
#include "values/VrenkColor.h"
#include "widgets/ColourPalette.h"

#include <QtTest>

class TestVrenkColor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();
    void construction();
    void textForm_data();
    void textForm();
    void parse_data();
    void parse();
    void xmlRoundTrip_data();
    void xmlRoundTrip();
    void olderXml_data();
    void olderXml();
    void resolution();
    void comparison();
};

namespace {

QString written(VrenkColor color)
{
    return color.toString(QStringLiteral("color"));
}

ColourPalette palette(const QList<QColor> &colors)
{
    ColourPalette p;
    p.setColors(colors);
    return p;
}

} // namespace

void TestVrenkColor::init()
{
    // Entry 2 equals the plain colour used in comparison(), which relies on it.
    setThemePalette(palette({QColor(255, 0, 0), QColor(0, 0, 255), QColor(10, 20, 30)}));
}

void TestVrenkColor::cleanupTestCase()
{
    setThemePalette(ColourPalette());
}

void TestVrenkColor::construction()
{
    const VrenkColor none;
    QVERIFY(!none.isValid());
    QVERIFY(!none.isDynamic());
    QCOMPARE(none.opacity(), 100);
    QVERIFY(none.toString().isEmpty());

    // The percentage is cut and not rounded: 128 of 255 is 50.2 and gives 50, and 254 is 99.6 and
    // gives 99.
    QCOMPARE(VrenkColor(QColor(255, 128, 0, 128)).opacity(), 50);
    QCOMPARE(VrenkColor(QColor(255, 128, 0, 254)).opacity(), 99);
    QCOMPARE(VrenkColor(QColor(255, 128, 0)).opacity(), 100);
    // An invalid QColor is not the same as no colour: it becomes black with alpha 0 and opacity 0.
    // The braces keep the line from being parsed as a function declaration.
    const VrenkColor fromInvalid{QColor()};
    QCOMPARE(fromInvalid.opacity(), 0);
    QCOMPARE(fromInvalid.color(), QColor(0, 0, 0, 0));

    VrenkColor c(1, 17, 40);
    QVERIFY(c.isDynamic());
    QVERIFY(!c.plainColor().isValid());
    c.setColor(QColor(1, 2, 3, 10));
    QVERIFY(!c.isDynamic());
    QCOMPARE(c.opacity(), 40); // a valid colour keeps the opacity
    c.setColor(QColor());
    QCOMPARE(c.opacity(), 0);
    QCOMPARE(c.color(), QColor(0, 0, 0, 0));

    VrenkColor later;
    later.setColor(QColor(0, 0, 0, 10));
    // The alpha of 10 does not count here: alphaF() follows the opacity, which is still the 100 of
    // a new value.
    QCOMPARE(later.alphaF(), 1.0);
    later.setAlphaF(0.257);
    QCOMPARE(later.opacity(), 25);
    // The colour uses the exact fraction, 0.257 times 255, rounded to 66. The cut value of 25
    // percent would give 64.
    QCOMPARE(later.color().alpha(), qRound(0.257 * 255));

    VrenkColor kept(QColor(9, 9, 9));
    kept.setDynamicColor(2, 3, 60);
    QCOMPARE(kept.plainColor(), QColor(9, 9, 9));
    QCOMPARE(kept.toString(), QStringLiteral("@2-3:60"));
}

void TestVrenkColor::textForm_data()
{
    QTest::addColumn<VrenkColor>("color");
    QTest::addColumn<QString>("text");
    QTest::newRow("entry only") << VrenkColor(2, 17, 100) << "@2";
    QTest::newRow("role and opacity") << VrenkColor(3, 1, 50) << "@3-1:50";
    QTest::newRow("opacity only") << VrenkColor(0, 17, 40) << "@0:40";
    QTest::newRow("opacity 99") << VrenkColor(0, 17, 99) << "@0:99";
    // An opacity above 100 is written like 100, with no opacity part.
    QTest::newRow("opacity above 100") << VrenkColor(4, 9, 120) << "@4-9";
    QTest::newRow("opaque") << VrenkColor(QColor(255, 128, 0)) << "ff8000";
    QTest::newRow("half transparent") << VrenkColor(QColor(255, 128, 0, 128)) << "ff800080";
    // A plain colour is written with its alpha byte, fe for 254, so nothing is lost to the
    // percentage.
    QTest::newRow("alpha 254") << VrenkColor(QColor(1, 2, 3, 254)) << "010203fe";
    QTest::newRow("invalid") << VrenkColor() << "";
}

void TestVrenkColor::textForm()
{
    QFETCH(VrenkColor, color);
    QTEST(color.toString(), "text");
}

void TestVrenkColor::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("opacity");
    QTest::addColumn<QColor>("plain");
    const QColor before(7, 7, 7);
    QTest::newRow("@5") << "@5" << 5 << 17 << 100 << before;
    QTest::newRow("@5:30") << "@5:30" << 5 << 17 << 30 << before;
    QTest::newRow("@5-9") << "@5-9" << 5 << 9 << 100 << before;
    // An opacity that is not a number reads as 0, and in the next row such an entry number reads
    // as entry 0.
    QTest::newRow("@5-9:x") << "@5-9:x" << 5 << 9 << 0 << before;
    QTest::newRow("@x") << "@x" << 0 << 17 << 100 << before;
    QTest::newRow("#ff0000") << "#ff0000" << -1 << 17 << 70 << QColor(255, 0, 0);
    QTest::newRow("ff0000") << "ff0000" << -1 << 17 << 70 << QColor(255, 0, 0);
    // The last two digits become the alpha of the plain colour, 128, and the opacity stays at 70.
    QTest::newRow("ff000080") << "ff000080" << -1 << 17 << 70 << QColor(255, 0, 0, 128);
}

void TestVrenkColor::parse()
{
    // Opacity 70 with an opaque plain colour: parsing a colour text keeps the opacity.
    VrenkColor color(QColor(7, 7, 7));
    color.setAlphaF(0.7);
    // setAlphaF() also changes the alpha of the colour, so the opaque colour is set again; the
    // opacity stays at 70.
    color.setColor(QColor(7, 7, 7));
    QFETCH(QString, text);
    QVERIFY(color.fromString(text));
    QTEST(color.paletteIndex(), "index");
    // A plain colour has no role to compare, so the 17 in those rows is only a filler.
    if (color.isDynamic())
        QTEST(color.role(), "role");
    QTEST(color.opacity(), "opacity");
    QTEST(color.plainColor(), "plain");

    // An empty text is refused and changes neither entry, role nor opacity.
    VrenkColor untouched(1, 2, 3);
    QVERIFY(!untouched.fromString(QString()));
    QCOMPARE(untouched.toString(), QStringLiteral("@1-2:3"));
}

void TestVrenkColor::xmlRoundTrip_data()
{
    QTest::addColumn<VrenkColor>("color");
    QTest::addColumn<QString>("xml");
    QTest::newRow("entry") << VrenkColor(3, 1, 50) << "<color>\n  <col val=\"@3-1:50\"/>\n</color>\n";
    QTest::newRow("plain") << VrenkColor(QColor(255, 128, 0, 128)) << "<color>\n  <col val=\"ff800080\"/>\n</color>\n";
    QTest::newRow("invalid") << VrenkColor() << "<color>\n  <col val=\"\"/>\n</color>\n";
}

void TestVrenkColor::xmlRoundTrip()
{
    QFETCH(VrenkColor, color);
    const QString xml = written(color);
    QTEST(xml, "xml");
    // Reading into a value that holds something else gives the written value back;
    // an empty text leaves the value as it was.
    VrenkColor read(QColor(1, 2, 3));
    read.setDynamicColor(9, 9, 9);
    QVERIFY(read.fromString(xml, QStringLiteral("color")));
    // Whether an entry is valid depends on the palette, so isDynamic() is asked as well.
    if (color.isDynamic() || color.isValid())
        QCOMPARE(read.toString(), color.toString());
    else
        QCOMPARE(read.toString(), QStringLiteral("@9-9:9"));
    if (color.isDynamic())
        QCOMPARE(read.plainColor(), QColor(1, 2, 3));
}

void TestVrenkColor::olderXml_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("opacity");
    // The older form has attributes on the element itself. Its alpha runs to 255, so 128 becomes
    // the digits 80 while the opacity stays at 100.
    QTest::newRow("colour with alpha") << "<color val=\"ff0000\" alpha=\"128\"/>" << "ff000080" << 100;
    QTest::newRow("colour") << "<color val=\"#00ff00\"/>" << "00ff00" << 100;
    // An unreadable colour counts as black and takes the given alpha, 64 or 40 in hexadecimal.
    // Without an alpha it becomes fully transparent with opacity 0.
    QTest::newRow("alpha without colour") << "<color val=\"zz\" alpha=\"64\"/>" << "00000040" << 100;
    QTest::newRow("unreadable colour") << "<color val=\"zz\"/>" << "00000000" << 0;
    // With an empty attribute the child element decides, if there is one.
    QTest::newRow("empty value, current child")
        << "<color val=\"\"><col val=\"@1:20\"/></color>" << "@1:20" << 20;
    QTest::newRow("empty value, no child") << "<color val=\"\"/>" << "00000000" << 0;
}

void TestVrenkColor::olderXml()
{
    QFETCH(QString, xml);
    VrenkColor color;
    QVERIFY(color.fromString(xml, QStringLiteral("color")));
    QTEST(color.toString(), "text");
    QTEST(color.opacity(), "opacity");
}

void TestVrenkColor::resolution()
{
    const VrenkColor entry(1, 17, 50);
    QColor expected(0, 0, 255);
    // QColor keeps its alpha in 16 bits, so setAlpha(128) would not compare equal to this half.
    expected.setAlphaF(0.5f);
    QCOMPARE(entry.color(), expected);
    QVERIFY(entry.isValid());

    // Resolved at every use: a new theme changes the colour.
    setThemePalette(palette({QColor(1, 1, 1), QColor(0, 255, 0)}));
    expected = QColor(0, 255, 0);
    expected.setAlphaF(0.5f);
    QCOMPARE(entry.color(), expected);

    // A role gives the shade the palette derives for it.
    QCOMPARE(VrenkColor(1, 10, 100).color(), themePalette().roleColor(1, QPalette::Window));
    QCOMPARE(VrenkColor(1, 12, 100).color(), themePalette().roleColor(1, QPalette::Highlight));

    // The mixed opacity of a selection, and values out of range, stay within a colour's alpha.
    QCOMPARE(VrenkColor(1, 17, -1).color().alpha(), 0);
    QCOMPARE(VrenkColor(1, 17, 120).color().alpha(), 255);

    // An entry is valid whenever the palette answers with a valid colour.
    setThemePalette(palette({QColor()}));
    QVERIFY(!VrenkColor(0, 17, 100).isValid());
}

void TestVrenkColor::comparison()
{
    const VrenkColor entry(2, 17, 100);
    const VrenkColor plain(QColor(10, 20, 30));
    // Equality compares the resolved colours, so an entry can equal a plain colour, and a new
    // palette can end that.
    QVERIFY(entry == plain);
    setThemePalette(palette({QColor(1, 1, 1)}));
    QVERIFY(entry != plain);
    QVERIFY(VrenkColor(QColor(1, 2, 3)) != VrenkColor(QColor(1, 2, 3, 200)));
    QVERIFY(VrenkColor() == VrenkColor());
}

QV_TEST_GUILESS_MAIN(TestVrenkColor)
#include "tst_VrenkColor.moc"
