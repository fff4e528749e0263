/*
 * Fills the sheet's font, size and shape combos once, then ties its widgets to the button look of
 * whichever form snapshot is handed in. setModule passes propertiesManager the addresses of fields
 * inside the snapshot and keeps no state itself, so those addresses are valid only as long as the
 * snapshot lives. A module or snapshot of another kind binds nothing.
 */
#include "components/form/InspectorForm_but_design.h"

#include "components/form/VrenkDataForm.h"
#include "components/form/VrenkModuleForm.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "util/Translations.h"
#include "values/TextStyle.h"
#include "widgets/WidgetHelpers.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>

InspectorForm_but_design::InspectorForm_but_design(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // Creates the widgets, so nothing above this line may touch one.
    setupUi(this);
    const QStringList families = TextStyle::availableFamilies();
    for (const QString &family : families)
        comboFont_1->addItem(family, family);
    TextStyle::fillFontSizeCombo(comboSize_1);

    const QString suffix = Translations::currentLanguage() == QLatin1String("fr") ? QStringLiteral("_fr.png")
                                                                                   : QStringLiteral("_en.png");
    // French gets ":/text/bold_fr.png", every other language ":/text/bold_en.png".
    bt_bold_1->setIcon(QIcon(QStringLiteral(":/text/bold") + suffix));

    // The shape names are those of the button's own sheet.
    const char *const context = "InspectorButton_general";
    // The item data is the shape number, which does not follow the row order: row 0 carries 3 and
    // row 2 carries 1.
    cb_button_shape->addItem(QCoreApplication::translate(context, "label_type_shape_round"), 3);
    cb_button_shape->addItem(QCoreApplication::translate(context, "label_type_shape_rectangle"), 2);
    cb_button_shape->addItem(QCoreApplication::translate(context, "label_type_shape_circle"), 1);
    cb_button_shape->addItem(QCoreApplication::translate(context, "label_type_shape_rounded_rect"), 4);

    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setFontPixelSize(box, 11, true);
}

InspectorForm_but_design::~InspectorForm_but_design() = default;

QString InspectorForm_but_design::getIconName() const
{
    return QStringLiteral("general_button.png");
}

bool InspectorForm_but_design::acceptsMultipleSelection() const
{
    return true;
}

void InspectorForm_but_design::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    auto *form = dynamic_cast<VrenkDataForm *>(snapshot);
    if (!qobject_cast<VrenkModuleForm *>(module) || !form)
        return;
    // This must stay a reference. Bound to a copy, the widgets would edit a local that is gone
    // when setModule returns.
    ButtonProperties &look = form->form_button_props;
    propertiesManager->bindComboBoxIndex(cb_button_shape, &look.but_shape_type);
    propertiesManager->bindColor(bt_button_bg_color_1, &look.state_normal.bg.color);
    propertiesManager->bindColor(bt_button_light_color_1, &look.state_normal.gloss_color);
    propertiesManager->bindColor(bt_button_text_color_1, &look.state_normal.font_color);
    // The hover colours have no on/off switch here, because VrenkDataForm's constructor turns
    // enabled_over on.
    propertiesManager->bindColor(bt_button_bg_color_2, &look.state_over.bg.color);
    propertiesManager->bindColor(bt_button_light_color_2, &look.state_over.gloss_color);
    propertiesManager->bindColor(bt_button_text_color_2, &look.state_over.font_color);
    TextStyle &style = look.text_style;
    propertiesManager->bindComboBoxText(comboFont_1, style.familyField());
    propertiesManager->bindComboBoxIndex(comboSize_1, style.sizeField());
    propertiesManager->bindCheckButton(bt_bold_1, style.boldField());
    propertiesManager->bindCheckButton(bt_italic_1, style.italicField());
    propertiesManager->bindCheckBox(cb_3d_effect, &look.has_3d_effect);
    propertiesManager->bindCheckBox(cb_shadow, &look.has_shadow);
    // The reset flag belongs to the form, not to the look, which both buttons share.
    propertiesManager->bindCheckBox(cb_display_reset_button, &form->has_reset_field);
}
