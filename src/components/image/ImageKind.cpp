#include "components/image/ImageKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/image/InspectorImage_general.h"
#include "inspector/WysiwygInspector.h"

void registerImageKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorImage_general>(190);
}
