/*
 * Declares a Qt property sheet that works on one VrenkDataImage through the pointer data. The
 * overrides setModule and forgetSnapshot receive the snapshot, and both data and the widget
 * pointers start out null.
 */
#pragma once

#include "inspector/WysiwygInspectorSheet.h"

#include <QString>

class ColorControlPicker;
class PickerImageWidget;
class QCheckBox;
class QComboBox;
class QLineEdit;
class TransparencySlider;
class VrenkDataImage;

// The image component's own sheet: its pictures, tool tip, frame, effect, opacity and GIF animation.
class InspectorImage_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorImage_general(QWidget *parent = nullptr);
    ~InspectorImage_general() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    // VrenkModuleImage::onPropertyChanged recognises this picker by the object name bt_image_0 and
    // then asks it for the size of the loaded picture.
    PickerImageWidget *bt_image_0 = nullptr;
    PickerImageWidget *bt_image_1 = nullptr;
    QLineEdit *edit_tooltip = nullptr;
    QComboBox *cb_corner = nullptr;
    // The object name cb_border_size makes the image module resize the component around its
    // picture.
    QComboBox *cb_border_size = nullptr;
    QComboBox *cb_blur = nullptr;
    ColorControlPicker *bt_color_border = nullptr;
    QComboBox *cb_effect = nullptr;
    TransparencySlider *slider_opacity = nullptr;
    QCheckBox *cb_animated_gif = nullptr;

protected slots:
    void onTooltipChanged(const QString &text);
    void refreshGifCheckbox();
    void refreshWidgetWithAnimatedGif();
    void onEffectChanged(int index);

protected:
    void forgetSnapshot(ComponentDataBase *snapshot) override;

private:
    bool isSingleSelection() const;

    VrenkDataImage *data = nullptr;
    QString lang;
};
