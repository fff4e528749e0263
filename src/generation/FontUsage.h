#pragma once

#include "records/XmlMapping.h"

#include <QString>

// One font of the site: a family in one style, with the characters drawn in it.
class FontUsage : public XmlMapping
{
public:
    FontUsage() = default;
    FontUsage(const QString &family, const QString &glyphs, bool bold, bool italic);

    void map(XmlMappingStream &stream) override;

    const QString &family() const { return m_family; }
    const QString &glyphs() const { return m_glyphs; }
    bool isBold() const { return m_bold; }
    bool isItalic() const { return m_italic; }
    // family_bold_italic, the flags as 0 or 1.
    QString key() const;
    bool isEmpty() const { return m_family.isEmpty() || m_glyphs.isEmpty(); }

    bool operator==(const FontUsage &other) const;

private:
    QString m_family;
    QString m_glyphs;
    bool m_italic = false;
    bool m_bold = false;
};
