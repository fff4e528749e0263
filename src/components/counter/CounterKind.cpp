#include "components/counter/CounterKind.h"

#include "components/common/ComponentKindRegistry.h"

void registerCounterKind(ComponentKindRegistry &registry)
{
    (void)registry;
}
