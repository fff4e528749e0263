#include "values/TextStyle.h"

#include "values/HyperlinkStyle.h"
#include "records/XmlMappingStream.h"

#include <climits>
#include <cmath>

TextStyle::TextStyle()
    : m_family(QStringLiteral("Arial"))
{
    setSize(12.0);
    m_color.setColor(QColor(0, 0, 0));
}

void TextStyle::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("family"), &m_family);
    mapObject(stream, QStringLiteral("color"), m_color);
    mapObject(stream, QStringLiteral("bg-color"), m_backgroundColor);
    mapBool(stream, QStringLiteral("bold"), &m_bold);
    mapBool(stream, QStringLiteral("italic"), &m_italic);
    mapBool(stream, QStringLiteral("underline"), &m_underline);
    mapInt(stream, QStringLiteral("size"), &m_size);

    QString align;
    if (stream.isWriting()) {
        // An unset alignment is shown and generated as left, so it is stored as left.
        if (m_align == -1)
            align = QStringLiteral("left");
        else if (m_align & 4)
            align = QStringLiteral("center");
        else if (m_align & 2)
            align = QStringLiteral("right");
        else if (m_align & 8)
            align = QStringLiteral("justify");
        else
            align = QStringLiteral("left");
        mapString(stream, QStringLiteral("align"), &align);
        return;
    }
    mapString(stream, QStringLiteral("align"), &align);
    if (align == QLatin1String("center") || align == QLatin1String("68") || align == QLatin1String("4"))
        m_align = 4;
    else if (align == QLatin1String("right") || align == QLatin1String("2"))
        m_align = 2;
    else if (align == QLatin1String("justify") || align == QLatin1String("8"))
        m_align = 8;
    else
        m_align = 1;
}

void TextStyle::setSize(double size)
{
    const double whole = std::trunc(size);
    if (!(whole >= minimumFontSize()))
        m_size = minimumFontSize();
    else
        m_size = whole > double(INT_MAX) ? INT_MAX : int(whole);
}

QString TextStyle::alignmentToName(int flags)
{
    if (flags == -1 || flags == 1)
        return QStringLiteral("left");
    if (flags & 4)
        return QStringLiteral("center");
    if (flags == 2)
        return QStringLiteral("right");
    if (flags == 8)
        return QStringLiteral("justify");
    return QString();
}

QString TextStyle::alignmentName() const
{
    return alignmentToName(m_align);
}

QString TextStyle::textAlignCss() const
{
    return QLatin1String("text-align:") + alignmentName() + QLatin1Char(';');
}

QString TextStyle::divOpening(int flags)
{
    if (flags == -1)
        return QStringLiteral("<div>");
    if (flags == 1)
        return QStringLiteral("<div align=\"left\">");
    if (flags & 4)
        return QStringLiteral("<div align=\"center\">");
    if (flags == 2)
        return QStringLiteral("<div align=\"right\">");
    if (flags == 8)
        return QStringLiteral("<div align=\"justify\">");
    return QString();
}

TextStyle TextStyle::withLinkStyle(const HyperlinkStyle &linkStyle) const
{
    TextStyle style(*this);
    style.m_color = linkStyle.textColor();
    style.m_backgroundColor = linkStyle.backgroundColor();
    style.m_underline = linkStyle.isUnderlined();
    return style;
}
