#pragma once

#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QToolButton>

// The colour field of inspectors and dialogs: paints its colour as a swatch, opens the colour
// popup when clicked, accepts dropped colours, and holds either a plain colour or an entry of
// the theme palette (index, role and opacity).
class ColorControlPicker : public QToolButton
{
    Q_OBJECT

public:
    explicit ColorControlPicker(QWidget *parent = nullptr, const QColor &color = QColor(),
                                bool hasTransparentChoice = false, const char *objectName = nullptr);
    ~ColorControlPicker() override;

    void setTransparentChoice(bool on) { hasTransparentChoice = on; }
    bool transparentChoice() const { return hasTransparentChoice; }
    void setPopupParent(QWidget *widget) { popupParentWidget = widget; }
    // The widget given, else the picker's window.
    QWidget *popupParent() const;

    bool isDynamic() const { return dynamicColorManagement && paletteIndex >= 0; }
    QColor effectiveColor() const;
    // A theme entry chosen in the popup: stored as dynamic when allowed, else as its plain colour.
    void chooseThemeColor(int index, QPalette::ColorRole role, int alpha);

    // Read and written in place by the colour popup.
    QColor color;
    bool hasTransparentChoice = false;
    bool hasAlphaChoice = false;
    int alphaPercent = 100;
    QPixmap transparentMotif;
    bool isTransparent = false;
    int paletteIndex = -1;
    QPalette::ColorRole paletteRole = QPalette::Light;
    bool dynamicColorManagement = false;
    QWidget *popupParentWidget = nullptr;

signals:
    void colorChanged(const QColor &color);
    void colorChanged(int paletteIndex, QPalette::ColorRole role, int alphaPercent);

public slots:
    void onChooseColor();
    void setColor(const QColor &color);
    void enableDynamicColorManagement(bool on);
    void setHasAlphaChoice(bool on);
    void setDynamicColor(int index, QPalette::ColorRole role = QPalette::Light, int alpha = 100);

protected slots:
    void onColorChanged(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
