#include "components/button/ButtonKind.h"

#include "components/common/ComponentKindRegistry.h"

void registerButtonKind(ComponentKindRegistry &registry)
{
    (void)registry;
}
