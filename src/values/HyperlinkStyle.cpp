/*
 * Keeps the look of link text and turns it into CSS declarations. One map() serves both loading
 * and saving, and writeCss() passes the string built by toCss() to a generation pass. While the
 * style is disabled, toCss() gives a null string and writeCss() writes nothing.
 */
#include "values/HyperlinkStyle.h"

#include "references/GenerationPass.h"
#include "util/WebText.h"
#include "records/XmlMappingStream.h"

HyperlinkStyle::HyperlinkStyle()
    : m_textColor(QColor(0, 0, 0))
    , m_backgroundColor(QColor(0, 0, 0, 0))
{
}

void HyperlinkStyle::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("color_text"), m_textColor);
    mapObject(stream, QStringLiteral("color_bg"), m_backgroundColor);
    mapBool(stream, QStringLiteral("underline"), &m_underline);
    mapBool(stream, QStringLiteral("enabled"), &m_enabled);
}

QString HyperlinkStyle::toCss() const
{
    if (!m_enabled)
        return QString();
    QString css = QLatin1String("");
    if (m_textColor.isValid())
        css += QLatin1String("color:") + cssColor(m_textColor.color()) + QLatin1Char(';');
    if (m_backgroundColor.isValid())
        css += QLatin1String("background-color:") + cssColor(m_backgroundColor.color()) + QLatin1Char(';');
    // Written in both cases, because browsers underline links by default and "none" has to switch
    // that off.
    css += m_underline ? QLatin1String("text-decoration:underline;") : QLatin1String("text-decoration:none;");
    return css;
}

void HyperlinkStyle::writeCss(GenerationPass &context) const
{
    if (m_enabled)
        context.write(toCss());
}
