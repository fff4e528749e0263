/*
 * Checks small free functions for names, colours, sizes and texts, mostly as tables of edge cases.
 * A _data slot lists inputs with their results and the slot of the same name compares them, so a
 * new case is one more row. Several slots share their name with the function they test, which is
 * why those calls start with ::. The rows fix behaviour at the borders, such as odd lengths, zero
 * sizes and null texts.
 */
#include "util/Utils.h"

#include <QtTest>

// The tests share no data and can run alone or in any order.
class TestUtils : public QObject
{
    Q_OBJECT

private slots:
    void uniqueNameShape();
    void parseHexColor_data();
    void parseHexColor();
    void toHexColor_data();
    void toHexColor();
    void fitSize_data();
    void fitSize();
    void removeAccents_data();
    void removeAccents();
    void uniqueNames_data();
    void uniqueNames();
    void listsAndTexts();
    void shortReal_data();
    void shortReal();
};

void TestUtils::uniqueNameShape()
{
    // Only digits and lower-case letters, at most two base-36 halves of 8 digits each.
    const QString name = generateUniqueName();
    QVERIFY(!name.isEmpty());
    // The largest half, 99999999, lies between 36^5 = 60466176 and 36^6, so it takes 6 base-36
    // digits, and two halves take 12.
    QVERIFY(name.size() <= 12);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-z]+$")).match(name).hasMatch());
    // The worked example: 2009-12-25 14:03:07.089 gives 091225143789 -> 1ye1 + 32y5.
    QCOMPARE(QString::number(91225ULL, 36) + QString::number(143789ULL, 36), QStringLiteral("1ye132y5"));
}

void TestUtils::parseHexColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::newRow("#FF8000") << "#FF8000" << QColor(255, 128, 0, 255);
    // The alpha pair comes last: ff, 80, 00, 80 is red 255, green 128, blue 0, alpha 128.
    QTest::newRow("with alpha") << "ff800080" << QColor(255, 128, 0, 128);
    // Alpha is read from exactly eight digits. With seven or nine the first six give the colour,
    // the rest is ignored and the colour is opaque.
    QTest::newRow("seven digits") << "#ff80001" << QColor(255, 128, 0, 255);
    QTest::newRow("nine digits") << "ff8000801" << QColor(255, 128, 0, 255);
    // A pair that is not hexadecimal counts as 0 and does not spoil the other pairs.
    QTest::newRow("not hex pair") << "zz8000" << QColor(0, 128, 0, 255);
    // Fewer than six digits give an invalid colour; the three-digit short form is not expanded.
    QTest::newRow("too short") << "fff" << QColor();
    QTest::newRow("empty") << "" << QColor();
}

void TestUtils::parseHexColor()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    const QColor parsed = ::parseHexColor(text);
    // Validity is compared first because an invalid QColor has the same rgba() as opaque black, so
    // the values alone could not tell them apart.
    QCOMPARE(parsed.isValid(), color.isValid());
    if (color.isValid())
        QCOMPARE(parsed.rgba(), color.rgba());
}

void TestUtils::toHexColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("withAlpha");
    QTest::addColumn<QString>("text");
    QTest::newRow("invalid") << QColor() << true << "";
    // Alpha is left out at 255 even when asked for, since six digits already mean opaque.
    QTest::newRow("opaque white, alpha asked") << QColor(255, 255, 255) << true << "ffffff";
    // Alpha 16 is 0x10 and follows the colour digits, the same order parseHexColor() reads.
    QTest::newRow("alpha 16") << QColor(255, 255, 255, 16) << true << "ffffff10";
    QTest::newRow("alpha not asked") << QColor(1, 2, 3, 16) << false << "010203";
    QTest::newRow("every digit, low then high") << QColor(0x0a, 0xb5, 0xf0, 0x7e) << true << "0ab5f07e";
    // Alpha 0 is written like other values below 255; dropping it would turn a transparent colour
    // into an opaque one.
    QTest::newRow("black, alpha 0") << QColor(0, 0, 0, 0) << true << "00000000";
}

void TestUtils::toHexColor()
{
    QFETCH(QColor, color);
    QFETCH(bool, withAlpha);
    QFETCH(QString, text);
    QCOMPARE(::toHexColor(color, withAlpha), text);
}

void TestUtils::fitSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("bounds");
    QTest::addColumn<QSize>("fitted");
    QTest::addColumn<bool>("result");
    // The ratio 4:3 is wider than the square, so the width fills the bounds and the height
    // follows: 200 * 300 / 400 = 150.
    QTest::newRow("wider") << QSize(400, 300) << QSize(200, 200) << QSize(200, 150) << true;
    // A size smaller than its bounds grows to fill them. The result is false when the ratios agree
    // and no side has to give way.
    QTest::newRow("same ratio") << QSize(400, 300) << QSize(800, 600) << QSize(800, 600) << false;
    QTest::newRow("taller") << QSize(300, 400) << QSize(200, 200) << QSize(150, 200) << true;
    // 10 * 1 / 1000 truncates to 0, and the side is raised to 1 so that the result keeps an area.
    QTest::newRow("height raised to 1") << QSize(1000, 1) << QSize(10, 10) << QSize(10, 1) << true;
    // A bound of 0 is taken over as it is, without being raised to 1.
    QTest::newRow("zero bound") << QSize(400, 300) << QSize(0, 50) << QSize(0, 50) << true;
    QTest::newRow("zero width") << QSize(0, 30) << QSize(100, 50) << QSize(1, 50) << true;
    QTest::newRow("zero height") << QSize(30, 0) << QSize(100, 50) << QSize(100, 1) << true;
    QTest::newRow("zero bounds") << QSize(0, 0) << QSize(0, 0) << QSize(0, 0) << false;
    // 100 * 1 / 3 truncates to 33, which equals the bound. The result is still true, so it tells
    // that the ratios differ, not that the size differs from the bounds.
    QTest::newRow("truncation only") << QSize(3, 1) << QSize(100, 33) << QSize(100, 33) << true;
}

void TestUtils::fitSize()
{
    QFETCH(QSize, size);
    QFETCH(QSize, bounds);
    QFETCH(QSize, fitted);
    QFETCH(bool, result);
    // The function changes its first argument in place, so size holds the fitted value when the
    // next line compares it.
    QCOMPARE(fitSizeKeepingRatio(size, bounds), result);
    QCOMPARE(size, fitted);
}

void TestUtils::removeAccents_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    // The result is in lower case as well as without accents.
    QTest::newRow("elephant") << QStringLiteral("Éléphant ÇA") << QStringLiteral("elephant ca");
    // The tilde of ñ is kept while the ú beside it loses its accent.
    QTest::newRow("n tilde stays") << QStringLiteral("Ñandú") << QStringLiteral("ñandu");
    QTest::newRow("eth") << QStringLiteral("ð") << QStringLiteral("n");
    QTest::newRow("untouched") << QStringLiteral("îýÿæœß") << QStringLiteral("îýÿæœß");
    QTest::newRow("every row") << QStringLiteral("èéêëàáâãäåùúûüìíïçòóôõöø")
                               << QStringLiteral("eeeeaaaaaauuuuiiicoooooo");
}

void TestUtils::removeAccents()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(::removeAccents(text), folded);
}

void TestUtils::uniqueNames_data()
{
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("name");
    const QStringList pages{ QStringLiteral("page.html"), QStringLiteral("page0.html") };
    // page.html and page0.html are taken, so counting starts at 0 and stops at the first free
    // number, 1.
    QTest::newRow("html") << pages << "page" << "html" << "page1.html";
    // The extension may come with or without its dot; the name gets one dot either way.
    QTest::newRow(".html") << pages << "page" << ".html" << "page1.html";
    QTest::newRow("no extension") << QStringList() << "page" << "" << "page";
    // An empty base gets a number although nothing is taken, as ".txt" alone would be no name.
    QTest::newRow("empty base") << QStringList() << "" << "txt" << "0.txt";
    QTest::newRow("case counts") << QStringList{ QStringLiteral("Page.html") } << "page" << "html" << "page.html";
}

void TestUtils::uniqueNames()
{
    QFETCH(QStringList, taken);
    QFETCH(QString, base);
    QFETCH(QString, extension);
    QFETCH(QString, name);
    QCOMPARE(uniqueNameInList(taken, base, extension), name);
}

void TestUtils::listsAndTexts()
{
    // The number goes between the base and the suffix, not at the end.
    QCOMPARE(uniqueSuffixedName({ QStringLiteral("dir_new") }, QStringLiteral("dir"), QStringLiteral("_new")),
             QStringLiteral("dir0_new"));
    QStringList list{ QStringLiteral("page") };
    // The comparison is case-sensitive, so "Page" is added next to "page". The result tells
    // whether the list grew.
    QVERIFY(appendIfMissing(list, QStringLiteral("Page")));
    QVERIFY(!appendIfMissing(list, QStringLiteral("page")));
    QCOMPARE(list.size(), 2);
    // A null text and an empty one compare as equal; elsewhere just the sign of the result has a
    // meaning.
    QCOMPARE(compareTexts(QString(), QStringLiteral("")), 0);
    QVERIFY(compareTexts(QStringLiteral("a"), QStringLiteral("b")) < 0);
    QVERIFY(compareTexts(QStringLiteral("b"), QString()) > 0);
}

// Whole numbers take a shorter road than the formatter: the texts must stay the formatter's.
void TestUtils::shortReal_data()
{
    QTest::addColumn<double>("value");
    // The values surround the limit of six digits: 999999 is written in full, while 1e6 becomes
    // 1e+06 and 1234567 becomes 1.23457e+06. Negative zero is included because it equals 0.0 in a
    // comparison but may be formatted differently.
    for (double value : {0.0, -0.0, 7.0, -5.0, 123456.0, 999999.0, -999999.0, 1e6, 1234567.0, 0.5, -2.25, 1e-7,
                         12.3456789})
        QTest::newRow(qPrintable(QString::number(value, 'g', 17))) << value;
}

void TestUtils::shortReal()
{
    QFETCH(double, value);
    QCOMPARE(::shortReal(value), QString::number(value, 'g', 6));
}

QV_TEST_GUILESS_MAIN(TestUtils)
#include "tst_Utils.moc"
