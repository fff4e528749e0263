#include "components/counter/CounterKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/counter/InspectorCounter_general.h"
#include "inspector/WysiwygInspector.h"

void registerCounterKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorCounter_general>(100);
}
