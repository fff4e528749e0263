#include "components/sound/SoundKind.h"

#include "components/common/ComponentKindRegistry.h"

void registerSoundKind(ComponentKindRegistry &registry)
{
    (void)registry;
}
