/*
 * Checks colour lists, the Qt shades derived from them, their XML text and the shared theme
 * palette. Expected shades come from expectedShade, which computes them from the button colour
 * alone, and from fixed hex strings, so the palette code is measured against two independent
 * sources. Palettes are built by paletteOf or setDefaultColors, then read through roleColor and
 * colorAt, or sent through toString, fromString and the file functions. The theme palette outlives
 * a single test function; themePaletteNeverEmpty alone touches it and expects the defaults at its
 * start.
 */
#include "widgets/ColourPalette.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// The shades Qt 4 derived from one button colour, written out independently of QPalette,
// so that a Qt whose derivation drifts is caught: stored theme colours depend on them.
QColor mixColors(const QColor &a, const QColor &b)
{
    // Each channel is the integer mean, rounded down, alpha included. For #71a434 and its light
    // shade #aaf64e the red channel gives (113 + 170) / 2 = 141, so the midlight starts with 8d.
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2,
                  (a.alpha() + b.alpha()) / 2);
}

// Takes the role as a number in the order of QPalette::ColorRole. Numbers without a case, such as
// 17 (NoRole) or 20, end in black.
QColor expectedShade(const QColor &button, int role)
{
    int h = 0, s = 0, v = 0;
    button.getHsv(&h, &s, &v);
    // The HSV value, the largest of the three channels, picks the contrast. The limit is strict:
    // 129 gives black text on a white base, while 128 still counts as dark and gives white text on
    // a black base.
    const QColor fg = v > 128 ? QColor(Qt::black) : QColor(Qt::white);
    const QColor base = v > 128 ? QColor(Qt::white) : QColor(Qt::black);
    // This multiplies the HSV value by 1.5. Where that passes the maximum, Qt caps it and takes
    // the excess off the saturation, so bright colours drift towards white: #e3f3fe ends at
    // #ffffff.
    const QColor light = button.lighter(150);
    switch (role) {
    case 0: return fg;                          // WindowText
    case 1: return button;                      // Button
    case 2: return light;                       // Light
    case 3: return mixColors(button, light);    // Midlight
    // Without an argument the factor is 200, which halves the value; the Mid role divides it by
    // 1.5 instead.
    case 4: return button.darker();             // Dark
    case 5: return button.darker(150);          // Mid
    case 6: return fg;                          // Text
    case 7: return QColor(Qt::white);           // BrightText
    case 8: return fg;                          // ButtonText
    case 9: return base;                        // Base
    case 10: return button;                     // Window
    case 11: return QColor(Qt::black);          // Shadow
    case 12: return QColor(Qt::darkBlue);       // Highlight
    case 13: return QColor(Qt::white);          // HighlightedText
    case 14: return QColor(Qt::blue);           // Link
    case 15: return QColor(Qt::magenta);        // LinkVisited
    case 16: return mixColors(base, button);    // AlternateBase
    case 18: return QColor(255, 255, 220);      // ToolTipBase
    case 19: return QColor(Qt::black);          // ToolTipText
    }
    return QColor(Qt::black);
}

ColourPalette paletteOf(const QList<QColor> &colors, const QString &name = QString())
{
    ColourPalette palette;
    palette.setColors(colors);
    palette.setName(name);
    return palette;
}

// A file that cannot be opened reads as an empty string, just like an empty file. The round trip
// test therefore checks that loading and saving succeeded before it compares two results.
QString readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

// QtTest runs each private slot as a test. A slot whose name ends in _data only fills the table
// for the slot of the same name without the suffix, which then runs once per row.
class TestColourPalette : public QObject
{
    Q_OBJECT

private slots:
    void defaultPalette();
    void roleColorLookups();
    void derivedShadesFollowQt4Rules();
    void defaultShades_data();
    void defaultShades();
    void setColorKeepsDerivedPalette();
    void equalityIgnoresNames();
    void colorsText_data();
    void colorsText();
    void readingColorsText_data();
    void readingColorsText();
    void invalidColorKeepsItsIndex();
    void paletteFileRoundTrip();
    void paletteFileFailures();
    void themePaletteNeverEmpty();
};

void TestColourPalette::defaultPalette()
{
    ColourPalette palette;
    QVERIFY(palette.name().isEmpty());
    QVERIFY(palette.colors().isEmpty());
    palette.setName(QStringLiteral("kept"));
    palette.setDefaultColors();
    QCOMPARE(palette.name(), QStringLiteral("kept"));
    const QStringList names = {"#71a434", "#9de34c", "#feaf3f", "#268ab1", "#e3f3fe"};
    QCOMPARE(palette.colors().size(), names.size());
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(palette.colors().at(i), QColor(names.at(i)));
}

void TestColourPalette::roleColorLookups()
{
    ColourPalette palette;
    QCOMPARE(palette.roleColor(0, QPalette::NoRole), QColor(Qt::black));
    QCOMPARE(palette.colorAt(0), QColor(Qt::black));

    palette.setDefaultColors();
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(palette.roleColor(i, QPalette::NoRole), palette.colors().at(i));
        QCOMPARE(palette.colorAt(i), palette.colors().at(i));
    }
    // Five colours give the valid indexes 0 to 4. The first index past the end and a negative one
    // must both fall back to black, not read outside the list.
    QCOMPARE(palette.roleColor(5, QPalette::NoRole), QColor(Qt::black));
    QCOMPARE(palette.roleColor(-1, QPalette::NoRole), QColor(Qt::black));
    QCOMPARE(palette.colorAt(5), QColor(Qt::black));
    QCOMPARE(palette.colorAt(-1), QColor(Qt::black));

    const QPalette qtPalette(QColor(QStringLiteral("#71a434")));
    QCOMPARE(palette.roleColor(0, QPalette::Light), qtPalette.color(QPalette::Active, QPalette::Light));
    QCOMPARE(palette.roleColor(7, QPalette::Light), QColor(Qt::black));
    QCOMPARE(palette.roleColor(0, QPalette::ColorRole(20)), QColor(Qt::black));
    QCOMPARE(palette.roleColor(0, QPalette::ColorRole(-1)), QColor(Qt::black));

    // NoRole keeps the alpha of the base colour.
    const ColourPalette translucent = paletteOf({QColor(10, 20, 30, 40)});
    QCOMPARE(translucent.roleColor(0, QPalette::NoRole), QColor(10, 20, 30, 40));

    // Number 17 is NoRole. Through roleColor it means the base colour itself, as checked above,
    // but derivedRoleColor is expected to give black for it, as for 20 and -1.
    QCOMPARE(derivedRoleColor(QColor(Qt::red), 17), QColor(Qt::black));
    QCOMPARE(derivedRoleColor(QColor(Qt::red), 20), QColor(Qt::black));
    QCOMPARE(derivedRoleColor(QColor(Qt::red), -1), QColor(Qt::black));
}

void TestColourPalette::derivedShadesFollowQt4Rules()
{
    // Differences are counted and judged once at the end, so a changed Qt rule shows as a total
    // with up to four samples, not as a stop at the first colour.
    int mismatches = 0;
    // The steps divide 255, so each channel reaches both 0 and 255: 16 reds, 18 greens and 6 blues
    // with two alpha values make 3456 base colours.
    for (int r = 0; r < 256; r += 17) {
        for (int g = 0; g < 256; g += 15) {
            for (int b = 0; b < 256; b += 51) {
                for (int a : {255, 128}) {
                    const QColor base(r, g, b, a);
                    const ColourPalette palette = paletteOf({base});
                    for (int role = 0; role <= 19; ++role) {
                        // For NoRole roleColor returns the base colour while expectedShade returns
                        // black, so the two cannot be compared.
                        if (role == 17)
                            continue;
                        const QColor expected = expectedShade(base, role);
                        const QColor got = palette.roleColor(0, QPalette::ColorRole(role));
                        // Both ways to a shade are checked, the palette lookup and the direct
                        // function. Comparing rgba() includes the alpha but ignores the colour
                        // model and the finer 16-bit channels that QColor keeps.
                        if (got.rgba() != expected.rgba() || derivedRoleColor(base, role).rgba() != expected.rgba()) {
                            if (++mismatches < 5)
                                qWarning() << base << role << got << expected;
                        }
                    }
                }
            }
        }
    }
    QCOMPARE(mismatches, 0);
}

void TestColourPalette::defaultShades_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("light");
    QTest::addColumn<QString>("midlight");
    QTest::addColumn<QString>("dark");
    QTest::addColumn<QString>("mid");
    QTest::addColumn<QString>("alternateBase");
    // The green channel of #71a434 is 164 and also its HSV value: light is 164 × 1.5 = 246 (f6),
    // dark 82 (52), mid 109 (6d). The other four rows have a value above 170, so their light shade
    // reaches ff.
    QTest::newRow("71a434") << 0 << "#aaf64e" << "#8dcd41" << "#39521a" << "#4b6d23" << "#b8d199";
    QTest::newRow("9de34c") << 1 << "#d8ffab" << "#baf17b" << "#4f7126" << "#699733" << "#cef1a5";
    QTest::newRow("feaf3f") << 2 << "#ffe4bd" << "#fec97e" << "#7f5720" << "#a9752a" << "#fed79f";
    QTest::newRow("268ab1") << 3 << "#41caff" << "#33aad8" << "#134558" << "#195c76" << "#92c4d8";
    QTest::newRow("e3f3fe") << 4 << "#ffffff" << "#f1f9fe" << "#727a7f" << "#97a2a9" << "#f1f9fe";
}

void TestColourPalette::defaultShades()
{
    QFETCH(int, index);
    QFETCH(QString, light);
    QFETCH(QString, midlight);
    QFETCH(QString, dark);
    QFETCH(QString, mid);
    QFETCH(QString, alternateBase);
    ColourPalette palette;
    palette.setDefaultColors();
    QCOMPARE(palette.roleColor(index, QPalette::Light).name(), light);
    QCOMPARE(palette.roleColor(index, QPalette::Midlight).name(), midlight);
    QCOMPARE(palette.roleColor(index, QPalette::Dark).name(), dark);
    QCOMPARE(palette.roleColor(index, QPalette::Mid).name(), mid);
    QCOMPARE(palette.roleColor(index, QPalette::AlternateBase).name(), alternateBase);
}

void TestColourPalette::setColorKeepsDerivedPalette()
{
    ColourPalette palette;
    palette.setDefaultColors();
    const ColourPalette before = palette;
    // With five colours, index 5 is one past the end. Setting it must neither append nor change
    // anything, and the same goes for -1.
    palette.setColor(5, QColor(Qt::red));
    palette.setColor(-1, QColor(Qt::red));
    QCOMPARE(palette.colors(), before.colors());

    palette.setColor(1, QColor(Qt::red));
    QCOMPARE(palette.colors().size(), 5);
    QCOMPARE(palette.colorAt(1), QColor(Qt::red));
    QCOMPARE(palette.roleColor(1, QPalette::Dark), QColor(Qt::red).darker());
    // The copy taken before is a value of its own.
    QCOMPARE(before.roleColor(1, QPalette::Dark).name(), QStringLiteral("#4f7126"));
}

void TestColourPalette::equalityIgnoresNames()
{
    const ColourPalette a = paletteOf({Qt::red, Qt::blue}, QStringLiteral("a"));
    const ColourPalette b = paletteOf({Qt::red, Qt::blue}, QStringLiteral("b"));
    QVERIFY(a == b);
    QVERIFY(!(a != b));
    QVERIFY(a != paletteOf({Qt::red}));
    QVERIFY(a != paletteOf({Qt::red, Qt::green}));
}

void TestColourPalette::colorsText_data()
{
    QTest::addColumn<QList<QColor>>("colors");
    QTest::addColumn<QString>("text");
    QTest::newRow("default") << ColourPalette::defaultColors() << "71a434,9de34c,feaf3f,268ab1,e3f3fe,";
    QTest::newRow("empty") << QList<QColor>() << "";
    // The alpha goes last, as rrggbbaa, unlike the #aarrggbb that QColor reads: 255, 0, 16, 128
    // becomes ff 00 10 80. An opaque colour takes six digits. Each entry ends with a comma, the
    // last one included.
    QTest::newRow("translucent") << QList<QColor>{QColor(255, 0, 16, 128), QColor(1, 2, 3)} << "ff001080,010203,";
    QTest::newRow("invalid in place") << QList<QColor>{QColor(Qt::red), QColor(), QColor(Qt::blue)}
                                      << "ff0000,none,0000ff,";
}

void TestColourPalette::colorsText()
{
    QFETCH(QList<QColor>, colors);
    QFETCH(QString, text);
    ColourPalette palette = paletteOf(colors, QStringLiteral("P & Q"));
    const QString expected = QStringLiteral("<palette>\n  <name val=\"P &amp; Q\"/>\n  <colors val=\"%1\"/>\n</palette>\n")
                                 .arg(text);
    QCOMPARE(palette.toString(QStringLiteral("palette")), expected);
}

void TestColourPalette::readingColorsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<QColor>>("colors");
    QTest::newRow("default") << "71a434,9de34c,feaf3f,268ab1,e3f3fe," << ColourPalette::defaultColors();
    QTest::newRow("empty") << "" << QList<QColor>();
    // Reading is more lenient than writing: an empty item is skipped and takes no index, a leading
    // # is accepted, and the last comma may be missing. Blue therefore lands at index 1.
    QTest::newRow("empty item") << "ff0000,,#0000ff" << QList<QColor>{QColor(Qt::red), QColor(Qt::blue)};
    QTest::newRow("alpha") << "ff001080," << QList<QColor>{QColor(255, 0, 16, 128)};
}

void TestColourPalette::readingColorsText()
{
    QFETCH(QString, text);
    QFETCH(QList<QColor>, colors);
    // Starts with three other colours and an old name, so a read that appended or kept leftovers
    // would show in the size or the name.
    ColourPalette palette = paletteOf({Qt::green, Qt::green, Qt::green}, QStringLiteral("old"));
    QVERIFY(palette.fromString(
        QStringLiteral("<palette><name val=\"new\"/><colors val=\"%1\"/></palette>").arg(text), QStringLiteral("palette")));
    QCOMPARE(palette.name(), QStringLiteral("new"));
    QCOMPARE(palette.colors().size(), colors.size());
    for (int i = 0; i < colors.size(); ++i) {
        QCOMPARE(palette.colors().at(i).rgba(), colors.at(i).rgba());
        QCOMPARE(palette.roleColor(i, QPalette::Dark), colors.at(i).darker());
    }

    // A missing name element keeps the name; a missing colour element empties the palette.
    QVERIFY(palette.fromString(QStringLiteral("<palette/>"), QStringLiteral("palette")));
    QCOMPARE(palette.name(), QStringLiteral("new"));
    QVERIFY(palette.colors().isEmpty());
}

void TestColourPalette::invalidColorKeepsItsIndex()
{
    // Dynamic colours name entries by index: an invalid entry must not shift the later ones.
    ColourPalette palette = paletteOf({QColor(Qt::red), QColor(), QColor(Qt::blue)});
    // The middle entry travels as the word none. An empty item would be dropped on reading, and
    // blue would move from index 2 to 1.
    const QString text = palette.toString(QStringLiteral("palette"));
    ColourPalette read;
    QVERIFY(read.fromString(text, QStringLiteral("palette")));
    QCOMPARE(read.colors().size(), 3);
    QVERIFY(!read.colors().at(1).isValid());
    QCOMPARE(read.colorAt(2), QColor(Qt::blue));
    QCOMPARE(read.roleColor(2, QPalette::NoRole), QColor(Qt::blue));
}

void TestColourPalette::paletteFileRoundTrip()
{
    const QString golden = QStringLiteral(QV_TEST_DATA "/palettes.xml");
    const QList<ColourPalette> palettes = loadPaletteFile(golden);
    QCOMPARE(palettes.size(), 2);
    QCOMPARE(palettes.at(0).name(), QStringLiteral("Default"));
    QCOMPARE(palettes.at(0).colors(), ColourPalette::defaultColors());
    QCOMPARE(palettes.at(1).name(), QStringLiteral("Sea & sand"));
    QCOMPARE(palettes.at(1).colors().size(), 2);
    QCOMPARE(palettes.at(1).colorAt(0), QColor(0x26, 0x8a, 0xb1, 0x80));
    QCOMPARE(palettes.at(1).colorAt(1), QColor(0xfe, 0xaf, 0x3f));

    // Written back, the file is the same byte for byte.
    PaletteCollection collection;
    QVERIFY(collection.loadFromFile(golden, QStringLiteral("harmony")));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("copy.xml"));
    QVERIFY(collection.saveToFile(copy, QStringLiteral("harmony")));
    QCOMPARE(readAll(copy), readAll(golden));
}

void TestColourPalette::paletteFileFailures()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QCOMPARE(loadPaletteFile(dir.filePath(QStringLiteral("missing.xml"))).size(), 0);

    // Returns the full path, ready for loadPaletteFile. The QFile is destroyed when the lambda
    // ends, which closes it and flushes the content before anything reads it.
    const auto write = [&](const QString &name, const QByteArray &content) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(content);
        return file.fileName();
    };
    // Well-formed XML with a palette inside, but under the root theme in place of harmony: nothing
    // is loaded.
    QCOMPARE(loadPaletteFile(write(QStringLiteral("root.xml"),
                                   "<theme><palettes><OBJECT><colors val=\"ff0000,\"/></OBJECT></palettes></theme>"))
                 .size(),
             0);
    QCOMPARE(loadPaletteFile(write(QStringLiteral("broken.xml"), "<harmony><palettes>")).size(), 0);

    // Every child of "palettes" is a palette, whatever its element name.
    const QList<ColourPalette> palettes = loadPaletteFile(write(
        QStringLiteral("names.xml"),
        "<harmony><palettes><p><colors val=\"ff0000,\"/></p><OBJECT><name val=\"x\"/></OBJECT></palettes></harmony>"));
    QCOMPARE(palettes.size(), 2);
    QCOMPARE(palettes.at(0).colors(), QList<QColor>{QColor(Qt::red)});
    QCOMPARE(palettes.at(1).name(), QStringLiteral("x"));
    QVERIFY(palettes.at(1).colors().isEmpty());
}

void TestColourPalette::themePaletteNeverEmpty()
{
    // Has to come before the setThemePalette calls, because the theme palette is shared and keeps
    // what was set last.
    QCOMPARE(themePalette().colors(), ColourPalette::defaultColors());

    setThemePalette(paletteOf({Qt::red, Qt::green}, QStringLiteral("two")));
    QCOMPARE(themePalette().name(), QStringLiteral("two"));
    // The extra parentheses are needed: braces do not group for the preprocessor, so the comma in
    // the list would split the macro argument.
    QCOMPARE(themePalette().colors(), (QList<QColor>{Qt::red, Qt::green}));
    QCOMPARE(themePalette().roleColor(1, QPalette::Dark), QColor(Qt::green).darker());

    setThemePalette(paletteOf({}, QStringLiteral("named")));
    QCOMPARE(themePalette().name(), QStringLiteral("named"));
    QCOMPARE(themePalette().colors(), ColourPalette::defaultColors());
    QCOMPARE(themePalette().roleColor(0, QPalette::Light).name(), QStringLiteral("#aaf64e"));

    // Emptied through the reference, it fills itself again on the next call.
    themePalette().setColors({});
    QCOMPARE(themePalette().colors().size(), 5);
}

QV_TEST_MAIN(TestColourPalette)
#include "tst_ColourPalette.moc"
