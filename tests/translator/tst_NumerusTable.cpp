/*
 * Checks the lookup of plural rules by language and territory. findNumerusInfo() reports whether a
 * language is known and fills in the rule bytes and the names of the plural forms, while
 * numerusFormCount() gives just the number of forms. The expected values stand in data tables, and
 * the test functions run one lookup per row. The remaining cases fix the contract for callers:
 * outputs are replaced on success, left alone on failure, and may be null.
 */
#include "translator/NumerusTable.h"

#include <QtTest>

class TestNumerusTable : public QObject
{
    Q_OBJECT

private slots:
    void rules_data();
    void rules();
    void formCounts_data();
    void formCounts();
    void unknownLanguageLeavesOutputs();
};

// Rows whose names start with the same number expect the same rule bytes and form names. The
// number is there for the reader and is not passed to the lookup.
void TestNumerusTable::rules_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<QLocale::Territory>("territory");
    QTest::addColumn<QByteArray>("rules");
    QTest::addColumn<QStringList>("forms");

    const QStringList two{ "Singular", "Plural" };
    const QStringList dual{ "Singular", "Dual", "Plural" };
    // Empty rule bytes do not mean an unknown language: the lookup succeeds and there is a single
    // form.
    QTest::newRow("0 Japanese") << QLocale::Japanese << QLocale::AnyTerritory << QByteArray()
                                << QStringList{ "Unique Form" };
    QTest::newRow("0 Fijian") << QLocale::Fijian << QLocale::AnyTerritory << QByteArray()
                              << QStringList{ "Unique Form" };
    QTest::newRow("1 English") << QLocale::English << QLocale::AnyTerritory << QByteArray("\x01\x01") << two;
    QTest::newRow("1 Filipino") << QLocale::Filipino << QLocale::AnyTerritory << QByteArray("\x01\x01") << two;
    // Portuguese shows that the territory counts. Portugal and no territory at all give the same
    // rules, while Brazil, two rows on, gets the ones that French has.
    QTest::newRow("1 Portuguese, Portugal") << QLocale::Portuguese << QLocale::Portugal << QByteArray("\x01\x01")
                                            << two;
    QTest::newRow("1 Portuguese") << QLocale::Portuguese << QLocale::AnyTerritory << QByteArray("\x01\x01") << two;
    // A territory without rules of its own must not make the lookup fail; the language alone
    // decides here.
    QTest::newRow("1 German, Austria") << QLocale::German << QLocale::Austria << QByteArray("\x01\x01") << two;
    QTest::newRow("2 Portuguese, Brazil") << QLocale::Portuguese << QLocale::Brazil << QByteArray("\x03\x01") << two;
    QTest::newRow("2 French, France") << QLocale::French << QLocale::France << QByteArray("\x03\x01") << two;
    QTest::newRow("2 French") << QLocale::French << QLocale::AnyTerritory << QByteArray("\x03\x01") << two;
    // The length is passed because the last byte is zero. Built from the bare literal, the array
    // would stop before it and hold 7 bytes instead of 8.
    QTest::newRow("3 Latvian") << QLocale::Latvian << QLocale::AnyTerritory
                               << QByteArray("\x11\x01\xFD\x29\x0B\xFF\x09\x00", 8)
                               << QStringList{ "Singular", "Plural", "Nullar" };
    QTest::newRow("4 Irish") << QLocale::Irish << QLocale::AnyTerritory << QByteArray("\x01\x01\xFF\x01\x02") << dual;
    QTest::newRow("5 Czech") << QLocale::Czech << QLocale::AnyTerritory << QByteArray("\x21\x01\xFF\x24\x02\x04")
                             << dual;
    QTest::newRow("6 Slovak") << QLocale::Slovak << QLocale::AnyTerritory << QByteArray("\x01\x01\xFF\x04\x02\x04")
                              << dual;
    QTest::newRow("7 Macedonian") << QLocale::Macedonian << QLocale::AnyTerritory
                                  << QByteArray("\x11\x01\xFF\x11\x02") << dual;
    QTest::newRow("8 Lithuanian") << QLocale::Lithuanian << QLocale::AnyTerritory
                                  << QByteArray("\x11\x01\xFD\x29\x0B\xFF\x11\x02\xFD\x2C\x0A\x13") << dual;
    QTest::newRow("9 Russian") << QLocale::Russian << QLocale::AnyTerritory
                               << QByteArray("\x11\x01\xFD\x29\x0B\xFF\x14\x02\x04\xFD\x2C\x0A\x13") << dual;
    QTest::newRow("9 Belarusian") << QLocale::Belarusian << QLocale::AnyTerritory
                                  << QByteArray("\x11\x01\xFD\x29\x0B\xFF\x14\x02\x04\xFD\x2C\x0A\x13") << dual;
    // Three forms again, but the middle one is named "Paucal", so the shared dual list does not
    // fit.
    QTest::newRow("10 Polish") << QLocale::Polish << QLocale::AnyTerritory
                               << QByteArray("\x01\x01\xFF\x14\x02\x04\xFD\x2C\x0A\x13")
                               << QStringList{ "Singular", "Paucal", "Plural" };
    QTest::newRow("11 Romanian") << QLocale::Romanian << QLocale::AnyTerritory
                                 << QByteArray("\x01\x01\xFF\x01\x00\xFE\x24\x01\x13", 9)
                                 << QStringList{ "Singular", "Plural Form for 2 to 19", "Plural" };
    QTest::newRow("12 Slovenian") << QLocale::Slovenian << QLocale::AnyTerritory
                                  << QByteArray("\x21\x01\xFF\x21\x02\xFF\x24\x03\x04")
                                  << QStringList{ "Singular", "Dual", "Trial", "Plural" };
    QTest::newRow("13 Maltese") << QLocale::Maltese << QLocale::AnyTerritory
                                << QByteArray("\x01\x01\xFF\x01\x00\xFE\x24\x01\x0A\xFF\x24\x0B\x13", 13)
                                << QStringList{ "Singular", "Plural Form for 2 to 10", "Plural Form for 11 to 19",
                                                "Plural" };
    // Without the explicit length this array would end after its first byte, as the second is
    // zero.
    QTest::newRow("14 Welsh") << QLocale::Welsh << QLocale::AnyTerritory
                              << QByteArray("\x01\x00\xFF\x01\x01\xFF\x04\x02\x05\xFF\x01\x06", 12)
                              << QStringList{ "Nullar", "Singular", "Dual", "Sexal", "Plural" };
    // Looked up with Egypt here and without a territory in formCounts(), where the count of 6
    // agrees with these six names.
    QTest::newRow("15 Arabic") << QLocale::Arabic << QLocale::Egypt
                               << QByteArray("\x01\x00\xFF\x01\x01\xFF\x01\x02\xFF\x24\x03\x0A\xFF\x2A\x0B", 15)
                               << QStringList{ "Nullar", "Singular", "Dual", "Minority Plural", "Plural",
                                               "Plural Form for 100 to 102, 200 to 202, ..." };
}

void TestNumerusTable::rules()
{
    QFETCH(QLocale::Language, language);
    QFETCH(QLocale::Territory, territory);
    QFETCH(QByteArray, rules);
    QFETCH(QStringList, forms);

    // The outputs start with other content, so a lookup that appended to them or left them
    // untouched would show. That matters most for Japanese and Fijian, where the expected rules
    // are empty.
    QByteArray foundRules("stale");
    QStringList foundForms{ "stale" };
    QVERIFY(findNumerusInfo(language, territory, &foundRules, &foundForms));
    // Compared as spaced hex text, so that a failure prints readable bytes such as "11 01" rather
    // than control characters.
    QCOMPARE(foundRules.toHex(' '), rules.toHex(' '));
    QCOMPARE(foundForms, forms);
    // Either output may be left out.
    QVERIFY(findNumerusInfo(language, territory, nullptr, nullptr));
}

// The counts equal the number of names listed in rules_data(), for instance five for Welsh. Urdu
// appears only here.
void TestNumerusTable::formCounts_data()
{
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<int>("count");
    QTest::newRow("Arabic") << QLocale::Arabic << 6;
    QTest::newRow("Welsh") << QLocale::Welsh << 5;
    QTest::newRow("Polish") << QLocale::Polish << 3;
    QTest::newRow("English") << QLocale::English << 2;
    QTest::newRow("Japanese") << QLocale::Japanese << 1;
    QTest::newRow("Urdu") << QLocale::Urdu << 2;
    // A language without an entry counts zero forms, which sets it apart from Japanese with its
    // one form.
    QTest::newRow("Sango") << QLocale::Sango << 0;
    QTest::newRow("C") << QLocale::C << 0;
}

void TestNumerusTable::formCounts()
{
    QFETCH(QLocale::Language, language);
    QFETCH(int, count);
    QCOMPARE(numerusFormCount(language, QLocale::AnyTerritory), count);
}

// The outputs keep what the caller put in when the language is unknown, so the return value is the
// only sign of failure. Naming a matching country does not help Sango to an entry.
void TestNumerusTable::unknownLanguageLeavesOutputs()
{
    QByteArray rules("kept");
    QStringList forms{ "kept" };
    QVERIFY(!findNumerusInfo(QLocale::Sango, QLocale::CentralAfricanRepublic, &rules, &forms));
    QCOMPARE(rules, QByteArray("kept"));
    QCOMPARE(forms, QStringList{ "kept" });
}

QV_TEST_GUILESS_MAIN(TestNumerusTable)
#include "tst_NumerusTable.moc"
