#pragma once

#include "components/form/ItemFormularyData.h"
#include "inspector/WysiwygInspectorSheet.h"

#include "ui_inspect_form_general.h"

#include <QPointer>
#include <QString>
#include <QStringList>

class VrenkDataForm;
class VrenkModuleForm;

// A form's fields, one at a time (kind, texts in the edited language, height, length, mandatory
// flag), their number, and where its mails go.
class InspectorForm_general : public WysiwygInspectorSheet, public Ui::inspect_form_generalClass
{
    Q_OBJECT

public:
    explicit InspectorForm_general(QWidget *parent = nullptr);
    ~InspectorForm_general() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

protected slots:
    void onNbFieldsChanged(int index);
    void onCurrentFieldChanged(int index);
    void onItemTypeChanged();
    void onItemChanged();
    void onItemChanged(const QString &);
    void onItemChanged(bool);
    void onItemChanged(int);
    void onHistoryMoved();

protected:
    void forgetSnapshot(ComponentDataBase *snapshot) override;

private:
    void refreshFieldList();
    void updateFieldWidgets();
    void loadCurrentField();
    void fillDefaultSelectedValues(const QString &values, const QString &defaultValue);
    void storeCurrentField();
    // Fields that can be shown: the count, but never more than there are items.
    int listedFields() const;

    int currentIndex = -1;
    ItemFormularyData workingItem;
    QStringList workingLabels;
    QStringList workingVals;
    QStringList workingDefaultVals;
    bool updating = false;
    VrenkDataForm *form = nullptr;
    QPointer<VrenkModuleForm> boundModule;
    QString languageCode;
};
