/*
 * Checks the dialog for choosing a web host, using a host list from the test data. The user ticks
 * one of two boxes: the automatic one offers a country list that filters a provider list, the
 * manual one stands for the host code "custom". The tests work it with real clicks and key presses
 * and follow the state of OK alongside selectedHost(), which can still hold an earlier choice
 * while OK is disabled. The application language sets the starting country, so init() clears it
 * before each test.
 */
#include "webspaces/UIChooseHost.h"

#include "app/ApplicationSettings.h"
#include "app/HelpAccess.h"
#include "support/HostListFixture.h"

#include <QtTest>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>

#include <memory>

namespace {

template<typename W>
W *child(const QObject &dialog, const char *name)
{
    return dialog.findChild<W *>(QLatin1String(name));
}

// Reads the codes kept as item data, not the visible country names, in the order of the rows.
QStringList countryCodes(const UIChooseHost &dialog)
{
    QStringList codes;
    for (int row = 0; row < child<QComboBox>(dialog, "cbCountries")->count(); ++row)
        codes.append(child<QComboBox>(dialog, "cbCountries")->itemData(row).toString());
    return codes;
}

QStringList providerNames(const UIChooseHost &dialog)
{
    QStringList names;
    for (int row = 0; row < child<QComboBox>(dialog, "cbProviders")->count(); ++row)
        names.append(child<QComboBox>(dialog, "cbProviders")->itemText(row));
    return names;
}

// Null when the box has no such button, which form() uses to check that Help is there.
QPushButton *button(const UIChooseHost &dialog, QDialogButtonBox::StandardButton which)
{
    return child<QDialogButtonBox>(dialog, "dbbButtons")->button(which);
}

// A click on the box's check mark, as the user ticks it.
void clickCheck(QGroupBox *box)
{
    // QGroupBox keeps its own initStyleOption() protected, so the option is filled in by hand with
    // what the style needs to place the check mark.
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxCheckBox | QStyle::SC_GroupBoxLabel;
    option.state |= box->isChecked() ? QStyle::State_On : QStyle::State_Off;
    // The mark's position depends on the style and the title, so the style is asked for it instead
    // of assuming a fixed offset.
    const QRect mark = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxCheckBox, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, mark.center());
}

// Activates a row as the user does, by moving down the list with the keyboard.
void activateRow(QComboBox *combo, int row)
{
    // Setting the index from code would change the row without the activated() signal that a
    // user's choice sends. Home goes to row 0, then one Down per row: row 2 takes two presses.
    // Since Home moves away first, the current row can be activated again too.
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
    // A failure here is recorded for the running test but returns from this helper only.
    QCOMPARE(combo->currentIndex(), row);
}

} // namespace

class TestUIChooseHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void form();
    void countries();
    void defaultCountry_data();
    void defaultCountry();
    void providers_data();
    void providers();
    void okFollowsTheChoice();
    void manualGivesCustom();
    void cancelClearsTheChoice();
    void helpOpensTheManual();

private:
    // Lives as long as the test object, so the list stays loaded for all tests.
    std::unique_ptr<HostListFixture> hostList;
};

void TestUIChooseHost::initTestCase()
{
    hostList = std::make_unique<HostListFixture>(QStringLiteral(QV_TEST_DATA "/host_config.xml"));
    QVERIFY(hostList->isValid());
}

void TestUIChooseHost::init()
{
    // defaultCountry() changes the language; without this reset later tests could open on another
    // country and find different provider rows.
    ApplicationSettings::instance()->setApplicationLanguage(QString());
}

void TestUIChooseHost::form()
{
    UIChooseHost dialog(nullptr, QString());
    QCOMPARE(dialog.objectName(), QStringLiteral("UIChooseHost"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Choose a host"));
    QCOMPARE(dialog.size(), QSize(625, 316));
    QCOMPARE(dialog.minimumSize(), QSize(625, 316));
    QCOMPARE(dialog.maximumSize(), QSize(625, 316));
    // Nothing is preselected: with both boxes unticked there is no choice, so OK stays disabled
    // and selectedHost() is empty.
    QVERIFY(!child<QGroupBox>(dialog, "gbAutomatic")->isChecked());
    QVERIFY(!child<QGroupBox>(dialog, "gbManual")->isChecked());
    QVERIFY(!child<QComboBox>(dialog, "cbProviders")->isEnabled());
    QVERIFY(!button(dialog, QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(button(dialog, QDialogButtonBox::Help));
    QCOMPARE(child<QLabel>(dialog, "lLogo")->pixmap().size(), QSize(48, 48));
    QVERIFY(dialog.selectedHost().isEmpty());
}

void TestUIChooseHost::countries()
{
    const UIChooseHost dialog(nullptr, QString());
    // First-seen order; disabled hosts add nothing, "all" adds no row, an empty code (of a host
    // without categories or between two commas) adds none either, a blank-led code is a country
    // of its own, and the remote-disk host's country stays.
    QCOMPARE(countryCodes(dialog), (QStringList { "all", "fr", "ca", "jp", "CA", " fr" }));
    // Row 0 is the dialog's own entry, with the code "all" as its data.
    QCOMPARE(child<QComboBox>(dialog, "cbCountries")->itemText(0), QStringLiteral("Display all hosts"));
}

void TestUIChooseHost::defaultCountry_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("country");
    QTest::newRow("french") << QStringLiteral("fr") << QStringLiteral("fr");
    QTest::newRow("english") << QStringLiteral("en") << QStringLiteral("ca");
    // English and no language at all both start on "ca"; French starts on "fr".
    QTest::newRow("unset") << QString() << QStringLiteral("ca");
}

void TestUIChooseHost::defaultCountry()
{
    QFETCH(QString, language);
    QFETCH(QString, country);
    ApplicationSettings::instance()->setApplicationLanguage(language);
    const UIChooseHost dialog(nullptr, QString());
    QCOMPARE(child<QComboBox>(dialog, "cbCountries")->currentData().toString(), country);
    // The two starting countries share "World" and "alpha" and differ in the third host, so a
    // wrong filter shows up.
    const QStringList expected = country == QLatin1String("fr")
        ? QStringList { "combo_box_select your Internet host", "World", "Zeta", "alpha" }
        : QStringList { "combo_box_select your Internet host", "Display name lumenhost", "World", "alpha" };
    QCOMPARE(providerNames(dialog), expected);
}

void TestUIChooseHost::providers_data()
{
    // Rows follow the order checked in countries(): 0 all, 1 fr, 2 ca, 3 jp, 4 CA, 5 " fr".
    QTest::addColumn<int>("countryRow");
    QTest::addColumn<QStringList>("names");
    const QString prompt = QStringLiteral("combo_box_select your Internet host");
    // Sorted by name, capitals first; never the remote-disk host nor a host without countries.
    QTest::newRow("all") << 0
                         << QStringList { prompt, "Display name lumenhost", "Upper", "World", "Zeta", "alpha" };
    // Row 3 is "jp". The remote-disk host brings this country into the list but is not offered
    // itself, which leaves "World", a host that appears under all the countries.
    QTest::newRow("remote disk only") << 3 << QStringList { prompt, "World" };
    // "CA" is not the "ca" of row 2: codes are compared with their case, so "Upper" appears here
    // and "alpha" doesn't.
    QTest::newRow("other capitals") << 4 << QStringList { prompt, "Upper", "World" };
    QTest::newRow("blank-led code") << 5 << QStringList { prompt, "Upper", "World" };
}

void TestUIChooseHost::providers()
{
    QFETCH(int, countryRow);
    QFETCH(QStringList, names);
    UIChooseHost dialog(nullptr, QString());
    dialog.show();
    // The box is ticked first because the provider list is disabled until then, as form() checks,
    // and a disabled widget takes no keys.
    clickCheck(child<QGroupBox>(dialog, "gbAutomatic"));
    QVERIFY(child<QGroupBox>(dialog, "gbAutomatic")->isChecked());
    activateRow(child<QComboBox>(dialog, "cbCountries"), countryRow);
    QCOMPARE(providerNames(dialog), names);
    // A new country puts the provider list back on its prompt.
    QCOMPARE(child<QComboBox>(dialog, "cbProviders")->currentIndex(), 0);
}

void TestUIChooseHost::okFollowsTheChoice()
{
    UIChooseHost dialog(nullptr, QString());
    dialog.show();
    QPushButton *ok = button(dialog, QDialogButtonBox::Ok);

    clickCheck(child<QGroupBox>(dialog, "gbAutomatic"));
    QVERIFY(child<QGroupBox>(dialog, "gbAutomatic")->isChecked());
    QVERIFY(!child<QGroupBox>(dialog, "gbManual")->isChecked());
    // Ticking the automatic box is not enough; a provider must be picked as well.
    QVERIFY(!ok->isEnabled());

    // No language is set, so the country is "ca" with the rows prompt, "Display name lumenhost",
    // "World", "alpha".
    activateRow(child<QComboBox>(dialog, "cbProviders"), 2); // ca: "World"
    QVERIFY(ok->isEnabled());
    QCOMPARE(dialog.selectedHost(), QStringLiteral("world"));
    // Going back to the prompt disables OK but leaves the last choice in selectedHost().
    activateRow(child<QComboBox>(dialog, "cbProviders"), 0);
    QVERIFY(!ok->isEnabled());
    QCOMPARE(dialog.selectedHost(), QStringLiteral("world"));

    // Another country shows the prompt again; the earlier choice stays until a new one.
    activateRow(child<QComboBox>(dialog, "cbProviders"), 3);
    activateRow(child<QComboBox>(dialog, "cbCountries"), 1);
    QVERIFY(!ok->isEnabled());
    QCOMPARE(child<QComboBox>(dialog, "cbProviders")->currentIndex(), 0);
    QCOMPARE(dialog.selectedHost(), QStringLiteral("alpha"));

    // Clicking the checked box hands the check to the other one.
    activateRow(child<QComboBox>(dialog, "cbProviders"), 1); // fr: "World"
    QVERIFY(ok->isEnabled());
    clickCheck(child<QGroupBox>(dialog, "gbAutomatic"));
    QVERIFY(!child<QGroupBox>(dialog, "gbAutomatic")->isChecked());
    QVERIFY(child<QGroupBox>(dialog, "gbManual")->isChecked());
    // The manual box needs no further choice, so OK is available at once.
    QVERIFY(ok->isEnabled());

    // Back to automatic: OK waits for a provider row again, even with one shown.
    clickCheck(child<QGroupBox>(dialog, "gbAutomatic"));
    QVERIFY(child<QGroupBox>(dialog, "gbAutomatic")->isChecked());
    QVERIFY(!child<QGroupBox>(dialog, "gbManual")->isChecked());
    QCOMPARE(child<QComboBox>(dialog, "cbProviders")->currentIndex(), 1);
    QVERIFY(!ok->isEnabled());
    // The same row is picked again. It counts as a new choice because activateRow() passes through
    // row 0 first.
    activateRow(child<QComboBox>(dialog, "cbProviders"), 1);
    QVERIFY(ok->isEnabled());

    QTest::mouseClick(ok, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedHost(), QStringLiteral("world"));
}

void TestUIChooseHost::manualGivesCustom()
{
    UIChooseHost dialog(nullptr, QString());
    dialog.show();
    clickCheck(child<QGroupBox>(dialog, "gbAutomatic"));
    // A provider is picked first, so the result shows that "custom" replaces an earlier choice.
    activateRow(child<QComboBox>(dialog, "cbProviders"), 1);
    clickCheck(child<QGroupBox>(dialog, "gbManual"));
    QVERIFY(!child<QGroupBox>(dialog, "gbAutomatic")->isChecked());
    QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedHost(), QStringLiteral("custom"));
}

void TestUIChooseHost::cancelClearsTheChoice()
{
    UIChooseHost dialog(nullptr, QString());
    dialog.show();
    clickCheck(child<QGroupBox>(dialog, "gbAutomatic"));
    activateRow(child<QComboBox>(dialog, "cbProviders"), 1);
    // Makes sure there is a choice to clear before Cancel is pressed.
    QVERIFY(!dialog.selectedHost().isEmpty());
    QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.selectedHost().isEmpty());
}

void TestUIChooseHost::helpOpensTheManual()
{
    // The manual's page on choosing a host, not an address on the web; the dialog stays open.
    QStringList topics;
    // Stands in for the real help display and records the topic asked for. It holds topics by
    // reference, so the previous handler is put back right after the click, before a failing check
    // could leave the function.
    const HelpTopicHandler previous = setHelpTopicHandler([&topics](const QString &topic) {
        topics << topic;
        return true;
    });
    UIChooseHost dialog(nullptr, QString());
    dialog.show();
    QTest::mouseClick(button(dialog, QDialogButtonBox::Help), Qt::LeftButton);
    setHelpTopicHandler(previous);
    QCOMPARE(topics, QStringList{QStringLiteral("generalauto")});
    QVERIFY(dialog.isVisible());
    // Both manuals hold the topic.
    for (const char *language : {"en", "fr"}) {
        // The pages are read from the source tree as plain HTML, which is why the quotes in the
        // search text below are written as entities.
        QFile page(QStringLiteral(QV_SOURCE_DIR "/data/dochelpx/%1/generalauto.html").arg(QLatin1String(language)));
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
        QVERIFY(page.readAll().contains("rubrique alias=&quot;generalauto&quot;"));
    }
}

QV_TEST_MAIN(TestUIChooseHost)
#include "tst_UIChooseHost.moc"
