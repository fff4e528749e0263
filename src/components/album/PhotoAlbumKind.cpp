#include "components/album/PhotoAlbumKind.h"

#include "components/common/ComponentKindRegistry.h"

void registerPhotoAlbumKind(ComponentKindRegistry &registry)
{
    (void)registry;
}
