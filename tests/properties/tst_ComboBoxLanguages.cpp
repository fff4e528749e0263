/*
 * Checks a language combo box against the current project: which codes it lists, when it hides,
 * and when it reports a choice. The box reads its languages from the project set as current, so
 * init() sets that project before a test creates a box and cleanup() clears it again. Choices by a
 * user are played by emitting activated, while calls from code must change the box without a
 * signal.
 */
#include "model/WebProject.h"
#include "properties/ComboBoxLanguages.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Reads the code stored with each entry and not the visible text, in the order of the list.
QStringList codes(const QComboBox &combo)
{
    QStringList list;
    for (int i = 0; i < combo.count(); ++i)
        list.append(combo.itemData(i).toString());
    return list;
}

} // namespace

class TestComboBoxLanguages : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void listsTheSiteLanguages();
    void emptyCodeFollowsTheDefaultEntry();
    void unknownCodeGetsOneBlankEntry();
    void userChoicesAreReported();
    void singleLanguageSiteOnlyRecords();

private:
    // Shared by all tests; init() sets its languages again before each one, which undoes what
    // singleLanguageSiteOnlyRecords changes.
    WebProject project;
};

void TestComboBoxLanguages::init()
{
    project.multilanguage().setMultilanguage(true);
    project.multilanguage().setLanguages({QStringLiteral("fr"), QStringLiteral("en")});
    WebProject::setCurrentProject(&project);
}

void TestComboBoxLanguages::cleanup()
{
    WebProject::setCurrentProject(nullptr);
}

void TestComboBoxLanguages::listsTheSiteLanguages()
{
    ComboBoxLanguages combo;
    QCOMPARE(codes(combo), (QStringList{QStringLiteral("fr"), QStringLiteral("en")}));
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(combo.currentLanguage(), QStringLiteral("fr"));
    QVERIFY(!combo.isHidden());

    // Without a site the entries stay, and the box hides.
    WebProject::setCurrentProject(nullptr);
    // With a site this call would add an entry for the empty code and give 3. Without one the list
    // must stay at 2.
    combo.fillLanguages(true);
    combo.refreshVisibility();
    QCOMPARE(combo.count(), 2);
    QVERIFY(combo.isHidden());
}

void TestComboBoxLanguages::emptyCodeFollowsTheDefaultEntry()
{
    ComboBoxLanguages combo;
    QSignalSpy changes(&combo, &ComboBoxLanguages::langChanged);
    combo.fillLanguages(true);
    // The argument true puts an entry with an empty code in front of the site's languages.
    QCOMPARE(codes(combo), (QStringList{QString(), QStringLiteral("fr"), QStringLiteral("en")}));
    combo.setCurrentLanguage(QString());
    QCOMPARE(combo.currentIndex(), 0);
    QVERIFY(!combo.isHidden());

    combo.fillLanguages(false);
    combo.setCurrentLanguage(QString());
    // Without that entry the empty code has nothing to select, so the box hides until a listed
    // code is set.
    QVERIFY(combo.isHidden());
    combo.setCurrentLanguage(QStringLiteral("en"));
    QVERIFY(!combo.isHidden());
    QCOMPARE(combo.currentText(), combo.itemText(1));
    QCOMPARE(combo.currentLanguage(), QStringLiteral("en"));
    QCOMPARE(changes.count(), 0);
}

void TestComboBoxLanguages::unknownCodeGetsOneBlankEntry()
{
    ComboBoxLanguages combo;
    combo.setCurrentLanguage(QStringLiteral("de"));
    combo.setCurrentLanguage(QStringLiteral("it"));
    // The second unknown code reuses the blank entry: the list has 3 entries and not 4.
    QCOMPARE(codes(combo), (QStringList{QString(), QStringLiteral("fr"), QStringLiteral("en")}));
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(combo.currentLanguage(), QStringLiteral("fr"));
}

void TestComboBoxLanguages::userChoicesAreReported()
{
    ComboBoxLanguages combo;
    QString seenDuringSignal;
    connect(&combo, &ComboBoxLanguages::langChanged, this, [&]() { seenDuringSignal = combo.currentLanguage(); });
    QSignalSpy changes(&combo, &ComboBoxLanguages::langChanged);
    // QComboBox emits this signal for a user's choice only, so emitting it stands for a click on
    // entry 1.
    emit combo.activated(1);
    // Receivers still read the language being left.
    QCOMPARE(seenDuringSignal, QStringLiteral("fr"));
    QCOMPARE(combo.currentLanguage(), QStringLiteral("en"));
    // Picking the same entry again reports it again.
    emit combo.activated(1);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("en"));
    QCOMPARE(changes.at(1).at(0).toString(), QStringLiteral("en"));
}

void TestComboBoxLanguages::singleLanguageSiteOnlyRecords()
{
    project.multilanguage().setMultilanguage(false);
    ComboBoxLanguages combo;
    QSignalSpy changes(&combo, &ComboBoxLanguages::langChanged);
    QVERIFY(combo.isHidden());
    combo.setCurrentLanguage(QStringLiteral("en"));
    QCOMPARE(combo.currentLanguage(), QStringLiteral("en"));
    QCOMPARE(combo.currentIndex(), 0);
    emit combo.activated(0);
    // The box is hidden on such a site, so even an activated entry is neither reported nor
    // recorded: the code set before stays.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(combo.currentLanguage(), QStringLiteral("en"));
}

QV_TEST_MAIN(TestComboBoxLanguages)
#include "tst_ComboBoxLanguages.moc"
