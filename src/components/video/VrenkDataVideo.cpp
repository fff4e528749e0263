/*
 * Publishes a video component, either as online code or as a file played by a Flash movie. The
 * HTML and the Flash output share the online code and the playing options, but each wraps them in
 * its own way. Online code is rebuilt from a recognised address where possible, and otherwise the
 * pasted markup is adapted to fill the component. Both writers do nothing without a context whose
 * output is enabled.
 */
#include "components/video/VrenkDataVideo.h"

#include "components/video/VrenkModuleVideo.h"
#include "generation/GenerationContext.h"
#include "generation/GeneratorSettings.h"
#include "model/WebLibraries.h"
#include "model/WebProject.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"

#include <QRegularExpression>

#include <iterator>

XML_MAPPING_REGISTER_CLASS(VrenkDataVideo)

namespace {

const QString kPlayer = QStringLiteral("vrenk_tessaline.swf");
const QString kResources = QStringLiteral("vrenk_resources.swf");

// How one service's page address maps to its player address: the server and watchPath are searched
// for, and the identifier found after them is appended to the server and embedPath. With the first
// entry, "/watch?v=abc" becomes "/v/abc".
struct OnlineService
{
    const char *watchPath;
    const char *embedPath;
};

// In the order they are tried.
const OnlineService kServices[] = {
    {"/watch?v=", "/v/"},
    {"/video/", "/swf/"},
    {"/index.cfm?fuseaction=vids.individual&videoid=", "/services/media/embed.aspx/m="},
};

QString variableLine(const QString &name, const QString &value)
{
    return QLatin1String("so.addVariable(\"") + name + QLatin1String("\",\"") + value + QLatin1String("\");\n");
}

// The version token in the query changes the address along with the library, so a browser does not
// keep playing a cached older movie. Without a project or its libraries the token is empty and the
// address ends in "?t=".
QString libraryAddress(GenerationContext *context, const QString &name)
{
    WebProject *project = context->getProject();
    const QString token =
        project && project->webLibraries() ? project->webLibraries()->getLibraryVersion(name) : QString();
    return name + QLatin1String("?t=") + token;
}

// The foreign movie gets no access to the page's scripts: playing needs none.
QString playerScript(const QString &address)
{
    // The markup sits inside a double-quoted script string, so its attributes use single quotes
    // and the address must contain neither kind. The address is given twice, for browsers that
    // read the object and for those that read the embed.
    return QLatin1String("\n<script>\n"
                         "document.write(\"<object style='width:100%;height:100%'><param name='movie' value='")
           + address
           + QLatin1String("'><param name='allowFullScreen' value='true'>"
                           "<param name='allowscriptaccess' value='sameDomain'><embed src='")
           + address
           + QLatin1String("' type='application/x-shockwave-flash' allowscriptaccess='sameDomain' "
                           "allowfullscreen='true' width='100%' height='100%'></object>\");\n"
                           "</script>\n");
}

} // namespace

VrenkDataVideo::VrenkDataVideo() = default;

VrenkDataVideo::~VrenkDataVideo() = default;

// A source of another class, or null, leaves this component unchanged.
XmlMapping *VrenkDataVideo::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const VrenkDataVideo *>(other))
        *this = *source;
    return this;
}

WysiwygModuleGeneric *VrenkDataVideo::createModule()
{
    return new VrenkModuleVideo;
}

void VrenkDataVideo::mapMembers(XmlMappingStream &stream)
{
    // No background: only the video's own settings.
    mapObject(stream, QStringLiteral("data"), data);
}

// The base passes on its own references first, then the settings add the video file's link.
void VrenkDataVideo::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    VrenkDataGeneric::acceptVisitor(visitor);
    data.acceptVisitor(visitor);
}

// Looks just at the field that the kind uses: a file does not count while the kind is online, nor
// does code while it is a file. An unknown kind counts as content.
bool VrenkDataVideo::hasContent() const
{
    switch (data.type) {
    case 0:
        return !data.online_code.isEmpty();
    case 1:
        return data.file.isDefined();
    default:
        return true;
    }
}

// Finds the first occurrence of the prefix and takes the identifier right after it. For the text
// "/watch?v=ab_1&t=5" and the prefix "/watch?v=" the result is "ab_1". Without the prefix it
// returns false and leaves id alone; with the prefix but nothing usable behind it, it returns true
// with an empty id.
bool VrenkDataVideo::extractVideoId(const QString &prefix, const QString &text, QString &id)
{
    const int at = text.indexOf(prefix);
    if (at < 0)
        return false;
    QString rest = text.mid(at + prefix.size());
    // The identifier ends at the first character that no identifier holds: a separator of the
    // address, or a line break and what the user pasted after it. Only letters, digits, "_" and
    // "-" ever reach the player's address, and through it the page's script.
    qsizetype end = 0;
    while (end < rest.size()) {
        const char16_t c = rest.at(end).unicode();
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
              || c == u'-'))
            break;
        ++end;
    }
    rest.truncate(end);
    id = rest;
    return true;
}

// Pasted markup with an object tag skips the address search, because it may contain a service's
// address itself. Text that matches no service is treated like such markup and goes through the
// replacements below.
QString VrenkDataVideo::buildOnlineVideoCode() const
{
    QString code = data.online_code.trimmed();
    const QString object = QStringLiteral("<object ");
    if (!code.contains(object)) {
        for (int i = 0; i < int(std::size(kServices)); ++i) {
            const QString server = GeneratorSettings::onlineVideoServer(i);
            QString id;
            if (extractVideoId(server + QLatin1String(kServices[i].watchPath), code, id))
                return playerScript(server + QLatin1String(kServices[i].embedPath) + id);
        }
    }
    // Fixed sizes give way to 100%, so that the player fills the component's box: width="480" and
    // width=480px both become width="100%".
    static const QRegularExpression width(QStringLiteral("width=[\"']*[0-9]+(px)*[\"']*"));
    static const QRegularExpression height(QStringLiteral("height=[\"']*[0-9]+(px)*[\"']*"));
    code.replace(width, QStringLiteral("width=\"100%\""));
    code.replace(height, QStringLiteral("height=\"100%\""));
    // Text in front of the object tag is dropped. Without such a tag the index is -1 and the code
    // is kept whole.
    const int start = code.indexOf(object);
    if (start > 0)
        code.remove(0, start);
    return code;
}

// Each option ends in a comma, the last one too: with both set the result is
// "auto_startup=1,loop_play=1,", and with neither it is empty.
QString VrenkDataVideo::playerOptions() const
{
    QString options;
    if (data.option_autoplay)
        options += QLatin1String("auto_startup=1,");
    if (data.option_loop)
        options += QLatin1String("loop_play=1,");
    return options;
}

// The opening and closing calls run for any kind, so an unknown one still leaves a complete, empty
// box.
void VrenkDataVideo::writeHtmlVersion(GenerationContext *context, int zIndex)
{
    if (!context || !context->isOutputEnabled())
        return;
    const QRect rect = getRect();
    writeHtmlBegin(context, zIndex, false);
    if (data.type == 0) {
        context->writeHtmlVersion(buildOnlineVideoCode());
    } else if (data.type == 1) {
        // The script finds its container by this id, so the div and the write call at the end must
        // use the same one. The component's own identifier keeps several videos on a page apart.
        const QString id = QStringLiteral("flash-comp-") + unid;
        QString text;
        // The box is one pixel larger each way than the size given to the player: a width of 320
        // makes it 321px, while "lx" stays 320.
        text += QLatin1String("<div style='width:") + QString::number(rect.width() + 1) + QLatin1String("px;height:")
                + QString::number(rect.height() + 1) + QLatin1String("px' id='") + id + QLatin1String("'></div>\n");
        text += QLatin1String("<script type=\"text/javascript\">\n<!--\n");
        text += QLatin1String("var so = new SWFObject(\"") + libraryAddress(context, kPlayer)
                + QLatin1String("\", \"\", \"100%\", \"100%\", \"8\", \"\");\n");
        // The variables and the parameter must be added before so.write, which puts the movie on
        // the page with what has been set up to then.
        text += variableLine(QStringLiteral("kx_single_obj"), QStringLiteral("video"));
        text += variableLine(QStringLiteral("lx"), QString::number(rect.width()));
        text += variableLine(QStringLiteral("ly"), QString::number(rect.height()));
        text += variableLine(QStringLiteral("vrenk_url"), data.file.generatedUrl(context, nullptr, 1));
        text += variableLine(QStringLiteral("vrenk_options"), playerOptions());
        text += variableLine(QStringLiteral("default_volume"), QString::number(data.default_volume));
        text += variableLine(QStringLiteral("vrenk_graphic_options"), data.navbar_graphic.toFlashVariable(rect));
        text += variableLine(QStringLiteral("library_video"), libraryAddress(context, kResources));
        text += QLatin1String("so.addParam(\"wmode\", \"transparent\");\n");
        text += QLatin1String("so.write(\"") + id + QLatin1String("\");\n");
        text += QLatin1String("-->\n</script>\n");
        context->writeHtmlVersion(text);
    }
    writeHtmlEnd(context);
}

// Unlike the HTML version, an unknown kind writes nothing at all here, not even an empty box.
void VrenkDataVideo::writeFlashVersion(GenerationContext *context, int zIndex)
{
    if (!context || !context->isOutputEnabled())
        return;
    if (data.type == 0) {
        // The online player is an HTML layer over the site's movie.
        writeHtmlOverlayBegin(context, zIndex);
        context->write(buildOnlineVideoCode());
        writeHtmlOverlayEnd(context);
    } else if (data.type == 1) {
        const QRect rect = getRect();
        const QString url = data.file.generatedUrl(context, nullptr, 2);
        // The fields written up to writeFlashObjectEnd belong to this object, so additions for the
        // player must go between the two calls.
        writeFlashObjectBegin(context, zIndex, QStringLiteral("WebCompFlashVideoData"));
        data.navbar_graphic.writeFlashXml(rect, context);
        context->writeString(QStringLiteral("vrenk_url"), url);
        context->writeString(QStringLiteral("vrenk_options"), playerOptions());
        context->writeInt(QStringLiteral("default_volume"), data.default_volume);
        writeFlashObjectEnd(context);
    }
}
