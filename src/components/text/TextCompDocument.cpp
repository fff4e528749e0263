#include "components/text/TextCompDocument.h"

TextCompDocument::TextCompDocument(QObject *parent)
    : QTextDocument(parent)
{
    // Laid out at the text width like the canvas, whose margin matches the page block's padding.
    setDocumentMargin(2);
}
