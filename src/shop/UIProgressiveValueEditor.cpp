/*
 * Asks for a threshold and an amount in two number boxes, labelled with the caller's texts and
 * units, and leaves the caller's pair unchanged: the result is read through moreValue() and
 * value().
 */
#include "shop/UIProgressiveValueEditor.h"

#include "ui_UIProgressiveValueEditor.h"

#include "widgets/WidgetHelpers.h"

UIProgressiveValueEditor::UIProgressiveValueEditor(const QPair<double, double> *pair,
                                                   const ProgressiveValuesDisplayTexts &texts, QWidget *parent)
    : QDialog(parent), ui(std::make_unique<Ui::UIProgressiveValueEditor>())
{
    ui->setupUi(this);
    setWindowTitle(texts.dialogTitle);
    // With the default label, moreText is only the word put into the standard sentence; otherwise
    // it is the whole label.
    ui->lMore->setText(texts.defaultMoreLabel ? tr("If <b>total %1</b> of the card is greater than").arg(texts.moreText)
                                             : texts.moreText);
    ui->lValue->setText(texts.defaultValueLabel ? tr("then shipping amount is") : texts.valueText);
    ui->dsbMore->setSuffix(QLatin1Char(' ') + texts.moreUnit);
    ui->dsbValue->setSuffix(QLatin1Char(' ') + texts.valueUnit);
    // -1 marks a missing value, and one is enough to skip both: for (-1, 5) the 5 isn't shown
    // either.
    if (pair && pair->first != -1 && pair->second != -1) {
        ui->dsbMore->setValue(pair->first);
        ui->dsbValue->setValue(pair->second);
    }
    setFixedDialogSize(this);
}

UIProgressiveValueEditor::~UIProgressiveValueEditor() = default;

double UIProgressiveValueEditor::moreValue() const
{
    return ui->dsbMore->value();
}

double UIProgressiveValueEditor::value() const
{
    return ui->dsbValue->value();
}
