#pragma once

#include "shop/ProgressiveValuePairList.h"

#include <QDialog>
#include <QPair>
#include <QString>

class ProgressiveValuesEditor;
class QDialogButtonBox;
class QVBoxLayout;

// Edits the extra shipping steps of the chosen countries, by order total (mode 1) or by weight.
class UIExtraShippingEdit : public QDialog
{
    Q_OBJECT

public:
    // units: the threshold unit, then the amount unit.
    UIExtraShippingEdit(int mode, const QPair<QString, QString> &units, const ProgressiveValuePairList &values,
                        QWidget *parent = nullptr);

    // Sorted by threshold.
    ProgressiveValuePairList values() const;

private:
    QVBoxLayout *verticalLayout = nullptr;
    ProgressiveValuesEditor *pveValues = nullptr;
    QDialogButtonBox *buttonBox = nullptr;
};
