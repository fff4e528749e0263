#include "components/frame/FrameKind.h"

#include "components/common/ComponentKindRegistry.h"

void registerFrameKind(ComponentKindRegistry &registry)
{
    (void)registry;
}
