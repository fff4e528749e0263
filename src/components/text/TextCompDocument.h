#pragma once

#include <QTextDocument>

// The document in which older texts are laid out and converted to run-tagged text.
class TextCompDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit TextCompDocument(QObject *parent = nullptr);
};
