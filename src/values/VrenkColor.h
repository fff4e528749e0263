#pragma once

#include "records/XmlMapping.h"

#include <QColor>
#include <QString>

// A colour given either directly or as an entry of the site's theme palette
// (index, role, opacity in percent); theme entries are resolved at every use.
class VrenkColor : public XmlMapping
{
public:
    VrenkColor() = default;
    VrenkColor(const VrenkColor &other) = default;
    VrenkColor &operator=(const VrenkColor &other) = default;
    VrenkColor(const QColor &color);
    VrenkColor(int paletteIndex, int role, int opacity);

    void setColor(const QColor &color);
    void setDynamicColor(int paletteIndex, int role, int opacity);
    void setAlphaF(double alpha);
    double alphaF() const;

    bool isDynamic() const { return m_paletteIndex >= 0; }
    int paletteIndex() const { return m_paletteIndex; }
    int role() const { return m_role; }
    int opacity() const { return m_opacity; }
    // The stored plain colour, not resolved.
    const QColor &plainColor() const { return m_color; }

    // "@index[-role][:opacity]" for a theme entry, hexadecimal for a plain colour.
    QString toString() const;
    bool fromString(const QString &text);
    using XmlMapping::fromString;
    using XmlMapping::toString;

    void map(XmlMappingStream &stream) override;

    QColor color() const;
    bool isValid() const;

    bool operator==(const VrenkColor &other) const;
    bool operator!=(const VrenkColor &other) const { return !(*this == other); }

private:
    QColor m_color;
    int m_paletteIndex = -1;
    // Qt 4 palette role number; 17 (NoRole) is the entry's base colour.
    int m_role = 17;
    int m_opacity = 100;
};
