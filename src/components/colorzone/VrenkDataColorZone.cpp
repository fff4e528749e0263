/*
 * Stores a colour zone, which is a background and an optional link, and writes it to the Flash and
 * HTML outputs. Both writers make their opening call even when output is switched off, then stop
 * before the content. In HTML the link wraps the background, so the anchor has to be opened before
 * writeHtmlBackground and closed after it.
 */
#include "components/colorzone/VrenkDataColorZone.h"

#include "components/colorzone/VrenkModuleColorZone.h"
#include "generation/GenerationContext.h"
#include "references/SiteVisitor.h"
#include "records/XmlMappingStream.h"

XML_MAPPING_REGISTER_CLASS(VrenkDataColorZone)

VrenkDataColorZone::VrenkDataColorZone() = default;

VrenkDataColorZone::~VrenkDataColorZone() = default;

XmlMapping *VrenkDataColorZone::copyFrom(const XmlMapping *other)
{
    // A source of another class, or null, changes nothing.
    if (const auto *source = dynamic_cast<const VrenkDataColorZone *>(other))
        *this = *source;
    return this;
}

WysiwygModuleGeneric *VrenkDataColorZone::createModule()
{
    return new VrenkModuleColorZone;
}

void VrenkDataColorZone::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("background"), background);
    mapObject(stream, QStringLiteral("link"), link);
}

void VrenkDataColorZone::acceptVisitor(SiteVisitor *visitor)
{
    // The visitor is used directly for the link below, so null has to be stopped here.
    if (!visitor)
        return;
    VrenkDataGeneric::acceptVisitor(visitor);
    visitor->visitHyperLink(link, visitor->ownerName());
}

bool VrenkDataColorZone::hasBackground() const
{
    return true;
}

void VrenkDataColorZone::writeFlashVersion(GenerationContext *context, int zIndex)
{
    writeFlashObjectBegin(context, zIndex, QStringLiteral("WebCompColorizedZoneData"));
    // The opening call above has already run at this point; with output off, no background, link
    // or closing call follows.
    if (!context->isOutputEnabled())
        return;
    writeFlashBackground(context);
    context->writeHyperLink(QStringLiteral("link"), &link);
    writeFlashObjectEnd(context);
}

void VrenkDataColorZone::writeHtmlVersion(GenerationContext *context, int zIndex)
{
    if (!context->isOutputEnabled()) {
        // Still walked so that the background image is published with the page.
        writeHtmlBegin(context, zIndex, false);
        return;
    }
    const QRect rect = getRect();
    writeHtmlBegin(context, zIndex, false);
    // Evaluated once, so that the opening and the closing tag cannot disagree.
    const bool linked = link.isDefined();
    // The style attribute uses single quotes and the inner span double ones; the span is stretched
    // to 100% because it has no content that would give it a size.
    if (linked)
        // The empty span lies over the canvas, so that the whole block answers the click.
        context->writeHtmlVersion(QLatin1String("<a ") + link.hrefWithTarget(context, nullptr)
                                  + QLatin1String(" style='cursor:pointer;'><span style=\"position:absolute;"
                                                  "z-index:100;left:0px;top:0px;width:100%;height:100%;\">"
                                                  "</span>"));
    writeHtmlBackground(context, rect, true);
    if (linked)
        context->writeHtmlVersion(QStringLiteral("</a>\n"));
    writeHtmlEnd(context);
}
