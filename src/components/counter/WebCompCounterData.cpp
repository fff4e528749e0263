/*
 * Reads the counter of an older page and converts it to VrenkDataCounter. convertToCurrent creates
 * the new object, fills the shared part through transferBase and then copies the background, the
 * aspect code and the original height.
 */
#include "components/counter/WebCompCounterData.h"

#include "components/counter/VrenkDataCounter.h"

XML_MAPPING_REGISTER_CLASS(WebCompCounterData)

WebCompCounterData::WebCompCounterData()
{
    counter_data.setAspectCode(QStringLiteral("A"));
}

XmlMapping *WebCompCounterData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompCounterData *>(other)) {
        copyBaseFrom(source);
        counter_data = source->counter_data;
    }
    return this;
}

void WebCompCounterData::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("counter_data"), counter_data);
}

XmlMapping *WebCompCounterData::convertToCurrent(double version)
{
    auto *current = createCurrent<VrenkDataCounter>(version, QStringLiteral("VrenkDataCounter"));
    if (!current)
        return nullptr;
    // The whole rectangle is the keep-ratio reference: the border is not deducted.
    transferBase(current, false, true);
    current->background = bg_properties;
    // The old record has no counter HTML to hand over, so the new object's html is not set here.
    current->counter_data.setAspectCode(counter_data.getAspectCode());
    current->counter_data.setOriginalHeight(counter_data.getOriginalHeight());
    return current;
}
