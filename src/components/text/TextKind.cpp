#include "components/text/TextKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/text/InspectorRichText.h"
#include "components/text/InspectorText_blog.h"
#include "components/text/InspectorText_general.h"
#include "inspector/WysiwygInspector.h"

void registerTextKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorRichText>(220);
    registry.addSheet<InspectorText_general>(230);
    // The blog sheet's button comes after the hyperlink sheet's.
    registry.addSheet<InspectorText_blog>(290);
}
