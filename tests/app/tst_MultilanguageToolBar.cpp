/*
 * Drives the language toolbar through its public calls and checks the buttons, icons and signals
 * that come out. The tests hand a bar a pointer to a current-language string, then the site's
 * settings, then the page's on/off state, and read the result back by searching the bar's child
 * widgets. The string is shared: a click writes it, and a test can change it behind the bar's
 * back. The process's current directory is shared too: it points at a temporary folder with two
 * plain pictures from the first test to the last, so a test that moves it must put it back.
 */
#include "app/MultilanguageToolBar.h"
#include "model/MultilanguageSettings.h"
#include "util/CountryMessages.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QLayout>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Plain fills saved as PNG, which is lossless, so a pixel read back from the icon can be compared
// exactly.
const QColor kOn(0, 200, 0);
const QColor kOff(200, 0, 0);

// The switch button first, then the language buttons, in the group's order.
QList<StylizedButton *> groupButtons(MultilanguageToolBar &bar)
{
    // A bar without a group gives an empty list, so a size check fails instead of a null group
    // being dereferenced.
    auto *group = bar.findChild<StylizedGroupButton *>();
    return group ? group->buttonList() : QList<StylizedButton *>();
}

QStringList languageCodes(MultilanguageToolBar &bar)
{
    QStringList codes;
    const QList<StylizedButton *> buttons = groupButtons(bar);
    // Starts at 1 because entry 0 is the switch, which has no default action. A language button
    // without an action is listed as "?" so it keeps its place and makes the comparison fail
    // visibly.
    for (int i = 1; i < buttons.size(); ++i)
        codes << (buttons[i]->defaultAction() ? buttons[i]->defaultAction()->data().toString() : QStringLiteral("?"));
    return codes;
}

StylizedButton *languageButton(MultilanguageToolBar &bar, const QString &code)
{
    // The switch is passed over because it has no default action. A code without a button gives
    // null, and callers use the result unchecked, so ask only for codes that are in the settings.
    for (StylizedButton *button : groupButtons(bar)) {
        if (button->defaultAction() && button->defaultAction()->data().toString() == code)
            return button;
    }
    return nullptr;
}

// Colour in the middle of the switch's icon; invalid when it has none.
QColor switchColour(MultilanguageToolBar &bar)
{
    const QIcon icon = groupButtons(bar).value(0)->icon();
    if (icon.isNull())
        return QColor();
    // The centre comes from the image's own size, since a pixmap may come back larger than
    // requested on a high-density screen. At 16 x 16 it is pixel (8, 8).
    const QImage image = icon.pixmap(QSize(16, 16)).toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

// The flag and the codes are independent: a site can keep its list while multilanguage is off, and
// the first row of states_data() depends on that.
MultilanguageSettings siteSettings(bool multilanguage, const QStringList &codes)
{
    MultilanguageSettings settings;
    settings.setMultilanguage(multilanguage);
    settings.setLanguages(codes);
    return settings;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in declaration order, with
// initTestCase() before them and cleanupTestCase() after. states() runs once for each row of
// states_data().
class tst_MultilanguageToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void afterConstruction();
    void states_data();
    void states();
    void languageButtons();
    void notMultilingualSite();
    void unknownCurrentLanguage();
    void clickStoresCodeBeforeSignal();
    void outsideChangeShownAtNextRefresh();
    void switchAsksForSettings();
    void missingSwitchPicture();

private:
    // Deletes its folder when the test object is destroyed, which is after cleanupTestCase() has
    // moved the process out of it.
    QTemporaryDir dataDir;
    QString previousDir;
};

void tst_MultilanguageToolBar::initTestCase()
{
    // Pictures of our own in a data folder of our own: proves they are read from disk.
    QVERIFY(dataDir.isValid());
    const QString folder = dataDir.filePath(QStringLiteral("datas/skins/default/images/main_toolbar"));
    QVERIFY(QDir().mkpath(folder));
    QImage on(16, 16, QImage::Format_ARGB32);
    on.fill(kOn);
    QVERIFY(on.save(folder + QStringLiteral("/multilang_switch_on.png")));
    QImage off(16, 16, QImage::Format_ARGB32);
    off.fill(kOff);
    QVERIFY(off.save(folder + QStringLiteral("/multilang_switch_off.png")));
    // Must be read before the switch below, or cleanupTestCase() would return to the temporary
    // folder.
    previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dataDir.path()));
}

void tst_MultilanguageToolBar::cleanupTestCase()
{
    QDir::setCurrent(previousDir);
}

void tst_MultilanguageToolBar::afterConstruction()
{
    // Declared before the bar so that it is destroyed after it; a parent destroyed first would try
    // to delete a child that lives on the stack.
    QWidget parent;
    QString current = QStringLiteral("fr");
    MultilanguageToolBar bar(&parent, &current);
    QSignalSpy changed(&bar, &MultilanguageToolBar::langChanged);
    QSignalSpy asked(&bar, &MultilanguageToolBar::langDialogSettingsRequired);

    // isHidden() and not isVisible(): the parent is never shown here, so isVisible() would be
    // false whatever the bar did.
    QVERIFY(bar.isHidden());
    QCOMPARE(groupButtons(bar).size(), 1);
    QVERIFY(!groupButtons(bar).first()->defaultAction());
    // The qualified call reaches QWidget's layout() whatever the bar's class declares under that
    // name.
    QCOMPARE(bar.QWidget::layout()->contentsMargins(), QMargins(3, 0, 3, 0));
    QCOMPARE(bar.QWidget::layout()->spacing(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(asked.count(), 0);
    QCOMPARE(current, QStringLiteral("fr"));
}

void tst_MultilanguageToolBar::states_data()
{
    QTest::addColumn<bool>("siteMultilingual");
    QTest::addColumn<bool>("pageMultilingual");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QColor>("switchPicture");
    QTest::addColumn<bool>("buttonsEnabled");
    QTest::addColumn<QString>("checked");

    // The switch picture follows the page flag alone, so it is the "on" one here although the bar
    // is hidden and has no language buttons.
    QTest::newRow("site not multilingual") << false << true << false << kOn << false << QString();
    // The language buttons exist but are disabled and unchecked, even the one for the current
    // language.
    QTest::newRow("page not multilingual") << true << false << true << kOff << false << QString();
    QTest::newRow("page multilingual") << true << true << true << kOn << true << QStringLiteral("en");
}

void tst_MultilanguageToolBar::states()
{
    QFETCH(bool, siteMultilingual);
    QFETCH(bool, pageMultilingual);
    QFETCH(bool, shown);
    QFETCH(QColor, switchPicture);
    QFETCH(bool, buttonsEnabled);
    QFETCH(QString, checked);

    QWidget parent;
    QString current = QStringLiteral("en");
    MultilanguageToolBar bar(&parent, &current);
    MultilanguageSettings settings = siteSettings(siteMultilingual, {"fr", "en", "de"});
    bar.setMultilanguageSettings(&settings);
    bar.setMultilanguageEnabled(pageMultilingual);

    QCOMPARE(!bar.isHidden(), shown);
    QCOMPARE(switchColour(bar), switchPicture);
    const QList<StylizedButton *> buttons = groupButtons(bar);
    // Four is the switch plus fr, en and de. Without a multilingual site the three codes in the
    // settings are ignored and the switch stands alone.
    QCOMPARE(buttons.size(), siteMultilingual ? 4 : 1);
    QVERIFY(buttons.first()->isEnabled());
    for (int i = 1; i < buttons.size(); ++i) {
        const QString code = buttons[i]->defaultAction()->data().toString();
        QCOMPARE(buttons[i]->isEnabled(), buttonsEnabled);
        QCOMPARE(buttons[i]->isChecked(), code == checked);
    }

    // Switching the page back and forth restores the checked button.
    bar.setMultilanguageEnabled(!pageMultilingual);
    bar.setMultilanguageEnabled(pageMultilingual);
    // Uses the button pointers fetched before the two calls, so it also relies on
    // setMultilanguageEnabled() keeping the same buttons and not rebuilding them.
    for (int i = 1; i < buttons.size(); ++i)
        QCOMPARE(buttons[i]->isChecked(), buttons[i]->defaultAction()->data().toString() == checked);
}

void tst_MultilanguageToolBar::languageButtons()
{
    QWidget parent;
    QString current = QStringLiteral("de");
    MultilanguageToolBar bar(&parent, &current);
    MultilanguageSettings settings = siteSettings(true, {"it", "de", "en"});
    bar.setMultilanguageSettings(&settings);
    // The same settings a second time must replace the buttons, not add to them.
    bar.setMultilanguageSettings(&settings);

    // Neither alphabetical nor led by the current language, so this shows that the order of the
    // settings is kept.
    QCOMPARE(languageCodes(bar), QStringList({"it", "de", "en"}));
    // Counts button descendants, including those no longer in the group: 1 + 3 = 4, where
    // leftovers would make 7. No event loop runs in between, so old buttons waiting on
    // deleteLater() would be counted too.
    QCOMPARE(bar.findChildren<StylizedButton *>().size(), 4);
    QVERIFY(!bar.isHidden());
    for (const QString &code : {"it", "de", "en"}) {
        QAction *action = languageButton(bar, code)->defaultAction();
        QVERIFY(action->text().isEmpty());
        QVERIFY(action->isCheckable());
        QCOMPARE(action->toolTip(), CountryMessages::languageName(code));
        const QImage flag = CountryMessages::languageFlag(QLocale(code));
        // Asking for the flag's own size avoids scaling, and one common format on both sides keeps
        // the comparison to the pixels.
        QCOMPARE(action->icon().pixmap(flag.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                 flag.convertToFormat(QImage::Format_ARGB32));
    }

    // A site that drops a language loses its button.
    settings.setLanguages({"en", "it"});
    bar.setMultilanguageSettings(&settings);
    QCOMPARE(languageCodes(bar), QStringList({"en", "it"}));
}

void tst_MultilanguageToolBar::notMultilingualSite()
{
    QWidget parent;
    QString current = QStringLiteral("fr");
    MultilanguageToolBar bar(&parent, &current);
    MultilanguageSettings settings = siteSettings(true, {"fr", "en"});
    bar.setMultilanguageSettings(&settings);
    QCOMPARE(languageCodes(bar).size(), 2);

    // The two codes stay in the settings; turning off the flag alone must empty the bar.
    settings.setMultilanguage(false);
    bar.setMultilanguageSettings(&settings);
    QVERIFY(languageCodes(bar).isEmpty());
    QVERIFY(bar.isHidden());
    // The actions of the removed buttons are gone too.
    QCOMPARE(bar.findChildren<QAction *>(Qt::FindDirectChildrenOnly).size(), 0);
}

void tst_MultilanguageToolBar::unknownCurrentLanguage()
{
    QWidget parent;
    QString current = QStringLiteral("ja");
    MultilanguageToolBar bar(&parent, &current);
    MultilanguageSettings settings = siteSettings(true, {"fr", "en"});
    bar.setMultilanguageSettings(&settings);
    bar.setMultilanguageEnabled(true);
    // With "ja" current and not offered, no button may be checked: there is no fall back to the
    // first language.
    for (const QString &code : {"fr", "en"})
        QVERIFY(!languageButton(bar, code)->isChecked());
}

void tst_MultilanguageToolBar::clickStoresCodeBeforeSignal()
{
    QWidget parent;
    QString current = QStringLiteral("fr");
    MultilanguageToolBar bar(&parent, &current);
    MultilanguageSettings settings = siteSettings(true, {"fr", "en", "de"});
    bar.setMultilanguageSettings(&settings);
    bar.setMultilanguageEnabled(true);
    parent.show();
    // Simulated clicks need a laid-out button in a window that is on screen. The bar shows along
    // with its parent because the multilingual settings have already unhidden it.
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QStringList seen;
    // Notes the signal's code and the shared string at the moment of emission. Storing first gives
    // "en=en"; storing after the signal would give "en=fr".
    connect(&bar, &MultilanguageToolBar::langChanged, &bar,
            [&](const QString &code) { seen << code + QLatin1Char('=') + current; });

    QTest::mouseClick(languageButton(bar, "en"), Qt::LeftButton);
    QCOMPARE(current, QStringLiteral("en"));
    QCOMPARE(seen, QStringList{"en=en"});
    QVERIFY(languageButton(bar, "en")->isChecked());
    QVERIFY(!languageButton(bar, "fr")->isChecked());

    // The chosen language again: reported again, still checked.
    QTest::mouseClick(languageButton(bar, "en"), Qt::LeftButton);
    QCOMPARE(seen, QStringList({"en=en", "en=en"}));
    // A lone checkable button would toggle off at a second click, so the bar has to keep the
    // current language checked.
    QVERIFY(languageButton(bar, "en")->isChecked());

    QTest::mouseClick(languageButton(bar, "de"), Qt::LeftButton);
    QCOMPARE(seen.last(), QStringLiteral("de=de"));
    QCOMPARE(languageButton(bar, "de")->isChecked(), true);
    QCOMPARE(languageButton(bar, "en")->isChecked(), false);
}

void tst_MultilanguageToolBar::outsideChangeShownAtNextRefresh()
{
    QWidget parent;
    QString current = QStringLiteral("fr");
    MultilanguageToolBar bar(&parent, &current);
    MultilanguageSettings settings = siteSettings(true, {"fr", "en"});
    bar.setMultilanguageSettings(&settings);
    bar.setMultilanguageEnabled(true);
    QSignalSpy changed(&bar, &MultilanguageToolBar::langChanged);

    // Nothing tells the bar about this write, so the buttons go on showing fr until the next call.
    current = QStringLiteral("en");
    QVERIFY(languageButton(bar, "fr")->isChecked());
    QVERIFY(!languageButton(bar, "en")->isChecked());

    // The value is the same as before, so the bar may not skip the call as "no change": this is
    // what makes it read the string again. The refresh must not emit langChanged.
    bar.setMultilanguageEnabled(true);
    QVERIFY(!languageButton(bar, "fr")->isChecked());
    QVERIFY(languageButton(bar, "en")->isChecked());
    QCOMPARE(changed.count(), 0);
}

void tst_MultilanguageToolBar::switchAsksForSettings()
{
    QWidget parent;
    QString current = QStringLiteral("fr");
    MultilanguageToolBar bar(&parent, &current);
    // A new bar is explicitly hidden, and showing the parent would not reveal it.
    bar.show();
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    QSignalSpy asked(&bar, &MultilanguageToolBar::langDialogSettingsRequired);
    QSignalSpy changed(&bar, &MultilanguageToolBar::langChanged);
    // Kept across setMultilanguageSettings(), so rebuilding the language buttons must leave the
    // switch itself alive.
    StylizedButton *switchButton = groupButtons(bar).first();

    QTest::mouseClick(switchButton, Qt::LeftButton);
    QCOMPARE(asked.count(), 1);

    MultilanguageSettings settings = siteSettings(true, {"fr", "en"});
    bar.setMultilanguageSettings(&settings);
    QTest::mouseClick(switchButton, Qt::LeftButton);
    bar.setMultilanguageEnabled(true);
    QTest::mouseClick(switchButton, Qt::LeftButton);
    // One request per click: without settings, with the page off, and with the page on. None of
    // them changes the language.
    QCOMPARE(asked.count(), 3);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(current, QStringLiteral("fr"));
}

void tst_MultilanguageToolBar::missingSwitchPicture()
{
    QTemporaryDir empty;
    // The bar is built and filled while the current directory has no pictures.
    QVERIFY(QDir::setCurrent(empty.path()));
    QWidget parent;
    QString current = QStringLiteral("fr");
    MultilanguageToolBar bar(&parent, &current);
    MultilanguageSettings settings = siteSettings(true, {"fr", "en"});
    bar.setMultilanguageSettings(&settings);
    bar.setMultilanguageEnabled(true);
    // Goes back before the checks, since a failing check returns at once and would leave later
    // tests in a folder that is deleted with this scope.
    QVERIFY(QDir::setCurrent(dataDir.path()));

    QVERIFY(groupButtons(bar).first()->icon().isNull());
    // A missing picture costs the switch its icon and nothing else.
    QCOMPARE(languageCodes(bar), QStringList({"fr", "en"}));
    QVERIFY(languageButton(bar, "fr")->isChecked());
}

QV_TEST_MAIN(tst_MultilanguageToolBar)
#include "tst_MultilanguageToolBar.moc"
