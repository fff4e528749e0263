/*
 * Registers what the rest of the program needs to handle anchors: their property sheet, and a
 * callback that hands out an anchor's name as a link target of the Place kind.
 */
#include "components/anchor/AnchorKind.h"

#include "components/anchor/InspectorAnchor_general.h"
#include "components/anchor/VrenkDataAnchor.h"
#include "components/common/ComponentKindRegistry.h"
#include "inspector/WysiwygInspector.h"

void registerAnchorKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorAnchor_general>(110);
    registry.addLinkTarget(ComponentKindRegistry::LinkTarget::Place,
                           [](const XmlMapping *component) -> std::optional<QString> {
                               // The class name decides first: a component reporting another name
                               // yields nullopt, while an unnamed anchor still yields an empty
                               // string.
                               if (component->className() != QLatin1String("VrenkDataAnchor"))
                                   return std::nullopt;
                               if (const auto *anchor = dynamic_cast<const VrenkDataAnchor *>(component))
                                   return anchor->anchor_name;
                               return std::nullopt;
                           });
}
