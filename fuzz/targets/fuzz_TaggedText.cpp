// Tagged texts: any bytes read as the tagged text of a text record, turned into styled text
// as the canvas and the generator read it.
#include "FuzzTarget.h"

#include "text/RichTextConverter.h"
#include "text/StyledTextBuffer.h"
#include "text/TextBlockLayout.h"
#include "text/TextRunStyle.h"

#include <QFont>

QList<QByteArray> fuzzSeeds()
{
    // Texts in several looks, alignments and lines, as the text writer tags them.
    StyledTextBuffer buffer;
    TextRunStyle plain;
    TextRunStyle bold;
    QFont font = bold.font();
    font.setBold(true);
    font.setItalic(true);
    font.setUnderline(true);
    font.setPixelSize(20);
    bold.setFont(font);
    bold.setColor(QColor(200, 16, 32));
    TextRunStyle linked;
    linked.setLinkIndex(0);
    buffer.appendText(QStringLiteral("Plain <text> & \"quotes\"\u00a0\u00e9 "), plain, Qt::AlignLeft);
    buffer.appendText(QStringLiteral("bold red"), bold, Qt::AlignCenter);
    buffer.append(StyledTextElement(StyledTextElement::LineBreak, plain, Qt::AlignRight));
    buffer.appendText(QStringLiteral("a link   spaced"), linked, Qt::AlignJustify);
    QList<QByteArray> seeds;
    for (bool markup : {true, false}) {
        TextBlockLayout layout(buffer);
        layout.layout(true);
        seeds << RichTextConverter::fromLayout(layout, markup).toUtf8();
    }
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    RichTextConverter converter;
    converter.setText(QString::fromUtf8(fuzz::bytes(data, size)));
    StyledTextBuffer buffer;
    converter.toStyledText(buffer, nullptr);
    return 0;
}
