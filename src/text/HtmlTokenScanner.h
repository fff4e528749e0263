#pragma once

#include <QByteArray>
#include <QString>

// Token codes of tagged text; 1 … 256 are never produced.
enum TaggedTextToken {
    TOKEN_EOF = 0,
    TOKEN_TEXT = 257,
    TOKEN_BR = 258,
    TOKEN_DIV = 259,
    TOKEN_DIV_CENTER = 260,
    TOKEN_DIV_RIGHT = 261,
    TOKEN_DIV_LEFT = 262,
    TOKEN_DIV_END = 263,
    TOKEN_FONT = 264,
    TOKEN_FONT_END = 265,
    TOKEN_TAG_CLOSE = 266,
    TOKEN_END_MARK = 267,
    TOKEN_BR_WRAP = 268,
    TOKEN_LINK = 269,
    TOKEN_LINK_END = 270,
    TOKEN_STRING = 271,
    TOKEN_HIDDEN_SPACE = 272,
    TOKEN_DIV_JUSTIFY = 273
};

// What every token scanner offers its reader.
class AbstractTokenScanner
{
public:
    virtual ~AbstractTokenScanner() {}
    virtual int nextToken() = 0;
};

// Cuts tagged text into tokens by the longest match over a fixed rule table; characters
// that start no rule are handed to echo one by one, blanks between tokens are skipped.
// The whole input is taken through readInput before the first match.
class HtmlTokenScanner : public AbstractTokenScanner
{
public:
    HtmlTokenScanner() = default;
    ~HtmlTokenScanner() override = default;
    HtmlTokenScanner(const HtmlTokenScanner &) = delete;
    HtmlTokenScanner &operator=(const HtmlTokenScanner &) = delete;

    int nextToken() override;

    // Text of the last quoted string (without its quotes) or text token; kept by other tokens.
    const QByteArray &tokenText() const { return m_tokenText; }

protected:
    // Places up to maxSize characters in buffer: their count, 0 at the end, negative on failure.
    virtual int readInput(char *buffer, int maxSize);
    // Receives the text of a character that starts no rule.
    virtual void echo(const char *text, int length);
    // Fatal engine conditions; the scan then ends.
    virtual void reportError(const QString &message);

    void setTokenText(const QByteArray &text) { m_tokenText = text; }

private:
    void loadInput();
    // One match from the cursor, generated from the rule table.
    int matchToken();

    // The input followed by the NUL that QByteArray keeps behind its data: the matcher's sentinel.
    QByteArray m_input;
    int m_cursor = 0;
    bool m_loaded = false;
    QByteArray m_tokenText;
};
