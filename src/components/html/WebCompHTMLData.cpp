/*
 * Converts an older page's HTML block into a current VrenkDataHtml, handing over the base fields
 * and html_data unchanged.
 */
#include "components/html/WebCompHTMLData.h"

#include "components/html/VrenkDataHtml.h"

XML_MAPPING_REGISTER_CLASS(WebCompHTMLData)

XmlMapping *WebCompHTMLData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompHTMLData *>(other)) {
        copyBaseFrom(source);
        html_data = source->html_data;
    }
    return this;
}

void WebCompHTMLData::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("html_data"), html_data);
}

XmlMapping *WebCompHTMLData::convertToCurrent(double version)
{
    auto *current = createCurrent<VrenkDataHtml>(version, QStringLiteral("VrenkDataHtml"));
    // Null goes on to the caller, which has to expect it; the transfers below need a real block.
    if (!current)
        return nullptr;
    transferBase(current, false, true);
    current->html_data = html_data;
    return current;
}
