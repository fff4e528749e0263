#include "shop/MarketPlaceKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "inspector/WysiwygInspector.h"
#include "shop/InspectorMarketPlace_design.h"
#include "shop/InspectorMarketPlace_general.h"

void registerMarketPlaceKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorMarketPlace_general>(240);
    registry.addSheet<InspectorMarketPlace_design>(250);
}
