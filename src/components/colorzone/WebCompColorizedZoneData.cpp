/*
 * Converts a colour zone of an older page file by handing its base values and background to a new
 * data object.
 */
#include "components/colorzone/WebCompColorizedZoneData.h"

#include "components/colorzone/VrenkDataColorZone.h"

XML_MAPPING_REGISTER_CLASS(WebCompColorizedZoneData)

XmlMapping *WebCompColorizedZoneData::copyFrom(const XmlMapping *other)
{
    copyBaseFrom(dynamic_cast<const WebCompColorizedZoneData *>(other));
    return this;
}

void WebCompColorizedZoneData::mapMembers(XmlMappingStream &)
{
}

XmlMapping *WebCompColorizedZoneData::convertToCurrent(double version)
{
    auto *current = createCurrent<VrenkDataColorZone>(version, QStringLiteral("VrenkDataColorZone"));
    if (!current)
        return nullptr;
    transferBase(current, false, false);
    current->background = bg_properties;
    // The repair works on the copy, so the background read from the older file stays as it was.
    current->background.fixInvalidColors();
    return current;
}
