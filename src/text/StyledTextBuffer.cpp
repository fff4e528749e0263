/*
 * Holds styled text as one element per character or break and gives each element its box. A layout
 * first calls measure, which sizes the box from the run font, and then place, which moves it to
 * its line and stretches it to the line height, so a later layout has to measure again.
 */
#include "text/StyledTextBuffer.h"

#include <QFontMetrics>

StyledTextElement::StyledTextElement(QChar character, const TextRunStyle &style, int alignment)
    : m_kind(Character)
    , m_alignment(alignment)
    , m_character(character)
    , m_style(style)
    , m_displayed(true)
{
}

// The letter given to a break is no space, so isBlank is false for it and the layout does not
// swallow a break among the blanks at a wrap.
StyledTextElement::StyledTextElement(Kind kind, const TextRunStyle &style, int alignment)
    : m_kind(kind)
    , m_alignment(alignment)
    , m_character(QLatin1Char('z'))
    , m_style(style)
    , m_displayed(true)
{
}

void StyledTextElement::setStyleAndAlignment(const TextRunStyle &style, int alignment)
{
    m_style = style;
    m_alignment = alignment;
}

bool StyledTextElement::sameAlignment(const StyledTextElement *a, const StyledTextElement *b)
{
    if (!a || !b)
        return true;
    return a->m_alignment == b->m_alignment;
}

void StyledTextElement::measure()
{
    m_leftBearing = 0;
    m_rightBearing = 0;
    if (!m_style.sharedFont())
        return;
    const QFontMetrics metrics(m_style.font());
    const int h = metrics.height() - 1;
    if (m_kind == LineBreak) {
        // QRect edges are inclusive, so a right edge at left - 1 means width 0, while a font
        // height of 16 gives h = 15 and a box 15 high.
        m_box.setRight(m_box.left() - 1);
        m_box.setBottom(m_box.top() + h - 1);
    } else if (m_kind == Character) {
        const int w = metrics.horizontalAdvance(m_character);
        m_rightBearing = qint16(metrics.rightBearing(m_character));
        m_leftBearing = qint16(metrics.leftBearing(m_character));
        m_box.setRight(m_box.left() + w - 1);
        m_box.setBottom(m_box.top() + h - 1);
    }
}

void StyledTextElement::place(int lineHeight, const QPoint &pen)
{
    m_box.moveLeft(pen.x());
    m_box.setBottom(pen.y());
    m_box.setTop(pen.y() - lineHeight + 1);
}

StyledTextElement *StyledTextBuffer::element(int index)
{
    if (index < 0 || index >= count())
        return nullptr;
    // The pointer holds only until the buffer grows or is cleared.
    return &m_elements[index];
}

const StyledTextElement *StyledTextBuffer::element(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    return &m_elements.at(index);
}

void StyledTextBuffer::appendText(const QString &text, const TextRunStyle &style, int alignment)
{
    m_elements.reserve(count() + int(text.size()));
    for (const QChar c : text)
        m_elements.append(StyledTextElement(c, style, alignment));
}

void StyledTextBuffer::applyStyle(const TextRunStyle &style, int alignment)
{
    for (StyledTextElement &e : m_elements)
        e.setStyleAndAlignment(style, alignment);
}
