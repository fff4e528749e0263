#include "text/RichTextConverter.h"

#include "records/XmlMappingStream.h"
#include "text/StyledTextBuffer.h"
#include "text/TextBlockLayout.h"
#include "util/WebText.h"
#include "values/TextStyle.h"

#include <climits>

namespace {

QString characterPiece(const StyledTextElement &e)
{
    const QChar c = e.character();
    if (needsHtmlEntity(c))
        return QLatin1String("&#") + QString::number(c.unicode()) + QLatin1Char(';');
    if (c == QLatin1Char(' '))
        return e.isDisplayed() ? QStringLiteral("&nbsp;") : QStringLiteral("<nd:&nbsp;>");
    return QString(c);
}

void appendCode(QString &out, qint64 value)
{
    if (value > 0xffff && value <= 0x10ffff) {
        const char32_t code = char32_t(value);
        out += QString::fromUcs4(&code, 1);
        return;
    }
    out += QChar(char16_t(quint64(value) & 0xffff));
}

} // namespace

void RichTextConverter::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("links"), m_links);
    mapString(stream, QStringLiteral("text"), &m_text);
    mapBool(stream, QStringLiteral("exceeding_text"), &m_exceedingText);
    mapBool(stream, QStringLiteral("valid_text"), &m_validText);
}

QString RichTextConverter::fromLayout(const TextBlockLayout &layout, bool withMarkup)
{
    const StyledTextBuffer &buffer = layout.buffer();
    const int n = buffer.count();
    const int overflow = layout.overflowIndex();
    QString result;
    QString run;
    const StyledTextElement *previous = nullptr;
    const TextRunStyle *previousStyle = nullptr;
    int line = 0;
    for (int i = 0; i <= n; ++i) {
        const StyledTextElement *e = buffer.element(i);
        QString piece;
        const TextRunStyle *style = nullptr;
        if (e) {
            if (withMarkup && result.isEmpty())
                result = TextStyle::divOpening(e->alignment());
            if (e->kind() == StyledTextElement::Character) {
                style = &e->style();
                piece = characterPiece(*e);
            } else if (e->kind() == StyledTextElement::LineBreak) {
                style = &e->style();
                piece = QStringLiteral("<br>");
            }
        }
        // Only the next recorded end is looked at: one that lies behind is never matched.
        if (layout.recordsLineEnds() && layout.lineEnd(line) == i) {
            piece += QLatin1String("<br w>");
            ++line;
        }
        const bool alignmentChanges = withMarkup && previous && e && previous->alignment() != e->alignment();
        const bool runEnds = alignmentChanges || !TextRunStyle::sameLook(previousStyle, style)
                             || !TextRunStyle::sameLink(previousStyle, style) || i == overflow;
        if (runEnds) {
            if (withMarkup && previousStyle)
                result += previousStyle->toTaggedText(run);
            else
                result += run;
            if (i == overflow && i != n)
                result += QLatin1String("<end>");
            if (alignmentChanges)
                result += QLatin1String("</div>") + TextStyle::divOpening(e->alignment());
            run.clear();
        }
        run += piece;
        previousStyle = style;
        previous = e;
    }
    if (withMarkup && !result.isEmpty())
        result += QLatin1String("</div>");
    return result;
}

QString RichTextConverter::decodeEntities(const QByteArray &bytes)
{
    static const char nbspTail[] = "bsp;";
    const int n = int(bytes.size());
    QString out;
    out.reserve(n);
    int i = 0;
    while (i < n) {
        const char c = bytes.at(i);
        if (c != '&' || i >= n - 3) {
            out += QLatin1Char(c);
            ++i;
            continue;
        }
        const char next = bytes.at(i + 1);
        if (next == '#') {
            int j = i + 2;
            while (j < n && bytes.at(j) >= '0' && bytes.at(j) <= '9')
                ++j;
            bool ok = false;
            int value = bytes.mid(i + 2, j - (i + 2)).toInt(&ok);
            if (!ok)
                value = 0;
            appendCode(out, value);
            if (j < n && bytes.at(j) != ';')
                out += QLatin1Char(bytes.at(j));
            i = j + 1;
        } else if (next == 'n') {
            // Only bytes that exist are compared: a text may end in the middle of "&nbsp;".
            int j = i + 2;
            int matched = 0;
            while (matched < 4 && j < n && bytes.at(j) == nbspTail[matched]) {
                ++matched;
                ++j;
            }
            if (matched == 4) {
                out += QLatin1Char(' ');
            } else {
                out += QLatin1String("&n");
                out += QLatin1String(nbspTail, matched);
            }
            i = j;
        } else {
            out += QLatin1Char('&');
            out += QLatin1Char(next);
            i += 2;
        }
    }
    return out;
}
