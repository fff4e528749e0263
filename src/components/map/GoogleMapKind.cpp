/*
 * Adds the map placeholder's general inspector sheet to the registry it is given.
 */
#include "components/map/GoogleMapKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/map/InspectorGoogleMap_general.h"
#include "inspector/WysiwygInspector.h"

void registerGoogleMapKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorGoogleMap_general>(260);
}
