#include "components/html/HtmlKind.h"

#include "components/common/ComponentKindRegistry.h"

void registerHtmlKind(ComponentKindRegistry &registry)
{
    (void)registry;
}
