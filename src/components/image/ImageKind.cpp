/*
 * Registers what the rest of the program needs to handle images without knowing their classes: the
 * property sheet, the key of the original picture, a factory for imported pictures and access to
 * the image's link. The callbacks receive general pointers and test the kind by a cast before
 * touching image fields.
 */
#include "components/image/ImageKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/image/InspectorImage_general.h"
#include "components/image/VrenkDataImage.h"
#include "components/image/VrenkModuleImage.h"
#include "inspector/WysiwygInspector.h"

void registerImageKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorImage_general>(190);
    // Data of another kind gives an empty key.
    registry.addOriginalImage(VrenkModuleImage::staticMetaObject, [](ComponentDataBase *data) {
        auto *image = dynamic_cast<VrenkDataImage *>(data);
        return image ? image->roll_over.image()->getRef() : QString();
    });
    registry.setImportedImageComponent([](const QString &imageKey, const QSize &size) {
        auto data = std::make_unique<VrenkDataImage>();
        data->roll_over.setImage(imageKey);
        data->roll_over.setSize(size);
        return std::unique_ptr<ComponentDataBase>(std::move(data));
    });
    // The module decides the answer, the snapshot supplies the address: link.link points into the
    // snapshot itself, so it is valid no longer than the snapshot lives.
    registry.addComponentLink([](ComponentDataBase *snapshot, WysiwygModuleGeneric *module,
                                 ComponentKindRegistry::ComponentLink &link) {
        if (!qobject_cast<VrenkModuleImage *>(module))
            return false;
        if (auto *image = dynamic_cast<VrenkDataImage *>(snapshot))
            link.link = &image->link;
        return true;
    });
}
