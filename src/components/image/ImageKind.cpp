#include "components/image/ImageKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/image/VrenkDataImage.h"
#include "components/image/VrenkModuleImage.h"

void registerImageKind(ComponentKindRegistry &registry)
{
    registry.addComponentLink([](ComponentDataBase *snapshot, WysiwygModuleGeneric *module,
                                 ComponentKindRegistry::ComponentLink &link) {
        if (!qobject_cast<VrenkModuleImage *>(module))
            return false;
        if (auto *image = dynamic_cast<VrenkDataImage *>(snapshot))
            link.link = &image->link;
        return true;
    });
}
