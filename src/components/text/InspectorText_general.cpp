/*
 * Edits the general settings of one text component: links, margin, scrolling and layout. The
 * constructor copies the widget pointers out of the form and fills the combo boxes, which must be
 * done before setModule() ties them to a component's fields. The sheet keeps no pointer to the
 * component; the properties manager receives the field addresses and works with them.
 */
#include "components/text/InspectorText_general.h"

#include "canvas/WysiwygModuleGeneric.h"
#include "components/text/VrenkDataText.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/WidgetHelpers.h"
#include "ui_InspectorText_general.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

InspectorText_general::InspectorText_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    Ui::inspect_text_generalClass form;
    // The members are null until they are copied from the form after this call, so no code above
    // it may use them.
    form.setupUi(this);
    gb_text_scrolling = form.gb_text_scrolling;
    label_2 = form.label_2;
    cb_text_scrolling_speed = form.cb_text_scrolling_speed;
    cb_text_scrolling_orientation = form.cb_text_scrolling_orientation;
    label_3 = form.label_3;
    groupBox = form.groupBox;
    bt_color_link = form.bt_color_link;
    label_5 = form.label_5;
    label_4 = form.label_4;
    cb_link_underline_over = form.cb_link_underline_over;
    bt_color_link_over = form.bt_color_link_over;
    cb_link_underline = form.cb_link_underline;
    groupBox_2 = form.groupBox_2;
    cb_inner_margin = form.cb_inner_margin;
    groupBox_3 = form.groupBox_3;
    cb_hide_scrollbar_auto = form.cb_hide_scrollbar_auto;
    cb_optimize_text_layout = form.cb_optimize_text_layout;
    label = form.label;
    line = form.line;
    cb_text_vectorization = form.cb_text_vectorization;

    // Items carry their value as data, which is what the fields store.
    for (int margin = 0; margin <= 10; ++margin)
        cb_inner_margin->addItem(QString::number(margin), margin);
    // Margins go one by one up to 10 and then in steps of five. From here on position and value
    // differ: 15 is at index 11 and 50 at index 18, so the number has to travel as item data.
    for (int margin = 15; margin <= 50; margin += 5)
        cb_inner_margin->addItem(QString::number(margin), margin);
    // Gives 19 entries, from "5 px / Sec" to "95 px / Sec"; the data is the bare number, so the
    // label can change without touching saved values.
    for (int speed = 5; speed <= 95; speed += 5)
        cb_text_scrolling_speed->addItem(QStringLiteral("%1 px / Sec").arg(speed), speed);
    // The data, 0 for vertical and 1 for horizontal, is what gets stored; the labels are
    // translated and must not be used to tell the directions apart.
    cb_text_scrolling_orientation->addItem(tr("Vertical"), 0);
    cb_text_scrolling_orientation->addItem(tr("Horizontal"), 1);

    // font() gives read-only access, so a copy is made bold and set back on the box.
    QFont scrollingFont = gb_text_scrolling->font();
    scrollingFont.setBold(true);
    gb_text_scrolling->setFont(scrollingFont);
    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setFontPixelSize(box, 11, true);
}

InspectorText_general::~InspectorText_general() = default;

QString InspectorText_general::getIconName() const
{
    return QStringLiteral("text_general.png");
}

bool InspectorText_general::acceptsMultipleSelection() const
{
    return false;
}

int InspectorText_general::getPreferredHeight() const
{
    return 500;
}

void InspectorText_general::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    // Modules of other kinds are turned away by class name, which spares this sheet from including
    // the text module's header.
    if (!module || !module->inherits("VrenkModuleText"))
        return;
    auto *text = dynamic_cast<VrenkDataText *>(snapshot);
    // The module being text is not enough: the snapshot must hold text data too, otherwise nothing
    // is bound.
    if (!text)
        return;
    // A reference, not a copy: the addresses taken below must point into the component's own
    // settings, since a local copy would be gone when this method returns.
    TextComponentProperties &settings = text->data;
    propertiesManager->bindComboBoxIndex(cb_inner_margin, &settings.text_margin);
    propertiesManager->bindColor(bt_color_link, &settings.normal_link_color);
    propertiesManager->bindCheckBox(cb_link_underline, &settings.normal_link_underlined);
    propertiesManager->bindColor(bt_color_link_over, &settings.over_link_color);
    propertiesManager->bindCheckBox(cb_link_underline_over, &settings.over_link_underlined);
    propertiesManager->bindGroupBox(gb_text_scrolling, &settings.marquee);
    propertiesManager->bindComboBoxIndex(cb_text_scrolling_speed, &settings.marquee_speed);
    propertiesManager->bindComboBoxIndex(cb_text_scrolling_orientation, &settings.orientation);
    propertiesManager->bindCheckBox(cb_hide_scrollbar_auto, &settings.hide_scrollbar_automatically);
    // This option and the vector one below are fields of the component itself, not of its settings
    // object.
    propertiesManager->bindCheckBox(cb_optimize_text_layout, &text->optimized_text_adjustment);
    propertiesManager->bindCheckBox(cb_text_vectorization, &text->text_vector);
}
