#include "components/button/ButtonKind.h"

#include "components/button/InspectorButton_general.h"
#include "components/button/InspectorButton_text.h"
#include "components/common/ComponentKindRegistry.h"
#include "inspector/WysiwygInspector.h"

void registerButtonKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorButton_general>(200);
    registry.addSheet<InspectorButton_text>(210);
}
