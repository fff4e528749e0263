#include "components/dynmenu/DynMenuKind.h"

#include "components/common/ComponentKindRegistry.h"

void registerDynMenuKind(ComponentKindRegistry &registry)
{
    (void)registry;
}
