#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QPlainTextEdit;
class QTextDocument;
class QTextEdit;

// Colours HTML code: tag punctuation, "$$" placeholders, PHP regions with
// their variables and line comments, HTML comments (both regions also across
// lines), characters above 126 and an optional pattern of the caller's own.
class HTMLSyntaxHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit HTMLSyntaxHighlighter(QPlainTextEdit *editor);
    explicit HTMLSyntaxHighlighter(QTextEdit *editor);
    explicit HTMLSyntaxHighlighter(QTextDocument *document);
    explicit HTMLSyntaxHighlighter(QObject *parent);

    void setNonAsciiFormat(const QTextCharFormat &format);
    void setCustomPattern(const QRegularExpression &pattern, const QTextCharFormat &matchFormat,
                          const QTextCharFormat &captureFormat);

protected:
    void highlightBlock(const QString &text) override;

private:
    struct HighlightingRule
    {
        QRegularExpression pattern;
        QTextCharFormat format;
        bool inPhpOnly = false;
    };

    enum RegionState { NoRegion = -1, PhpRegion = 1, HtmlComment = 4 };

    void buildRules();
    int findRegionStart(const QString &text, int from, int state);
    void highlightPhpRules(const QString &text, int start, int length);

    QList<HighlightingRule> highlightingRules;
    QTextCharFormat nonAsciiFormat;
    QRegularExpression customPattern;
    QTextCharFormat customMatchFormat;
    QTextCharFormat customCaptureFormat;
    QTextCharFormat tagFormat;
    QRegularExpression phpStartExpression;
    QRegularExpression phpEndExpression;
    QTextCharFormat phpFormat;
    QTextCharFormat lineCommentFormat;
    QTextCharFormat phpVariableFormat;
    QTextCharFormat placeholderFormat;
    QRegularExpression htmlCommentStartExpression;
    QRegularExpression htmlCommentEndExpression;
    QTextCharFormat htmlCommentFormat;
};

// A highlighter for the named language ("html" in any case), owned by the
// application object and attached to no document; null for any other name.
QSyntaxHighlighter *createSyntaxHighlighter(const QString &language);

// Attaches a highlighter for the named language to the editor, which then owns
// it; null, with the editor left as it was, when the language has none.
QSyntaxHighlighter *installSyntaxHighlighter(const QString &language, QPlainTextEdit *editor);
QSyntaxHighlighter *installSyntaxHighlighter(const QString &language, QTextEdit *editor);
