#include "components/map/GoogleMapKind.h"

#include "components/common/ComponentKindRegistry.h"

void registerGoogleMapKind(ComponentKindRegistry &registry)
{
    (void)registry;
}
