#include "components/form/FormKind.h"

#include "components/common/ComponentKindRegistry.h"

void registerFormKind(ComponentKindRegistry &registry)
{
    (void)registry;
}
