#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <memory>

class TextStyle;

// Font, colour and link of one run of styled text; fonts are shared through the font cache.
class TextRunStyle
{
public:
    // The default run font (first installed family, 12 px), black, no link.
    TextRunStyle();

    const QFont &font() const { return *m_font; }
    const std::shared_ptr<const QFont> &sharedFont() const { return m_font; }
    void setFont(const QFont &font);
    const QColor &color() const { return m_colour; }
    void setColor(const QColor &colour) { m_colour = colour; }
    int linkIndex() const { return m_linkIndex; }
    void setLinkIndex(int index) { m_linkIndex = index; }
    // Font and colour; the link stays.
    void setFromTextStyle(const TextStyle &style);

    // The run's font element (and link element) around text already escaped.
    QString toTaggedText(const QString &text) const;

    // Absent styles: two are alike, one is not like a present one.
    static bool sameLook(const TextRunStyle *a, const TextRunStyle *b);
    static bool sameLink(const TextRunStyle *a, const TextRunStyle *b);

private:
    std::shared_ptr<const QFont> m_font;
    int m_linkIndex = -1;
    QColor m_colour;
};
