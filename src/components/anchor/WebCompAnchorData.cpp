/*
 * Handles the anchor record of older page files, which can be written as HTML or turned into a
 * VrenkDataAnchor. Its element carries the same "anchor-" prefix as the current anchor, so links
 * find either form.
 */
#include "components/anchor/WebCompAnchorData.h"

#include "components/anchor/VrenkDataAnchor.h"
#include "generation/GenerationContext.h"

XML_MAPPING_REGISTER_CLASS(WebCompAnchorData)

XmlMapping *WebCompAnchorData::copyFrom(const XmlMapping *other)
{
    // Members are copied one by one: a field added to the class must be added here too.
    if (const auto *source = dynamic_cast<const WebCompAnchorData *>(other)) {
        copyBaseFrom(source);
        anchor_name = source->anchor_name;
    }
    return this;
}

void WebCompAnchorData::mapMembers(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("anchor_name"), &anchor_name);
}

XmlMapping *WebCompAnchorData::convertToCurrent(double version)
{
    // A null from createCurrent is passed on, so the caller has to test the result.
    auto *current = createCurrent<VrenkDataAnchor>(version, QStringLiteral("VrenkDataAnchor"));
    if (!current)
        return nullptr;
    transferBase(current, false, true);
    current->anchor_name = anchor_name;
    return current;
}

void WebCompAnchorData::writeHtml(GenerationContext *context, int zIndex)
{
    // An unnamed anchor cannot be a target, so the base class gets no chance to write anything for
    // it.
    if (anchor_name.isEmpty())
        return;
    WebCompData::writeHtml(context, zIndex);
}

void WebCompAnchorData::writeContent(GenerationContext *context, const QRect &)
{
    // The name comes from a page file: escaped, it cannot break the element.
    if (context && context->isOutputEnabled())
        context->write(QLatin1String("<a name=\"anchor-") + anchor_name.toHtmlEscaped()
                       + QLatin1String("\">&nbsp;</a>"));
}
