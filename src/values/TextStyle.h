#pragma once

#include "values/VrenkColor.h"
#include "records/XmlMapping.h"

#include <QString>
#include <QStringList>

class HyperlinkStyle;
class QComboBox;
class QFont;

// Character and paragraph style of a label or a plain text run.
class TextStyle : public XmlMapping
{
public:
    TextStyle();

    void map(XmlMappingStream &stream) override;

    const QString &family() const { return m_family; }
    void setFamily(const QString &family) { m_family = family; }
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
    // Single fields, for binding an inspector widget to one of them.
    QString *familyField() { return &m_family; }
    int *sizeField() { return &m_size; }
    int *alignmentField() { return &m_align; }
    bool *boldField() { return &m_bold; }
    bool *italicField() { return &m_italic; }
    bool *underlineField() { return &m_underline; }

    // Key list of the Flash-version data.
    QString toFlashFormat() const;
    // Declarations for generated pages; a style suffix in the family switches bold or italic on.
    QString toCss() const;
    // STYLE value of a tagged-text font element holding a whole text in this style.
    QString toTaggedCss() const;
    void applyToFont(QFont &font) const;

    // Percent escapes decoded, " Bold" and " Italic" taken out of the name and reported.
    static QString decodeFamily(const QString &name, bool *bold = nullptr, bool *italic = nullptr);
    // CSS family list: the decoded name, then the same without blanks when it has any.
    static QString normalizeFamily(const QString &name, bool *bold = nullptr, bool *italic = nullptr);
    // The CSS generic family of a font family's class: "sans-serif", "serif" or "monospace".
    static QString genericFamily(const QString &family);
    // A CSS family list followed by the generic family of its first family, so that a visitor
    // without that font sees a face of the same class.
    static QString withGenericFamily(const QString &families);
    // The family that a CSS family list names first, without quotes.
    static QString firstFamily(const QString &families);
    static void fillFontSizeCombo(QComboBox *combo);
    // Installed families, without those that are another family plus one of its styles.
    // Computed once (the first time any are found) and kept until the program ends.
    static QStringList availableFamilies();

private:
    // Binds its widgets straight to the fields.
    friend class InspectorButton_text;

    VrenkColor m_backgroundColor;
    VrenkColor m_color;
    bool m_italic = false;
    bool m_bold = false;
    bool m_underline = false;
    int m_size = 12;
    QString m_family;
    int m_align = -1;
};
