#pragma once

#include "shop/ProgressiveValuesEditor.h"

#include "ui_UIProgressiveValueEditor.h"

#include <QDialog>
#include <QPair>

// Asks for one step: its threshold and its amount.
class UIProgressiveValueEditor : public QDialog
{
    Q_OBJECT

public:
    // A pair with -1 in either member opens both boxes at 0.
    UIProgressiveValueEditor(const QPair<double, double> *pair, const ProgressiveValuesDisplayTexts &texts,
                             QWidget *parent = nullptr);

    double moreValue() const { return ui.dsbMore->value(); }
    double value() const { return ui.dsbValue->value(); }

private:
    Ui::UIProgressiveValueEditor ui;
};
