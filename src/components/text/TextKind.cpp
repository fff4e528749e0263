#include "components/text/TextKind.h"

#include "components/common/ComponentKindRegistry.h"

void registerTextKind(ComponentKindRegistry &registry)
{
    (void)registry;
}
