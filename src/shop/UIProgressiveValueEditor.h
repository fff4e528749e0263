#pragma once

#include "shop/ProgressiveValuesEditor.h"

#include <QDialog>
#include <QPair>

#include <memory>

namespace Ui {
class UIProgressiveValueEditor;
}

// Asks for one step: its threshold and its amount.
class UIProgressiveValueEditor : public QDialog
{
    Q_OBJECT

public:
    // A pair with -1 in either member opens both boxes at 0.
    UIProgressiveValueEditor(const QPair<double, double> *pair, const ProgressiveValuesDisplayTexts &texts,
                             QWidget *parent = nullptr);
    ~UIProgressiveValueEditor() override;

    double moreValue() const;
    double value() const;

private:
    std::unique_ptr<Ui::UIProgressiveValueEditor> ui;
};
