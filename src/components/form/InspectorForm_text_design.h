#pragma once

#include "inspector/WysiwygInspectorSheet.h"

#include "ui_inspect_form_text_design.h"

// The look of a form's fields: their colours, the label style, the input text and vector text.
class InspectorForm_text_design : public WysiwygInspectorSheet, public Ui::inspect_form_text_designClass
{
    Q_OBJECT

public:
    explicit InspectorForm_text_design(QWidget *parent = nullptr);
    ~InspectorForm_text_design() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
};
