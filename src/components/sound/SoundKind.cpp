/*
 * Adds the two sound inspector sheets to the registry the caller passes in, each with its own
 * number.
 */
#include "components/sound/SoundKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/sound/InspectorSound_design.h"
#include "components/sound/InspectorSound_general.h"
#include "inspector/WysiwygInspector.h"

void registerSoundKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorSound_general>(60);
    registry.addSheet<InspectorSound_design>(70);
}
