#include "components/image/ImageKind.h"

#include "components/common/ComponentKindRegistry.h"

void registerImageKind(ComponentKindRegistry &registry)
{
    (void)registry;
}
