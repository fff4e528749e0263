#pragma once

#include "values/VrenkColor.h"
#include "records/XmlMapping.h"

#include <QString>

class GenerationPass;

// The look of text that is a link: colours and underline, when enabled.
class HyperlinkStyle : public XmlMapping
{
public:
    HyperlinkStyle();

    void map(XmlMappingStream &stream) override;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    VrenkColor &textColor() { return m_textColor; }
    const VrenkColor &textColor() const { return m_textColor; }
    void setTextColor(const VrenkColor &color) { m_textColor = color; }
    VrenkColor &backgroundColor() { return m_backgroundColor; }
    const VrenkColor &backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const VrenkColor &color) { m_backgroundColor = color; }
    bool isUnderlined() const { return m_underline; }
    void setUnderlined(bool underlined) { m_underline = underlined; }
    // Single fields, for binding an inspector widget to one of them.
    bool *enabledField() { return &m_enabled; }
    bool *underlineField() { return &m_underline; }

    // CSS declarations; null while the style is not enabled.
    QString toCss() const;
    void writeCss(GenerationPass &context) const;

private:
    bool m_underline = false;
    VrenkColor m_textColor;
    VrenkColor m_backgroundColor;
    bool m_enabled = false;
};
