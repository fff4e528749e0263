#pragma once

#include "inspector/WysiwygInspectorSheet.h"

class ColorControlPicker;
class PickerGradientWidget;
class PickerImageWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QStackedWidget;
class TransparencySlider;

// The inspector sheet of a component's background and frame: fill colour or gradient or
// image, corners, border width, colour and blur, shadow and opacity, for every selected component.
class InspectorBackground : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorBackground(QWidget *parent = nullptr);
    ~InspectorBackground() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;

    // The widgets of the sheet's form.
    QGroupBox *groupBox = nullptr;
    QComboBox *cbBackground = nullptr;
    QStackedWidget *swBackground = nullptr;
    QWidget *wDegradeColor = nullptr;
    PickerGradientWidget *gradient_bg_box = nullptr;
    QWidget *wImage = nullptr;
    PickerImageWidget *bt_image_background = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QLabel *label = nullptr;
    QComboBox *cb_corner = nullptr;
    QLabel *label_2 = nullptr;
    QComboBox *cb_border_size = nullptr;
    QLabel *label_3 = nullptr;
    QComboBox *cb_blur = nullptr;
    ColorControlPicker *bt_color_border = nullptr;
    QCheckBox *cb_shadow = nullptr;
    TransparencySlider *slider_opacity = nullptr;

protected slots:
    // A view choice only: the data keeps both its image and its gradient.
    void on_cbBackground_currentIndexChanged(int index);
};
