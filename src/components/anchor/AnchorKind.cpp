#include "components/anchor/AnchorKind.h"

#include "components/anchor/InspectorAnchor_general.h"
#include "components/common/ComponentKindRegistry.h"
#include "inspector/WysiwygInspector.h"

void registerAnchorKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorAnchor_general>(110);
}
