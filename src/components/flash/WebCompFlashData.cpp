/*
 * Reads the Flash movie of an older page file and converts it to VrenkDataFlash, handing over the
 * link and the variables after the base fields.
 */
#include "components/flash/WebCompFlashData.h"

#include "components/flash/VrenkDataFlash.h"
#include "references/SiteVisitor.h"

XML_MAPPING_REGISTER_CLASS(WebCompFlashData)

XmlMapping *WebCompFlashData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompFlashData *>(other)) {
        copyBaseFrom(source);
        file = source->file;
        flash_vars = source->flash_vars;
    }
    return this;
}

void WebCompFlashData::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("file"), file);
    mapObject(stream, QStringLiteral("flash_vars"), flash_vars);
}

void WebCompFlashData::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    WebCompData::acceptVisitor(visitor);
    visitor->visitHyperLink(file, visitor->ownerName());
}

XmlMapping *WebCompFlashData::convertToCurrent(double version)
{
    // No current record means null for the caller.
    auto *current = createCurrent<VrenkDataFlash>(version, QStringLiteral("VrenkDataFlash"));
    if (!current)
        return nullptr;
    transferBase(current, false, true);
    current->file = file;
    current->flash_vars = flash_vars;
    // The title and the full screen choice have no counterpart in the older record, so nothing is
    // assigned to them here.
    return current;
}
