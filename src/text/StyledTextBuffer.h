#pragma once

#include "text/TextRunStyle.h"

#include <QChar>
#include <QRect>
#include <QString>
#include <QVector>

// One character or line break of styled text, with the box the layout gave it.
class StyledTextElement
{
public:
    enum Kind { Empty = 0, Character = 1, LineBreak = 2 };

    StyledTextElement() = default;
    StyledTextElement(QChar character, const TextRunStyle &style, int alignment);
    StyledTextElement(Kind kind, const TextRunStyle &style, int alignment);

    const QRect &box() const { return m_box; }
    int width() const { return m_box.width(); }
    int height() const { return m_box.height(); }
    Kind kind() const { return m_kind; }
    void setKind(Kind kind) { m_kind = kind; }
    int alignment() const { return m_alignment; }
    void setAlignment(int alignment) { m_alignment = alignment; }
    QChar character() const { return m_character; }
    void setCharacter(QChar character) { m_character = character; }
    const TextRunStyle &style() const { return m_style; }
    void setStyle(const TextRunStyle &style) { m_style = style; }
    bool isDisplayed() const { return m_displayed; }
    void setDisplayed(bool displayed) { m_displayed = displayed; }
    qint16 rightBearing() const { return m_rightBearing; }
    qint16 leftBearing() const { return m_leftBearing; }

    void setStyleAndAlignment(const TextRunStyle &style, int alignment);
    bool isBlank() const { return m_character.isSpace(); }
    bool isLineBreak() const { return m_kind == LineBreak; }
    // Absent elements align with anything.
    static bool sameAlignment(const StyledTextElement *a, const StyledTextElement *b);

    // Size and bearings from the run font; the box keeps its left and top.
    void measure();
    // Puts the box at the pen, as tall as the line and ending on its bottom.
    void place(int lineHeight, const QPoint &pen);

private:
    QRect m_box;
    Kind m_kind = Empty;
    int m_alignment = -1;
    QChar m_character;
    TextRunStyle m_style;
    bool m_displayed = false;
    qint16 m_rightBearing = 0;
    qint16 m_leftBearing = 0;
};

// Styled text as one element per character or line break, in text order.
class StyledTextBuffer
{
public:
    StyledTextBuffer() = default;

    int count() const { return int(m_elements.size()); }
    // Null outside 0 … count - 1; the element itself, which the layout changes in place.
    StyledTextElement *element(int index);
    const StyledTextElement *element(int index) const;
    void append(const StyledTextElement &element) { m_elements.append(element); }
    void reserve(int n) { m_elements.reserve(n); }
    void appendText(const QString &text, const TextRunStyle &style, int alignment);
    void clear() { m_elements.clear(); }
    void applyStyle(const TextRunStyle &style, int alignment);

private:
    QVector<StyledTextElement> m_elements;
};
