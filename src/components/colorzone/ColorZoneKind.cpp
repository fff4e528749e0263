#include "components/colorzone/ColorZoneKind.h"

#include "components/common/ComponentKindRegistry.h"

void registerColorZoneKind(ComponentKindRegistry &registry)
{
    (void)registry;
}
