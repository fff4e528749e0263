#pragma once

#include "text/StyledTextBuffer.h"
#include "text/TextRunStyle.h"

#include <QFont>
#include <QFontMetrics>
#include <QString>

// Run styles and buffers for the text layout tests; widths come from the font metrics.

inline TextRunStyle testRunStyle(const QString &family, int pixelSize, const QColor &colour = QColor(0, 0, 0),
                                 int link = -1, bool bold = false)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    if (bold)
        font.setWeight(QFont::Bold);
    TextRunStyle style;
    style.setFont(font);
    style.setColor(colour);
    style.setLinkIndex(link);
    return style;
}

// A line feed in the text becomes a line-break element.
inline void appendStyledText(StyledTextBuffer &buffer, const QString &text, const TextRunStyle &style,
                             int alignment)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('\n'))
            buffer.append(StyledTextElement(StyledTextElement::LineBreak, style, alignment));
        else
            buffer.append(StyledTextElement(c, style, alignment));
    }
}

// Sum of the characters' own advances, as the layout measures them.
inline int textAdvance(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QChar c : text)
        width += metrics.horizontalAdvance(c);
    return width;
}
