/*
 * Stores the visit counter and writes it into the generated page in two forms, flash and HTML.
 * Both writers ask findCounterUrl first: with an address they output the service's image, without
 * one the user's own HTML after its variables are substituted. A null context writes nothing, and
 * a context whose output is disabled gets no counter content.
 */
#include "components/counter/VrenkDataCounter.h"

#include "components/counter/CounterPluginProperties.h"
#include "components/counter/VrenkModuleCounter.h"
#include "generation/GenerationContext.h"
#include "generation/ProjectGeneration.h"
#include "publishing/WebSiteEntry.h"
#include "publishing/WebSpace.h"

XML_MAPPING_REGISTER_CLASS(VrenkDataCounter)

VrenkDataCounter::VrenkDataCounter() = default;

VrenkDataCounter::~VrenkDataCounter() = default;

// Data of another type, or null, leaves this object unchanged, and the return value does not tell.
XmlMapping *VrenkDataCounter::copyFrom(const XmlMapping *other)
{
    if (const auto *counter = dynamic_cast<const VrenkDataCounter *>(other))
        *this = *counter;
    return this;
}

WysiwygModuleGeneric *VrenkDataCounter::createModule()
{
    return new VrenkModuleCounter;
}

void VrenkDataCounter::mapMembers(XmlMappingStream &stream)
{
    VrenkDataGeneric::mapMembers(stream);
    mapObject(stream, QStringLiteral("counter_data"), counter_data);
    mapString(stream, QStringLiteral("html"), &html);
}

bool VrenkDataCounter::findCounterUrl(GenerationContext *context, QString *address) const
{
    // Without a project generation neither the host nor the site is known, so the writers fall
    // back to the user's HTML.
    ProjectGeneration *generation = context->getProjectGeneration();
    if (!generation)
        return false;
    const WebSpace &webSpace = generation->getWebSpace();
    CounterPluginProperties service;
    if (!CounterPluginProperties::findByCode(webSpace.getHostCode(), &service))
        return false;
    *address = service.getCounterUrl(generation->isPreview(), counter_data, webSpace,
                                     generation->getWebSite().getIndex());
    return true;
}

QString VrenkDataCounter::substitutedHtml(GenerationContext *context) const
{
    // Works on a copy: the stored HTML keeps its variables, so the next run can fill them anew.
    QString text = html;
    if (ProjectGeneration *generation = context->getProjectGeneration())
        generation->substituteGenerationVariables(context, text);
    return text;
}

QString VrenkDataCounter::getImageHtml(const QString &address) const
{
    // A shadow moves the image 6 pixels down and right and leaves its size alone: at 130 by 30 the
    // style reads top:6px;left:6px;width:130px;height:30px.
    const QString offset = QString::number(background.has_shadow ? 6 : 0);
    const QSize size = geometry.size;
    // The address comes from the service's template filled with account data: escaped, so that
    // a quote or "<" in it cannot break the element; the browser hands the service the same address.
    return QLatin1String("<img border=0 style=\"position:absolute;top:") + offset + QLatin1String("px;left:")
           + offset + QLatin1String("px;width:") + QString::number(size.width()) + QLatin1String("px;height:")
           + QString::number(size.height()) + QLatin1String("px;\"  src=\"") + address.toHtmlEscaped()
           + QLatin1String("\">");
}

void VrenkDataCounter::writeFlashVersion(GenerationContext *context, int zIndex)
{
    if (!context)
        return;
    writeFlashObjectBegin(context, zIndex, QStringLiteral("WebCompCounterData"));
    writeFlashBackground(context);
    if (context->isOutputEnabled()) {
        QString address;
        if (findCounterUrl(context, &address)) {
            // Goes out as a named value, not as markup, so it is not escaped the way getImageHtml
            // does it.
            context->writeString(QStringLiteral("counter_image_url"), address);
        } else {
            // The user's HTML is not sent as a named value: it is written between the begin and
            // the end of an overlay.
            const QString text = substitutedHtml(context);
            writeHtmlOverlayBegin(context, zIndex);
            context->write(text);
            writeHtmlOverlayEnd(context);
        }
    }
    writeFlashObjectEnd(context);
}

void VrenkDataCounter::writeHtmlVersion(GenerationContext *context, int zIndex)
{
    if (!context)
        return;
    writeHtmlBegin(context, zIndex, false);
    if (context->isOutputEnabled()) {
        writeHtmlBackground(context, getRect(), false);
        QString address;
        if (findCounterUrl(context, &address))
            context->writeHtmlVersion(getImageHtml(address));
        else
            context->writeHtmlVersion(substitutedHtml(context));
        writeHtmlEnd(context);
    }
}
