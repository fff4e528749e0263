/*
 * Builds the object and embed markup of an older plug-in video and converts old players into
 * custom HTML blocks. The location helpers and convertPluginPlayer serve the older sounds as well.
 * A conversion first writes the markup with a project file named by its token, then fills a
 * temporary WebCompHTMLData with it, attaches the file, and lets that block's own conversion
 * produce the current one.
 */
#include "components/html/WebCompVideoData.h"

#include "components/html/HtmlCodeData.h"
#include "components/html/WebCompHTMLData.h"
#include "records/XmlMappingStream.h"
#include "util/WebText.h"

#include <memory>

XML_MAPPING_REGISTER_CLASS(WebCompVideoData)

namespace {

// An address may hold quotes: it must never end the attribute it stands in.
QString attributeText(const QString &text)
{
    // Some of the attributes stand between single quotes.
    QString out = toAttributeText(text);
    // Runs after toAttributeText, so that the ampersand of the reference added here is not put
    // through the escaping too. A name such as it's.avi then no longer closes a single-quoted
    // attribute.
    out.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return out;
}

} // namespace

void HtmlVideoOptions::map(XmlMappingStream &stream)
{
    mapBool(stream, QStringLiteral("auto_repeat"), &auto_repeat);
    mapBool(stream, QStringLiteral("auto_start"), &auto_start);
    mapBool(stream, QStringLiteral("display_console"), &display_console);
    mapObject(stream, QStringLiteral("link"), link);
}

// The name is returned unescaped, as the attachment needs it; mediaLocation escapes it separately
// for the markup.
QString HtmlVideoOptions::projectFile(const HyperLink &link)
{
    return link.isFileLink() ? link.url() : QString();
}

QString HtmlVideoOptions::mediaLocation(const HyperLink &link, bool projectFileAsToken)
{
    if (link.isExternal())
        return attributeText(link.url());
    if (link.isFileLink()) {
        const QString name = attributeText(projectFile(link));
        // The token leaves the folder open until the page is written: VrenkDataHtml::buildHtmlCode
        // replaces it with the site's files folder or, in a preview, the project's own path. The
        // other form fixes the folder now, so intro.avi becomes tessaline_files/intro.avi.
        if (projectFileAsToken)
            return HtmlCodeData::internalUrlToken + QLatin1Char('[') + name + QLatin1Char(']');
        return QLatin1String("tessaline_files/") + name;
    }
    return QString();
}

QString HtmlVideoOptions::toHtml() const
{
    return link.isDefined() ? blockAt(mediaLocation(link, false)) : QString();
}

QString HtmlVideoOptions::toHtmlWithToken() const
{
    return link.isDefined() ? blockAt(mediaLocation(link, true)) : QString();
}

// The location stands between single quotes in the object and between double quotes in the
// parameter and the embed, so the caller must pass text escaped for both. Each setting is written
// twice, as a parameter of the object and as an attribute of the embed; a change to one belongs in
// the other too.
QString HtmlVideoOptions::blockAt(const QString &location) const
{
    QString html = QLatin1String("<object data='") + location + QLatin1String("' width='100%' height='100%'>")
                   + QLatin1String("<param name=filename value=\"") + location + QLatin1String("\">");
    html += auto_start ? QLatin1String("<param name=autoplay value=\"true\"><param name=autostart value=\"1\">")
                       : QLatin1String("<param name=autoplay value=\"false\"><param name=autostart value=\"0\">");
    html += auto_repeat ? QLatin1String("<param name=loop value=\"true\">")
                        : QLatin1String("<param name=loop value=\"false\">");
    html += QLatin1String("<embed src=\"") + location + QLatin1String("\" width='100%' height='100%' ");
    html += auto_repeat ? QLatin1String("loop=true ") : QLatin1String("loop=false ");
    html += auto_start ? QLatin1String("autoplay='true' autostart='1' ")
                       : QLatin1String("autoplay='false' autostart='0' ");
    html += display_console ? QLatin1String("SHOWCONTROLS='true' controller='true' ")
                            : QLatin1String("SHOWCONTROLS='false' controller='false' ");
    html += QLatin1String("></embed></object>");
    return html;
}

XmlMapping *WebCompVideoData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompVideoData *>(other)) {
        copyBaseFrom(source);
        html_data = source->html_data;
    }
    return this;
}

void WebCompVideoData::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("html_data"), html_data);
}

XmlMapping *WebCompVideoData::convertToCurrent(double)
{
    return convertPluginPlayer(*this, html_data.toHtmlWithToken(), html_data.link);
}

// The temporary block is freed on return; the result is a separate object for the caller, or null
// when the conversion yields none.
XmlMapping *convertPluginPlayer(const WebCompData &player, const QString &code, const HyperLink &link)
{
    // Whatever version the page names: the block is made as a current HTML block is.
    auto block = std::make_unique<WebCompHTMLData>();
    block->copyBaseFrom(&player);
    block->setParentPage(player.parentPage());
    // Needed for any output: buildHtmlCode returns nothing for a block whose code is off.
    block->html_data.setActive(true);
    block->html_data.setCode(code);
    const QString file = HtmlVideoOptions::projectFile(link);
    // A file is attached when there is code to name it. An external address has an empty project
    // file and so attaches nothing.
    if (!code.isEmpty() && !file.isEmpty())
        block->html_data.addAttachedFile(file);
    return block->convertToCurrent(2.5);
}
