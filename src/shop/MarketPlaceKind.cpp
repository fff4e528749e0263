#include "shop/MarketPlaceKind.h"

#include "components/common/ComponentKindRegistry.h"

void registerMarketPlaceKind(ComponentKindRegistry &registry)
{
    (void)registry;
}
