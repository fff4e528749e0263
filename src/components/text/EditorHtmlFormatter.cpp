/*
 * Turns run-tagged text into the HTML dialect that Qt's text documents read, for editing in place.
 * The base class walks the text and calls the overrides here for runs, lines and blank lines,
 * which read the current tag values through value(). loadTaggedText() runs the whole conversion
 * and hands the result to the document.
 */
#include "components/text/EditorHtmlFormatter.h"

#include "components/text/PageHtmlFormatter.h"

#include <QTextDocument>
#include <QUrl>

EditorHtmlFormatter::EditorHtmlFormatter(const QString &input, QTextDocument *document)
    : TaggedTextFormatter(input)
    , m_document(document)
{
}

QString EditorHtmlFormatter::family() const
{
    // Decoding comes before escaping: a quote stored as %22 must be a real quote when it is
    // escaped, or it would slip into the style attribute unescaped.
    return escapeAttributeValue(QUrl::fromPercentEncoding(value(QStringLiteral("f")).toUtf8()));
}

QString EditorHtmlFormatter::size() const
{
    // Normalises the number, so "12.0" becomes "12" and "12.50" becomes "12.5"; text that is not a
    // number becomes "0".
    return QString::number(value(QStringLiteral("s")).toDouble(), 'g', 6);
}

QString EditorHtmlFormatter::header()
{
    // The qrichtext mark identifies the text as Qt's own format, and pre-wrap keeps consecutive
    // spaces from collapsing.
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                          "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
                          "p, li { white-space: pre-wrap; }\n"
                          "</style></head>\n"
                          "<body style=\" font-family:'Arial'; font-size:13pt;font-weight:400; font-style:normal;\">\n");
}

QString EditorHtmlFormatter::formatRun(const QString &run)
{
    if (run.isEmpty())
        return {};
    QString style = QLatin1String("font-family:'") + family() + QLatin1String("';font-size:") + size()
                    + QLatin1String("pt;");
    // Only an exact "0" switches bold off; any other value, even an empty one, switches it on.
    // Italic and underline follow the same rule.
    if (value(QStringLiteral("b")) != QLatin1String("0"))
        style += QLatin1String("font-weight:bold;");
    if (value(QStringLiteral("i")) != QLatin1String("0"))
        style += QLatin1String("font-style:italic;");
    const QString lnk = value(QStringLiteral("lnk"));
    // A link becomes an anchor without the run's own underline and colour; plain text becomes a
    // span with both.
    if (lnk.isEmpty()) {
        if (value(QStringLiteral("u")) != QLatin1String("0"))
            style += QLatin1String("text-decoration:underline;");
        style += QLatin1String("color:") + escapeAttributeValue(value(QStringLiteral("c"))) + QLatin1Char(';');
        return QLatin1String("<span style=\"") + style + QLatin1String("\" >") + run + QLatin1String("</span>");
    }
    return QLatin1String("<a style=\"") + style + QLatin1String("\" href=\"") + escapeAttributeValue(lnk)
           + QLatin1String("\">") + run + QLatin1String("</a>");
}

QString EditorHtmlFormatter::formatLine(const QString &content)
{
    // Blank lines are not written here but by formatEmptyLines(), which marks them as empty
    // paragraphs for Qt.
    if (content.isEmpty())
        return {};
    return QLatin1String("<p style=\"margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
                         "-qt-block-indent:0; text-indent:0px;\" align='")
           + escapeAttributeValue(value(QStringLiteral("a"))) + QLatin1String("'>") + content
           + QLatin1String("</p>\n");
}

QString EditorHtmlFormatter::formatEmptyLines(int count)
{
    const QString paragraph = QLatin1String("<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; "
                                            "margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"
                                            "font-family:'")
                              + family() + QLatin1String("';font-size:") + size() + QLatin1String("pt;\" ></p>\n");
    // The font and size stay on each blank paragraph so that it keeps its line height; a count of
    // 3 gives three paragraphs, zero or less gives none.
    return paragraph.repeated(count);
}

void loadTaggedText(QTextDocument *document, const QString &taggedText)
{
    if (!document)
        return;
    EditorHtmlFormatter formatter(taggedText, document);
    // convert() has to run before result() is read; setHtml() then replaces everything the
    // document held.
    formatter.convert();
    document->setHtml(formatter.result());
}
