#include "components/video/VideoKind.h"

#include "components/common/ComponentKindRegistry.h"

void registerVideoKind(ComponentKindRegistry &registry)
{
    (void)registry;
}
