/*
 * Links a colour picker to a caller's variable, either a plain QColor or a VrenkColor that can
 * also refer to a palette entry. Picks arrive through two overloaded signals, for a fixed colour
 * and for a palette entry, and both end in setColor(), which stores the value, updates the display
 * and emits changed(). Binding goes the same way with the init flag set, so it stays silent.
 */
#include "inspector/PickerColorWidget.h"

PickerColorWidget::PickerColorWidget(QWidget *parent)
    : ColorControlPicker(parent, QColor(), false, nullptr)
{
    // Signal and slot are both overloaded, so qOverload has to name the pair for each connection.
    connect(this, qOverload<const QColor &>(&ColorControlPicker::colorChanged), this,
            qOverload<const QColor &>(&PickerColorWidget::onPickerColorChanged));
    connect(this, qOverload<int, QPalette::ColorRole, int>(&ColorControlPicker::colorChanged), this,
            qOverload<int, QPalette::ColorRole, int>(&PickerColorWidget::onPickerColorChanged));
}

void PickerColorWidget::setValuePtr(QColor *variable, QObject *receiver, const char *slot)
{
    setText(QString());
    colorValue = variable;
    // The receiver is connected after the first display, and the variable is read at once, so it
    // must not be null.
    setColor(*colorValue, true);
    update();
    if (receiver && slot)
        connect(this, SIGNAL(changed()), receiver, slot);
}

void PickerColorWidget::setValuePtr(VrenkColor *variable, QObject *receiver, const char *slot)
{
    // Palette entries are enabled only for this binding, since a QColor has no place to keep an
    // index and role.
    enableDynamicColorManagement(true);
    setText(QString());
    vrenkValue = variable;
    setColor(*vrenkValue, true);
    update();
    if (receiver && slot)
        connect(this, SIGNAL(changed()), receiver, slot);
}

VrenkColor PickerColorWidget::value() const
{
    if (colorValue)
        return VrenkColor(*colorValue);
    if (vrenkValue)
        return *vrenkValue;
    return VrenkColor();
}

void PickerColorWidget::setColor(const QColor &newColor, bool init)
{
    if (colorValue)
        *colorValue = newColor;
    // A fixed colour is handed to the bound object through its own setter instead of replacing the
    // whole object.
    if (vrenkValue)
        vrenkValue->setColor(newColor);
    ColorControlPicker::setColor(newColor);
    if (!init)
        emit changed();
}

void PickerColorWidget::setColor(const QColor &newColor)
{
    setColor(newColor, false);
}

void PickerColorWidget::setColor(const VrenkColor &newColor, bool init)
{
    // A copy first: the value may be the bound variable itself.
    const VrenkColor shown = newColor;
    if (vrenkValue)
        *vrenkValue = shown;
    // A palette entry is passed on as index, role and opacity, not as a resolved colour, so the
    // picker knows which entry is chosen.
    if (shown.isDynamic())
        setDynamicColor(shown.paletteIndex(), QPalette::ColorRole(shown.role()), shown.opacity());
    else
        ColorControlPicker::setColor(shown.color());
    update();
    if (!init)
        emit changed();
}

void PickerColorWidget::setColor(const VrenkColor &newColor)
{
    setColor(newColor, false);
}

void PickerColorWidget::onPickerColorChanged(const QColor &newColor)
{
    setColor(newColor, false);
}

void PickerColorWidget::onPickerColorChanged(int paletteIndex, QPalette::ColorRole role, int alphaPercent)
{
    // The three parts are packed into one value so that a palette pick is stored and announced by
    // the same path as other colours.
    VrenkColor entry;
    entry.setDynamicColor(paletteIndex, role, alphaPercent);
    setColor(entry, false);
}
