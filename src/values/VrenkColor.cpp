/*
 * Keeps a colour that is either plain or a reference into the theme palette, and converts it to
 * and from text and XML. A palette index of zero or more marks a reference; color() looks it up at
 * each call, so nothing resolved is stored. toString and fromString mirror each other, and map
 * uses them for the current file form while also reading an older one made of attributes.
 */
#include "values/VrenkColor.h"

#include "util/Utils.h"
#include "records/XmlMappingStream.h"
#include "widgets/ColourPalette.h"

#include <QPalette>

namespace {

const int kNoRole = 17;

// A valid colour with zero alpha, so isValid() answers true for it, unlike for a
// default-constructed QColor.
QColor transparentBlack()
{
    return QColor(0, 0, 0, 0);
}

} // namespace

VrenkColor::VrenkColor(const QColor &color)
{
    if (color.isValid()) {
        m_color = color;
        // The fraction is cut off, not rounded: an alpha of 128 out of 255 is about 0.502 and
        // gives 50.
        m_opacity = int(color.alphaF() * 100);
    } else {
        m_color = transparentBlack();
        m_opacity = 0;
    }
}

VrenkColor::VrenkColor(int paletteIndex, int role, int opacity)
    : m_paletteIndex(paletteIndex)
    , m_role(role)
    , m_opacity(opacity)
{
}

void VrenkColor::setColor(const QColor &color)
{
    m_paletteIndex = -1;
    if (color.isValid()) {
        m_color = color;
    } else {
        m_color = transparentBlack();
        m_opacity = 0;
    }
}

void VrenkColor::setDynamicColor(int paletteIndex, int role, int opacity)
{
    m_paletteIndex = paletteIndex;
    m_role = role;
    m_opacity = opacity;
}

void VrenkColor::setAlphaF(double alpha)
{
    m_opacity = int(alpha * 100);
    // Both copies are needed: color() takes a plain colour's alpha from m_color and a theme
    // entry's from m_opacity.
    m_color.setAlphaF(float(qBound(0.0, alpha, 1.0)));
}

double VrenkColor::alphaF() const
{
    return m_opacity / 100.0;
}

QString VrenkColor::toString() const
{
    if (isDynamic()) {
        QString text = QLatin1Char('@') + QString::number(m_paletteIndex);
        if (m_role != kNoRole)
            text += QLatin1Char('-') + QString::number(m_role);
        // Full opacity and the base role are left out: index 3, role 5, opacity 40 gives
        // "@3-5:40", while index 3 with role 17 and opacity 100 gives just "@3".
        if (m_opacity <= 99)
            text += QLatin1Char(':') + QString::number(m_opacity);
        return text;
    }
    return toHexColor(m_color, true);
}

bool VrenkColor::fromString(const QString &text)
{
    if (text.isEmpty())
        return false;
    if (text.startsWith(QLatin1Char('@'))) {
        QString entry = text.mid(1);
        // The opacity is cut off first, so that only index and role remain for the dash split:
        // "@3-5:40" sets opacity 40, then splits "3-5". Missing parts get the defaults that
        // toString leaves out.
        const qsizetype colon = entry.lastIndexOf(QLatin1Char(':'));
        if (colon >= 0) {
            m_opacity = entry.mid(colon + 1).toInt();
            entry.truncate(colon);
        } else {
            m_opacity = 100;
        }
        const qsizetype dash = entry.indexOf(QLatin1Char('-'));
        if (dash >= 0) {
            m_paletteIndex = entry.left(dash).toInt();
            m_role = entry.mid(dash + 1).toInt();
        } else {
            m_paletteIndex = entry.toInt();
            m_role = kNoRole;
        }
        return true;
    }
    m_paletteIndex = -1;
    m_color = parseHexColor(text);
    return true;
}

void VrenkColor::map(XmlMappingStream &stream)
{
    if (stream.isWriting()) {
        QString text = toString();
        mapString(stream, QStringLiteral("col"), &text);
        return;
    }
    // Older files keep the colour in attributes of the element itself.
    const XmlReadElement &element = stream.current();
    if (!element.isNull() && element.hasAttribute(QStringLiteral("val"))) {
        const QString value = element.attribute(QStringLiteral("val"));
        if (!value.isEmpty()) {
            QColor c = parseHexColor(value);
            if (element.hasAttribute(QStringLiteral("alpha"))) {
                // Black stands in for an unreadable colour, so that the alpha attribute, on a
                // scale of 0 to 255, still applies.
                if (!c.isValid())
                    c = QColor(0, 0, 0);
                c.setAlpha(element.attribute(QStringLiteral("alpha")).toInt());
            }
            if (c.isValid()) {
                m_color = c;
            } else {
                m_opacity = 0;
                m_color = transparentBlack();
            }
            return;
        }
        // An empty value means transparent. It stands if the text read below is empty too, because
        // fromString then changes nothing.
        m_opacity = 0;
        m_color = transparentBlack();
    }
    QString text;
    mapString(stream, QStringLiteral("col"), &text);
    fromString(text);
}

QColor VrenkColor::color() const
{
    if (m_paletteIndex < 0)
        return m_color;
    QColor resolved = themePalette().roleColor(m_paletteIndex, QPalette::ColorRole(m_role));
    // Clamped here because fromString and setDynamicColor accept any number: "@3:250" is drawn
    // fully opaque.
    resolved.setAlphaF(float(qBound(0, m_opacity, 100) / 100.0));
    return resolved;
}

bool VrenkColor::isValid() const
{
    return color().isValid();
}

bool VrenkColor::operator==(const VrenkColor &other) const
{
    // Compares what is shown: a theme entry equals a plain colour while the palette resolves it to
    // that colour.
    return color() == other.color();
}
