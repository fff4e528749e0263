/*
 * Registers what the inline frame adds to the component registry: its inspector sheet, and a
 * function that gives a component's name when it can be the window a link opens in.
 */
#include "components/frame/FrameKind.h"

#include "components/common/ComponentKindRegistry.h"
#include "components/frame/InspectorFrame_general.h"
#include "components/frame/VrenkDataFrame.h"
#include "inspector/WysiwygInspector.h"

void registerFrameKind(ComponentKindRegistry &registry)
{
    registry.addSheet<InspectorFrame_general>(120);
    registry.addLinkTarget(ComponentKindRegistry::LinkTarget::Window,
                           [](const XmlMapping *component) -> std::optional<QString> {
                               // The exact class name is compared, so a class derived from the
                               // frame under another name is no link target.
                               if (component->className() != QLatin1String("VrenkDataFrame"))
                                   return std::nullopt;
                               if (const auto *frame = dynamic_cast<const VrenkDataFrame *>(component))
                                   return frame->getFrameName();
                               return std::nullopt;
                           });
}
