#include "components/frame/FrameKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/frame/InspectorFrame_general.h"
#include "inspector/WysiwygInspector.h"

void registerFrameKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorFrame_general>(120);
}
