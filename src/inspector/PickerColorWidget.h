#pragma once

#include "values/VrenkColor.h"
#include "widgets/ColorControlPicker.h"

#include <QColor>
#include <QPalette>

// A colour button that keeps a QColor or a VrenkColor of its dialog up to date; bound to a
// VrenkColor it also offers the theme palette's entries.
class PickerColorWidget : public ColorControlPicker
{
    Q_OBJECT

public:
    explicit PickerColorWidget(QWidget *parent = nullptr);

    void setValuePtr(QColor *variable, QObject *receiver = nullptr, const char *slot = nullptr);
    void setValuePtr(VrenkColor *variable, QObject *receiver = nullptr, const char *slot = nullptr);

    // The bound colour; a default colour when nothing is bound.
    VrenkColor value() const;

signals:
    void changed();

public slots:
    // The flag marks a colour set while initialising: shown and stored, not announced.
    void setColor(const QColor &color, bool init);
    void setColor(const QColor &color);
    void setColor(const VrenkColor &color, bool init);
    void setColor(const VrenkColor &color);

protected slots:
    void onPickerColorChanged(const QColor &color);
    void onPickerColorChanged(int paletteIndex, QPalette::ColorRole role, int alphaPercent);

private:
    QColor *colorValue = nullptr;
    VrenkColor *vrenkValue = nullptr;
};
