/*
 * Connects the shop component to the component registry: two inspector sheets, and a reader that
 * turns one shop item into a search entry. The reader gets its picture from the component itself
 * and its title from the texts of the requested language, using the same index for both.
 */
#include "shop/MarketPlaceKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "inspector/WysiwygInspector.h"
#include "model/WebProject.h"
#include "shop/InspectorMarketPlace_design.h"
#include "shop/InspectorMarketPlace_general.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"
#include "util/ImageLoadRequest.h"

#include <QImageReader>

namespace {

bool readMarketSearchItem(VrenkDataGeneric *component, int index, const QString &language, WebProject *project,
                          ComponentKindRegistry::SearchItem &item)
{
    // The cast gives null for a component of another class. Then, as when the language has no
    // texts, the reader returns false before it has touched the item.
    auto *shop = dynamic_cast<VrenkDataMarketPlace *>(component);
    const VrenkLanguageDataMarketPlace *texts = shop ? shop->languageData(language, false) : nullptr;
    if (!texts)
        return false;
    const ImageReference picture = shop->item(index).img_big;
    item.title = texts->itemLanguageData(index).title;
    item.image = picture.publication();
    // A file that is no image has no size, whatever its loader reports.
    const QString imagePath = project->projectContext().imagesPath() + picture.ref();
    // An unreadable picture leaves imageSize as the caller passed it, and the item is still
    // reported as found.
    if (QImageReader(imagePath).canRead())
        item.imageSize = readImageSize(imagePath);
    item.type = 1;
    return true;
}

} // namespace

void registerMarketPlaceKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorMarketPlace_general>(240);
    registry.addSheet<InspectorMarketPlace_design>(250);
    registry.addSearchItemReader(ComponentKindRegistry::SearchItemGroup::Items, readMarketSearchItem);
}
