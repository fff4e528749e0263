/*
 * Registers the two inspector sheets for videos, the general one with 40 and the design one with
 * 50.
 */
#include "components/video/VideoKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/video/InspectorVideo_design.h"
#include "components/video/InspectorVideo_general.h"
#include "inspector/WysiwygInspector.h"

void registerVideoKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorVideo_general>(40);
    registry.addSheet<InspectorVideo_design>(50);
}
