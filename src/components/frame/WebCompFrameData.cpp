/*
 * Reads the frame of an older page file and turns it into a VrenkDataFrame, passing on the common
 * data and the link.
 */
#include "components/frame/WebCompFrameData.h"

XML_MAPPING_REGISTER_CLASS(WebCompFrameData)

XmlMapping *WebCompFrameData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompFrameData *>(other)) {
        copyBaseFrom(source);
        frame_data = source->frame_data;
    }
    return this;
}

void WebCompFrameData::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("frame_data"), frame_data);
}

XmlMapping *WebCompFrameData::convertToCurrent(double version)
{
    auto *current = createCurrent<VrenkDataFrame>(version, QStringLiteral("VrenkDataFrame"));
    // Without a current component nothing is converted, and the caller receives null.
    if (!current)
        return nullptr;
    transferBase(current, false, true);
    // The current frame has no background: only the link passes.
    *current->frame_data.getLink() = *frame_data.getLink();
    return current;
}
