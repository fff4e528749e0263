/*
 * Builds its small form in code rather than from a .ui file, and leaves the steps themselves to a
 * ProgressiveValuesEditor that is filled once in the constructor and read back on request.
 */
#include "shop/UIExtraShippingEdit.h"

#include "shop/ProgressiveValuesEditor.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMetaObject>
#include <QVBoxLayout>

UIExtraShippingEdit::UIExtraShippingEdit(int mode, const QPair<QString, QString> &units,
                                         const ProgressiveValuePairList &values, QWidget *parent)
    : QDialog(parent)
{
    ProgressiveValuesDisplayTexts texts;
    // The shop options dialog owns these two words.
    texts.moreText = mode == 1 ? QCoreApplication::translate("UIMarketOptions", "price")
                               : QCoreApplication::translate("UIMarketOptions", "weight");
    // In weight mode, units of kg and € label the thresholds in kg and the amounts in €.
    texts.moreUnit = units.first;
    texts.valueUnit = units.second;

    setObjectName(QStringLiteral("UIExtraShippingEdit"));
    resize(400, 300);
    verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    pveValues = new ProgressiveValuesEditor(this);
    pveValues->setObjectName(QStringLiteral("pveValues"));
    verticalLayout->addWidget(pveValues);
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(buttonBox);
    setWindowTitle(tr("Edit extra shipping"));
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    QMetaObject::connectSlotsByName(this);

    pveValues->setDisplayTexts(texts);
    pveValues->setValues(values);
}

ProgressiveValuePairList UIExtraShippingEdit::values() const
{
    // Reads the live editor, and nothing restores the first values on Cancel, so callers must
    // check that the dialog was accepted before they use the result.
    return pveValues->values();
}
