/*
 * Stores a page's sound component and writes it into the generated site in two forms. The HTML
 * form is a div plus a script that loads the player movie into it; the Flash form is an object
 * with named values. Both take the size from getRect() and the start flags from playerOptions(),
 * and both use the same names for the address, options and volume.
 */
#include "components/sound/VrenkDataSound.h"

#include "components/sound/VrenkModuleSound.h"
#include "generation/GenerationContext.h"
#include "model/WebLibraries.h"
#include "model/WebProject.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"

XML_MAPPING_REGISTER_CLASS(VrenkDataSound)

namespace {

const QString kPlayer = QStringLiteral("vrenk_tessaline.swf");

QString variableLine(const QString &name, const QString &value)
{
    return QLatin1String("so.addVariable(\"") + name + QLatin1String("\",\"") + value + QLatin1String("\");\n");
}

} // namespace

VrenkDataSound::VrenkDataSound() = default;

VrenkDataSound::~VrenkDataSound() = default;

XmlMapping *VrenkDataSound::copyFrom(const XmlMapping *other)
{
    // A null or differently typed source fails the cast and leaves this object as it was; the
    // return value is the same either way.
    if (const auto *source = dynamic_cast<const VrenkDataSound *>(other))
        *this = *source;
    return this;
}

WysiwygModuleGeneric *VrenkDataSound::createModule()
{
    return new VrenkModuleSound;
}

void VrenkDataSound::mapMembers(XmlMappingStream &stream)
{
    // No background: only the sound's own settings.
    mapObject(stream, QStringLiteral("data"), data);
}

void VrenkDataSound::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    VrenkDataGeneric::acceptVisitor(visitor);
    // The stored link itself is passed, not a copy, so a visitor that rewrites links changes the
    // component.
    visitor->visitHyperLink(data.file, visitor->ownerName());
}

QString VrenkDataSound::playerOptions() const
{
    // Every flag brings its own trailing comma, the last one too: both set give
    // "auto_startup=1,loop_play=1,", none gives an empty string.
    QString options;
    if (data.option_autoplay)
        options += QLatin1String("auto_startup=1,");
    if (data.option_loop)
        options += QLatin1String("loop_play=1,");
    return options;
}

void VrenkDataSound::writeHtmlVersion(GenerationContext *context, int zIndex)
{
    if (!context || !context->isOutputEnabled())
        return;
    const QRect rect = getRect();
    writeHtmlBegin(context, zIndex, false);
    const QString id = QStringLiteral("flash-comp-") + unid;
    WebProject *project = context->getProject();
    // The library version goes into the movie's address, so a new version gets a new address and
    // browsers do not reuse the cached movie. Without a project or its libraries the address
    // simply ends in "?t=".
    const QString token =
        project && project->webLibraries() ? project->webLibraries()->getLibraryVersion(kPlayer) : QString();
    const QString player = kPlayer + QLatin1String("?t=") + token;

    QString text;
    // The div is one pixel larger each way than the component, so 290 by 25 gives 291 by 26, while
    // lx and ly below still carry 290 and 25. The movie fills the div through its 100% sizes.
    text += QLatin1String("<div style='width:") + QString::number(rect.width() + 1) + QLatin1String("px;height:")
            + QString::number(rect.height() + 1) + QLatin1String("px' id='") + id + QLatin1String("'></div>\n");
    text += QLatin1String("<script type=\"text/javascript\">\n<!--\n");
    text += QLatin1String("var so = new SWFObject(\"") + player
            + QLatin1String("\", \"\", \"100%\", \"100%\", \"8\", \"\");\n");
    text += variableLine(QStringLiteral("kx_single_obj"), QStringLiteral("sound"));
    text += variableLine(QStringLiteral("lx"), QString::number(rect.width()));
    text += variableLine(QStringLiteral("ly"), QString::number(rect.height()));
    text += variableLine(QStringLiteral("vrenk_url"), data.file.generatedUrl(context, nullptr, 1));
    text += variableLine(QStringLiteral("vrenk_options"), playerOptions());
    text += variableLine(QStringLiteral("default_volume"), QString::number(data.default_volume));
    text += variableLine(QStringLiteral("vrenk_graphic_options"), data.navbar_graphic.toFlashVariable(rect));
    text += QLatin1String("so.addParam(\"wmode\", \"transparent\");\n");
    // Must follow the div and all variables and parameters: write() looks the div up by its id and
    // puts the finished movie markup inside.
    text += QLatin1String("so.write(\"") + id + QLatin1String("\");\n");
    text += QLatin1String("-->\n</script>\n");
    context->writeHtmlVersion(text);
    writeHtmlEnd(context);
}

void VrenkDataSound::writeFlashVersion(GenerationContext *context, int zIndex)
{
    if (!context || !context->isOutputEnabled())
        return;
    const QRect rect = getRect();
    const QString url = data.file.generatedUrl(context, nullptr, 2);
    // The values belong to this object only while it is open, so they are all written before
    // writeFlashObjectEnd().
    writeFlashObjectBegin(context, zIndex, QStringLiteral("WebCompFlashSoundData"));
    data.navbar_graphic.writeFlashXml(rect, context);
    context->writeString(QStringLiteral("vrenk_url"), url);
    context->writeString(QStringLiteral("vrenk_options"), playerOptions());
    context->writeInt(QStringLiteral("default_volume"), data.default_volume);
    writeFlashObjectEnd(context);
}
