/*
 * Adds the three form property sheets to the component registry: general under 140, text design
 * under 150 and button design under 160.
 */
#include "components/form/FormKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/form/InspectorForm_but_design.h"
#include "components/form/InspectorForm_general.h"
#include "components/form/InspectorForm_text_design.h"
#include "inspector/WysiwygInspector.h"

void registerFormKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorForm_general>(140);
    registry.addSheet<InspectorForm_text_design>(150);
    registry.addSheet<InspectorForm_but_design>(160);
}
