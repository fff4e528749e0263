/*
 * Adds the two Flash property sheets to the component registry, the general one under 80 and the
 * variables one under 90.
 */
#include "components/flash/FlashKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/flash/InspectorFlash_general.h"
#include "components/flash/InspectorFlash_variables.h"
#include "inspector/WysiwygInspector.h"

void registerFlashKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorFlash_general>(80);
    registry.addSheet<InspectorFlash_variables>(90);
}
