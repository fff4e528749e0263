/*
 * Connects the photo album to the component registry: two inspector sheets and a reader that turns
 * an indexed picture into a search result. The registry calls the reader with a component and a
 * photo index, and a false return means there is no result.
 */
#include "components/album/PhotoAlbumKind.h"

#include "components/album/InspectorPhotoAlbum_general.h"
#include "components/album/InspectorPhotoAlbum_settings1.h"
#include "components/album/VrenkDataPhotoAlbum.h"
#include "components/album/VrenkLanguageDataPhotoAlbum.h"
#include "components/common/ComponentKindRegistry.h"
#include "inspector/WysiwygInspector.h"
#include "model/WebProject.h"
#include "references/VirtualFolderNode.h"

namespace {

// A picture of the search index bears the name the user gave its file.
bool readAlbumSearchItem(VrenkDataGeneric *component, int index, const QString &language, WebProject *project,
                         ComponentKindRegistry::SearchItem &item)
{
    auto *album = dynamic_cast<VrenkDataPhotoAlbum *>(component);
    // Another kind of component, or an album without data for this language, yields no item, and
    // the item is left untouched.
    if (!album || !album->getLanguageData(language, false))
        return false;
    const PhotoAlbumImage photo = album->getImage(index);
    // The thumbnail's key remains the title if the images folder has no node for it.
    QString name = photo.ref_img_thumb.ref();
    if (VirtualFolderNode *images = project->imagesDirectory()) {
        if (VirtualFolderNode *node = images->findByKey(name))
            name = node->name();
    }
    item.title = name;
    item.image = photo.ref_img_thumb.publication();
    item.type = 2;
    return true;
}

} // namespace

void registerPhotoAlbumKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorPhotoAlbum_general>(20);
    registry.addSheet<InspectorPhotoAlbum_settings1>(30);
    registry.addSearchItemReader(ComponentKindRegistry::SearchItemGroup::Pictures, readAlbumSearchItem);
}
