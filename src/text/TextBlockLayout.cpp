/*
 * Breaks a styled buffer into lines inside a rectangle and writes the result into the elements
 * themselves. For each line, layout has findLineEnd measure elements and choose the last one,
 * hides the blanks at a wrap and lets placeLine set the boxes. The paragraph's alignment is
 * carried from line to line, and the overflow index and recorded line ends are kept for readers
 * such as RichTextConverter::fromLayout.
 */
#include "text/TextBlockLayout.h"

#include "text/StyledTextBuffer.h"

#include <algorithm>

const QRect defaultLayoutBounds(QPoint(0, 0), QPoint(999999, 999999));

TextBlockLayout::TextBlockLayout(StyledTextBuffer &buffer, XmlMappingVector<HyperLink> *links, const QRect *bounds)
    : m_bounds(bounds ? *bounds : defaultLayoutBounds)
    , m_buffer(buffer)
    , m_links(links)
{
}

int TextBlockLayout::lineEnd(int n) const
{
    if (n < 0 || n >= m_lineEndCount)
        return -1;
    return m_lineEnds.at(n);
}

void TextBlockLayout::layout(bool recordLineEnds)
{
    m_laidOut = true;
    m_overflowIndex = -1;
    m_recordLineEnds = recordLineEnds;
    clearLineEnds();

    const int n = m_buffer.count();
    int y = m_bounds.top();
    int start = 0;
    // -2 asks findLineEnd to take the alignment of the next element; the whole paragraph then gets
    // it, up to and including its line break.
    int alignment = -2;
    int next = 0;
    do {
        int lineHeight = 0;
        const int end = findLineEnd(start, lineHeight, alignment);
        // An earlier layout may have hidden some of these.
        for (int i = start; i <= end; ++i) {
            if (StyledTextElement *e = m_buffer.element(i))
                e->setDisplayed(true);
        }
        next = end + 1;
        const StyledTextElement *last = m_buffer.element(end);
        if (last && !last->isLineBreak()) {
            // Blanks at a wrap are swallowed: the next line starts at the first one that is not.
            while (StyledTextElement *e = m_buffer.element(next)) {
                if (!e->isBlank())
                    break;
                e->setDisplayed(false);
                ++next;
            }
        }
        if (y + lineHeight > m_bounds.bottom() + 1 || end == -1) {
            m_overflowIndex = start;
            return;
        }
        placeLine(start, end, y, lineHeight);
        start = next;
        y += lineHeight;
        if (m_singleLine) {
            m_overflowIndex = end < n - 1 ? end : -1;
            return;
        }
    } while (next < n);
}

int TextBlockLayout::findLineEnd(int start, int &lineHeight, int &alignment)
{
    const int n = m_buffer.count();
    lineHeight = 0;
    int x = m_bounds.left();
    const int limit = m_bounds.left() + m_bounds.width();
    int wordStart = -1;
    int words = 0;
    int i = start;
    do {
        if (StyledTextElement *e = m_buffer.element(i)) {
            // Room for an overhang on the left, as the element was last measured.
            if (i == start && e->leftBearing() < 0)
                x -= e->leftBearing();
            e->measure();
            lineHeight = std::max(lineHeight, e->height());
            if (alignment == -2)
                alignment = e->alignment();
            e->setAlignment(alignment);
            if (e->isLineBreak()) {
                alignment = -2;
                return i;
            }
            if (e->kind() == StyledTextElement::Character) {
                if (e->isBlank()) {
                    // In single-line mode a blank does not end the word, so the line is cut at the
                    // character that does not fit.
                    if (!m_singleLine)
                        wordStart = -1;
                } else if (wordStart == -1) {
                    ++words;
                    wordStart = i;
                }
            }
            x += e->width();
            // An overhang on the right counts for the fit only, not for where the next element
            // starts.
            int right = x;
            if (e->rightBearing() < 0)
                right -= e->rightBearing();
            // For "ab cd" at 10 pixels a character, width 40 is passed at d and the line ends with
            // the blank; width 25 is passed at the blank and the line ends at b.
            if (right > limit) {
                // A word that does not fit moves to the next line, unless it is the line's only one.
                if (!e->isBlank() && words > 1)
                    i = wordStart;
                addLineEnd(i - 1);
                break;
            }
        }
        ++i;
    } while (i < n);

    if (i <= start)
        return -1;
    // Elements that moved to the next line were measured too, so the height is taken anew from
    // those that stay.
    lineHeight = 0;
    for (int j = start; j < i; ++j) {
        if (StyledTextElement *e = m_buffer.element(j)) {
            e->measure();
            lineHeight = std::max(lineHeight, e->height());
        }
    }
    return i - 1;
}

void TextBlockLayout::placeLine(int start, int end, int y, int lineHeight)
{
    int sum = 0;
    for (int i = start; i <= end; ++i) {
        if (const StyledTextElement *e = m_buffer.element(i))
            sum += e->width();
    }
    if (const StyledTextElement *last = m_buffer.element(end)) {
        if (last->rightBearing() < 0)
            sum -= last->rightBearing();
    }
    const int free = m_bounds.width() - sum;
    QPoint pen(m_bounds.left(), y + lineHeight);
    for (int i = start; i <= end; ++i) {
        StyledTextElement *e = m_buffer.element(i);
        if (!e)
            continue;
        if (i == start) {
            // 132 is Qt::AlignCenter and 2 is Qt::AlignRight; other values start at the left. With
            // 60 of 100 pixels used, these two start 20 and 40 pixels in.
            if (e->alignment() == 132)
                pen.setX(m_bounds.left() + free / 2);
            else if (e->alignment() == 2)
                pen.setX(m_bounds.left() + free);
        }
        e->place(lineHeight, pen);
        pen.rx() += e->width();
        if (m_overflowIndex == -1 && e->box().bottom() > m_bounds.bottom())
            m_overflowIndex = i;
    }
}

void TextBlockLayout::clearLineEnds()
{
    // Ends recorded by an earlier layout stay when recording is off, which is why fromLayout asks
    // recordsLineEnds before it reads them.
    if (!m_recordLineEnds)
        return;
    m_lineEnds.clear();
    m_lineEndCount = 0;
}

void TextBlockLayout::addLineEnd(int index)
{
    if (!m_recordLineEnds)
        return;
    m_lineEnds.append(index);
    ++m_lineEndCount;
}
