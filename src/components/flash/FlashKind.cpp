#include "components/flash/FlashKind.h"

#include "components/common/ComponentKindRegistry.h"

void registerFlashKind(ComponentKindRegistry &registry)
{
    (void)registry;
}
