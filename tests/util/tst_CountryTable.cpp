/*
 * Tests the two tables behind the country names: one turns a Qt country number into a two-letter
 * code, the other maps a language to its names by code. Sample rows check each table alone, and a
 * walk over the numbers then checks one against the other, so that a code changed on one side only
 * is noticed. The name map is a single object handed out by reference, and the loops here rely on
 * that. Its texts also have to fit the generated sites, which limits the characters a name may
 * hold.
 */
#include "util/CountryTable.h"

#include <QRegularExpression>
#include <QtTest>

class TestCountryTable : public QObject
{
    Q_OBJECT

private slots:
    void codeByQtNumber_data();
    void codeByQtNumber();
    void codes();
    void codeTableAgainstNames();
    void filledOnce();
    void names_data();
    void names();
    void namesFitGeneratedLists();
};

// Numbers 1 to 240 have a code. The samples on either side give an empty string, so a caller can
// test the result and need not check the range first.
void TestCountryTable::codeByQtNumber_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("code");
    QTest::newRow("any country") << 0 << "";
    QTest::newRow("first") << 1 << "AF";
    QTest::newRow("Bulgaria") << 33 << "BG";
    QTest::newRow("France") << 74 << "FR";
    QTest::newRow("metropolitan France") << 75 << "FX";
    QTest::newRow("Germany") << 82 << "DE";
    QTest::newRow("Netherlands Antilles") << 152 << "AN";
    QTest::newRow("United Kingdom") << 224 << "GB";
    QTest::newRow("United States") << 225 << "US";
    QTest::newRow("Yugoslavia") << 238 << "YU";
    QTest::newRow("last") << 240 << "ZW";
    // 241 is the first number past the end, so this row catches a bound that is off by one.
    QTest::newRow("Serbia and Montenegro") << 241 << "";
    QTest::newRow("negative") << -1 << "";
    QTest::newRow("far beyond") << 100000 << "";
}

void TestCountryTable::codeByQtNumber()
{
    QFETCH(int, number);
    // QTEST compares with the row's code column itself, so that column needs no QFETCH. An empty
    // expected value also matches a null string, since QString treats the two as equal.
    QTEST(countryCodeForQLocaleCountry(number), "code");
}

void TestCountryTable::codes()
{
    // QMap returns its keys sorted, so this list has to be alphabetical. A new code goes in at its
    // place here, needs a name in both languages, and changes the count of 236 wherever it is
    // tested.
    const QString expected = QStringLiteral(
        "AD AE AF AG AI AL AM AN AO AQ AR AS AT AU AW AZ BA BB BD BE BF BG BH BI BJ BL BM BN BO BR BS BT BV BW "
        "BY BZ CA CD CF CG CH CI CK CL CM CN CO CR CU CV CX CY CZ DE DJ DK DM DO DZ EC EE EG EH ER ES ET FI FJ "
        "FK FM FO FR GA GB GD GE GF GH GI GL GM GN GP GQ GR GS GT GU GW GY HK HM HN HR HT HU ID IE IL IN IO IQ "
        "IR IS IT JM JO JP KE KG KH KI KM KN KP KR KW KY KZ LA LB LC LI LK LR LS LT LU LV LY MA MC MD MG MH MK "
        "ML MM MN MO MP MQ MR MS MT MU MV MW MX MY MZ NA NC NE NF NG NI NL NO NP NR NU NZ OM PA PE PF PG PH PK "
        "PL PM PN PR PT PW PY QA RE RO RU RW SA SB SC SD SE SG SH SI SJ SK SL SM SN SO SR SV SY SZ TC TD TF TG "
        "TH TJ TK TL TM TN TO TR TT TV TW TZ UA UG US UY UZ VA VC VE VG VI VN VU WF WS YE YT YU ZA ZM ZW");
    const CountryNameMap &map = countryLanguageMap();
    QCOMPARE(map.keys(), QStringList({"en", "fr"}));
    QCOMPARE(map.value(QStringLiteral("en")).keys().join(QLatin1Char(' ')), expected);
    QCOMPARE(map.value(QStringLiteral("fr")).keys().join(QLatin1Char(' ')), expected);
    QCOMPARE(map.value(QStringLiteral("en")).size(), 236);
}

void TestCountryTable::codeTableAgainstNames()
{
    // Every numbered code is two capitals, and the name table lacks exactly the five it drops.
    const QMap<QString, QString> english = countryLanguageMap().value(QStringLiteral("en"));
    // Gets one entry for each number whose code has no name. 240 numbers less these five leave
    // 235, while the map holds 236 codes, so at least one named code has no number. The test does
    // not look in that direction.
    QStringList unnamed;
    const QRegularExpression twoCapitals(QStringLiteral("^[A-Z]{2}$"));
    for (int number = 1; number <= 240; ++number) {
        const QString code = countryCodeForQLocaleCountry(number);
        // The message gives the number, because a failing code may be empty and would tell
        // nothing.
        QVERIFY2(twoCapitals.match(code).hasMatch(), qPrintable(QString::number(number)));
        if (!english.contains(code))
            unnamed.append(code);
    }
    // The codes were collected in the order of Qt's numbers; sorting makes the comparison
    // independent of it.
    unnamed.sort();
    QCOMPARE(unnamed, QStringList({"CC", "FX", "PS", "ST", "UM"}));
}

void TestCountryTable::filledOnce()
{
    // The same address on a second call shows that callers share one map and do not get a copy
    // each.
    const CountryNameMap *first = &countryLanguageMap();
    QCOMPARE(&countryLanguageMap(), first);
    QCOMPARE(countryLanguageMap().value(QStringLiteral("fr")).size(), 236);
}

void TestCountryTable::names_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("french");
    QTest::newRow("AE") << "AE" << "United Arab Emirates" << "Emirats arabes unis";
    QTest::newRow("AN") << "AN" << "Netherlands Antilles" << QString::fromUtf8("Antilles néerlandaises");
    QTest::newRow("BL") << "BL" << QString::fromUtf8("Saint-Barthélemy") << QString::fromUtf8("Saint-Barthélemy");
    QTest::newRow("BN") << "BN" << "Brunei" << "Brunei";
    QTest::newRow("BS") << "BS" << "The Bahamas" << "Bahamas";
    QTest::newRow("CD") << "CD" << "Democratic Republic of the Congo" << QString::fromUtf8("République démocratique du Congo");
    QTest::newRow("CG") << "CG" << "Congo" << "Congo";
    // The blank where French writes an apostrophe is intended, as is the plain capital in
    // Etats-Unis: namesFitGeneratedLists rules out the apostrophe in both languages and accented
    // capitals in French.
    QTest::newRow("CI") << "CI" << QString::fromUtf8("Côte d Ivoire") << QString::fromUtf8("Côte d Ivoire");
    QTest::newRow("CK") << "CK" << "Cook Islands" << "Iles Cook";
    QTest::newRow("FJ") << "FJ" << "Fiji" << "Iles Fiji";
    QTest::newRow("FK") << "FK" << "Falkland Islands (Islas Malvinas)" << "Iles Falkland";
    QTest::newRow("GB") << "GB" << "United Kingdom" << "Royaume-Uni";
    QTest::newRow("GM") << "GM" << "The Gambia" << "Gambie";
    QTest::newRow("GP") << "GP" << "Guadeloupe" << QString::fromUtf8("Guadeloupe et Antilles Française");
    QTest::newRow("GS") << "GS" << "South Georgia" << QString::fromUtf8("Iles Géorgie du Sud et Sandwich");
    QTest::newRow("HM") << "HM" << "Heard Island and McDonald Islands" << "Iles Heard and McDonald";
    QTest::newRow("IO") << "IO" << "British Indian Ocean Territory" << QString::fromUtf8("Territoire britannique de l Océan Indien");
    QTest::newRow("KN") << "KN" << "Saint Kitts and Nevis" << QString::fromUtf8("Saint-Christophe-et-Niévès");
    QTest::newRow("KP") << "KP" << "North Korea" << QString::fromUtf8("Corée du Nord");
    QTest::newRow("KR") << "KR" << "South Korea" << QString::fromUtf8("Corée du Sud");
    QTest::newRow("MK") << "MK" << "Macedonia (Former Yugoslav Republic of)" << QString::fromUtf8("ex-République yougoslave de Macédoine");
    QTest::newRow("MO") << "MO" << "Macau" << "Macao";
    QTest::newRow("MP") << "MP" << "Northern Marianas" << "Mariannes du Nord";
    QTest::newRow("RU") << "RU" << "Russia" << "Russie";
    QTest::newRow("SV") << "SV" << "El Salvador" << "Salvador";
    QTest::newRow("TL") << "TL" << "East Timor" << "Timor oriental";
    QTest::newRow("US") << "US" << "United States" << "Etats-Unis";
    QTest::newRow("VA") << "VA" << "Vatican City" << "Vatican";
    QTest::newRow("VG") << "VG" << "British Virgin Islands" << "Iles Vierges britaniques";
    QTest::newRow("VI") << "VI" << "United States Virgin Islands" << QString::fromUtf8("Iles Vierges américaines");
    QTest::newRow("VN") << "VN" << "Vietnam" << QString::fromUtf8("Viêt Nam");
    QTest::newRow("YU") << "YU" << "Yugoslavia" << "Yougoslavie";
}

void TestCountryTable::names()
{
    QFETCH(QString, code);
    QFETCH(QString, english);
    QFETCH(QString, french);
    // value() gives an empty string for a missing language or code, so a lost entry fails as a
    // plain mismatch.
    QCOMPARE(countryLanguageMap().value(QStringLiteral("en")).value(code), english);
    QCOMPARE(countryLanguageMap().value(QStringLiteral("fr")).value(code), french);
}

// Generated sites join the names with commas inside one attribute value.
void TestCountryTable::namesFitGeneratedLists()
{
    // A comma would split one name into two in the joined list; quotes, ampersands and angle
    // brackets have a meaning of their own in the markup around it.
    const QRegularExpression forbidden(QStringLiteral("[,'\"&<>]"));
    // Covers the Latin-1 capitals from U+00C0 to U+00DD. Accented small letters are allowed, so
    // "Corée du Nord" passes, while "Iles Cook" has to keep its plain I.
    const QRegularExpression accentedCapital(QStringLiteral("[\u00c0-\u00dd]"));
    // Begin and end come from separate calls. Comparing them is valid only because both calls
    // return the same map, as filledOnce checks.
    for (auto language = countryLanguageMap().cbegin(); language != countryLanguageMap().cend(); ++language) {
        for (auto row = language.value().cbegin(); row != language.value().cend(); ++row) {
            // An empty name cannot identify itself, so the message gives the code.
            QVERIFY2(!row.value().isEmpty(), qPrintable(row.key()));
            QVERIFY2(!row.value().contains(forbidden), qPrintable(row.value()));
            if (language.key() == QLatin1String("fr"))
                QVERIFY2(!row.value().contains(accentedCapital), qPrintable(row.value()));
        }
    }
}

QV_TEST_GUILESS_MAIN(TestCountryTable)
#include "tst_CountryTable.moc"
