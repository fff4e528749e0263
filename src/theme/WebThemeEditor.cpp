/*
 * Lets the user edit a site's colour theme and the colours of its interface controls, and keep
 * favourite themes in a file. Input from the wheel, sliders, rule list and palette pickers ends up
 * in the rule, main colour, coefficient and black level, from which applyHarmonyRule computes the
 * edited palette and redraws the wheel. Pickers are bound by pointer to member colours, and their
 * slots read those members. Many setters move widgets whose signals call back into the same slots,
 * so the order of assignments matters. Favourites are reread from the bundle file before each
 * change, and the interface colours follow a separate path that ends in a painted preview.
 */
#include "theme/WebThemeEditor.h"

#include "app/ApplicationSettings.h"
#include "components/common/ButtonProperties.h"
#include "inspector/PickerColorWidget.h"
#include "theme/HarmonyBundle.h"
#include "util/ImagePainting.h"
#include "util/StackBlur.h"
#include "util/Translations.h"
#include "values/GradientValue.h"
#include "widgets/HarmonyCircleWidget.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/WidgetHelpers.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QSignalBlocker>

#include <cmath>

namespace {

// Qt keeps CMYK components in 16 bits: a black of 0.3 reads back as 0.300008, which must still
// give 70, not 69. The allowance covers half a step of those 16 bits.
int blackSliderValue(double black)
{
    // For a black of 0.300008 the product is 69.9992; adding 0.001 gives 70.0002, which floors to
    // 70.
    return int(std::floor((1.0 - black) * 100.0 + 1e-3));
}

// Replaces only the black component. The getters convert a colour of another model to CMYK first,
// so the result is a CMYK colour whatever came in, and it is opaque.
QColor withBlack(const QColor &color, double black)
{
    return QColor::fromCmykF(color.cyanF(), color.magentaF(), color.yellowF(), black, 1.0);
}

// The wheel gets the reference colour, index 2, separately through setColor, so it is left out
// here: five colours give markers for 0, 1, 3 and 4. A palette of two or fewer is returned whole.
QList<QColor> markerColors(const ColourPalette &palette)
{
    QList<QColor> markers = palette.colors();
    if (markers.size() > 2)
        markers.removeAt(2);
    return markers;
}

QPixmap swatchIcon(const ColourPalette &palette)
{
    const int n = int(palette.colors().size());
    // Twenty pixels per colour plus two on each side: five colours give 104 by 20, with swatches
    // on columns 2 to 101 and the outline on columns 1 and 102.
    QPixmap icon(20 * n + 4, 20);
    icon.fill(Qt::white);
    QPainter painter(&icon);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    // The outline surrounds the swatches, so every colour shows whole.
    painter.drawRect(QRect(1, 1, 20 * n + 1, 17));
    for (int k = 0; k < n; ++k)
        painter.fillRect(QRect(2 + 20 * k, 2, 20, 16), palette.colorAt(k));
    return icon;
}

// The fixed 80 by 20 size is also built into the position arithmetic of
// updateGlobalUISettingsPreview, so both must change together.
QPixmap previewButton(const QString &label, const VrenkColor &background, const VrenkColor &gloss,
                      const VrenkColor &text)
{
    ButtonProperties button;
    button.text_style.setBold(true);
    button.text_style.setSize(10);
    button.state_normal.bg.color = background;
    button.state_normal.gloss_color = gloss;
    button.state_normal.font_color = text;
    return button.renderPixmap(0, QSize(80, 20), label, QPixmap(), QPixmap(), -1);
}

void drawWithShadow(QPainter &painter, const QPoint &topLeft, const QPixmap &button)
{
    QImage shadow;
    // makeDropShadow fills the shadow image and returns the rectangle it belongs in. The shadow is
    // painted first so that the button covers it.
    const QRect target = makeDropShadow(QRect(topLeft, button.size()), button.toImage(), shadow, 0);
    painter.drawImage(target, shadow);
    painter.drawPixmap(topLeft, button);
}

} // namespace

WebThemeEditor::WebThemeEditor(QWidget *parent)
    : QDialog(parent)
{
    ui.setupUi(this);
    palettePickers[0] = ui.bt_color0;
    palettePickers[1] = ui.bt_color1;
    palettePickers[2] = ui.bt_color2;
    palettePickers[3] = ui.bt_color3;
    palettePickers[4] = ui.bt_color4;

    mainColor = QColor(255, 0, 0);

    setFontPixelSize(ui.cb_predefined_palettes, 11, false);
    connect(ui.cb_predefined_palettes, &QComboBox::currentIndexChanged, this,
            &WebThemeEditor::onChangePredefinedPalette);
    connect(ui.widget_circle_harmony, &HarmonyCircleWidget::colorChanged, this,
            &WebThemeEditor::onColorHarmonyChanged);

    // The rule numbers skip 4, so a position in the list is not a rule: Complementary is entry 4
    // but rule 5. The number therefore travels as item data and is looked up with itemData and
    // findData.
    const struct
    {
        const char *text;
        int rule;
    } rules[] = { { QT_TR_NOOP("No rule"), 0 },    { QT_TR_NOOP("Analogous"), 1 },     { QT_TR_NOOP("Monochromatic"), 2 },
                  { QT_TR_NOOP("Triad"), 3 },      { QT_TR_NOOP("Complementary"), 5 }, { QT_TR_NOOP("Compound"), 6 },
                  { QT_TR_NOOP("Shades"), 7 } };
    for (const auto &rule : rules)
        ui.cb_rule_harmony->addItem(tr(rule.text), rule.rule);
    // Connected after the entries are added, because the first addItem makes entry 0 current and
    // would already call the slot.
    connect(ui.cb_rule_harmony, &QComboBox::currentIndexChanged, this, &WebThemeEditor::onRuleHarmonyChanged);

    connect(ui.slider_coef, &QSlider::valueChanged, this, &WebThemeEditor::onCoefChanged);
    ui.slider_coef->setRange(0, 100);

    coefficient = 1.0;
    blackLevel = 1.0;
    // Set before the connection, so this first value does not run onBlackChanged while the dialog
    // is still being filled.
    ui.slider_black->setValue(100);
    connect(ui.slider_black, &QSlider::valueChanged, this, &WebThemeEditor::onBlackChanged);

    editedPalette = themePalette();
    // Entry 0 is the free-colour rule: the palette just assigned stays as it is, while the
    // controls and the wheel are brought in line with it.
    onRuleHarmonyChanged(0);

    for (int i = 0; i < 5; ++i) {
        palettePickers[i]->setHasAlphaChoice(false);
        // Editing the reference colour keeps the rule and recomputes the palette around it;
        // editing one of the other four drops the rule. SLOT passes the names as text, so a
        // renamed slot still compiles and fails only at run time.
        palettePickers[i]->setValuePtr(&paletteColors[i], this,
                                       i == 2 ? SLOT(onMainColorChanged()) : SLOT(onColorChanged()));
    }
    updatePalettePickers();

    auto *addButton = new StylizedButton(this);
    setEmbossedIcon(addButton, QPixmap(QStringLiteral(":/normal_mac_icones/add.png")));
    addButton->setToolTip(tr("Add harmony"));
    connect(addButton, &StylizedButton::clicked, this, &WebThemeEditor::addCustomHarmony);
    removeHarmonyButton = new StylizedButton(this);
    setEmbossedIcon(removeHarmonyButton, QPixmap(QStringLiteral(":/normal_mac_icones/minus.png")));
    removeHarmonyButton->setToolTip(tr("Delete the menu"));
    connect(removeHarmonyButton, &StylizedButton::clicked, this, &WebThemeEditor::onRemoveHarmony);
    ui.grp_button_harmony->setAlignment(Qt::AlignVCenter);
    ui.grp_button_harmony->updateLayout();
    ui.grp_button_harmony->setOrientation(Qt::Horizontal);
    ui.grp_button_harmony->addButton(addButton);
    ui.grp_button_harmony->addButton(removeHarmonyButton);
    setFontPixelSize(ui.groupBox_favorite, 11, false);

    // Has to follow the creation of removeHarmonyButton, which it enables or disables.
    loadHarmonyFavorites();

    connect(ui.bt_reset_ui_settings, &QPushButton::clicked, this, &WebThemeEditor::resetGlobalUISettings);
    // The pickers keep the addresses of fields inside uiSettings, so that member must be assigned
    // in place, as setGlobalUISettings does. A new colour needs a row here and one in
    // updateColorControlPickerWidgets.
    const struct
    {
        PickerColorWidget *picker;
        VrenkColor *colour;
    } bindings[] = { { ui.ccpColor0, &uiSettings.color_0 },
                     { ui.ccpColor1, &uiSettings.color_1 },
                     { ui.ccpColor2, &uiSettings.color_2 },
                     { ui.ccpColorText, &uiSettings.color_text },
                     { ui.ccpButtonTextColor, &uiSettings.color_button_text },
                     { ui.ccpButtonBackgroundColor, &uiSettings.color_button_background_1 },
                     { ui.ccpButtonGlossColor, &uiSettings.color_button_gloss },
                     { ui.ccpCloseButtonTextColor, &uiSettings.color_close_button_text },
                     { ui.ccpCloseButtonBackgroundColor, &uiSettings.color_close_button_background_1 },
                     { ui.ccpCloseButtonGlossColor, &uiSettings.color_close_button_gloss },
                     { ui.ccpButtonTootip_border, &uiSettings.tooltip_color_border },
                     { ui.ccpButtonTootip_bg1, &uiSettings.tooltip_color_bg1 },
                     { ui.ccpButtonTootip_bg2, &uiSettings.tooltip_color_bg2 },
                     { ui.ccpButtonTootip_text, &uiSettings.tooltip_color_text } };
    for (const auto &binding : bindings)
        binding.picker->setValuePtr(binding.colour, this, SLOT(updateGlobalUISettingsPreview()));
}

WebThemeEditor::~WebThemeEditor() = default;

void WebThemeEditor::setHarmony(const ThemeHarmony &harmony)
{
    // Comes before the palette is stored: under a rule, this call computes a palette from the main
    // colour held so far and would overwrite the given one.
    setRuleHarmony(harmony.rule_harmony);
    editedPalette = harmony.palette;
    // Free colours, or a site whose theme was never given a rule and so keeps no main colour:
    // the reference colour is the main one, as the wheel shows it.
    const bool ownMain = harmony.rule_harmony != 0 && harmony.main_color.isValid();
    if (ownMain || editedPalette.colors().isEmpty()) {
        mainColor = harmony.main_color;
        const double black = mainColor.blackF();
        blackLevel = 1.0 - black;
        ui.slider_black->setValue(blackSliderValue(black));
        ui.widget_circle_harmony->setColor(mainColor);
    } else {
        takeReferenceAsMainColor();
    }
    ui.widget_circle_harmony->setHarmonyColors(markerColors(editedPalette));
    // Moving the markers alone does not repaint the wheel.
    ui.widget_circle_harmony->update();
    updatePalettePickers();
}

// The black level has no field of its own, since main_color already carries it and setHarmony
// reads it back from there. The coefficient is not kept either: choosing rule 1 starts it at 25
// percent again.
ThemeHarmony WebThemeEditor::harmony() const
{
    ThemeHarmony result;
    result.main_color = mainColor;
    result.palette = editedPalette;
    result.rule_harmony = ruleHarmony;
    result.setName(QString());
    return result;
}

void WebThemeEditor::setRuleHarmony(int rule)
{
    // Stored before any widget moves, because the slots triggered below apply whatever rule is
    // current.
    ruleHarmony = rule;
    ui.label_black_coef->setVisible(rule != 0);
    ui.slider_black->setVisible(rule != 0);
    ui.label_coef->setVisible(rule == 1);
    ui.slider_coef->setVisible(rule == 1);
    // A change of value reaches onCoefChanged, which sets the coefficient: 0.25 for rule 1, 1.0
    // for the others.
    ui.slider_coef->setValue(rule == 1 ? 25 : 100);
    // A rule without an entry, such as 4, leaves the list where it is but is still applied. When
    // the entry does change, onRuleHarmonyChanged calls this method again; the second call finds
    // the entry already current, emits nothing and so ends the recursion.
    const int item = ui.cb_rule_harmony->findData(rule);
    if (item >= 0)
        ui.cb_rule_harmony->setCurrentIndex(item);
    applyHarmonyRule();
}

// Rebuilds the palette from the rule, main colour and coefficient, or keeps it under rule 0. The
// black level affects the colours only through mainColor, where the callers have already put it;
// here it just darkens the wheel.
void WebThemeEditor::applyHarmonyRule()
{
    QList<QColor> markers;
    if (ruleHarmony != 0) {
        editedPalette = harmonyPalette(ruleHarmony, mainColor, coefficient);
        updatePalettePickers();
    }
    // The wheel shows the theme's colours under every rule, free ones too.
    markers = markerColors(editedPalette);
    ui.widget_circle_harmony->setColor(mainColor);
    ui.widget_circle_harmony->setHarmonyColors(markers);
    ui.widget_circle_harmony->setDarkness(1.0 - blackLevel);
}

void WebThemeEditor::updatePalettePickers()
{
    for (int i = 0; i < 5; ++i) {
        paletteColors[i] = editedPalette.colorAt(i);
        // Signals are held back so that showing a computed colour cannot pass for an edit by hand,
        // which would switch the rule to 0 through onColorChanged.
        const bool blocked = palettePickers[i]->blockSignals(true);
        palettePickers[i]->setColor(paletteColors[i], false);
        palettePickers[i]->blockSignals(blocked);
    }
}

void WebThemeEditor::onRuleHarmonyChanged(int index)
{
    // Read before it is overwritten, to tell whether the user leaves free colours. When
    // setRuleHarmony moved the list, ruleHarmony already holds the new rule, so a switch made by
    // code from rule 0 to another keeps a valid main colour.
    const int previous = ruleHarmony;
    ruleHarmony = ui.cb_rule_harmony->itemData(index).toInt();
    // Free colours have no main colour of their own: a rule starts from the reference colour
    // shown, never from one the dialog kept aside (nor from none, which makes every colour black).
    if ((previous == 0 || !mainColor.isValid()) && !editedPalette.colors().isEmpty())
        takeReferenceAsMainColor();
    setRuleHarmony(ruleHarmony);
    applyHarmonyRule();
    updatePalettePickers();
}

void WebThemeEditor::onColorHarmonyChanged(const QColor &color)
{
    // The picked colour's own black is replaced by the slider's: a black level of 0.7 gives a
    // black of 0.3.
    mainColor = withBlack(color, 1.0 - blackLevel);
    // Without a rule the wheel picks the reference colour alone.
    if (ruleHarmony == 0) {
        // applyHarmonyRule refreshes the pickers only under a rule, so here they are updated
        // directly.
        editedPalette.setColor(2, mainColor);
        updatePalettePickers();
    }
    applyHarmonyRule();
}

void WebThemeEditor::onCoefChanged(int value)
{
    coefficient = value / 100.0;
    applyHarmonyRule();
}

// The slider runs opposite to black: 100 means none, 70 means 0.3. Cyan, magenta and yellow stay
// in mainColor, so the colour comes back after a move down to 0.
void WebThemeEditor::onBlackChanged(int value)
{
    blackLevel = value / 100.0;
    mainColor = withBlack(mainColor, 1.0 - blackLevel);
    applyHarmonyRule();
}

void WebThemeEditor::onColorChanged()
{
    // The palette is filled before the rule is dropped, because the change of list entry takes the
    // main colour from editedPalette.
    for (int i = 0; i < 5; ++i)
        editedPalette.setColor(i, paletteColors[i]);
    setRuleHarmony(0);
    applyHarmonyRule();
}

void WebThemeEditor::onMainColorChanged()
{
    // Must precede takeReferenceAsMainColor, which reads the reference back from the palette.
    editedPalette.setColor(2, paletteColors[2]);
    takeReferenceAsMainColor();
    applyHarmonyRule();
}

void WebThemeEditor::takeReferenceAsMainColor()
{
    const QColor reference = editedPalette.colorAt(2);
    const double black = reference.blackF();
    // The slider shows the black in whole percents: its slot would round the colour's own.
    {
        const QSignalBlocker blocker(ui.slider_black);
        ui.slider_black->setValue(blackSliderValue(black));
    }
    // The exact colour is kept although the slider shows less: a black of 0.305 puts the slider at
    // 69 while blackLevel stays near 0.695.
    mainColor = reference;
    blackLevel = 1.0 - black;
    ui.widget_circle_harmony->setColor(mainColor);
}

void WebThemeEditor::onChangePredefinedPalette(int index)
{
    const QString text = ui.cb_predefined_palettes->itemData(index).toString();
    // True for the prompt entry and for index -1, which the list reports when cleared. This lets
    // loadHarmonyFavorites rebuild the list without touching the edited theme.
    if (text.isEmpty())
        return;
    ThemeHarmony chosen;
    chosen.fromString(text, QStringLiteral("dump"));
    setHarmony(chosen);
}

QString WebThemeEditor::bundlePath() const
{
    // No separator is added between the two parts, so the data folder has to end with one.
    return ApplicationSettings::instance()->getDataFolder() + HarmonyBundle::fileName();
}

void WebThemeEditor::loadHarmonyFavorites()
{
    HarmonyBundle bundle;
    bundle.loadFromFile(bundlePath());
    const QList<ThemeHarmony> favourites = bundle.harmonies();
    QComboBox *combo = ui.cb_predefined_palettes;
    combo->setVisible(!favourites.isEmpty());
    combo->clear();
    // The prompt takes entry 0, which puts favourite k of the file at entry k + 1; onRemoveHarmony
    // relies on that shift.
    combo->addItem(tr("Choose Harmony..."), QString());
    combo->setCurrentIndex(combo->count() - 1);
    for (ThemeHarmony favourite : favourites) {
        const int n = int(favourite.palette.colors().size());
        combo->setIconSize(QSize(20 * n + 4, 20));
        combo->addItem(QIcon(swatchIcon(favourite.palette)), favourite.name(),
                       favourite.toString(QStringLiteral("dump"), true));
    }
    removeHarmonyButton->setEnabled(!favourites.isEmpty());
}

// Returns true when the path may be written: there is no file, it can be read, or it was moved
// away. On false the unreadable file is still in place, and callers must stop before saving over
// it.
bool WebThemeEditor::setAsideUnreadableBundle(const QString &path)
{
    if (!QFile::exists(path))
        return true;
    HarmonyBundle probe;
    if (probe.loadFromFile(path))
        return true;
    // Never over an earlier copy: favourites set aside before stay where they are.
    QString kept = path + QStringLiteral(".bak");
    // Tries the path with .bak, then .1.bak, .2.bak and so on until a name is free.
    for (int n = 1; QFile::exists(kept); ++n)
        kept = path + QLatin1Char('.') + QString::number(n) + QStringLiteral(".bak");
    if (!QFile::rename(path, kept))
        return false;
    StylizedMessageBox::information(
        this, windowTitle(),
        tr("The favorite harmonies could not be read. The file was kept as \"%1\" and a new list was started.")
            .arg(QDir::toNativeSeparators(kept)),
        QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    return true;
}

void WebThemeEditor::addCustomHarmony()
{
    const QString path = bundlePath();
    if (!setAsideUnreadableBundle(path))
        return;
    HarmonyBundle bundle;
    // Starts from what the file holds now, not from the list on screen; if the file was just set
    // aside, the bundle starts empty.
    bundle.loadFromFile(path);
    // Compared in the form the file keeps (RGB), so the colour model of the edited colours
    // (CMYK after a black change, for one) cannot make the same harmony count as another.
    ThemeHarmony edited = harmony();
    ThemeHarmony stored;
    stored.fromString(edited.toString(QStringLiteral("dump")), QStringLiteral("dump"));
    bundle.addHarmony(stored);
    bundle.saveToFile(path);
    loadHarmonyFavorites();
}

void WebThemeEditor::onRemoveHarmony()
{
    const int index = ui.cb_predefined_palettes->currentIndex();
    if (index <= 0)
        return;
    const QString path = bundlePath();
    if (!setAsideUnreadableBundle(path))
        return;
    HarmonyBundle bundle;
    bundle.loadFromFile(path);
    bundle.removeAt(index - 1);
    bundle.saveToFile(path);
    loadHarmonyFavorites();
}

void WebThemeEditor::setGlobalUISettings(const GlobalUISettings &settings)
{
    // The assignment changes the values behind the pickers' pointers but not what they show, hence
    // the refresh that follows.
    uiSettings = settings;
    updateColorControlPickerWidgets();
}

GlobalUISettings WebThemeEditor::globalUISettings() const
{
    return uiSettings;
}

void WebThemeEditor::updateColorControlPickerWidgets()
{
    const struct
    {
        PickerColorWidget *picker;
        const VrenkColor &colour;
    } shown[] = { { ui.ccpColor0, uiSettings.color_0 },
                  { ui.ccpColor1, uiSettings.color_1 },
                  { ui.ccpColor2, uiSettings.color_2 },
                  { ui.ccpColorText, uiSettings.color_text },
                  { ui.ccpButtonTextColor, uiSettings.color_button_text },
                  { ui.ccpButtonBackgroundColor, uiSettings.color_button_background_1 },
                  { ui.ccpButtonGlossColor, uiSettings.color_button_gloss },
                  { ui.ccpCloseButtonTextColor, uiSettings.color_close_button_text },
                  { ui.ccpCloseButtonBackgroundColor, uiSettings.color_close_button_background_1 },
                  { ui.ccpCloseButtonGlossColor, uiSettings.color_close_button_gloss },
                  { ui.ccpButtonTootip_border, uiSettings.tooltip_color_border },
                  { ui.ccpButtonTootip_bg1, uiSettings.tooltip_color_bg1 },
                  { ui.ccpButtonTootip_bg2, uiSettings.tooltip_color_bg2 },
                  { ui.ccpButtonTootip_text, uiSettings.tooltip_color_text } };
    // One repaint for all fourteen, below.
    for (const auto &entry : shown)
        entry.picker->setColor(entry.colour, true);
    updateGlobalUISettingsPreview();
}

void WebThemeEditor::updateGlobalUISettingsPreview()
{
    QImage image(300, 150, QImage::Format_ARGB32);
    image.fill(Qt::white);
    applyImageOpacity(image, 0);
    QPainter painter(&image);

    const QRect box(10, 10, 250, 100);
    painter.setPen(QPen(uiSettings.color_0.color(), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    GradientValue background;
    background.pt1 = QPointF(0, 0);
    background.pt2 = QPointF(0, 30);
    background.col1 = uiSettings.color_1;
    background.col2 = uiSettings.color_2;
    background.has_gradient = true;
    background.paint(&painter, box, 100, 5);

    const QString close = QStringLiteral("X-") + Translations::translateText("QDialogButtonBox", "Close");
    const QString ok = Translations::translateText("QDialogButtonBox", "OK");
    const QString cancel = Translations::translateText("QDialogButtonBox", "Cancel");
    // With the box at 10, 10 and 250 by 100, Close lands at 175, 15, five pixels from the top and
    // right edges. OK and Cancel take 80 + 5 + 80 = 165 pixels, so they start at 52 and 137, both
    // at height 85.
    const QPoint closeAt(box.left() + box.width() - 80 - 5, box.top() + 5);
    const QPoint okAt(box.left() + (250 - 165) / 2, box.top() + box.height() - 20 - 5);
    const QPoint cancelAt(okAt.x() + 80 + 5, okAt.y());
    drawWithShadow(painter, closeAt,
                   previewButton(close, uiSettings.color_close_button_background_1,
                                 uiSettings.color_close_button_gloss, uiSettings.color_close_button_text));
    drawWithShadow(painter, okAt,
                   previewButton(ok, uiSettings.color_button_background_1, uiSettings.color_button_gloss,
                                 uiSettings.color_button_text));
    drawWithShadow(painter, cancelAt,
                   previewButton(cancel, uiSettings.color_button_background_1, uiSettings.color_button_gloss,
                                 uiSettings.color_button_text));
    // Ends the drawing before the image is converted to a pixmap.
    painter.end();

    ui.label_ui_settings_preview->clear();
    ui.label_ui_settings_preview->setPixmap(QPixmap::fromImage(image));
    // Labels count from 1 while the fields count from 0. The number stays outside tr, so one
    // translated word serves all three.
    ui.label_color0->setText(tr("Color") + QStringLiteral(" 1"));
    ui.label_color1->setText(tr("Color") + QStringLiteral(" 2"));
    ui.label_color2->setText(tr("Color") + QStringLiteral(" 3"));
}

void WebThemeEditor::resetGlobalUISettings()
{
    // Going through the setter makes the pickers and the preview follow the defaults; the edited
    // harmony is not affected.
    setGlobalUISettings(GlobalUISettings());
}
