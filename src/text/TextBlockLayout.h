#pragma once

#include "records/XmlMappingVector.h"
#include "values/HyperLink.h"

#include <QRect>
#include <QVector>

class StyledTextBuffer;

// The rectangle a layout uses when none is given: wide enough never to wrap in practice.
extern const QRect defaultLayoutBounds;

// Breaks a styled text buffer into lines inside a rectangle: wraps at words,
// aligns each line, places every element and finds where the text stops fitting.
// The buffer, the bounds and the link list stay the caller's and must outlive the layout.
class TextBlockLayout
{
public:
    TextBlockLayout(StyledTextBuffer &buffer, XmlMappingVector<HyperLink> *links = nullptr,
                    const QRect *bounds = nullptr);

    void setSingleLine(bool singleLine) { m_singleLine = singleLine; }
    void layout(bool recordLineEnds);

    StyledTextBuffer &buffer() const { return m_buffer; }
    XmlMappingVector<HyperLink> *links() const { return m_links; }
    const QRect &bounds() const { return m_bounds; }
    // The first element that does not fit; -1 when everything does.
    int overflowIndex() const { return m_overflowIndex; }
    // After a single-line layout: -1 when the whole text is on the first line, else the index of
    // the first line's last element; 0 when not even the first line or element fits.
    int firstLineEnd() const { return m_overflowIndex; }
    bool isValid() const { return m_laidOut; }
    bool recordsLineEnds() const { return m_recordLineEnds; }
    // The last element before the n-th wrap; -1 when there is no such wrap.
    int lineEnd(int n) const;
    int lineEndCount() const { return m_lineEndCount; }

private:
    int findLineEnd(int start, int &lineHeight, int &alignment);
    void placeLine(int start, int end, int y, int lineHeight);
    void clearLineEnds();
    void addLineEnd(int index);

    int m_lineEndCount = 0;
    QVector<int> m_lineEnds;
    bool m_recordLineEnds = false;
    const QRect &m_bounds;
    bool m_laidOut = false;
    int m_overflowIndex = -1;
    StyledTextBuffer &m_buffer;
    XmlMappingVector<HyperLink> *m_links;
    bool m_singleLine = false;
};
