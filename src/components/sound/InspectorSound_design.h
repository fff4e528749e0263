/*
 * Declares an inspector sheet that accepts several selected components and binds its controls once
 * setModule() hands it a sound's module and data.
 */
#pragma once

#include "inspector/WysiwygInspectorSheet.h"

// The look of the sound player's navigation bar.
class InspectorSound_design : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorSound_design(QWidget *parent = nullptr);
    ~InspectorSound_design() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
};
