#pragma once

#include "text/HtmlTokenScanner.h"

#include <QString>

// Reads tagged text from a string and gathers the characters between two tags into
// one text token, returned just before the tag that ends them.
class TaggedTextScanner : public HtmlTokenScanner
{
public:
    explicit TaggedTextScanner(const QString &source);

    int nextToken() override;

protected:
    // One character per call; a NUL or a character above U+00FF ends the input.
    int readInput(char *buffer, int maxSize) override;
    void echo(const char *text, int length) override;
    // A box on the GUI thread, a warning on any other.
    void reportError(const QString &message) override;

private:
    int m_pendingToken = -1;
    QString m_pendingText;
    QString m_source;
    int m_position = 0;
};
