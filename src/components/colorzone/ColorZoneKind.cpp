#include "components/colorzone/ColorZoneKind.h"

#include "components/colorzone/VrenkDataColorZone.h"
#include "components/colorzone/VrenkModuleColorZone.h"
#include "components/common/ComponentKindRegistry.h"

void registerColorZoneKind(ComponentKindRegistry &registry)
{
    registry.addComponentLink([](ComponentDataBase *snapshot, WysiwygModuleGeneric *module,
                                 ComponentKindRegistry::ComponentLink &link) {
        if (!qobject_cast<VrenkModuleColorZone *>(module))
            return false;
        // A shop-cart link needs the shop's script, which a colour zone's page does not load.
        link.allowedTypes = 0x6F;
        if (auto *zone = dynamic_cast<VrenkDataColorZone *>(snapshot))
            link.link = &zone->link;
        return true;
    });
}
