/*
 * Turns stored tagged text into styled elements, and a laid-out buffer back into tagged text.
 * Going in, toStyledText makes every character fit a byte, pulls tokens from a TaggedTextScanner
 * and keeps a running style and alignment, which tags change and text takes; decodeEntities
 * resolves the references inside each text token. Going out, fromLayout gathers elements into runs
 * of one look, link and alignment and marks where the layout wrapped and overflowed, so the buffer
 * has to be laid out first for those marks to hold.
 */
#include "text/RichTextConverter.h"

#include "records/XmlMappingStream.h"
#include "text/StyledTextBuffer.h"
#include "text/TaggedTextScanner.h"
#include "text/TextBlockLayout.h"
#include "text/TextRunStyle.h"
#include "util/Utils.h"
#include "util/WebText.h"
#include "values/TextStyle.h"

#include <climits>

namespace {

// A blank that the layout swallowed at a wrap is written as a hidden one, so the text keeps it
// although its line does not show it.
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
    // These codes need two UTF-16 units: 128512 is appended as the pair D83D DE00. Other values
    // keep their low 16 bits, so 0 appends a NUL character.
    if (value > 0xffff && value <= 0x10ffff) {
        const char32_t code = char32_t(value);
        out += QString::fromUcs4(&code, 1);
        return;
    }
    out += QChar(char16_t(quint64(value) & 0xffff));
}

// The scanner reads bytes: characters it cannot hold become "?", and a NUL ends the text.
QString scannerSource(const QString &text)
{
    QString source;
    source.reserve(text.size());
    for (const QChar c : text) {
        if (c.isNull())
            break;
        // TaggedTextScanner::readInput ends the input at a code above 0xFF, so an unreplaced
        // character would cut off all the text behind it.
        source += c.unicode() > 0xff ? QChar(QLatin1Char('?')) : c;
    }
    return source;
}

QString latin1UpToNul(const QByteArray &bytes)
{
    const int nul = int(bytes.indexOf('\0'));
    return QString::fromLatin1(nul < 0 ? bytes : bytes.left(nul));
}

// The declarations of a font opening; whatever they do not name is inherited from the run.
void applyStyleAttribute(TextRunStyle &style, const QString &value)
{
    // Changes go to a copy of the run's font, written back once at the end.
    // "font-size:12px;font-weight:bold" sets pixel size 12, then the bold weight, and leaves
    // family and colour as the run had them.
    QFont font = style.font();
    const QStringList parts = value.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        const int colon = int(part.indexOf(QLatin1Char(':')));
        if (colon < 0)
            continue;
        const QString key = part.left(colon);
        QString property = part.mid(colon + 1);
        if (key == QLatin1String("font-size")) {
            property.remove(QLatin1String("px"));
            bool ok = false;
            const int size = property.toInt(&ok, 10);
            if (ok && size > 0)
                font.setPixelSize(size);
        } else if (key == QLatin1String("color")) {
            style.setColor(parseHexColor(property));
        } else if (key == QLatin1String("font-family")) {
            // The generic family that follows it is for browsers only.
            font.setFamily(TextStyle::firstFamily(property));
        } else if (key == QLatin1String("font-weight")) {
            // Weight, slant and underline are only switched on here; switching them off is left to
            // the font end tag in toStyledText.
            if (property == QLatin1String("bold"))
                font.setWeight(QFont::Bold);
        } else if (key == QLatin1String("font-style")) {
            if (property == QLatin1String("italic"))
                font.setStyle(QFont::StyleItalic);
        } else if (key == QLatin1String("text-decoration")) {
            if (property == QLatin1String("underline"))
                font.setUnderline(true);
        }
    }
    style.setFont(font);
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
    // The extra pass at n has no element and thus a null style; it is the last chance to flush the
    // run still being gathered.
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
        // The run is flushed before the current piece joins it, so it gets the style it was
        // gathered under and the marks below fall in front of element i. With "ab" left and "c"
        // centred, the pass at 2 writes ab, closes the division and opens a centred one for c.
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
    // An empty buffer never opened a division, so it gives an empty string and not a lone closing
    // tag.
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
        // The shortest reference, such as &#9;, takes four bytes, so an ampersand among the last
        // three is copied as text.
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
            // toInt fails when there are no digits or the number is too big for an int; the code
            // then becomes 0.
            bool ok = false;
            int value = bytes.mid(i + 2, j - (i + 2)).toInt(&ok);
            if (!ok)
                value = 0;
            appendCode(out, value);
            // The semicolon is dropped, but another byte that ended the digits is kept: &#65;b
            // gives Ab, and &#65 b gives A b.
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
                // What was matched is put back and reading resumes at the first differing byte:
                // &nbxy writes &nb here, then copies x and y.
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

void RichTextConverter::toStyledText(StyledTextBuffer &buffer, XmlMappingVector<HyperLink> *links) const
{
    const QString text = m_text;
    buffer.clear();
    // The caller's list is filled before scanning, because link openings below check their index
    // against it; without a list no link index is set.
    if (links)
        *links = m_links;
    buffer.reserve(int(text.size()));
    TextRunStyle style;
    int alignment = Qt::AlignLeft;
    TaggedTextScanner scanner(scannerSource(text));
    for (;;) {
        switch (scanner.nextToken()) {
        case TOKEN_EOF:
            return;
        case TOKEN_TEXT:
            // Decoding comes after the tags are cut, so a decoded &#60; stays a character and
            // cannot open a tag.
            buffer.appendText(decodeEntities(scanner.tokenText()), style, alignment);
            break;
        case TOKEN_HIDDEN_SPACE:
            buffer.appendText(QStringLiteral(" "), style, alignment);
            break;
        case TOKEN_BR:
            buffer.append(StyledTextElement(StyledTextElement::LineBreak, style, alignment));
            break;
        case TOKEN_DIV:
        case TOKEN_DIV_LEFT:
        case TOKEN_DIV_END:
            alignment = Qt::AlignLeft;
            break;
        case TOKEN_DIV_RIGHT:
            alignment = Qt::AlignRight;
            break;
        case TOKEN_DIV_CENTER:
            alignment = Qt::AlignCenter;
            break;
        case TOKEN_DIV_JUSTIFY:
            alignment = Qt::AlignJustify;
            break;
        case TOKEN_FONT_END: {
            // Only what an opening leaves out when it is off; the rest is named by every opening.
            QFont font = style.font();
            font.setWeight(QFont::Normal);
            font.setStyle(QFont::StyleNormal);
            font.setUnderline(false);
            style.setFont(font);
            break;
        }
        case TOKEN_LINK_END:
            style.setLinkIndex(-1);
            break;
        case TOKEN_FONT: {
            // The opening is followed by two more tokens, the value and the closing bracket. A
            // value that is no string is consumed without effect; input that ends inside the tag
            // keeps the elements appended so far.
            const int value = scanner.nextToken();
            if (value == TOKEN_EOF)
                return;
            if (value == TOKEN_STRING)
                applyStyleAttribute(style, latin1UpToNul(scanner.tokenText()));
            // The token that stands where the closing ">" belongs.
            if (scanner.nextToken() == TOKEN_EOF)
                return;
            break;
        }
        case TOKEN_LINK: {
            const int value = scanner.nextToken();
            if (value == TOKEN_EOF)
                return;
            if (value == TOKEN_STRING) {
                bool ok = false;
                int n = latin1UpToNul(scanner.tokenText()).toInt(&ok, 10);
                if (!ok)
                    n = 0;
                // With three links, 2 selects the last one, 3 leaves the running link as it is,
                // and an undefined link clears it to -1. A value that is no number counts as 0.
                if (links && n >= 0 && n < links->size())
                    style.setLinkIndex(links->at(n).isDefined() ? n : -1);
            }
            if (scanner.nextToken() == TOKEN_EOF)
                return;
            break;
        }
        // Wrap and end marks land here and are dropped, since a new layout works out its own.
        default:
            break;
        }
    }
}

void RichTextConverter::plainTextToStyledText(const QString &text, StyledTextBuffer &buffer,
                                              const TextRunStyle *style)
{
    const TextRunStyle runStyle = style ? *style : TextRunStyle();
    const QString trimmed = text.trimmed();
    buffer.reserve(buffer.count() + int(trimmed.size()));
    // Elements are added behind what the buffer already holds. A carriage return is not printable,
    // so CR LF gives a single break.
    for (const QChar c : trimmed) {
        if (c == QLatin1Char('\n'))
            buffer.append(StyledTextElement(StyledTextElement::LineBreak, runStyle, -1));
        else if (c.isPrint())
            buffer.append(StyledTextElement(c, runStyle, -1));
    }
}
