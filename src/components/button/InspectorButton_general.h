/*
 * Declares the sheet for a button's look; it inherits the generated form, so the widgets are
 * members that the code binds directly.
 */
#pragma once

#include "inspector/WysiwygInspectorSheet.h"

#include "ui_inspect_button_general.h"

// A button's look: shape, corner, 3D effect, shadow and the three state looks.
class InspectorButton_general : public WysiwygInspectorSheet, public Ui::inspect_button_generalClass
{
    Q_OBJECT

public:
    explicit InspectorButton_general(QWidget *parent = nullptr);
    ~InspectorButton_general() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    // Takes the shape number, not the combo box position; used by setModule and by the slot.
    void updateCornerEnabled(int shape);

protected slots:
    void onComboShapeChanged(int index);
};
