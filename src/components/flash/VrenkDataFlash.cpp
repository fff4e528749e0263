/*
 * Stores a Flash movie and writes the page code that embeds it. Both site versions use the same
 * div and script from buildEmbedCode: the HTML version places them in the component's own box, the
 * Flash version in an HTML layer. Only the movie address depends on the site version passed in.
 */
#include "components/flash/VrenkDataFlash.h"

#include "components/flash/VrenkModuleFlash.h"
#include "generation/GenerationContext.h"
#include "generation/ProjectGeneration.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"
#include "util/WebText.h"

XML_MAPPING_REGISTER_CLASS(VrenkDataFlash)

VrenkDataFlash::VrenkDataFlash()
{
    setSize(QSize(100, 100));
}

VrenkDataFlash::~VrenkDataFlash() = default;

XmlMapping *VrenkDataFlash::copyFrom(const XmlMapping *other)
{
    // Assigns the whole object, base part included, so a field added to the class is copied
    // without a change here.
    if (const auto *source = dynamic_cast<const VrenkDataFlash *>(other))
        *this = *source;
    return this;
}

WysiwygModuleGeneric *VrenkDataFlash::createModule()
{
    return new VrenkModuleFlash;
}

void VrenkDataFlash::mapMembers(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("comp_desc"), &comp_desc);
    mapObject(stream, QStringLiteral("file"), file);
    mapObject(stream, QStringLiteral("flash_vars"), flash_vars);
    mapBool(stream, QStringLiteral("use_fullscreen"), &use_fullscreen);
}

void VrenkDataFlash::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    VrenkDataGeneric::acceptVisitor(visitor);
    // The movie link is shown to the visitor after the base class's own content, under the
    // visitor's current owner name.
    visitor->visitHyperLink(file, visitor->ownerName());
}

bool VrenkDataFlash::isHtmlOverlay() const
{
    return true;
}

bool VrenkDataFlash::hasContent() const
{
    return file.isDefined();
}

QString VrenkDataFlash::buildEmbedCode(GenerationContext *context, int siteVersion) const
{
    // An empty text means there is nothing to embed: no context, output switched off or no movie
    // chosen.
    if (!context || !context->isOutputEnabled() || !file.isDefined())
        return QString();
    // The div and the so.write call must carry this same id, since the script puts the movie into
    // the element it names; a unid of 12 gives flash-comp-12.
    const QString id = QStringLiteral("flash-comp-") + unid;
    const QString movie = file.generatedUrl(context, nullptr, siteVersion);
    ProjectGeneration *generation = context->getProjectGeneration();

    QString text;
    text += QLatin1String("<div style='width:100%;height:100%' id='") + id + QLatin1String("'></div>\n");
    text += QLatin1String("<script type=\"text/javascript\">\n<!--\n");
    text += QLatin1String("var so = new SWFObject(\"") + movie
            + QLatin1String("\", \"\", \"100%\", \"100%\", \"8\", \"\");\n");
    const XmlMappingVector<FlashVariable> variables = flash_vars;
    for (const FlashVariable &variable : variables) {
        // Substitution rewrites the text in place, so it works on a copy and the stored variable
        // keeps its placeholders for the next generation.
        QString value = variable.value;
        if (generation)
            generation->substituteGenerationVariables(context, value);
        // Encoding comes after the substitution, so the inserted text is encoded as well.
        text += QLatin1String("so.addVariable(\"") + encodeHtmlEntities(variable.name, false) + QLatin1String("\",\"")
                + encodeHtmlEntities(value, false) + QLatin1String("\");\n");
    }
    if (use_fullscreen)
        text += QLatin1String("so.addParam(\"allowFullScreen\", \"true\");\n");
    // In transparent mode the movie is drawn in the page's normal stacking order, letting other
    // layers lie above or below it.
    text += QLatin1String("so.addParam(\"wmode\", \"transparent\");\n");
    text += QLatin1String("so.write(\"") + id + QLatin1String("\");\n");
    text += QLatin1String("-->\n</script>\n");
    return text;
}

void VrenkDataFlash::writeHtmlVersion(GenerationContext *context, int zIndex)
{
    // The context is used without a null check here, so callers must pass one.
    if (!context->isOutputEnabled())
        return;
    writeHtmlBegin(context, zIndex, false);
    context->writeHtmlVersion(buildEmbedCode(context, 1));
    writeHtmlEnd(context);
}

void VrenkDataFlash::writeFlashVersion(GenerationContext *context, int zIndex)
{
    // An HTML layer over the site movie: nothing goes into the page's data file.
    writeHtmlOverlayBegin(context, zIndex);
    // Without a movie the text is empty, yet the layer around it is still opened and closed.
    context->writeLine(buildEmbedCode(context, 2));
    writeHtmlOverlayEnd(context);
}
