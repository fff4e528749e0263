#include "components/anchor/AnchorKind.h"

#include "components/common/ComponentKindRegistry.h"

void registerAnchorKind(ComponentKindRegistry &registry)
{
    (void)registry;
}
