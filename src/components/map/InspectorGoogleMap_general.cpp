/*
 * Builds the map placeholder's inspector sheet from its form and lets it serve several selected
 * components at once.
 */
#include "components/map/InspectorGoogleMap_general.h"

#include "ui_inspect_googlemap_general.h"

InspectorGoogleMap_general::InspectorGoogleMap_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // The form can be local because setupUi makes the widgets children of this sheet.
    Ui::inspect_googlemap_generalClass form;
    form.setupUi(this);
}

InspectorGoogleMap_general::~InspectorGoogleMap_general() = default;

QString InspectorGoogleMap_general::getIconName() const
{
    return QStringLiteral("general_image.png");
}

bool InspectorGoogleMap_general::acceptsMultipleSelection() const
{
    return true;
}

// Nothing to bind: the placeholder keeps only what every component keeps.
void InspectorGoogleMap_general::setModule(ComponentDataBase *, WysiwygModuleGeneric *)
{
}
