#include "components/text/TextCompDocument.h"

TextCompDocument::TextCompDocument(QObject *parent)
    : QTextDocument(parent)
{
}
