#pragma once

#include "records/XmlMapping.h"
#include "records/XmlMappingVector.h"
#include "values/HyperLink.h"

#include <QByteArray>
#include <QString>

class StyledTextBuffer;
class TextBlockLayout;
class TextRunStyle;

// Rich text of the older component model as stored in pages: tagged text, the
// links its link pieces point to by index, and two flags from its last layout.
class RichTextConverter : public XmlMapping
{
public:
    RichTextConverter() = default;
    ~RichTextConverter() override = default;

    void map(XmlMappingStream &stream) override;

    XmlMappingVector<HyperLink> *links() { return &m_links; }
    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    bool isValidText() const { return m_validText; }
    bool isExceedingText() const { return m_exceedingText; }

    // Tagged text of a laid-out buffer; without markup only characters, breaks and layout marks.
    static QString fromLayout(const TextBlockLayout &layout, bool withMarkup);
    // Numeric character references and "&nbsp;" decoded; anything else kept as it is.
    static QString decodeEntities(const QByteArray &bytes);

    // Reads the tagged text into the buffer, which is cleared first; links, when given,
    // receives a copy of this record's links, through which the buffer's link indexes resolve.
    void toStyledText(StyledTextBuffer &buffer, XmlMappingVector<HyperLink> *links) const;
    // Appends the trimmed text in one style (the default one when none is given), unaligned:
    // a line feed gives a line break, other control characters are dropped.
    static void plainTextToStyledText(const QString &text, StyledTextBuffer &buffer, const TextRunStyle *style);

private:
    XmlMappingVector<HyperLink> m_links;
    QString m_text;
    bool m_validText = true;
    bool m_exceedingText = false;
};
