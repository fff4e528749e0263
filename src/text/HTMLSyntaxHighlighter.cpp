/*
 * Paints HTML text in layers, where a later setFormat replaces an earlier one on the same
 * characters. highlightBlock applies the plain rules, then the PHP and comment regions with the
 * PHP-only rules inside them, then characters above 126, and last the caller's pattern. A region
 * left open is recorded in the block state, from which findRegionStart resumes it in the next
 * block. The constructors build the rules once, and the two setters repaint the document. The
 * functions at the end create a highlighter by language name and attach it to an editor.
 */
#include "text/HTMLSyntaxHighlighter.h"

#include <QBrush>
#include <QCoreApplication>
#include <QFont>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

// The cast selects the base's parent constructor, which attaches itself to a QTextEdit but not to
// a QPlainTextEdit, so the document is set here.
HTMLSyntaxHighlighter::HTMLSyntaxHighlighter(QPlainTextEdit *editor)
    : QSyntaxHighlighter(static_cast<QObject *>(editor))
{
    buildRules();
    if (editor)
        setDocument(editor->document());
}

// The base attaches itself to a rich-text editor's document.
HTMLSyntaxHighlighter::HTMLSyntaxHighlighter(QTextEdit *editor)
    : QSyntaxHighlighter(static_cast<QObject *>(editor))
{
    buildRules();
}

HTMLSyntaxHighlighter::HTMLSyntaxHighlighter(QTextDocument *document)
    : QSyntaxHighlighter(document)
{
    buildRules();
}

HTMLSyntaxHighlighter::HTMLSyntaxHighlighter(QObject *parent)
    : QSyntaxHighlighter(parent)
{
    buildRules();
}

void HTMLSyntaxHighlighter::setNonAsciiFormat(const QTextCharFormat &format)
{
    if (format == nonAsciiFormat)
        return;
    nonAsciiFormat = format;
    rehighlight();
}

void HTMLSyntaxHighlighter::setCustomPattern(const QRegularExpression &pattern,
                                             const QTextCharFormat &matchFormat,
                                             const QTextCharFormat &captureFormat)
{
    if (pattern == customPattern && matchFormat == customMatchFormat && captureFormat == customCaptureFormat)
        return;
    customPattern = pattern;
    customMatchFormat = matchFormat;
    customCaptureFormat = captureFormat;
    rehighlight();
}

void HTMLSyntaxHighlighter::buildRules()
{
    // One rule object is refilled and appended by copy, so a block that leaves out a field
    // inherits it from the block before. The order counts too: variables come before line
    // comments, so in "// $x" the comment colour wins.
    HighlightingRule rule;

    tagFormat.setForeground(QBrush(Qt::red));
    tagFormat.setFontWeight(QFont::Bold);
    // Punctuation alone is matched, so tag names and attribute values keep the default colour.
    rule.pattern = QRegularExpression(QStringLiteral("</?|=|\"|/?>"));
    rule.format = tagFormat;
    rule.inPhpOnly = false;
    highlightingRules.append(rule);

    phpVariableFormat.setForeground(QBrush(Qt::darkMagenta));
    rule.pattern = QRegularExpression(QStringLiteral("\\$[A-Za-z0-9_]+"));
    rule.format = phpVariableFormat;
    rule.inPhpOnly = true;
    highlightingRules.append(rule);

    lineCommentFormat.setForeground(QBrush(Qt::darkGray));
    rule.pattern = QRegularExpression(QStringLiteral("//[^\\n]*"));
    rule.format = lineCommentFormat;
    rule.inPhpOnly = true;
    highlightingRules.append(rule);

    placeholderFormat.setForeground(QBrush(Qt::darkMagenta));
    rule.pattern = QRegularExpression(QStringLiteral("\\$\\$[A-Za-z0-9_]+"));
    rule.format = placeholderFormat;
    rule.inPhpOnly = false;
    highlightingRules.append(rule);

    phpFormat.setForeground(QBrush(Qt::darkGreen));
    phpStartExpression = QRegularExpression(QStringLiteral("<\\?"));
    phpEndExpression = QRegularExpression(QStringLiteral("\\?>"));

    htmlCommentFormat.setForeground(QBrush(Qt::gray));
    htmlCommentStartExpression = QRegularExpression(QStringLiteral("<!--"));
    htmlCommentEndExpression = QRegularExpression(QStringLiteral("-->"));
}

void HTMLSyntaxHighlighter::highlightBlock(const QString &text)
{
    // Plain rules over the whole block.
    for (const HighlightingRule &rule : std::as_const(highlightingRules)) {
        if (rule.inPhpOnly)
            continue;
        QRegularExpressionMatch match = rule.pattern.match(text);
        // An empty match would be found again at the same place without end, so the loop stops on
        // one.
        while (match.hasMatch() && match.capturedLength() > 0) {
            setFormat(match.capturedStart(), match.capturedLength(), rule.format);
            match = rule.pattern.match(text, match.capturedEnd());
        }
    }

    // Regions, carried from block to block through the block state. The closer
    // is searched from the opener's own position, so "<?>" and "<!-->" close.
    int start = findRegionStart(text, 0, previousBlockState());
    // In "x<? $a ?>y" the region starts at 1 and its closer ends at 9, so 8 characters are
    // coloured and the search goes on from 9.
    while (start >= 0) {
        const int state = currentBlockState();
        const bool php = state == PhpRegion;
        const QRegularExpressionMatch end = (php ? phpEndExpression : htmlCommentEndExpression).match(text, start);
        int length;
        if (end.hasMatch()) {
            length = end.capturedEnd() - start;
            setCurrentBlockState(NoRegion);
        } else {
            length = text.length() - start;
            // The open state makes the next block start inside this region; Qt repaints that block
            // too when the state changes.
            setCurrentBlockState(state);
        }
        setFormat(start, length, php ? phpFormat : htmlCommentFormat);
        if (php)
            highlightPhpRules(text, start, length);
        if (!end.hasMatch())
            break;
        // The state is NoRegion here, since an open region has already left the loop. With a
        // region state findRegionStart would return 0 and the loop would start over.
        start = findRegionStart(text, start + length, currentBlockState());
    }

    for (int i = 0; i < text.length(); ++i) {
        if (text.at(i).unicode() > 126)
            setFormat(i, 1, nonAsciiFormat);
    }

    if (customPattern.pattern().isEmpty())
        return;
    // Each search starts one character after the previous match's start, so
    // that overlapping matches are all found.
    for (int pos = 0; pos <= text.length();) {
        const QRegularExpressionMatch match = customPattern.match(text, pos);
        if (!match.hasMatch())
            break;
        setFormat(match.capturedStart(), match.capturedLength(), customMatchFormat);
        const QString capture = match.captured(1);
        if (!capture.isEmpty()) {
            const int at = match.captured(0).indexOf(capture);
            if (at >= 0)
                setFormat(match.capturedStart() + at, capture.length(), customCaptureFormat);
        }
        // Stepping from the match's start also guarantees progress after an empty match. With the
        // pattern aba, the text ababa is matched at 0 and again at 2.
        pos = match.capturedStart() + 1;
    }
}

// Sets the current block state besides returning the start, and the caller reads the kind of
// region from that state. A region carried over starts at 0 whatever from says; -1 means that no
// opener is left.
int HTMLSyntaxHighlighter::findRegionStart(const QString &text, int from, int state)
{
    if (state == PhpRegion || state == HtmlComment) {
        setCurrentBlockState(state);
        return 0;
    }
    // Any other state cannot come from this highlighter and counts as no region.
    const int php = phpStartExpression.match(text, from).capturedStart();
    const int comment = htmlCommentStartExpression.match(text, from).capturedStart();
    if (php < 0 && comment < 0) {
        setCurrentBlockState(NoRegion);
        return -1;
    }
    // The earlier opener wins: in "<? <!--" PHP starts at 0, and the comment opener at 3 is just
    // part of the PHP region.
    if (comment < 0 || (php >= 0 && php < comment)) {
        setCurrentBlockState(PhpRegion);
        return php;
    }
    setCurrentBlockState(HtmlComment);
    return comment;
}

void HTMLSyntaxHighlighter::highlightPhpRules(const QString &text, int start, int length)
{
    const int regionEnd = start + length;
    for (const HighlightingRule &rule : std::as_const(highlightingRules)) {
        if (!rule.inPhpOnly)
            continue;
        // A match that begins inside the region is coloured whole, even past
        // the region's end.
        QRegularExpressionMatch match = rule.pattern.match(text, start);
        while (match.hasMatch() && match.capturedStart() < regionEnd && match.capturedLength() > 0) {
            setFormat(match.capturedStart(), match.capturedLength(), rule.format);
            match = rule.pattern.match(text, match.capturedEnd());
        }
    }
}

QSyntaxHighlighter *createSyntaxHighlighter(const QString &language)
{
    if (language.toLower() == QLatin1String("html"))
        return new HTMLSyntaxHighlighter(static_cast<QObject *>(QCoreApplication::instance()));
    return nullptr;
}

QSyntaxHighlighter *installSyntaxHighlighter(const QString &language, QPlainTextEdit *editor)
{
    QSyntaxHighlighter *highlighter = createSyntaxHighlighter(language);
    if (highlighter) {
        highlighter->setDocument(editor->document());
        highlighter->setParent(editor);
    }
    return highlighter;
}

// The highlighter is created with the application as its parent, so the base constructor had no
// editor to attach to and the document has to be set explicitly.
QSyntaxHighlighter *installSyntaxHighlighter(const QString &language, QTextEdit *editor)
{
    QSyntaxHighlighter *highlighter = createSyntaxHighlighter(language);
    if (highlighter) {
        highlighter->setDocument(editor->document());
        highlighter->setParent(editor);
    }
    return highlighter;
}
