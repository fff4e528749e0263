/*
 * Checks a stored list of colour harmonies: adding skips repeats and harmonies without colours,
 * removing by index ignores bad indexes, and loading reads the list from an XML file. The results
 * are looked at through harmonies(), where the order of the entries counts. Rule numbers serve as
 * labels that tell the entries apart.
 */
#include "theme/HarmonyBundle.h"

#include <QtTest>

#include <QTemporaryDir>

namespace {

ThemeHarmony makeHarmony(int rule, const QColor &main, const QList<QColor> &colours, const QString &name = QString())
{
    ThemeHarmony harmony;
    harmony.rule_harmony = rule;
    harmony.main_color = main;
    harmony.palette.setColors(colours);
    harmony.setName(name);
    return harmony;
}

const QList<QColor> kColours{ QColor(0x11, 0x22, 0x33), QColor(0x44, 0x55, 0x66), QColor(0xff, 0, 0) };

} // namespace

class TestHarmonyBundle : public QObject
{
    Q_OBJECT

private slots:
    void addKeepsDistinctHarmoniesOnly();
    void removeAtIgnoresIndexesOutOfRange();
    void readsEveryChildOfTheList();
};

void TestHarmonyBundle::addKeepsDistinctHarmoniesOnly()
{
    HarmonyBundle bundle;
    bundle.addHarmony(makeHarmony(1, Qt::red, kColours, QStringLiteral("first")));
    // Same rule, main colour and colours: neither the name nor the palette's name counts.
    ThemeHarmony renamed = makeHarmony(1, Qt::red, kColours, QStringLiteral("other"));
    renamed.palette.setName(QStringLiteral("renamed"));
    bundle.addHarmony(renamed);
    // Another rule over the same colours is another harmony.
    bundle.addHarmony(makeHarmony(2, Qt::red, kColours));
    // So is another main colour, an invalid one included.
    bundle.addHarmony(makeHarmony(1, QColor(), kColours));
    // An exact repeat of the line above: two invalid main colours count as equal, so this one is
    // not stored.
    bundle.addHarmony(makeHarmony(1, QColor(), kColours));
    // Nothing to keep without colours.
    bundle.addHarmony(makeHarmony(3, Qt::blue, {}));

    const QList<ThemeHarmony> stored = bundle.harmonies();
    // Six calls leave three entries: the first red one, rule 2, and the one with the invalid main
    // colour.
    QCOMPARE(stored.size(), 3);
    // On a repeat the entry already stored wins, so the later name does not replace it.
    QCOMPARE(stored[0].name(), QStringLiteral("first"));
    QCOMPARE(stored[1].rule_harmony, 2);
    QVERIFY(!stored[2].main_color.isValid());
}

void TestHarmonyBundle::removeAtIgnoresIndexesOutOfRange()
{
    HarmonyBundle bundle;
    // Different rules keep the three from being taken for repeats, and the rule then shows which
    // entry was removed.
    for (int rule : { 1, 2, 3 })
        bundle.addHarmony(makeHarmony(rule, Qt::red, kColours));
    bundle.removeAt(-1);
    // Three entries have the indexes 0 to 2, so 3 is the first one past the end.
    bundle.removeAt(3);
    QCOMPARE(bundle.harmonies().size(), 3);
    bundle.removeAt(1);
    QCOMPARE(bundle.harmonies().size(), 2);
    QCOMPARE(bundle.harmonies()[0].rule_harmony, 1);
    QCOMPARE(bundle.harmonies()[1].rule_harmony, 3);
}

void TestHarmonyBundle::readsEveryChildOfTheList()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(HarmonyBundle::fileName());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The two children have different tags and are read alike. Each lacks a field that the other
    // has, which shows the defaults: no main colour gives an invalid one, no rule gives 0. Neither
    // has a palette, so loading keeps harmonies that addHarmony() would turn away.
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<harmony_bundle><list>"
               "<OBJECT><name val=\"Sea\"/><rule_harmony val=\"5\"/></OBJECT>"
               "<harmony><main_color val=\"00ff00\"/></harmony>"
               "</list></harmony_bundle>\n");
    // Closing flushes the buffered bytes, without which the load below could find a shorter file.
    file.close();

    HarmonyBundle bundle;
    QVERIFY(bundle.loadFromFile(path));
    const QList<ThemeHarmony> stored = bundle.harmonies();
    QCOMPARE(stored.size(), 2);
    QCOMPARE(stored[0].name(), QStringLiteral("Sea"));
    QCOMPARE(stored[0].rule_harmony, 5);
    QVERIFY(!stored[0].main_color.isValid());
    QCOMPARE(stored[1].name(), QString());
    QCOMPARE(stored[1].rule_harmony, 0);
    QCOMPARE(stored[1].main_color, QColor(0, 255, 0));
}

QV_TEST_GUILESS_MAIN(TestHarmonyBundle)
#include "tst_HarmonyBundle.moc"
