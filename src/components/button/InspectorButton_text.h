#pragma once

#include "components/common/ComponentKindRegistry.h"
#include "inspector/WysiwygInspectorSheet.h"

#include "ui_inspect_button_text.h"

#include <QString>

// A button's font, alignment, inner margin, label, tooltip and text vectorisation.
class InspectorButton_text : public WysiwygInspectorSheet, public Ui::inspect_button_textClass
{
    Q_OBJECT

public:
    explicit InspectorButton_text(QWidget *parent = nullptr);
    ~InspectorButton_text() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;

protected slots:
    void onLabelChanged(const QString &text);
    void onTooltipChanged(const QString &text);

protected:
    void forgetSnapshot(ComponentDataBase *snapshot) override;

private:
    // The snapshot whose label and tooltip the sheet edits, and how to reach them.
    ComponentDataBase *labelled = nullptr;
    ComponentKindRegistry::ComponentButton face;
    QString languageCode;
};
