/*
 * Fills an inspector sheet's combo boxes once in the constructor and ties its controls to a search
 * field's data in setModule(). The controls are bound to the fields by address, so values pass
 * through the properties manager and no slot here copies them. The settings button stands apart
 * and opens a dialog for the view instead.
 */
#include "components/search/InspectorSearchEngine_general.h"

#include "components/search/VrenkDataSearchEngine.h"
#include "components/search/VrenkModuleSearchEngine.h"
#include "canvas/WysiwygView.h"
#include "generation/UISearchSettings.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "values/TextStyle.h"
#include "widgets/ModalRunner.h"
#include "widgets/WidgetHelpers.h"

#include <QGroupBox>

InspectorSearchEngine_general::InspectorSearchEngine_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    setupUi(this);
    TextStyle::fillFontSizeCombo(cb_field_font_size);
    for (int corner = 0; corner <= 10; ++corner)
        cb_button_corner->addItem(QString::number(corner), corner);
    // Offers 20, 30 and so on up to 200; 20 is also the width that getDisplayButtonWidth() keeps
    // as a minimum while there is room.
    for (int size = 20; size <= 200; size += 10)
        cb_button_size->addItem(QString::number(size), size);
    setFontPixelSize(pbSettings, 11, false);
    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        setFontPixelSize(box, 11, true);
}

InspectorSearchEngine_general::~InspectorSearchEngine_general() = default;

QString InspectorSearchEngine_general::getIconName() const
{
    return QStringLiteral("inspect_search_engine_general.png");
}

bool InspectorSearchEngine_general::acceptsMultipleSelection() const
{
    return true;
}

int InspectorSearchEngine_general::getPreferredHeight() const
{
    return 455;
}

void InspectorSearchEngine_general::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    auto *data = dynamic_cast<VrenkDataSearchEngine *>(snapshot);
    // The module and the data arrive separately, so both have to be of the search kind before a
    // control is bound.
    if (!qobject_cast<VrenkModuleSearchEngine *>(module) || !data)
        return;
    propertiesManager->bindComboBoxIndex(cb_button_size, &data->button_width);
    propertiesManager->bindComboBoxIndex(cb_button_corner, &data->field_corner);
    propertiesManager->bindColor(field_border_color, &data->field_border_color);
    propertiesManager->bindComboBoxIndex(cb_field_font_size, &data->field_font_size);
    propertiesManager->bindCheckBox(cb_text_vectorization, &data->text_vector);
}

// setupUi() connects this slot through its name, which must keep matching the button's object
// name.
void InspectorSearchEngine_general::on_pbSettings_clicked()
{
    // The dialog reads and stores the open project's indexation options itself.
    UISearchSettings dialog(getView());
    ModalRunner::exec(&dialog);
}
