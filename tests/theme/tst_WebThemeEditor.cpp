/*
 * Drives a WebThemeEditor through its child widgets, found by object name, and checks what comes
 * back from harmony(), globalUISettings(), the preview picture and the favourites file. Two
 * process-wide values feed the editor, the data folder and the theme palette, and init() resets
 * both before every test. An editor reads the palette and the favourites when it is constructed,
 * so a test that needs either prepares it first. Expected rule palettes are computed with
 * harmonyPalette() from the main colour the editor reports, so the tests check how the widgets are
 * wired together and not the colour arithmetic.
 */
#include "theme/WebThemeEditor.h"

#include "app/ApplicationSettings.h"
#include "app/ProgramStartup.h"
#include "inspector/PickerColorWidget.h"
#include "theme/HarmonyBundle.h"
#include "widgets/HarmonyCircleWidget.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"
#include "support/ModalAnswers.h"
#include "support/TempHome.h"

#include "ui_WebThemeEditor.h"

#include <QtTest>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>

#include <cmath>
#include <memory>

namespace {

// Searches the whole tree below the parent and returns null when the name or the type does not
// match; formLayout relies on that null to report a missing widget.
template<typename W = QWidget>
W *child(const QObject *parent, const QString &name)
{
    return parent->findChild<W *>(name);
}

QComboBox *ruleCombo(const WebThemeEditor &editor)
{
    return child<QComboBox>(&editor, QStringLiteral("cb_rule_harmony"));
}

QComboBox *favourites(const WebThemeEditor &editor)
{
    return child<QComboBox>(&editor, QStringLiteral("cb_predefined_palettes"));
}

QSlider *slider(const WebThemeEditor &editor, const char *name)
{
    return child<QSlider>(&editor, QLatin1String(name));
}

PickerColorWidget *colourButton(const WebThemeEditor &editor, int index)
{
    return child<PickerColorWidget>(&editor, QStringLiteral("bt_color%1").arg(index));
}

// Button 0 stores the current harmony as a favourite and button 1 removes the chosen one.
StylizedButton *favouriteButton(const WebThemeEditor &editor, int index)
{
    return child<StylizedGroupButton>(&editor, QStringLiteral("grp_button_harmony"))->buttonList().value(index);
}

// Asks isHidden() because many tests never show the editor: isVisible() would be false for every
// child then, while isHidden() still tells which rows were switched off.
bool shown(const WebThemeEditor &editor, const char *name)
{
    return !child(&editor, QLatin1String(name))->isHidden();
}

// The seed sets only the red part, and the index sets green and blue. Seed 1 gives red 40, seed 5
// gives 200, and seed 9 wraps from 360 to 104. Different small seeds therefore give palettes that
// cannot be mistaken for each other.
QList<QColor> fiveColours(int seed)
{
    QList<QColor> colours;
    for (int i = 0; i < 5; ++i)
        colours.append(QColor(seed * 40 % 256, 30 * i, 255 - 20 * i));
    return colours;
}

// Leaves the rule at its default. The main colour is the same for all seeds and never equals
// palette entry 2, whose green is 60 and not 0x66, so a test can tell which of the two the editor
// works with.
ThemeHarmony freeHarmony(int seed)
{
    ThemeHarmony harmony;
    harmony.main_color = QColor(0x33, 0x66, 0x99);
    harmony.palette.setColors(fiveColours(seed));
    return harmony;
}

// Compares channel by channel, alpha included, and the tolerance itself still passes. It absorbs
// the rounding of colour conversions and of painting.
bool near(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}

QImage preview(const WebThemeEditor &editor)
{
    return child<QLabel>(&editor, QStringLiteral("label_ui_settings_preview"))->pixmap().toImage();
}

// The cache key changes when the label gets a new pixmap, even if the pixels are the same. That
// makes a repaint visible where comparing images would show nothing.
qint64 previewKey(const WebThemeEditor &editor)
{
    return child<QLabel>(&editor, QStringLiteral("label_ui_settings_preview"))->pixmap().cacheKey();
}

using ColourMember = VrenkColor GlobalUISettings::*;
// interfaceColoursRoundTrip() walks this table with a fixed count of 14, so a new entry needs that
// count raised as well. The order decides which fields get a plain colour there and which a theme
// entry.
const ColourMember kMembers[] = { &GlobalUISettings::color_0,
                                  &GlobalUISettings::color_1,
                                  &GlobalUISettings::color_2,
                                  &GlobalUISettings::color_text,
                                  &GlobalUISettings::color_button_text,
                                  &GlobalUISettings::color_button_background_1,
                                  &GlobalUISettings::color_button_gloss,
                                  &GlobalUISettings::color_close_button_text,
                                  &GlobalUISettings::color_close_button_background_1,
                                  &GlobalUISettings::color_close_button_gloss,
                                  &GlobalUISettings::tooltip_color_border,
                                  &GlobalUISettings::tooltip_color_bg1,
                                  &GlobalUISettings::tooltip_color_bg2,
                                  &GlobalUISettings::tooltip_color_text };

// Compares the stored parts and not just the resulting colour, since a theme entry and a plain
// colour can look the same. A failing QCOMPARE returns from this helper only, so a caller that
// wants to stop has to ask QTest::currentTestFailed().
void compareColour(const VrenkColor &actual, const VrenkColor &expected)
{
    QCOMPARE(actual.paletteIndex(), expected.paletteIndex());
    QCOMPARE(actual.role(), expected.role());
    QCOMPARE(actual.opacity(), expected.opacity());
    QCOMPARE(actual.plainColor(), expected.plainColor());
}

} // namespace

// QtTest calls init() before each test function and before each data row, so a row never sees
// favourites or a theme left by the one before.
class TestWebThemeEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void formLayout_data();
    void formLayout();
    void formStartsUnfilled();
    void newDialog();
    void rules_data();
    void rules();
    void editingAColourDropsTheRule_data();
    void editingAColourDropsTheRule();
    void referenceColour();
    void blackLevel_data();
    void blackLevel();
    void blackDiscOverTheWheel();
    void wheelAndSwatchesShowTheThemeColours();
    void loadingHarmonies();
    void firstFavouriteCreatesTheFile();
    void favouriteIconsAndChoice();
    void removingFavourites();
    void unreadableFavouritesAreSetAside();
    void interfaceColoursRoundTrip();
    void resetRestoresDefaults();
    void defaultPreview();
    void previewRepaints();

private:
    // The folder and the file name are joined without adding a separator. The result follows the
    // folder set in init(), so it names a different file in each test.
    QString bundlePath() const
    {
        return ApplicationSettings::instance()->getDataFolder() + HarmonyBundle::fileName();
    }

    // Lives for the whole run, so it still exists when cleanupTestCase() clears the settings.
    std::unique_ptr<TempHome> home;
    // Replaced in init(), which deletes the previous folder together with the favourites written
    // there.
    std::unique_ptr<QTemporaryDir> data;
};

void TestWebThemeEditor::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    setApplicationIdentity();
}

void TestWebThemeEditor::init()
{
    // The old folder disappears with this assignment, so the application settings must be pointed
    // to the new one right after it.
    data = std::make_unique<QTemporaryDir>();
    ApplicationSettings::instance()->setCustomDataFolder(data->path());
    // Some tests install their own theme and leave it in place; an empty palette takes that away
    // again.
    setThemePalette(ColourPalette());
}

void TestWebThemeEditor::cleanupTestCase()
{
    QSettings().clear();
}

void TestWebThemeEditor::formLayout_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");

    // The widget name doubles as the row's tag. A row of -1 marks a widget whose grid position is
    // not checked, only its class and its parent.
    const auto cell = [](const char *name, const char *className, const char *parent, int row, int column) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(className)
                            << QString::fromLatin1(parent) << row << column;
    };
    cell("label_color0", "QLabel", "groupBox_2", 0, 0);
    cell("ccpColor0", "PickerColorWidget", "groupBox_2", 0, 1);
    cell("label_color2", "QLabel", "groupBox_2", 2, 0);
    cell("ccpColorText", "PickerColorWidget", "groupBox_2", 3, 1);
    cell("label_14", "QLabel", "groupBox_3", 2, 0);
    cell("ccpButtonGlossColor", "PickerColorWidget", "groupBox_3", 2, 1);
    cell("ccpCloseButtonBackgroundColor", "PickerColorWidget", "groupBox_4", 1, 1);
    cell("label_12", "QLabel", "groupBox_4", 2, 0);
    cell("ccpButtonTootip_border", "PickerColorWidget", "groupBox_5", 0, 1);
    cell("label_11", "QLabel", "groupBox_5", 1, 0);
    cell("ccpButtonTootip_bg1", "PickerColorWidget", "groupBox_5", 1, 1);
    cell("ccpButtonTootip_bg2", "PickerColorWidget", "groupBox_5", 1, 2);
    cell("ccpButtonTootip_text", "PickerColorWidget", "groupBox_5", 2, 1);
    cell("label_ui_settings_preview", "QLabel", "wGlobalUISettings", -1, -1);
    cell("bt_reset_ui_settings", "QPushButton", "wGlobalUISettings", -1, -1);
    cell("bt_color2", "PickerColorWidget", "wHarmony", -1, -1);
    cell("bt_color4", "PickerColorWidget", "wHarmony", -1, -1);
    cell("widget_circle_harmony", "HarmonyCircleWidget", "gb_harmony_creation", -1, -1);
    cell("slider_black", "QSlider", "gb_harmony_creation", -1, -1);
    cell("cb_predefined_palettes", "QComboBox", "groupBox_favorite", -1, -1);
    cell("grp_button_harmony", "StylizedGroupButton", "groupBox_favorite", -1, -1);
    cell("buttonBox", "QDialogButtonBox", "WebThemeEditor", -1, -1);
}

// Works on the bare form without the editor, so a failure here points to the form itself.
void TestWebThemeEditor::formLayout()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(int, row);
    QFETCH(int, column);

    QDialog form;
    Ui_WebThemeEditor ui;
    ui.setupUi(&form);
    QWidget *widget = child(&form, name);
    QVERIFY(widget);
    // Compares the exact class name, so a plain QWidget standing in for a custom widget is
    // noticed.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    if (row < 0)
        return;
    auto *grid = qobject_cast<QGridLayout *>(widget->parentWidget()->layout());
    QVERIFY(grid);
    // Starts with values that no tested cell has, so a widget that sits in the group box but not
    // in its grid cannot pass by chance.
    int r = -1, c = -1, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(widget), &r, &c, &rowSpan, &columnSpan);
    QCOMPARE(r, row);
    QCOMPARE(c, column);
    QCOMPARE(rowSpan, 1);
    QCOMPARE(columnSpan, 1);
}

// Checks the form before any editor code has touched it. Several values differ on purpose from
// those in newDialog(): the combos are empty here, and the colour labels have no text yet.
void TestWebThemeEditor::formStartsUnfilled()
{
    QDialog form;
    Ui_WebThemeEditor ui;
    ui.setupUi(&form);
    QCOMPARE(form.objectName(), QStringLiteral("WebThemeEditor"));
    QCOMPARE(form.size(), QSize(497, 700));
    QCOMPARE(form.windowTitle(), QStringLiteral("Theme Editor"));
    QCOMPARE(ui.twPages->currentWidget(), ui.wGlobalUISettings);
    QCOMPARE(ui.twPages->tabText(0), QStringLiteral("Site Colors"));
    QCOMPARE(ui.twPages->tabText(1), QStringLiteral("Harmony"));
    QCOMPARE(ui.label_5->text(), QStringLiteral("You can edit the colors used by your site.\n"
                                                "Use the 'reset' button to restore the default colors."));
    QCOMPARE(ui.groupBox_5->title(), QStringLiteral("Tooltip"));
    QCOMPARE(ui.groupBox_favorite->title(), QStringLiteral("Harmony favorites"));
    QCOMPARE(ui.gb_harmony_creation->title(), QString());
    QCOMPARE(ui.label_color0->text(), QString());
    QCOMPARE(ui.label_3->styleSheet(), QStringLiteral("*{font-size:11px;font-weight:bold;}"));
    QCOMPARE(ui.cb_rule_harmony->count(), 0);
    QCOMPARE(ui.cb_predefined_palettes->count(), 0);
    // The form stops at 99, while newDialog() finds 100 as both value and maximum, so the editor
    // widens the range itself.
    QCOMPARE(ui.slider_coef->value(), 99);
    QCOMPARE(ui.slider_coef->maximum(), 99);
    QCOMPARE(ui.slider_coef->minimum(), 0);
    QCOMPARE(ui.slider_black->value(), 5);
    QCOMPARE(ui.slider_black->maximum(), 100);
    // Zero is clamped to the minimum of 5. The black level is 1 - value / 100, so the darkest
    // level the slider can set is 0.95.
    ui.slider_black->setValue(0);
    QCOMPARE(ui.slider_black->value(), 5);

    // The preview is not inside the "Settings preview" line but right below it.
    QVERIFY(ui.groupBox->findChildren<QWidget *>().isEmpty());
    QCOMPARE(ui.verticalLayout_7->indexOf(ui.label_ui_settings_preview), ui.verticalLayout_7->indexOf(ui.groupBox) + 1);

    // Clicking works without showing the form, and result() then tells whether the button box is
    // connected to accept and reject.
    ui.buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(form.result(), int(QDialog::Accepted));
    ui.buttonBox->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(form.result(), int(QDialog::Rejected));

    // The form gives its own name only to a dialog that has none; a name set before setupUi()
    // survives.
    QDialog named;
    named.setObjectName(QStringLiteral("kept"));
    Ui_WebThemeEditor other;
    other.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("kept"));
}

void TestWebThemeEditor::newDialog()
{
    ColourPalette theme;
    theme.setName(QStringLiteral("site"));
    theme.setColors(fiveColours(3));
    // Has to come before the editor is constructed, because the new dialog takes its colours from
    // the process-wide theme.
    setThemePalette(theme);

    WebThemeEditor editor;
    QList<int> numbers;
    for (int i = 0; i < ruleCombo(editor)->count(); ++i)
        numbers.append(ruleCombo(editor)->itemData(i).toInt());
    // No item stands for rule 4, so item index and rule number part ways from there on: item 4
    // carries rule 5. Code that needs the rule must read the item data and not the index.
    QCOMPARE(numbers, QList<int>({ 0, 1, 2, 3, 5, 6, 7 }));
    QCOMPARE(ruleCombo(editor)->itemText(4), QStringLiteral("Complementary"));
    QCOMPARE(ruleCombo(editor)->currentIndex(), 0);
    QCOMPARE(slider(editor, "slider_coef")->maximum(), 100);
    QCOMPARE(slider(editor, "slider_coef")->value(), 100);
    QVERIFY(child(&editor, QStringLiteral("widget_circle_harmony"))->isEnabled());
    // Without a rule neither the coefficient nor the black level has anything to act on, so both
    // rows are hidden with their labels.
    for (const char *row : { "label_coef", "slider_coef", "label_black_coef", "slider_black" })
        QVERIFY2(!shown(editor, row), row);

    const ThemeHarmony harmony = editor.harmony();
    QCOMPARE(harmony.palette.colors(), theme.colors());
    QCOMPARE(harmony.palette.name(), QStringLiteral("site"));
    // Without a rule the main colour is the reference colour, as the wheel shows it.
    QVERIFY2(near(harmony.main_color.toRgb(), theme.colorAt(2), 3), qPrintable(harmony.main_color.toRgb().name()));
    QCOMPARE(harmony.rule_harmony, 0);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(colourButton(editor, i)->value().color(), theme.colorAt(i));

    // The data folder is new and holds no favourites, so the combo is hidden with nothing but its
    // placeholder in it, and only the button for adding can be used.
    QVERIFY(favourites(editor)->isHidden());
    QCOMPARE(favourites(editor)->count(), 1);
    QCOMPARE(favourites(editor)->itemText(0), QStringLiteral("Choose Harmony..."));
    QVERIFY(favouriteButton(editor, 0)->isEnabled());
    QVERIFY(!favouriteButton(editor, 1)->isEnabled());
    QCOMPARE(favouriteButton(editor, 1)->toolTip(), QStringLiteral("Delete the menu"));
}

// Lists item index and rule number separately because they differ from the fourth item on. Only
// the analogous rule shows the coefficient and starts it at 25; for the others it stays hidden at
// 100.
void TestWebThemeEditor::rules_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("rule");
    QTest::addColumn<bool>("coefficientShown");
    QTest::addColumn<int>("coefficient");

    QTest::newRow("analogous") << 1 << 1 << true << 25;
    QTest::newRow("monochromatic") << 2 << 2 << false << 100;
    QTest::newRow("triad") << 3 << 3 << false << 100;
    QTest::newRow("complementary") << 4 << 5 << false << 100;
    QTest::newRow("compound") << 5 << 6 << false << 100;
    QTest::newRow("shades") << 6 << 7 << false << 100;
}

void TestWebThemeEditor::rules()
{
    QFETCH(int, item);
    QFETCH(int, rule);
    QFETCH(bool, coefficientShown);
    QFETCH(int, coefficient);

    WebThemeEditor editor;
    ruleCombo(editor)->setCurrentIndex(item);
    QVERIFY(child(&editor, QStringLiteral("widget_circle_harmony"))->isEnabled());
    QVERIFY(shown(editor, "slider_black"));
    QVERIFY(shown(editor, "label_black_coef"));
    QCOMPARE(shown(editor, "slider_coef"), coefficientShown);
    QCOMPARE(shown(editor, "label_coef"), coefficientShown);
    QCOMPARE(slider(editor, "slider_coef")->value(), coefficient);

    ThemeHarmony harmony = editor.harmony();
    QCOMPARE(harmony.rule_harmony, rule);
    // The slider's percentage becomes a factor, so 25 is passed as 0.25. Taking the main colour
    // from the editor's own answer keeps the check independent of the starting colour.
    QCOMPARE(harmony.palette.colors(), harmonyPalette(rule, harmony.main_color, coefficient / 100.0).colors());
    for (int i = 0; i < 5; ++i)
        QCOMPARE(colourButton(editor, i)->value().color(), harmony.palette.colorAt(i));

    // Only the analogous row really moves here, from 25 to 100. For the other rules the slider is
    // already there, and the palette has to stay as it was.
    slider(editor, "slider_coef")->setValue(100);
    harmony = editor.harmony();
    QCOMPARE(harmony.palette.colors(), harmonyPalette(rule, harmony.main_color, 1.0).colors());
}

void TestWebThemeEditor::editingAColourDropsTheRule_data()
{
    QTest::addColumn<int>("index");
    // Index 2 is left out because the reference colour does not drop the rule; referenceColour()
    // covers it.
    for (int index : { 0, 1, 3, 4 })
        QTest::addRow("colour %d", index) << index;
}

void TestWebThemeEditor::editingAColourDropsTheRule()
{
    QFETCH(int, index);

    WebThemeEditor editor;
    ruleCombo(editor)->setCurrentIndex(3);
    // Taken while the rule is still active: after the edit the four other colours must be exactly
    // those the rule had computed.
    QList<QColor> expected = editor.harmony().palette.colors();
    const QColor picked(0x12, 0x34, 0x56);
    expected[index] = picked;

    // One edited colour no longer fits the rule, so the editor falls back to item 0 and hides both
    // sliders, yet must not recompute or clear the palette.
    colourButton(editor, index)->setColor(picked);
    QCOMPARE(ruleCombo(editor)->currentIndex(), 0);
    QCOMPARE(editor.harmony().rule_harmony, 0);
    QVERIFY(child(&editor, QStringLiteral("widget_circle_harmony"))->isEnabled());
    QVERIFY(!shown(editor, "slider_black"));
    QVERIFY(!shown(editor, "slider_coef"));
    QCOMPARE(editor.harmony().palette.colors(), expected);
    for (int i = 0; i < 5; ++i)
        QCOMPARE(colourButton(editor, i)->value().color(), expected[i]);
}

void TestWebThemeEditor::referenceColour()
{
    WebThemeEditor editor;
    // Without a rule only entry 2 changes; the main colour follows it.
    const ThemeHarmony before = editor.harmony();
    QList<QColor> expected = before.palette.colors();
    expected[2] = QColor(0x20, 0x40, 0x60);
    colourButton(editor, 2)->setColor(expected[2]);
    QCOMPARE(editor.harmony().palette.colors(), expected);
    QVERIFY(near(editor.harmony().main_color.toRgb(), expected[2], 3));

    // With a rule the reference colour becomes the main colour, black level included.
    ruleCombo(editor)->setCurrentIndex(3);
    // Built from CMYK parts so that the black level is known exactly: 0.3 has to move the slider
    // to 100 - 30 = 70.
    const QColor reference = QColor::fromCmykF(0.1, 0.6, 0.9, 0.3);
    colourButton(editor, 2)->setColor(reference);
    QCOMPARE(slider(editor, "slider_black")->value(), 70);
    const ThemeHarmony after = editor.harmony();
    QCOMPARE(after.rule_harmony, 3);
    // QColor stores components as 16-bit integers, so the parts come back slightly rounded and are
    // compared with a tolerance.
    QVERIFY(qAbs(after.main_color.blackF() - 0.3) < 1e-3);
    QVERIFY(qAbs(after.main_color.cyanF() - 0.1) < 1e-3);
    QVERIFY(qAbs(after.main_color.magentaF() - 0.6) < 1e-3);
    QCOMPARE(after.palette.colors(), harmonyPalette(3, after.main_color, 1.0).colors());
    // Entry 0 was not touched by hand; it changes because the rule recomputes the whole palette
    // from the new main colour.
    QVERIFY(after.palette.colorAt(0) != before.palette.colorAt(0));
}

// The expected value is 100 - 100 * black, so 0.07 gives 93 and 0.95 gives 5, the slider's
// minimum. Full black would give 0 and stays at 5 too.
void TestWebThemeEditor::blackLevel_data()
{
    QTest::addColumn<double>("black");
    QTest::addColumn<int>("value");
    QTest::newRow("none") << 0.0 << 100;
    QTest::newRow("0.3 reads back as 70") << 0.3 << 70;
    QTest::newRow("0.29") << 0.29 << 71;
    QTest::newRow("0.07") << 0.07 << 93;
    QTest::newRow("darkest") << 0.95 << 5;
    QTest::newRow("beyond the slider") << 1.0 << 5;
}

void TestWebThemeEditor::blackLevel()
{
    QFETCH(double, black);
    QFETCH(int, value);

    WebThemeEditor editor;
    ThemeHarmony harmony = freeHarmony(1);
    // A rule is needed here: without one the editor takes palette entry 2 as the main colour, and
    // the black level set below would be lost.
    harmony.rule_harmony = 2;
    harmony.main_color = QColor::fromCmykF(0.2, 0.4, 0.6, black);
    editor.setHarmony(harmony);
    QCOMPARE(slider(editor, "slider_black")->value(), value);

    // The slider writes the black component back into the main colour, and a round trip keeps it.
    slider(editor, "slider_black")->setValue(70);
    QVERIFY(qAbs(editor.harmony().main_color.blackF() - 0.3) < 1e-3);
    // A second editor has only the harmony to go by, so 70 here proves that the level travels in
    // the main colour and not in the first editor's widgets.
    WebThemeEditor again;
    again.setHarmony(editor.harmony());
    QCOMPARE(slider(again, "slider_black")->value(), 70);
}

void TestWebThemeEditor::blackDiscOverTheWheel()
{
    WebThemeEditor editor;
    editor.resize(497, 700);
    // The wheel is on the second page, and its picture is only meaningful once that page is
    // current, laid out and shown.
    child<QTabWidget>(&editor, QStringLiteral("twPages"))->setCurrentIndex(1);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    ruleCombo(editor)->setCurrentIndex(2);
    auto *wheel = child(&editor, QStringLiteral("widget_circle_harmony"));
    // Just above the centre, clear of the markers' line.
    const QPoint centre = wheel->contentsRect().center() - QPoint(0, 20);

    // Taken while the black level is still low, as the base for the expected dark colour. The
    // check on the lightness makes sure that darkening it leaves a clear difference.
    const QColor light = wheel->grab().toImage().pixelColor(centre);
    QVERIFY2(light.lightness() > 200, qPrintable(light.name()));

    slider(editor, "slider_black")->setValue(5);
    QVERIFY(qAbs(editor.harmony().main_color.blackF() - 0.95) < 1e-3);
    // The disc lets 0.05 of the light through, so a channel of 240 should come out near 12.
    const QColor dark = wheel->grab().toImage().pixelColor(centre);
    // Black at opacity 0.95 over the wheel's light centre.
    QVERIFY2(near(dark, QColor(qRound(light.red() * 0.05), qRound(light.green() * 0.05), qRound(light.blue() * 0.05)), 3),
             qPrintable(dark.name()));

    // A pick on the wheel keeps the black level in the new main colour.
    const ThemeHarmony before = editor.harmony();
    // The click lands 40 pixels below the centre, so it picks another colour than the current one.
    // The rule stays active, which is why the palette is compared with rule 2 again.
    QTest::mouseClick(wheel, Qt::LeftButton, Qt::NoModifier, wheel->contentsRect().center() + QPoint(0, 40));
    const ThemeHarmony picked = editor.harmony();
    QVERIFY(picked.main_color != before.main_color);
    QVERIFY(qAbs(picked.main_color.blackF() - 0.95) < 1e-3);
    QCOMPARE(picked.palette.colors(), harmonyPalette(2, picked.main_color, 1.0).colors());
}

// How many of eight points around the wheel, at four fifths of its radius, show a colour.
static int colouredPoints(QWidget *wheel)
{
    const QImage image = wheel->grab().toImage();
    const QRect contents = wheel->contentsRect();
    // Takes the wheel's radius as 0.45 of the shorter side and goes out to 0.8 of it. With a side
    // of 200 the points lie 72 pixels from the centre.
    const double radius = std::min(contents.width(), contents.height()) * 0.45 * 0.8;
    int coloured = 0;
    for (int k = 0; k < 8; ++k) {
        // The half step turns the points off the horizontal and vertical axes: the first lies at
        // 22.5 degrees and the others follow every 45.
        const double angle = 2 * M_PI * (k + 0.5) / 8;
        const QPoint point = contents.center() + QPoint(qRound(std::cos(angle) * radius), qRound(std::sin(angle) * radius));
        // Grey has no saturation, so a wheel drawn in its disabled look would count none of these
        // points.
        if (image.pixelColor(point).hsvSaturation() > 80)
            ++coloured;
    }
    return coloured;
}

void TestWebThemeEditor::wheelAndSwatchesShowTheThemeColours()
{
    // A site whose theme never had a rule: no main colour is stored.
    ThemeHarmony site;
    // Five clearly coloured entries, so that a grey or black swatch later on can only come from
    // the editor.
    site.palette.setColors({ QColor(0xc0, 0x30, 0x20), QColor(0xe0, 0x80, 0x40), QColor(0x20, 0x60, 0xc0),
                             QColor(0x40, 0xa0, 0x60), QColor(0xf0, 0xd0, 0x20) });
    QVERIFY(!site.main_color.isValid());
    const QColor reference = site.palette.colorAt(2);

    WebThemeEditor editor;
    editor.resize(497, 700);
    child<QTabWidget>(&editor, QStringLiteral("twPages"))->setCurrentIndex(1);
    // Loaded before the window is shown, so the first picture of the wheel already has to use
    // these colours.
    editor.setHarmony(site);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto *wheel = child(&editor, QStringLiteral("widget_circle_harmony"));
    // In colour from the start, not greyed out.
    QVERIFY(wheel->isEnabled());
    QCOMPARE(colouredPoints(wheel), 8);
    // The stored main colour is invalid, so the editor has to derive one from palette entry 2.
    QVERIFY(near(editor.harmony().main_color.toRgb(), reference, 3));

    // Triad starts from the reference colour shown: swatches in colour, the reference kept.
    ruleCombo(editor)->setCurrentIndex(3);
    const ThemeHarmony triad = editor.harmony();
    QCOMPARE(triad.rule_harmony, 3);
    QVERIFY2(near(triad.main_color.toRgb(), reference, 3), qPrintable(triad.main_color.toRgb().name()));
    QCOMPARE(triad.palette.colors(), harmonyPalette(3, triad.main_color, 1.0).colors());
    for (int i = 0; i < 5; ++i) {
        const QColor shownColour = colourButton(editor, i)->value().color().toRgb();
        QCOMPARE(shownColour, triad.palette.colorAt(i).toRgb());
        // Agreeing with harmonyPalette() is not enough: a black main colour would give dark
        // swatches that agree just as well. Brightness and saturation rule that out.
        QVERIFY2(shownColour.value() > 60 && shownColour.hsvSaturation() > 60, qPrintable(shownColour.name()));
    }
    QVERIFY2(near(colourButton(editor, 2)->value().color().toRgb(), reference, 3),
             qPrintable(colourButton(editor, 2)->value().color().toRgb().name()));
    QCOMPARE(colouredPoints(wheel), 8);
    // Saves a picture to look at when the variable is set; the outcome of the test does not depend
    // on it.
    if (qEnvironmentVariableIsSet("QV_SAVE_PICTURES"))
        editor.grab().save(QDir::temp().filePath(QStringLiteral("theme_editor_triad.png")));

    // Back to no rule: the colours stay, the wheel too.
    ruleCombo(editor)->setCurrentIndex(0);
    QCOMPARE(editor.harmony().palette.colors(), triad.palette.colors());
    QCOMPARE(colouredPoints(wheel), 8);
}

void TestWebThemeEditor::loadingHarmonies()
{
    WebThemeEditor editor;
    // Starts from an active rule, so that loading a harmony without one has to bring the combo
    // back to item 0.
    ruleCombo(editor)->setCurrentIndex(3);

    // Rule 0: the stored colours as they are.
    ThemeHarmony free = freeHarmony(2);
    free.setName(QStringLiteral("named"));
    editor.setHarmony(free);
    QCOMPARE(ruleCombo(editor)->currentIndex(), 0);
    QCOMPARE(editor.harmony().palette.colors(), free.palette.colors());
    for (int i = 0; i < 5; ++i)
        QCOMPARE(colourButton(editor, i)->value().color(), free.palette.colorAt(i));
    // The name belongs to the stored harmony and is not carried over into the one being edited.
    QCOMPARE(editor.harmony().name(), QString());

    // A loaded analogous harmony always starts at the coefficient 0.25.
    ThemeHarmony analogous = freeHarmony(3);
    analogous.rule_harmony = 1;
    // Moves the slider away from 25 first; otherwise the check below could pass without the load
    // setting anything.
    slider(editor, "slider_coef")->setValue(80);
    editor.setHarmony(analogous);
    QCOMPARE(slider(editor, "slider_coef")->value(), 25);

    // No item carries rule 4: the combo stays where it was, the rule is still applied.
    ruleCombo(editor)->setCurrentIndex(5);
    ThemeHarmony unknown = freeHarmony(4);
    unknown.rule_harmony = 4;
    unknown.main_color = QColor::fromCmykF(0.2, 0.4, 0.6, 0.3);
    editor.setHarmony(unknown);
    QCOMPARE(ruleCombo(editor)->currentIndex(), 5);
    QCOMPARE(editor.harmony().rule_harmony, 4);
    // The coefficient is 1.0 because choosing item 5 had put the slider at 100, and loading rule 4
    // leaves it there.
    QCOMPARE(editor.harmony().palette.colors(), harmonyPalette(4, editor.harmony().main_color, 1.0).colors());
}

void TestWebThemeEditor::firstFavouriteCreatesTheFile()
{
    WebThemeEditor editor;
    // Free colours: the reference colour is kept as the main one.
    editor.setHarmony(freeHarmony(1));
    // Opening the editor and loading a harmony must not write anything; only the button creates
    // the file.
    QVERIFY(!QFile::exists(bundlePath()));
    favouriteButton(editor, 0)->click();
    const QByteArray written = readFileBytes(bundlePath());
    const QByteArray golden = readFileBytes(QStringLiteral(QV_TEST_DATA "/vrenk_harmony_one.xml"));
    // Without this check, an empty reference file and an empty result would count as equal.
    QVERIFY(!golden.isEmpty());
    // Compares the whole text, so any change to the written format needs a new reference file.
    QCOMPARE(QString::fromUtf8(written), QString::fromUtf8(golden));

    // The same harmony again is not stored twice, with a rule and a black level either;
    // the combo is back on its placeholder.
    favouriteButton(editor, 0)->click();
    ruleCombo(editor)->setCurrentIndex(3);
    slider(editor, "slider_black")->setValue(70);
    favouriteButton(editor, 0)->click();
    favouriteButton(editor, 0)->click();
    HarmonyBundle bundle;
    QVERIFY(bundle.loadFromFile(bundlePath()));
    // Four clicks leave two entries: the free colours and the triad with its black level, each
    // offered twice.
    QCOMPARE(bundle.harmonies().size(), 2);
    QVERIFY(!favourites(editor)->isHidden());
    // Two favourites and the placeholder.
    QCOMPARE(favourites(editor)->count(), 3);
    QCOMPARE(favourites(editor)->currentIndex(), 0);
    QCOMPARE(favourites(editor)->itemText(1), QString());
    QVERIFY(favouriteButton(editor, 1)->isEnabled());
}

void TestWebThemeEditor::favouriteIconsAndChoice()
{
    ThemeHarmony three = freeHarmony(5);
    three.palette.setColors(fiveColours(5).mid(0, 3));
    three.setName(QStringLiteral("Autumn"));
    HarmonyBundle bundle;
    bundle.addHarmony(freeHarmony(1));
    bundle.addHarmony(three);
    // Must be written before the editor below is constructed, since the combo is filled at that
    // point.
    QVERIFY(bundle.saveToFile(bundlePath()));

    WebThemeEditor editor;
    QComboBox *combo = favourites(editor);
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->itemText(2), QStringLiteral("Autumn"));
    // The last harmony decides the icon size.
    QCOMPARE(combo->iconSize(), QSize(64, 20));
    for (int item : { 1, 2 }) {
        const QList<QColor> colours = bundle.harmonies()[item - 1].palette.colors();
        const int n = int(colours.size());
        // An icon is 20 pixels wide per colour plus a border of 2 on each side: 104 for five
        // colours and 64 for three. Asking for exactly that size avoids scaling, so single pixels
        // can be compared.
        const QImage icon = combo->itemIcon(item).pixmap(QSize(20 * n + 4, 20)).toImage();
        QCOMPARE(icon.size(), QSize(20 * n + 4, 20));
        QCOMPARE(icon.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(icon.pixelColor(1, 1), QColor(Qt::black));
        for (int k = 0; k < n; ++k) {
            // Checks two opposite corners of each swatch. Swatch k covers x from 2 + 20k to 21 +
            // 20k and y from 2 to 17; for three colours the last one ends at 61, which leaves 62
            // and 63 to the border.
            QCOMPARE(icon.pixelColor(2 + 20 * k, 2), colours[k]);
            QCOMPARE(icon.pixelColor(21 + 20 * k, 17), colours[k]);
        }
    }

    // Choosing a favourite loads it; the placeholder changes nothing.
    editor.setHarmony(freeHarmony(9));
    // A harmony with other colours was loaded just before, so the choice has to replace the
    // palette to pass.
    combo->setCurrentIndex(1);
    QCOMPARE(editor.harmony().palette.colors(), fiveColours(1));
    combo->setCurrentIndex(0);
    QCOMPARE(editor.harmony().palette.colors(), fiveColours(1));
    combo->setCurrentIndex(2);
    QCOMPARE(editor.harmony().palette.colors(), three.palette.colors());
}

void TestWebThemeEditor::removingFavourites()
{
    // The placeholder removes nothing and touches no file, present or not.
    {
        // This editor is gone before the next one opens, so it only covers the case where no file
        // exists yet.
        WebThemeEditor editor;
        favouriteButton(editor, 1)->click();
        QVERIFY(!QFile::exists(bundlePath()));
    }
    WebThemeEditor editor;
    for (int seed : { 1, 2, 3 }) {
        editor.setHarmony(freeHarmony(seed));
        favouriteButton(editor, 0)->click();
    }
    QComboBox *combo = favourites(editor);
    QCOMPARE(combo->count(), 4);
    // The item data identifies a favourite however the list is renumbered. The texts cannot,
    // because these harmonies have no name.
    const QVariant first = combo->itemData(1);
    const QVariant third = combo->itemData(3);

    const QByteArray bytes = readFileBytes(bundlePath());
    // Writing the same content again would keep the bytes but normally move the time, so both are
    // compared.
    const QDateTime time = QFileInfo(bundlePath()).lastModified();
    combo->setCurrentIndex(0);
    favouriteButton(editor, 1)->click();
    QCOMPARE(readFileBytes(bundlePath()), bytes);
    QCOMPARE(QFileInfo(bundlePath()).lastModified(), time);

    // Removes the middle one of three: the first keeps its place, the third moves from item 3 to
    // item 2, and the choice goes back to the placeholder.
    combo->setCurrentIndex(2);
    favouriteButton(editor, 1)->click();
    QCOMPARE(combo->count(), 3);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(combo->itemData(1), first);
    QCOMPARE(combo->itemData(2), third);

    // Works from the end, so item 1 still exists after item 2 is gone. The choice is set anew each
    // time because a removal resets it.
    for (int left : { 2, 1 }) {
        combo->setCurrentIndex(left);
        favouriteButton(editor, 1)->click();
    }
    QVERIFY(combo->isHidden());
    QVERIFY(!favouriteButton(editor, 1)->isEnabled());
    const QString text = QString::fromUtf8(readFileBytes(bundlePath()));
    // The last removal leaves a valid file with an empty list and does not delete it.
    QVERIFY2(text.contains(QStringLiteral("<list>")) && !text.contains(QStringLiteral("OBJECT")), qPrintable(text));
    HarmonyBundle bundle;
    QVERIFY(bundle.loadFromFile(bundlePath()));
    QVERIFY(bundle.harmonies().isEmpty());
}

void TestWebThemeEditor::unreadableFavouritesAreSetAside()
{
    QStringList boxes;
    // Answers each dialog with Ok so that a modal box cannot block the test, and collects the
    // non-empty label texts of message boxes. The size of the list therefore counts texts and not
    // boxes.
    ModalAnswers answers([&boxes](QDialog *dialog) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
            for (QLabel *label : box->findChildren<QLabel *>())
                if (!label->text().isEmpty())
                    boxes.append(label->text());
        }
        return int(QDialogButtonBox::Ok);
    });
    // The elements are never closed, so this cannot be parsed as XML.
    const QByteArray broken("<harmony_bundle><list><OBJECT>");
    writeFileBytes(bundlePath(), broken);
    // An earlier copy is never overwritten.
    const QByteArray earlier("kept from before");
    writeFileBytes(bundlePath() + QStringLiteral(".bak"), earlier);

    WebThemeEditor editor;
    QVERIFY(favourites(editor)->isHidden());
    // Opening the editor with a broken file is silent and just shows no favourites. The message
    // belongs to the first save, when the broken file has to make way.
    QVERIFY(boxes.isEmpty());
    editor.setHarmony(freeHarmony(4));
    favouriteButton(editor, 0)->click();

    // The plain .bak name is already taken, so the copy gets the next free one with a number.
    const QString kept = bundlePath() + QStringLiteral(".1.bak");
    QCOMPARE(readFileBytes(kept), broken);
    QCOMPARE(readFileBytes(bundlePath() + QStringLiteral(".bak")), earlier);
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].contains(kept), qPrintable(boxes[0]));
    HarmonyBundle bundle;
    QVERIFY(bundle.loadFromFile(bundlePath()));
    // The new file holds only the favourite just added; nothing is recovered from the broken one.
    QCOMPARE(bundle.harmonies().size(), 1);
    QCOMPARE(bundle.harmonies()[0].palette.colors(), fiveColours(4));
    QCOMPARE(favourites(editor)->count(), 2);
}

void TestWebThemeEditor::interfaceColoursRoundTrip()
{
    GlobalUISettings settings;
    for (int i = 0; i < 14; ++i) {
        VrenkColor &colour = settings.*kMembers[i];
        // Odd fields get a theme entry and even ones a plain colour. Field 13 is set with 3, 13
        // and 75, field 12 with the colour 120, 135, 84. No two fields share a value, so two
        // pickers swapped in the editor would be noticed.
        if (i % 2)
            colour.setDynamicColor(i % 5, i, 10 + 5 * i);
        else
            colour.setColor(QColor(10 * i, 255 - 10 * i, 7 * i));
    }
    WebThemeEditor editor;
    editor.setGlobalUISettings(settings);
    const GlobalUISettings back = editor.globalUISettings();
    for (int i = 0; i < 14; ++i) {
        compareColour(back.*kMembers[i], settings.*kMembers[i]);
        // Stops at the first wrong field and gives its index, which the messages from inside
        // compareColour() cannot tell.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("colour %1").arg(i)));
    }
    QCOMPARE(child<PickerColorWidget>(&editor, QStringLiteral("ccpButtonTootip_bg2"))->value().paletteIndex(),
             settings.tooltip_color_bg2.paletteIndex());
}

void TestWebThemeEditor::resetRestoresDefaults()
{
    WebThemeEditor editor;
    QCOMPARE(child<QLabel>(&editor, QStringLiteral("label_color0"))->text(), QString());
    GlobalUISettings changed;
    // Every field is moved off its default, so a field that the reset forgets shows up in the
    // comparison.
    for (const ColourMember member : kMembers)
        (changed.*member).setDynamicColor(1, 17, 40);
    editor.setGlobalUISettings(changed);
    const qint64 before = previewKey(editor);

    child<QPushButton>(&editor, QStringLiteral("bt_reset_ui_settings"))->click();
    const GlobalUISettings defaults;
    const GlobalUISettings back = editor.globalUISettings();
    for (const ColourMember member : kMembers)
        compareColour(back.*member, defaults.*member);
    QCOMPARE(back.tooltip_color_bg1.opacity(), 70);
    // An opacity of 70 percent is 178.5 of 255, rounded to 179.
    QCOMPARE(back.tooltip_color_bg2.color().alpha(), 179);
    QCOMPARE(back.color_button_gloss.color(), QColor(0x88, 0x8e, 0xa1));
    QVERIFY(previewKey(editor) != before);
    // These labels had no text when the editor was opened; their numbering starts at 1 while the
    // widget names start at 0.
    QCOMPARE(child<QLabel>(&editor, QStringLiteral("label_color0"))->text(), QStringLiteral("Color 1"));
    QCOMPARE(child<QLabel>(&editor, QStringLiteral("label_color1"))->text(), QStringLiteral("Color 2"));
    QCOMPARE(child<QLabel>(&editor, QStringLiteral("label_color2"))->text(), QStringLiteral("Color 3"));
}

void TestWebThemeEditor::defaultPreview()
{
    WebThemeEditor editor;
    editor.setGlobalUISettings(GlobalUISettings());
    const QImage image = preview(editor);
    QCOMPARE(image.size(), QSize(300, 150));
    // This corner is not painted, so the picture must have an alpha channel and start out
    // transparent.
    QCOMPARE(image.pixelColor(290, 140).alpha(), 0);
    QVERIFY2(near(image.pixelColor(10, 60), QColor(0x88, 0x8e, 0xa1), 2), qPrintable(image.pixelColor(10, 60).name()));
    QVERIFY2(near(image.pixelColor(130, 11), QColor(0xce, 0xd0, 0xd9), 6), qPrintable(image.pixelColor(130, 11).name()));
    QVERIFY2(near(image.pixelColor(130, 70), QColor(0xff, 0xff, 0xff), 1), qPrintable(image.pixelColor(130, 70).name()));
    // Button backgrounds, probed in the lower half of each button, below the gloss, beside the label.
    const struct
    {
        QPoint at;
        QColor colour;
    } buttons[] = { { QPoint(174, 15), QColor(0xeb, 0x80, 0x15) },
                    { QPoint(52, 84), QColor(0x57, 0x5f, 0x7d) },
                    { QPoint(137, 84), QColor(0x57, 0x5f, 0x7d) } };
    for (const auto &button : buttons) {
        // The probe is 10 to the right of and 12 below the listed point, so the first button is
        // read at (184, 27). The tolerance of 8 is wider than for most of the flat areas above.
        const QPoint probe = button.at + QPoint(10, 12);
        QVERIFY2(near(image.pixelColor(probe), button.colour, 8), qPrintable(image.pixelColor(probe).name()));
    }
}

void TestWebThemeEditor::previewRepaints()
{
    WebThemeEditor editor;
    editor.setGlobalUISettings(GlobalUISettings());
    const QImage image = preview(editor);
    qint64 key = previewKey(editor);

    // Colours the preview does not show still repaint it, to the same picture.
    child<PickerColorWidget>(&editor, QStringLiteral("ccpButtonTootip_bg2"))->setColor(QColor(0x10, 0x20, 0x30));
    // The key must change while the picture stays equal, which only a repaint with the same result
    // can do.
    QVERIFY(previewKey(editor) != key);
    QCOMPARE(preview(editor), image);
    QCOMPARE(editor.globalUISettings().tooltip_color_bg2.color(), QColor(0x10, 0x20, 0x30));

    // The harmony being edited is not the theme the preview resolves against.
    key = previewKey(editor);
    ruleCombo(editor)->setCurrentIndex(2);
    colourButton(editor, 0)->setColor(QColor(0x44, 0x44, 0x44));
    QCOMPARE(previewKey(editor), key);

    // A theme entry shows the process-wide theme palette.
    ColourPalette theme;
    theme.setColors({ QColor(0x00, 0x80, 0x00) });
    // Installed before the picker is changed, because it is the picker's change that makes the
    // preview paint again and look up the theme.
    setThemePalette(theme);
    // Refers to theme entry 0, the only colour in the palette above. The probed point is the one
    // that has the default first colour in defaultPreview(), so it must turn green.
    child<PickerColorWidget>(&editor, QStringLiteral("ccpColor0"))->setColor(VrenkColor(0, 17, 100));
    QVERIFY2(near(preview(editor).pixelColor(10, 60), QColor(0x00, 0x80, 0x00), 2),
             qPrintable(preview(editor).pixelColor(10, 60).name()));
}

// The .moc file is included below because the Q_OBJECT class is declared in a .cpp file; without
// it the class's meta-object code would be missing at link time.
QV_TEST_MAIN(TestWebThemeEditor)
#include "tst_WebThemeEditor.moc"
