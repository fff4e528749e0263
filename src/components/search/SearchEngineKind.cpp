#include "components/search/SearchEngineKind.h"

#include "components/common/ComponentKindRegistry.h"

void registerSearchEngineKind(ComponentKindRegistry &registry)
{
    (void)registry;
}
