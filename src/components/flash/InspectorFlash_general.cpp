/*
 * Builds the sheet that edits a Flash movie's title and its link. The constructor takes the
 * widgets from the generated form, and setModule binds them straight to the fields of the snapshot
 * it is given, so edits reach the data through the properties manager.
 */
#include "components/flash/InspectorFlash_general.h"

#include "components/common/VrenkLinkWidget.h"
#include "components/flash/VrenkDataFlash.h"
#include "components/flash/VrenkModuleFlash.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "ui_inspect_flash_general.h"

#include <QLineEdit>

InspectorFlash_general::InspectorFlash_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    Ui::inspect_flash_generalClass form;
    form.setupUi(this);
    // The form object is a local and ends with the constructor; the widgets belong to this sheet,
    // so the pointers kept here stay valid.
    component_description = form.component_description;
    link_widget = form.link_widget;
    // No link, a file of the project or an address.
    link_widget->setAllowedLinkTypes(9);
    // Inside the inspector the files cannot be dragged out onto the page.
    link_widget->setInspector(qobject_cast<WysiwygInspector *>(parent));
}

InspectorFlash_general::~InspectorFlash_general() = default;

QString InspectorFlash_general::getIconName() const
{
    return QStringLiteral("inspect_flash_general.png");
}

bool InspectorFlash_general::acceptsMultipleSelection() const
{
    return false;
}

int InspectorFlash_general::getPreferredHeight() const
{
    return 500;
}

void InspectorFlash_general::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    link_widget->buildLinkTypeList();
    auto *flash = dynamic_cast<VrenkDataFlash *>(snapshot);
    // Both the module and the snapshot must be of the Flash kind, otherwise no field is bound.
    if (!qobject_cast<VrenkModuleFlash *>(module) || !flash)
        return;
    propertiesManager->bindLineEdit(component_description, &flash->comp_desc);
    propertiesManager->bindXmlValue(link_widget, &flash->file);
}
