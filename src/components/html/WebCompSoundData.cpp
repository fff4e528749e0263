/*
 * Builds the plug-in player markup of an older sound and, on conversion, passes it to
 * convertPluginPlayer, which puts it into a custom HTML block. HtmlSoundOptions holds the mapped
 * settings; its two public builders differ just in how a project file is named, and both leave the
 * markup to blockAt. The location itself comes from HtmlVideoOptions, so sounds and videos name
 * and escape their files alike.
 */
#include "components/html/WebCompSoundData.h"

#include "components/html/WebCompVideoData.h"
#include "records/XmlMappingStream.h"

XML_MAPPING_REGISTER_CLASS(WebCompSoundData)

void HtmlSoundOptions::map(XmlMappingStream &stream)
{
    mapBool(stream, QStringLiteral("auto_repeat"), &auto_repeat);
    mapBool(stream, QStringLiteral("auto_start"), &auto_start);
    mapBool(stream, QStringLiteral("sound_comp_visible"), &sound_comp_visible);
    mapObject(stream, QStringLiteral("link"), link);
}

QString HtmlSoundOptions::toHtml() const
{
    return link.isDefined() ? blockAt(HtmlVideoOptions::mediaLocation(link, false)) : QString();
}

QString HtmlSoundOptions::toHtmlWithToken() const
{
    return link.isDefined() ? blockAt(HtmlVideoOptions::mediaLocation(link, true)) : QString();
}

// The location is pasted as it stands between single quotes and between double quotes, so it must
// arrive escaped for both, as mediaLocation delivers it.
QString HtmlSoundOptions::blockAt(const QString &location) const
{
    // Judged on the file's own name, whichever way the location names it.
    const QString published = HtmlVideoOptions::mediaLocation(link, false);
    // The token form ends in a bracket, so testing the location itself would miss a wave. The
    // published form of Ding.WAV, tessaline_files/Ding.WAV, matches after lower-casing and gives a
    // bare embed; an address like a.wav?x=1 does not match and gets the object.
    const bool wrapper = !published.toLower().endsWith(QLatin1String(".wav"));
    // Used in the object tag alone. The embed keeps its full size and is concealed by its own
    // hidden attribute further down.
    const QString size = sound_comp_visible ? QStringLiteral("width='100%' height='100%' ")
                                            : QStringLiteral(" style='width:0px;height:0px' ");
    QString html;
    if (wrapper) {
        html += QLatin1String("<object data='") + location + QLatin1String("' ") + size + QLatin1String(">")
                + QLatin1String("<param name=filename value=\"") + location + QLatin1String("\">");
        if (!sound_comp_visible)
            html += QLatin1String("<param name=\"hidden\" value=\"true\"><param name=\"visible\" value=\"false\">");
        html += auto_start
                    ? QLatin1String("<param name=autoplay value=\"true\"><param name=autostart value=\"true\">")
                    : QLatin1String("<param name=autoplay value=\"false\"><param name=autostart value=\"false\">");
        html += auto_repeat ? QLatin1String("<param name=loop value=\"true\">")
                            : QLatin1String("<param name=loop value=\"false\">");
    }
    html += QLatin1String("<embed src='") + location + QLatin1String("' width=100% height=100% ");
    html += auto_repeat ? QLatin1String("loop=true ") : QLatin1String("loop=false ");
    html += auto_start ? QLatin1String("autoplay=\"true\" autostart='true' ")
                       : QLatin1String("autoplay=\"false\" autostart='false' ");
    if (!sound_comp_visible)
        html += QLatin1String("hidden='true' ");
    html += QLatin1String("></embed>");
    // Same condition as the opening tag, so the object is closed exactly when it was opened.
    if (wrapper)
        html += QLatin1String("</object>");
    return html;
}

XmlMapping *WebCompSoundData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompSoundData *>(other)) {
        copyBaseFrom(source);
        html_data = source->html_data;
    }
    return this;
}

void WebCompSoundData::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("html_data"), html_data);
}

XmlMapping *WebCompSoundData::convertToCurrent(double)
{
    // The link travels beside the finished code because its unescaped file name is needed for the
    // attachment.
    return convertPluginPlayer(*this, html_data.toHtmlWithToken(), html_data.link);
}
