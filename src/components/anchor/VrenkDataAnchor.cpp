/*
 * Keeps an anchor's name, maps it to and from the page stream and writes it as a named element
 * holding only a blank. The HTML and Flash writers share anchorElement, so a name such as "top"
 * gives the target "anchor-top" in both.
 */
#include "components/anchor/VrenkDataAnchor.h"

#include "components/anchor/VrenkModuleAnchor.h"
#include "generation/GenerationContext.h"

XML_MAPPING_REGISTER_CLASS(VrenkDataAnchor)

VrenkDataAnchor::VrenkDataAnchor()
{
    setSize(QSize(100, 30));
}

XmlMapping *VrenkDataAnchor::copyFrom(const XmlMapping *other)
{
    // A null or a record of another type leaves this one as it was.
    if (const auto *anchor = dynamic_cast<const VrenkDataAnchor *>(other))
        *this = *anchor;
    return this;
}

WysiwygModuleGeneric *VrenkDataAnchor::createModule()
{
    return new VrenkModuleAnchor;
}

void VrenkDataAnchor::mapMembers(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("anchor_name"), &anchor_name);
}

bool VrenkDataAnchor::hasContent() const
{
    return !anchor_name.isEmpty();
}

namespace {

// The name comes from page files as well as from the sheet: escaped, it cannot break the element.
QString anchorElement(const QString &name)
{
    return QLatin1String("<a name=\"anchor-") + name.toHtmlEscaped() + QLatin1String("\">&nbsp;</a>");
}

} // namespace

void VrenkDataAnchor::writeHtmlVersion(GenerationContext *context, int zIndex)
{
    if (!context || !context->isOutputEnabled())
        return;
    writeHtmlBegin(context, zIndex, false);
    context->writeHtmlVersion(anchorElement(anchor_name));
    writeHtmlEnd(context);
}

void VrenkDataAnchor::writeFlashVersion(GenerationContext *context, int zIndex)
{
    if (!context)
        return;
    writeHtmlOverlayBegin(context, zIndex);
    // The overlay's begin and end run even while output is disabled; only the element itself is
    // held back.
    if (context->isOutputEnabled())
        context->write(anchorElement(anchor_name));
    writeHtmlOverlayEnd(context);
}
