/*
 * Declares the sheet for a Flash movie's variables, which holds pointers to its two input widgets
 * and none to the snapshot it edits.
 */
#pragma once

#include "inspector/WysiwygInspectorSheet.h"

class QCheckBox;
class UIFlashVariablesEditor;

// The Flash movie's variables and whether it may go full screen.
class InspectorFlash_variables : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorFlash_variables(QWidget *parent = nullptr);
    ~InspectorFlash_variables() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    UIFlashVariablesEditor *fveVarsEditor = nullptr;
    QCheckBox *cb_fullscreen = nullptr;

protected:
    // Drops the editor's pointer into the snapshot's list, which would otherwise dangle.
    void forgetSnapshot(ComponentDataBase *snapshot) override;
};
