/*
 * Tests the names and flag pictures that CountryMessages gives for language and country codes,
 * above all where it turns when a source lacks an entry. The suite loads the fixture catalogues
 * once, with de as the interface language and en as the default, and the expected names depend on
 * that state. A name is sought in the catalogue asked for, then in app_en, and last in Qt's own
 * names or the country table. An empty language argument stands for the interface language. Flags
 * come from the resources or, without a picture, are drawn.
 */
#include "util/CountryMessages.h"
#include "util/Translations.h"
#include "util/CountryTable.h"

#include <QDir>
#include <QtTest>

// Fixture catalogues (tests/util/data/languages): app_de names fr_language, DE_country and
// es_language (translated as its own key); app_en names fr_language, it_language, FR_country
// and IT_country; app_fr names nothing in CountryMessages.
class TestCountryMessages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void languageName_data();
    void languageName();
    void countryName_data();
    void countryName();
    void languageFlagFromResources();
    void languageFlagDrawn();
    void europeanUnionCountries();
    void countryTable_data();
    void countryTable();
    void countryCodes();

private:
    // Working directory from before the suite, put back by cleanupTestCase.
    QString previousFolder;
};

void TestCountryMessages::initTestCase()
{
    previousFolder = QDir::currentPath();
    // The catalogue prefix loaded below is relative, so the working directory has to be right
    // first. If this fails, Qt Test runs none of the test functions.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR "/tests")));
    Translations::setLanguages({"de", "en", "fr"});
    Translations::setDefaultLanguage(QStringLiteral("en"));
    Translations::reloadTranslations({QStringLiteral("languages/app_")});
    Translations::setCurrentLanguage(QStringLiteral("de"));
}

void TestCountryMessages::cleanupTestCase()
{
    // Catalogues and current language are state shared through Translations, not members of this
    // class, so they are emptied by hand.
    Translations::reloadTranslations({});
    Translations::setCurrentLanguage(QString());
    QDir::setCurrent(previousFolder);
}

void TestCountryMessages::languageName_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("own catalogue") << "fr" << "de" << QString::fromUtf8("Französisch");
    QTest::newRow("interface language") << "fr" << "" << QString::fromUtf8("Französisch");
    // app_de has no it_language, so the default language's catalogue answers.
    QTest::newRow("from en catalogue") << "it" << "de" << "Italian from app_en";
    QTest::newRow("language without catalogue") << "fr" << "es" << "French from app_en";
    // Neither app_de nor app_en names pt. Qt's own name is English, although de was asked for.
    QTest::newRow("from Qt") << "pt" << "de" << "Portuguese";
    // app_de answers es_language with the key itself, which counts as no translation, so Qt's name
    // is used.
    QTest::newRow("key as answer") << "es" << "de" << "Spanish";
    // QLocale turns a code it does not know into the C locale, whose language is called C.
    QTest::newRow("unknown code") << "xx" << "de" << "C";
}

void TestCountryMessages::languageName()
{
    QFETCH(QString, code);
    QFETCH(QString, language);
    QFETCH(QString, name);
    QCOMPARE(CountryMessages::languageName(code, language), name);
}

void TestCountryMessages::countryName_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("own catalogue") << "DE" << "de" << "Deutschland";
    QTest::newRow("interface language") << "DE" << "" << "Deutschland";
    QTest::newRow("interface language lacks it") << "FR" << "" << "France from app_en";
    QTest::newRow("catalogue lacks it") << "IT" << "fr" << "Italy from app_en";
    // Host categories use lower-case codes that no catalogue names: the country table does.
    QTest::newRow("country table, in French") << "es" << "fr" << "Espagne";
    QTest::newRow("country table, in English") << "JP" << "en" << "Japan";
    // With no source left the code itself comes back, so a caller has something to show.
    QTest::newRow("nobody knows it") << "ZZ" << "de" << "ZZ";
    QTest::newRow("nobody knows it, interface") << "ZZ" << "" << "ZZ";
}

void TestCountryMessages::countryName()
{
    QFETCH(QString, code);
    QFETCH(QString, language);
    QFETCH(QString, name);
    QCOMPARE(CountryMessages::countryName(code, language), name);
}

void TestCountryMessages::languageFlagFromResources()
{
    // A null code gives a null string; isNull would fail on a string that is merely empty.
    QVERIFY(CountryMessages::languageName(QString(), QStringLiteral("de")).isNull());
    QVERIFY(CountryMessages::countryName(QString()).isNull());

    const QImage french = CountryMessages::languageFlag(QLocale(QLocale::French));
    // The size comes first because two null images compare equal: a missing picture would pass the
    // next check.
    QCOMPARE(french.size(), QSize(32, 32));
    QCOMPARE(french, QImage(QStringLiteral(":/country_flags/fr.png")));
    // The picture follows the language and not the country: German as used in Austria gives de.
    QCOMPARE(CountryMessages::languageFlag(QLocale(QLocale::German, QLocale::Austria)),
             QImage(QStringLiteral(":/country_flags/de.png")));
}

// Swahili is spoken in countries without a flag picture: a disc with the last country's code.
void TestCountryMessages::languageFlagDrawn()
{
    const QImage swahili = CountryMessages::languageFlag(QLocale(QLocale::Swahili));
    QCOMPARE(swahili.size(), QSize(32, 32));
    QCOMPARE(swahili.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(qAlpha(swahili.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(swahili.pixel(31, 31)), 0);
    // Translucent white disc inside the outline, above the text.
    const QColor disc = swahili.pixelColor(16, 3);
    // 153 is 60 per cent of 255, and the 3 allows for rounding. The image is stored premultiplied,
    // but pixelColor gives plain channels, so white at this alpha still reads above 240 below.
    QVERIFY2(qAbs(disc.alpha() - 153) <= 3, qPrintable(QString::number(disc.alpha())));
    QVERIFY(disc.red() > 240 && disc.green() > 240 && disc.blue() > 240);
    // Black outline at the top of the disc.
    QVERIFY(qGray(swahili.pixel(16, 0)) < 100 && qAlpha(swahili.pixel(16, 0)) > 100);
    // Dark text in the middle.
    int dark = 0;
    // Each dark, nearly opaque pixel adds one. The window is 24 by 16, so 384 pixels, and lies
    // inside the outline; more than 10 shows that there is text without tying the test to a font.
    for (int y = 8; y < 24; ++y)
        for (int x = 4; x < 28; ++x)
            dark += qAlpha(swahili.pixel(x, y)) > 200 && qGray(swahili.pixel(x, y)) < 80;
    QVERIFY(dark > 10);

    // Another last country draws another code.
    const QImage zulu = CountryMessages::languageFlag(QLocale(QLocale::Zulu));
    QCOMPARE(zulu.size(), QSize(32, 32));
    QVERIFY(zulu != swahili);
}

void TestCountryMessages::europeanUnionCountries()
{
    QStringList codes;
    const QList<QLocale::Country> countries = CountryMessages::europeanUnionCountries();
    for (QLocale::Country country : countries)
        codes.append(QLocale::territoryToCode(country));
    // Joined into one string, the codes are compared in order too: DE comes first and the rest is
    // not strictly alphabetical.
    QCOMPARE(codes.join(QLatin1Char(' ')),
             QStringLiteral("DE AT BE BG CY DK ES EE FI FR GR HU IE IT LV LT LU MT NL PL PT RO GB SK SI SE CZ"));
}

void TestCountryMessages::countryTable_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::newRow("fr") << "GB" << "fr" << "Royaume-Uni";
    QTest::newRow("en") << "GB" << "en" << "United Kingdom";
    QTest::newRow("language not in table") << "GB" << "de" << "United Kingdom";
    QTest::newRow("accents") << "BL" << "fr" << QString::fromUtf8("Saint-Barthélemy");
    QTest::newRow("code not in table") << "ZZ" << "fr" << "ZZ";
    // The table lookup leaves the case alone, so gb is not found and comes back as given.
    // countryName does find the lower-case es, so the change of case belongs there.
    QTest::newRow("codes are upper case") << "gb" << "en" << "gb";
}

void TestCountryMessages::countryTable()
{
    QFETCH(QString, code);
    QFETCH(QString, language);
    QFETCH(QString, name);
    QCOMPARE(CountryMessages::countryNameFromTable(code, language), name);
}

void TestCountryMessages::countryCodes()
{
    // A language without a table of its own gets the whole English one.
    QCOMPARE(CountryMessages::countryNamesByLanguage(QStringLiteral("de")),
             countryLanguageMap().value(QStringLiteral("en")));
    QCOMPARE(CountryMessages::countryNamesByLanguage(QStringLiteral("fr")).value(QStringLiteral("US")),
             QStringLiteral("Etats-Unis"));
    const QStringList codes = CountryMessages::countryCodes();
    QCOMPARE(codes.size(), 236);
    QCOMPARE(codes.first(), QStringLiteral("AD"));
    QCOMPARE(codes.last(), QStringLiteral("ZW"));
    // The codes come in the sorted order of the map's keys, which is why AD is first and ZW last.
    QCOMPARE(codes, countryLanguageMap().value(QStringLiteral("en")).keys());
}

QV_TEST_MAIN(TestCountryMessages)
#include "tst_CountryMessages.moc"
