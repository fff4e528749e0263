#pragma once

#include "values/VrenkColor.h"
#include "records/XmlMapping.h"

#include <QString>

class HyperlinkStyle;

// Character and paragraph style of a label or a plain text run.
class TextStyle : public XmlMapping
{
public:
    TextStyle();

    void map(XmlMappingStream &stream) override;

    const QString &family() const { return m_family; }
    VrenkColor &color() { return m_color; }
    const VrenkColor &color() const { return m_color; }
    void setColor(const VrenkColor &color) { m_color = color; }
    VrenkColor &backgroundColor() { return m_backgroundColor; }
    const VrenkColor &backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const VrenkColor &color) { m_backgroundColor = color; }
    bool isBold() const { return m_bold; }
    void setBold(bool bold) { m_bold = bold; }
    bool isItalic() const { return m_italic; }
    void setItalic(bool italic) { m_italic = italic; }
    bool isUnderline() const { return m_underline; }
    void setUnderline(bool underline) { m_underline = underline; }
    double size() const { return m_size; }
    // Whole pixels, never below the minimum font size.
    void setSize(double size);
    // Qt alignment flags; -1 when not set.
    int alignment() const { return m_align; }
    void setAlignment(int alignment) { m_align = alignment; }

    static QString alignmentToName(int flags);
    QString alignmentName() const;
    QString textAlignCss() const;
    static QString divOpening(int flags);
    TextStyle withLinkStyle(const HyperlinkStyle &linkStyle) const;
    static int minimumFontSize() { return 8; }

private:
    VrenkColor m_backgroundColor;
    VrenkColor m_color;
    bool m_italic = false;
    bool m_bold = false;
    bool m_underline = false;
    int m_size = 12;
    QString m_family;
    int m_align = -1;
};
