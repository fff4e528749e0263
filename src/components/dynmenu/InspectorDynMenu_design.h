#pragma once

#include "inspector/WysiwygInspectorSheet.h"

// The dynamic menu's look: both levels' text, over style, background, border, corners and shadow.
class InspectorDynMenu_design : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorDynMenu_design(QWidget *parent = nullptr);
    ~InspectorDynMenu_design() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;
};
