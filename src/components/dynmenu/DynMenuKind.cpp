/*
 * Registers the dynamic menu's two inspector sheets, general and design, with the registry under
 * the numbers 170 and 180.
 */
#include "components/dynmenu/DynMenuKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/dynmenu/InspectorDynMenu_design.h"
#include "components/dynmenu/InspectorDynMenu_general.h"
#include "inspector/WysiwygInspector.h"

void registerDynMenuKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorDynMenu_general>(170);
    registry.addSheet<InspectorDynMenu_design>(180);
}
