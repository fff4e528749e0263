/*
 * Fills the font and size combos once, then binds the sheet's widgets to the field colours, label
 * style and input style of the form snapshot given to setModule. The bound addresses lie inside
 * the snapshot, and the sheet keeps no state of its own. Whether the vector text box shows depends
 * on the application settings, looked up at each setModule.
 */
#include "components/form/InspectorForm_text_design.h"

#include "app/ApplicationSettings.h"
#include "components/form/VrenkDataForm.h"
#include "components/form/VrenkModuleForm.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "values/TextStyle.h"
#include "widgets/WidgetHelpers.h"

#include <QGroupBox>

InspectorForm_text_design::InspectorForm_text_design(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    setupUi(this);
    const QStringList families = TextStyle::availableFamilies();
    for (const QString &family : families)
        comboFont_1->addItem(family, family);
    TextStyle::fillFontSizeCombo(comboSize_1);
    // There is a second size combo but no second family combo, since the input text keeps a fixed
    // family.
    TextStyle::fillFontSizeCombo(comboSize_2);
    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setFontPixelSize(box, 11, true);
}

InspectorForm_text_design::~InspectorForm_text_design() = default;

QString InspectorForm_text_design::getIconName() const
{
    return QStringLiteral("inspect_text_and_design.png");
}

bool InspectorForm_text_design::acceptsMultipleSelection() const
{
    return true;
}

void InspectorForm_text_design::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    auto *form = dynamic_cast<VrenkDataForm *>(snapshot);
    // Nothing is bound unless both the module and its snapshot belong to a form.
    if (!qobject_cast<VrenkModuleForm *>(module) || !form)
        return;
    propertiesManager->bindColor(bt_field_bg_color, &form->field_bg_color);
    propertiesManager->bindColor(bt_field_border_color, &form->field_border_color);
    // A reference, so that the widgets write into the form and not into a copy.
    TextStyle &labels = form->field_text_style;
    propertiesManager->bindComboBoxText(comboFont_1, labels.familyField());
    propertiesManager->bindComboBoxIndex(comboSize_1, labels.sizeField());
    propertiesManager->bindColor(bt_text_color_1, &labels.color());
    propertiesManager->bindCheckButton(bt_bold_1, labels.boldField());
    propertiesManager->bindCheckButton(bt_italic_1, labels.italicField());
    propertiesManager->bindCheckButton(bt_underline_1, labels.underlineField());
    // Only size and colour are offered: VrenkDataForm sets family, bold, italic and underline back
    // to fixed values whenever it maps or writes this style.
    TextStyle &input = form->field_edit_text_style;
    propertiesManager->bindComboBoxIndex(comboSize_2, input.sizeField());
    propertiesManager->bindColor(bt_text_color_2, &input.color());
    propertiesManager->bindCheckBox(cb_text_vectorization, &form->text_vector);
    const ApplicationSettings *settings = ApplicationSettings::instance();
    // When the settings force vector text the user has no choice to make, so the box is hidden,
    // though still bound. Without a settings object it stays visible.
    cb_text_vectorization->setVisible(!(settings && settings->flash_vectorisation_settings.forceVectorisation));
}
