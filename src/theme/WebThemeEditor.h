#pragma once

#include "theme/GlobalUISettings.h"
#include "theme/ThemeHarmony.h"
#include "widgets/ColourPalette.h"

#include "ui_WebThemeEditor.h"

#include <QColor>
#include <QDialog>

class PickerColorWidget;
class StylizedButton;

// Edits a site's colour theme (a harmony rule applied to a main colour, or five free colours),
// the user's favourite harmonies and the site's interface colours with a preview.
class WebThemeEditor : public QDialog
{
    Q_OBJECT

public:
    explicit WebThemeEditor(QWidget *parent = nullptr);
    ~WebThemeEditor() override;

    void setHarmony(const ThemeHarmony &harmony);
    // Always without a name.
    ThemeHarmony harmony() const;

    void setGlobalUISettings(const GlobalUISettings &settings);
    GlobalUISettings globalUISettings() const;

    void setRuleHarmony(int rule);
    void applyHarmonyRule();
    void updatePalettePickers();
    void loadHarmonyFavorites();

public slots:
    void onRuleHarmonyChanged(int index);
    void onColorHarmonyChanged(const QColor &color);
    void onCoefChanged(int value);
    void onBlackChanged(int value);
    void onColorChanged();
    void onMainColorChanged();
    void onChangePredefinedPalette(int index);
    void addCustomHarmony();
    void onRemoveHarmony();
    void updateColorControlPickerWidgets();
    void updateGlobalUISettingsPreview();
    void resetGlobalUISettings();

private:
    QString bundlePath() const;
    // The main colour, black level and wheel follow the reference colour of the palette.
    void takeReferenceAsMainColor();
    // False when an unreadable bundle file could not be moved out of the way.
    bool setAsideUnreadableBundle(const QString &path);

    Ui_WebThemeEditor ui;
    ColourPalette editedPalette;
    StylizedButton *removeHarmonyButton = nullptr;
    QColor mainColor;
    int ruleHarmony = 0;
    double coefficient = 1.0;
    // The main colour's black component is 1 - blackLevel.
    double blackLevel = 1.0;
    QColor paletteColors[5];
    PickerColorWidget *palettePickers[5] = {};
    GlobalUISettings uiSettings;
};
