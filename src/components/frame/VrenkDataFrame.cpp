/*
 * Stores an inline frame and writes it as an IFRAME element. Both output paths, HTML and Flash,
 * get the element from getIFrameHtml and differ in the version number they pass and in the wrapper
 * calls around it. The element's name comes from getFrameName, which link targets use too, so a
 * change to its rules affects links as well as frames.
 */
#include "components/frame/VrenkDataFrame.h"

#include "components/frame/VrenkModuleFrame.h"
#include "generation/GenerationContext.h"
#include "generation/ProjectGeneration.h"
#include "references/SiteVisitor.h"
#include "util/WebText.h"

XML_MAPPING_REGISTER_CLASS(VrenkDataFrame)

void FrameData::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("link"), link);
}

bool FrameData::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return false;
    // The owner's name goes along with the link, as the link itself does not say which component
    // holds it.
    return visitor->visitHyperLink(link, visitor->ownerName());
}

VrenkDataFrame::VrenkDataFrame()
{
    setSize(QSize(100, 100));
}

XmlMapping *VrenkDataFrame::copyFrom(const XmlMapping *other)
{
    // A record of another class leaves this one unchanged; a frame is assigned whole, common
    // members included.
    if (const auto *frame = dynamic_cast<const VrenkDataFrame *>(other))
        *this = *frame;
    return this;
}

WysiwygModuleGeneric *VrenkDataFrame::createModule()
{
    return new VrenkModuleFrame;
}

void VrenkDataFrame::mapMembers(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("comp_desc"), &comp_desc);
    mapObject(stream, QStringLiteral("frame_data"), frame_data);
    mapBool(stream, QStringLiteral("enabled_preview"), &enabled_preview);
}

void VrenkDataFrame::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    VrenkDataGeneric::acceptVisitor(visitor);
    // A page linked only from a frame must still count as used, and follow renames and removals.
    frame_data.acceptVisitor(visitor);
}

bool VrenkDataFrame::hasContent() const
{
    return frame_data.getLink()->isDefined();
}

QString VrenkDataFrame::getFrameName() const
{
    // The component's id stands in for an empty description. For example " News #2 " is trimmed to
    // "News #2", becomes "News__2" and is returned as "frm-News__2".
    QString name = comp_desc.isEmpty() ? unid : comp_desc;
    name = name.trimmed();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    name.replace(QLatin1Char('#'), QLatin1Char('_'));
    // Reduced to what Latin-1 holds: other characters become "?", and a NUL ends the name.
    name = QString::fromLatin1(name.toLatin1().constData());
    return QStringLiteral("frm-") + name;
}

QString VrenkDataFrame::getIFrameHtml(GenerationContext *context, int version) const
{
    if (!context || !context->isOutputEnabled())
        return QString();
    const HyperLink *link = frame_data.getLink();
    const bool linked = link->isDefined();
    QString address;
    if (linked)
        address = link->generatedUrl(context, nullptr, version);
    // Variables are replaced before the address is escaped below, so the values put in are escaped
    // too.
    if (ProjectGeneration *generation = context->getProjectGeneration())
        generation->substituteGenerationVariables(context, address);
    const QRect rect = getRect();
    // The name and the address are typed by the user: escaped, a quote or "<" cannot break the
    // element. The targets of links into the frame are written the same way, so they match.
    QString html = QLatin1String("<IFRAME  ") + htmlAttribute(QStringLiteral("name"), getFrameName())
                   + QLatin1String(" FRAMEBORDER=\"0\" WIDTH=\"") + QString::number(rect.width())
                   + QLatin1String("\" HEIGHT=\"") + QString::number(rect.height()) + QLatin1String("\" ");
    // A frame without a link is still written, with its name and size but no SRC, so links can
    // open in it.
    if (linked)
        html += htmlAttribute(QStringLiteral("SRC"), address) + QLatin1Char(' ');
    html += QLatin1String("scrolling=\"auto\"></IFRAME>");
    return html;
}

void VrenkDataFrame::writeHtmlVersion(GenerationContext *context, int zIndex)
{
    if (!context || !context->isOutputEnabled())
        return;
    writeHtmlBegin(context, zIndex, false);
    context->writeHtmlVersion(getIFrameHtml(context, 1));
    writeHtmlEnd(context);
}

void VrenkDataFrame::writeFlashVersion(GenerationContext *context, int zIndex)
{
    // Output being off is not tested here: getIFrameHtml then returns an empty string, while the
    // overlay's begin and end calls still run as a pair.
    if (!context)
        return;
    writeHtmlOverlayBegin(context, zIndex);
    context->write(getIFrameHtml(context, 2));
    writeHtmlOverlayEnd(context);
}
