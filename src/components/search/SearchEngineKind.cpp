#include "components/search/SearchEngineKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/search/InspectorSearchEngine_general.h"
#include "inspector/WysiwygInspector.h"

void registerSearchEngineKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorSearchEngine_general>(10);
}
