/*
 * Adds the background, link and geometry sheets at places 270, 280 and 300, which leaves 290 free
 * for a sheet between the last two.
 */
#include "components/common/GenericKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/common/InspectorBackground.h"
#include "components/common/InspectorHyperlink.h"
#include "inspector/InspectorGeometry.h"
#include "inspector/WysiwygInspector.h"

void registerGenericKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorBackground>(270);
    registry.addSheet<InspectorHyperlink>(280);
    registry.addSheet<InspectorGeometry>(300);
}
