#pragma once

#include "inspector/WysiwygInspectorSheet.h"

#include <QRect>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class StylizedGroupButton;
class WheelSpinBox;

// The inspector sheet of position, size, kept proportion and rotation of the selected components.
class WysiwygInspectorGeometry : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit WysiwygInspectorGeometry(QWidget *parent = nullptr);
    ~WysiwygInspectorGeometry() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    // Position and size can be edited for one component only.
    void enableSingleSelectionFields(bool single);
    // The live geometry of the single selected component, shown without reporting a change.
    void showGeometry(const QRect &rect, int rotation);
    void setRotationEnabled(bool on);
    // Shows or hides the rotation group.
    void setRotationVisible(bool on);

    // The widgets of the sheet's form.
    QGroupBox *groupbox_rotation = nullptr;
    WheelSpinBox *geo_rotation = nullptr;
    StylizedGroupButton *gb_button_rotation = nullptr;
    QGroupBox *groupBox = nullptr;
    QLabel *label_3 = nullptr;
    QSpinBox *geo_posx = nullptr;
    QLabel *label_4 = nullptr;
    QSpinBox *geo_posy = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QLabel *label_width = nullptr;
    QSpinBox *geo_width = nullptr;
    QLabel *label_height = nullptr;
    QSpinBox *geo_height = nullptr;
    QCheckBox *geo_cb_keep_size_ratio = nullptr;
    QWidget *widget_bt_original_size = nullptr;
    QPushButton *bt_original_redim = nullptr;
    ComponentDataBase *geometryData = nullptr;

protected slots:
    void onWidthChanged(int width);
    void onHeightChanged(int height);
    void onRotateClockwise();
    void onRotateAnticlockwise();

protected:
    void forgetSnapshot(ComponentDataBase *snapshot) override;
};
