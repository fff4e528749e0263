/*
 * Adds the custom HTML block's inspector sheet to the registry it is given.
 */
#include "components/html/HtmlKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/html/InspectorHtml_general.h"
#include "inspector/WysiwygInspector.h"

void registerHtmlKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorHtml_general>(130);
}
