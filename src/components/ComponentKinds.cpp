/*
 * Fills the shared ComponentKindRegistry by calling one register function for each kind of
 * component, the generic one first. A static flag makes the work happen at the first call only.
 */
#include "components/ComponentKinds.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/album/PhotoAlbumKind.h"
#include "components/anchor/AnchorKind.h"
#include "components/button/ButtonKind.h"
#include "components/colorzone/ColorZoneKind.h"
#include "components/common/GenericKind.h"
#include "components/counter/CounterKind.h"
#include "components/dynmenu/DynMenuKind.h"
#include "components/flash/FlashKind.h"
#include "components/form/FormKind.h"
#include "components/frame/FrameKind.h"
#include "components/html/HtmlKind.h"
#include "components/image/ImageKind.h"
#include "components/map/GoogleMapKind.h"
#include "components/search/SearchEngineKind.h"
#include "components/sound/SoundKind.h"
#include "components/text/TextKind.h"
#include "components/video/VideoKind.h"
#include "shop/MarketPlaceKind.h"

void registerComponentKinds()
{
    // Lives as long as the program, so the kinds cannot be registered again later in the same run.
    static bool registered = false;
    if (registered)
        return;
    // Set before the kinds are registered, so a call made from within one of the functions below
    // returns at once.
    registered = true;
    ComponentKindRegistry &registry = ComponentKindRegistry::instance();
    // Every function receives the same registry; a kind missing from this list does not get its
    // row from here.
    registerGenericKind(registry);
    registerPhotoAlbumKind(registry);
    registerAnchorKind(registry);
    registerButtonKind(registry);
    registerColorZoneKind(registry);
    registerCounterKind(registry);
    registerDynMenuKind(registry);
    registerFlashKind(registry);
    registerFormKind(registry);
    registerFrameKind(registry);
    registerHtmlKind(registry);
    registerImageKind(registry);
    registerGoogleMapKind(registry);
    registerSearchEngineKind(registry);
    registerSoundKind(registry);
    registerTextKind(registry);
    registerVideoKind(registry);
    registerMarketPlaceKind(registry);
}
