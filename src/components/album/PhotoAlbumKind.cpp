#include "components/album/PhotoAlbumKind.h"

#include "components/album/InspectorPhotoAlbum_general.h"
#include "components/album/InspectorPhotoAlbum_settings1.h"
#include "components/common/ComponentKindRegistry.h"
#include "inspector/WysiwygInspector.h"

void registerPhotoAlbumKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorPhotoAlbum_general>(20);
    registry.addSheet<InspectorPhotoAlbum_settings1>(30);
}
