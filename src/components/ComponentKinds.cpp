#include "components/ComponentKinds.h"

#include "components/common/ComponentKindRegistry.h"

void registerComponentKinds()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    ComponentKindRegistry &registry = ComponentKindRegistry::instance();
    (void)registry;
}
