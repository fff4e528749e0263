#pragma once

#include "inspector/WysiwygInspectorSheet.h"

class ColorControlPicker;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;

// The text component's own settings: link colours and underlining, inner margin, scroll bar,
// scrolling with its speed and direction, optimised layout and vector text.
class InspectorText_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorText_general(QWidget *parent = nullptr);
    ~InspectorText_general() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    // The widgets of the sheet's form.
    QGroupBox *gb_text_scrolling = nullptr;
    QLabel *label_2 = nullptr;
    QComboBox *cb_text_scrolling_speed = nullptr;
    QComboBox *cb_text_scrolling_orientation = nullptr;
    QLabel *label_3 = nullptr;
    QGroupBox *groupBox = nullptr;
    ColorControlPicker *bt_color_link = nullptr;
    QLabel *label_5 = nullptr;
    QLabel *label_4 = nullptr;
    QCheckBox *cb_link_underline_over = nullptr;
    ColorControlPicker *bt_color_link_over = nullptr;
    QCheckBox *cb_link_underline = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QComboBox *cb_inner_margin = nullptr;
    QGroupBox *groupBox_3 = nullptr;
    QCheckBox *cb_hide_scrollbar_auto = nullptr;
    QCheckBox *cb_optimize_text_layout = nullptr;
    QLabel *label = nullptr;
    QFrame *line = nullptr;
    QCheckBox *cb_text_vectorization = nullptr;
};
