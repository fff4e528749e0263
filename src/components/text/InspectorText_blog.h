#pragma once

#include "inspector/WysiwygInspectorSheet.h"

class ColorControlPicker;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRegularExpressionValidator;
class VrenkDataText;

// The blog of a text component: on or off, the look of its button, its identifier, the
// address field of its message form, and the moderation of the published site's messages.
class InspectorText_blog : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorText_blog(QWidget *parent = nullptr);
    ~InspectorText_blog() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    // The widgets of the sheet's form.
    QGroupBox *gb_enabled_blog = nullptr;
    QGroupBox *groupBox = nullptr;
    QCheckBox *cb_blog_button_3d_effect = nullptr;
    QLabel *label_5 = nullptr;
    ColorControlPicker *blog_buttton_col_text = nullptr;
    QLabel *label_6 = nullptr;
    ColorControlPicker *blog_buttton_col_bg1 = nullptr;
    QCheckBox *cb_blog_button_shadow = nullptr;
    ColorControlPicker *blog_buttton_col_gloss = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QLabel *label_3 = nullptr;
    QLineEdit *edit_blog_id = nullptr;
    QGroupBox *groupBox_3 = nullptr;
    QCheckBox *cb_display_url_on_message_form = nullptr;
    QGroupBox *groupBox_4 = nullptr;
    QPushButton *bt_manage_messages = nullptr;

protected slots:
    void on_bt_manage_messages_clicked();

protected:
    void forgetSnapshot(ComponentDataBase *snapshot) override;

private:
    // The bound text component's data; null while the sheet is bound to nothing of that kind.
    VrenkDataText *textData = nullptr;
    QRegularExpressionValidator *blogIdValidator = nullptr;
};
