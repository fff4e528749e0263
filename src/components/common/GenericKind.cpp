#include "components/common/GenericKind.h"

#include "components/common/ComponentKindRegistry.h"

void registerGenericKind(ComponentKindRegistry &registry)
{
    (void)registry;
}
