#pragma once

#include "inspector/WysiwygInspectorSheet.h"

#include "ui_inspect_form_but_design.h"

// The look of a form's send and reset buttons, and whether the reset button is shown.
class InspectorForm_but_design : public WysiwygInspectorSheet, public Ui::inspect_form_but_designClass
{
    Q_OBJECT

public:
    explicit InspectorForm_but_design(QWidget *parent = nullptr);
    ~InspectorForm_but_design() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
};
