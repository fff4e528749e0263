/*
 * Checks how the list of site languages is filtered on two ways in, stored XML and the setter, and
 * how the multilanguage flag decides what firstLanguage() returns. Both ways drop empty codes and
 * codes that are no plain names, but reading keeps repeats while the setter removes them. The two
 * table-driven tests start from a list holding "it", so leftovers of an earlier list would show up
 * in the result.
 */
#include "model/MultilanguageSettings.h"

#include <QtTest>

class TestMultilanguageSettings : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls a slot ending in _data first, then runs its namesake once for each row added
    // there.
    void reading_data();
    void reading();
    void setLanguages_data();
    void setLanguages();
    void firstLanguage();
};

namespace {

const QString kTag = QStringLiteral("multilanguage");

// The flag is written as true for every row, which reading() relies on. The outer element repeats
// the name in kTag, so the two have to change together.
QString languagesElement(const QStringList &codes)
{
    QString text = QStringLiteral("<multilanguage><support_multilanguage val=\"true\"/><languages>");
    for (const QString &code : codes)
        text += QStringLiteral("<OBJECT val=\"%1\"/>").arg(code.toHtmlEscaped());
    return text + QStringLiteral("</languages></multilanguage>");
}

} // namespace

void TestMultilanguageSettings::reading_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("empty code dropped") << QStringList({"fr", "", "en"}) << QStringList({"fr", "en"});
    QTest::newRow("repeats kept") << QStringList({"fr", "fr"}) << QStringList({"fr", "fr"});
    QTest::newRow("five languages") << QStringList({"fr", "en", "de", "pt-BR", "zh_TW"})
                                    << QStringList({"fr", "en", "de", "pt-BR", "zh_TW"});
    // Anything with a slash, a space or just a dot is dropped, leaving fr and de in their stored
    // order. The hyphen and underscore of "pt-BR" and "zh_TW" pass, as the row above shows.
    QTest::newRow("codes that are no plain names")
        << QStringList({"../x", "fr", "a/b", "e n", ".", "de"}) << QStringList({"fr", "de"});
}

void TestMultilanguageSettings::reading()
{
    QFETCH(QStringList, stored);
    MultilanguageSettings settings;
    settings.setLanguages({QStringLiteral("it")});
    QVERIFY(settings.fromString(languagesElement(stored), kTag));
    QVERIFY(settings.isMultilanguage());
    QTEST(settings.languages(), "languages");

    // Without the element the languages and the flag stay as they were.
    QVERIFY(settings.fromString(QStringLiteral("<multilanguage/>"), kTag));
    QVERIFY(settings.isMultilanguage());
    QTEST(settings.languages(), "languages");
}

void TestMultilanguageSettings::setLanguages_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("empty and repeated codes") << QStringList({"fr", "", "en", "fr"}) << QStringList({"fr", "en"});
    // The result is an empty list, not the earlier "it": a list with nothing usable still replaces
    // the old one.
    QTest::newRow("only empty codes") << QStringList({"", ""}) << QStringList();
    QTest::newRow("case counts") << QStringList({"fr", "FR"}) << QStringList({"fr", "FR"});
    QTest::newRow("codes that are no plain names") << QStringList({"../x", "en", "a/b", "en\\x"})
                                                   << QStringList({"en"});
}

void TestMultilanguageSettings::setLanguages()
{
    QFETCH(QStringList, given);
    MultilanguageSettings settings;
    settings.setLanguages({QStringLiteral("it")});
    settings.setLanguages(given);
    QTEST(settings.languages(), "languages");
}

void TestMultilanguageSettings::firstLanguage()
{
    MultilanguageSettings settings;
    QVERIFY(!settings.isMultilanguage());
    QVERIFY(settings.languages().isEmpty());
    QCOMPARE(settings.firstLanguage(), QString());
    settings.setMultilanguage(true);
    // The flag alone is not enough: with no languages set, the first one is an empty string.
    QCOMPARE(settings.firstLanguage(), QString());
    settings.setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    QCOMPARE(settings.firstLanguage(), QStringLiteral("fr"));
    // Switching off keeps the languages but hides the first one.
    settings.setMultilanguage(false);
    QCOMPARE(settings.firstLanguage(), QString());
    QCOMPARE(settings.languages(), QStringList({QStringLiteral("fr"), QStringLiteral("en")}));
}

QV_TEST_GUILESS_MAIN(TestMultilanguageSettings)
#include "tst_MultilanguageSettings.moc"
