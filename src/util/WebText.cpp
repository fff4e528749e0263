/*
 * Escapes text for the places where a generated site puts it: HTML, attributes, script strings,
 * CSS and a PHP mail function. HTML encoding is done in appendEncoded, which measures the result
 * and then writes it in place; textToHtml refines that output, textToScriptHtml refines it again,
 * and the script text properties put it between single quotes. Each step works on the result of
 * the one before, so the order of the replacements matters. decodeHtmlEntities and
 * fromAttributeText go the opposite way. Nothing is remembered between calls; the shared tables
 * are constant.
 */
#include "util/WebText.h"

#include "util/NumberText.h"
#include "util/Utils.h"

#include <algorithm>

// The same ASCII characters that have a width above 1 in the first row of kAsciiWidths, except the
// line feed, which the encoder replaces as well.
bool needsHtmlEntity(QChar c)
{
    const char16_t code = c.unicode();
    return code > u'}' || code == u'&' || code == u'<' || code == u'>' || code == u'"';
}

namespace {

// The width of characters 0-127 once encoded, without and with non-breaking blanks: 1 for
// those kept as they are.
struct AsciiWidths
{
    // Row 0 keeps blanks, row 1 counts them as the six characters of "&nbsp;". "&#38;" takes 5 and
    // "&#126;" takes 6. These widths must match what appendEncoded writes, because it sizes its
    // buffer from them and writes without further checks.
    quint8 width[2][128] = {};
    constexpr AsciiWidths()
    {
        for (int c = 0; c < 128; ++c) {
            int w = 1;
            if (c == '\n' || c == '&' || c == '<' || c == '>' || c == '"')
                w = 5;
            else if (c > '}')
                w = 6;
            width[0][c] = quint8(w);
            width[1][c] = quint8(c == ' ' ? 6 : w);
        }
    }
};
constexpr AsciiWidths kAsciiWidths;

int decimalDigits(char32_t code)
{
    // Zero still takes one digit.
    int count = 1;
    while (code >= 10) {
        code /= 10;
        ++count;
    }
    return count;
}

} // namespace

namespace {

// The encoded text of data[from, n) appended to out at its exact size.
void appendEncoded(QString &out, const char16_t *data, qsizetype from, qsizetype n, bool nonBreakingBlanks)
{
    const quint8 *width = kAsciiWidths.width[nonBreakingBlanks ? 1 : 0];
    // The test of i + 1 keeps a high surrogate at the very end from reading past the data; it then
    // counts as a single unit.
    const auto pairAt = [data, n](qsizetype i) {
        return QChar::isHighSurrogate(data[i]) && i + 1 < n && QChar::isLowSurrogate(data[i + 1]);
    };
    // The exact size first, so that the encoded text is written once into its own room. ASCII
    // by its width alone: the texts of every page go through here.
    qsizetype size = 0;
    for (qsizetype j = from; j < n; ++j) {
        const char16_t c = data[j];
        if (c < 128) {
            size += width[c];
        } else if (pairAt(j)) {
            // Three for "&#" and ";": U+1F600 is 128512, six digits, so nine characters. The low
            // surrogate is skipped here just as in the writing loop; the two loops must agree on
            // every step or the text would not fill its room exactly.
            size += 3 + decimalDigits(QChar::surrogateToUcs4(c, data[j + 1]));
            ++j;
        } else {
            size += 3 + decimalDigits(c);
        }
    }
    const qsizetype at = out.size();
    out.resize(at + size);
    // Taken only after the resize, which may move the buffer.
    auto *o = reinterpret_cast<char16_t *>(out.data()) + at;
    const auto ascii = [&o](const char *text) {
        while (*text)
            *o++ = char16_t(*text++);
    };
    // "&#<decimal>;" in place.
    const auto reference = [&o](char32_t code) {
        *o++ = u'&';
        *o++ = u'#';
        // Counted before the divisions use the code up. Digits are then filled from the last to
        // the first: 233 writes 3, 3, 2 at positions 2, 1, 0, without a temporary buffer.
        const int count = decimalDigits(code);
        for (int k = count - 1; k >= 0; --k) {
            o[k] = char16_t(u'0' + code % 10);
            code /= 10;
        }
        o += count;
        *o++ = u';';
    };
    qsizetype i = from;
    while (i < n) {
        // A stretch kept as it is goes in whole.
        qsizetype end = i;
        // The test for below 128 must come before the table lookup, which has only 128 entries per
        // row.
        while (end < n && data[end] < 128 && width[data[end]] == 1)
            ++end;
        std::copy(data + i, data + end, o);
        o += end - i;
        i = end;
        if (i == n)
            break;
        const char16_t c = data[i];
        // Of the ASCII characters, a blank gets here only with non-breaking blanks, since row 0
        // gives it width 1.
        if (c == u'\n') {
            ascii("&#10;");
        } else if (c == u' ') {
            ascii("&nbsp;");
        } else if (pairAt(i)) {
            // One reference per code point: a reference to a lone surrogate is
            // not well-formed XML and browsers show it as a replacement character.
            reference(QChar::surrogateToUcs4(c, data[i + 1]));
            // Steps over the high surrogate; the common step below passes the low one.
            ++i;
        } else {
            reference(c);
        }
        ++i;
    }
}

} // namespace

QString encodeHtmlEntities(const QString &text, bool nonBreakingBlanks)
{
    const qsizetype n = text.size();
    const auto *data = reinterpret_cast<const char16_t *>(text.constData());
    qsizetype i = 0;
    const quint8 *width = kAsciiWidths.width[nonBreakingBlanks ? 1 : 0];
    // Stops at the first character to encode; everything before it is copied unchanged and only
    // the rest goes through appendEncoded.
    while (i < n && data[i] < 128 && width[data[i]] == 1)
        ++i;
    // Most texts hold nothing to encode and are handed back shared (a null text still
    // gives an empty one).
    if (i == n && !text.isNull())
        return text;
    QString out;
    // Only a guess to save reallocations; appendEncoded sets the exact size.
    out.reserve(n + n / 2 + 16);
    out.append(text.constData(), i);
    appendEncoded(out, data, i, n, nonBreakingBlanks);
    return out;
}

void appendHtmlEntities(QString &out, QStringView text)
{
    appendEncoded(out, reinterpret_cast<const char16_t *>(text.data()), 0, text.size(), false);
}

QString textToHtml(const QString &text)
{
    QString out = encodeHtmlEntities(text, false);
    // The encoder leaves apostrophes alone. They are replaced after it, because it would turn the
    // "&" of "&lsquo;" into "&#38;".
    out.replace(QLatin1Char('\''), QLatin1String("&lsquo;"));
    // Matches only real line feeds: a typed "&#10;" has already become "&#38;#10;".
    out.replace(QLatin1String("&#10;"), QLatin1String("<br>"));
    // HTML collapses runs of blanks. Each pair keeps one ordinary blank, where a line may still
    // break: four blanks become " &nbsp; &nbsp;".
    out.replace(QLatin1String("  "), QLatin1String(" &nbsp;"));
    return out;
}

QString textToScriptHtml(const QString &text)
{
    QString out = textToHtml(text);
    // textToHtml has already replaced apostrophes and line feeds. Backslashes are doubled before
    // "\\r" is put in, or the backslash of that escape would be doubled as well.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return out;
}

QString toScriptStringText(const QString &text)
{
    QString out = text;
    // Backslashes first: in the other order the one added before an apostrophe would be doubled,
    // and the apostrophe would end the string.
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    out.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return out;
}

QString toAttributeText(const QString &text)
{
    // Most values hold none of the four: handed back shared.
    const auto special = [](QChar c) {
        return c == QLatin1Char('&') || c == QLatin1Char('"') || c == QLatin1Char('<') || c == QLatin1Char('>');
    };
    if (std::none_of(text.cbegin(), text.cend(), special))
        return text;
    QString out = text;
    // The ampersand goes first; later it would also hit the references just written and turn
    // "&lt;" into "&amp;lt;".
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    return out;
}

QString fromAttributeText(const QString &text)
{
    if (!text.contains(QLatin1Char('&')))
        return text;
    static const struct {
        const char *name;
        char16_t value;
    } named[] = {{"amp;", u'&'}, {"quot;", u'"'}, {"lt;", u'<'}, {"gt;", u'>'}, {"apos;", u'\''}};
    QString out;
    out.reserve(text.size());
    // One pass, so decoded text is not decoded again: "&amp;lt;" gives "&lt;", not "<".
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('&')) {
            out += c;
            continue;
        }
        const QStringView rest = QStringView(text).mid(i + 1);
        bool decoded = false;
        for (const auto &entity : named) {
            if (rest.startsWith(QLatin1String(entity.name))) {
                out += QChar(entity.value);
                // Lands on the semicolon; the loop's own step then passes it.
                i += qsizetype(qstrlen(entity.name));
                decoded = true;
                break;
            }
        }
        if (!decoded && rest.startsWith(QLatin1Char('#'))) {
            const bool hex = rest.size() > 1 && (rest.at(1) == QLatin1Char('x') || rest.at(1) == QLatin1Char('X'));
            const qsizetype start = hex ? 2 : 1;
            const qsizetype end = rest.indexOf(QLatin1Char(';'));
            bool ok = false;
            // A missing semicolon gives end -1 and "&#;" leaves no digits; both fail this test and
            // stay as written. In "&#x41;" start is 2 and end is 4, so "41" is read as 65, "A".
            const uint code = end > start ? rest.mid(start, end - start).toUInt(&ok, hex ? 16 : 10) : 0;
            if (ok && code > 0 && code <= 0x10ffff) {
                const char32_t point = char32_t(code);
                out += QString::fromUcs4(&point, 1);
                i += end + 1;
                decoded = true;
            }
        }
        if (!decoded)
            out += c;
    }
    return out;
}

QString htmlAttribute(const QString &name, const QString &value)
{
    return name + QLatin1String("=\"") + toAttributeText(value) + QLatin1Char('"');
}

QString decodeHtmlEntities(const QString &text)
{
    static const char16_t nbspTail[] = {u'b', u's', u'p', u';'};
    const qsizetype n = text.size();
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        // The shortest reference, such as "&#9;", takes four characters, so an ampersand among the
        // last three is copied as it is.
        if (c != QLatin1Char('&') || i >= n - 3) {
            out += c;
            ++i;
            continue;
        }
        const QChar next = text.at(i + 1);
        if (next == QLatin1Char('#')) {
            qsizetype j = i + 2;
            while (j < n && text.at(j) >= QLatin1Char('0') && text.at(j) <= QLatin1Char('9'))
                ++j;
            bool ok = false;
            int value = QStringView(text).mid(i + 2, j - (i + 2)).toInt(&ok);
            if (!ok)
                value = 0;
            // Code points above 0xffff need two UTF-16 units, which fromUcs4 produces.
            if (value > 0xffff && value <= 0x10ffff) {
                const char32_t codePoint = char32_t(value);
                out += QString::fromUcs4(&codePoint, 1);
            } else {
                out += QChar(char16_t(unsigned(value) & 0xffff));
            }
            // A number may end without a semicolon; the character that ended it is then kept:
            // "&#65B" gives "AB".
            if (j < n && text.at(j) != QLatin1Char(';'))
                out += text.at(j);
            i = j + 1;
        } else if (next == QLatin1Char('n')) {
            qsizetype j = i + 2;
            int matched = 0;
            while (matched < 4 && j < n && text.at(j).unicode() == nbspTail[matched]) {
                ++matched;
                ++j;
            }
            // Gives an ordinary blank rather than U+00A0, which undoes the non-breaking blanks of
            // encodeHtmlEntities.
            if (matched == 4) {
                out += QLatin1Char(' ');
                i = j;
            } else {
                // The whole broken reference is dropped, the differing character too.
                i = j + 1;
            }
        } else {
            // Other named references are not decoded: "&amp;" comes out unchanged.
            out += c;
            out += next;
            i += 2;
        }
    }
    return out;
}

QString toJavaScriptString(const QString &text)
{
    QString out;
    out.reserve(text.size() + text.size() / 4);
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'\n')
            out += QLatin1String("\\n");
        else if (code < 128 && code != u'"')
            out += c;
        else
            out += QString::asprintf("\\u%04x", unsigned(code));
    }
    return out;
}

QString jsStringLiteral(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == u'"' || code == u'\\') {
            out += QLatin1Char('\\');
            out += c;
        } else if (code < 0x20 || code >= 0x7f) {
            // This also covers U+2028 and U+2029, which end a line in older JavaScript and would
            // break the literal.
            out += QString::asprintf("\\u%04x", unsigned(code));
        } else {
            out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

QString cssColor(const QColor &color)
{
    // Built in one string: every block's background asks for a colour or two, most often a
    // transparent one, and arg() read the pattern once per number.
    QString text;
    const float alpha = color.alphaF();
    if (alpha < 1.0) {
        // Eleven characters hold any int with its sign. Each number is appended before the next
        // call reuses the buffer.
        char16_t digits[12];
        text.reserve(32);
        text += QLatin1String("rgba(");
        text += decimalText(color.red(), digits);
        text += QLatin1Char(',');
        text += decimalText(color.green(), digits);
        text += QLatin1Char(',');
        text += decimalText(color.blue(), digits);
        text += QLatin1Char(',');
        // Two significant digits: alpha 128 of 255 gives "0.5", and 1 of 255 gives "0.0039".
        text += alpha == 0 ? QStringLiteral("0") : QString::number(alpha, 'g', 2);
        text += QLatin1Char(')');
        return text;
    }
    char16_t hex[8];
    text.reserve(7);
    text += QLatin1Char('#');
    text += hexColorText(color, false, hex);
    return text;
}

QString jsTextProperty(const QString &name, const QString &text)
{
    // No bare apostrophe is left in the text, so the quotes around it hold: "it's" gives
    // name:'it&lsquo;s'.
    return name + QLatin1String(":'") + textToScriptHtml(text) + QLatin1Char('\'');
}

QString jsBoolProperty(const QString &name, bool value)
{
    return name + QLatin1Char(':') + (value ? QLatin1String("true") : QLatin1String("false"));
}

QString jsIntProperty(const QString &name, int value)
{
    return name + QLatin1Char(':') + QString::number(value);
}

QString jsColorProperty(const QString &name, const QColor &color)
{
    return name + QLatin1String(":'") + cssColor(color) + QLatin1Char('\'');
}

QString jsTextListProperty(const QString &name, const QStringList &texts)
{
    QStringList items;
    items.reserve(texts.size());
    for (const QString &text : texts)
        items.append(textToScriptHtml(text));
    // The separator supplies the inner quotes and the next step the outer ones: a and b give
    // name:['a','b'], while an empty list gives name:[].
    QString joined = items.join(QLatin1String("','"));
    if (!joined.isEmpty())
        joined = QLatin1Char('\'') + joined + QLatin1Char('\'');
    return name + QLatin1String(":[") + joined + QLatin1Char(']');
}

QString boxShadowCss()
{
    return QStringLiteral("-webkit-box-shadow:2px 2px 3px rgba(0,0,0,0.7);"
                          "-moz-box-shadow:2px 2px 3px rgba(0,0,0,0.7);");
}

QString phpMailFunction(const QString &customBody, bool latin1Site)
{
    // Line breaks would let a caller add headers; the sender also becomes a sendmail argument,
    // so it must be a single plain address. Every address of the recipient list is checked, and
    // mail() gets them separated by commas.
    QString php = QStringLiteral(R"php(function is_kx_mail($sender, $to, $title, $content)
{
if (strpbrk($sender.$to.$title, "\r\n") !== false) return false;
if (filter_var($sender, FILTER_VALIDATE_EMAIL) === false) return false;
$list=array();
foreach (preg_split('/[,;]/', $to) as $address) {
$address=trim($address);
if ($address==='') continue;
if (filter_var($address, FILTER_VALIDATE_EMAIL) === false) return false;
$list[]=$address;
}
if (count($list)==0) return false;
$to=implode(', ', $list);
)php");
    // A custom body runs after the address checks and sees $to already rewritten with commas. It
    // must return true itself on success, since the function otherwise ends in "return false;".
    if (!customBody.isEmpty()) {
        php += customBody + QLatin1Char('\n');
    } else {
        // The text goes out as it was typed: its charset named, the body in base64 (no line is
        // too long, no byte is taken for something else), the subject as encoded words.
        php += QStringLiteral("$charset='UTF-8';\n");
        // With the u modifier, preg_match returns false on malformed UTF-8, so such text also
        // stays UTF-8. The callback joins the two bytes of a character into one: C3 A9 gives (3 <<
        // 6) | 0x29, which is E9.
        if (latin1Site) {
            // Latin-1 only when it holds every character; otherwise UTF-8 rather than "?".
            php += QStringLiteral(R"php(if (preg_match('/^[\x{0}-\x{FF}]*$/u', $title.$content) === 1) {
$charset='ISO-8859-1';
$latin=function ($m) { return chr(((ord($m[0][0]) & 0x1F) << 6) | (ord($m[0][1]) & 0x3F)); };
$title=preg_replace_callback('/[\x{80}-\x{FF}]/u', $latin, $title);
$content=preg_replace_callback('/[\x{80}-\x{FF}]/u', $latin, $content);
}
)php");
        }
        // In UTF-8, 11 characters take at most 44 bytes, 60 in base64, and 72 with the markers
        // around them. preg_split gives false on malformed text, which is then cut by bytes.
        // mail() is tried with the envelope sender, then without it, then without the sender
        // headers, for servers that refuse either.
        php += QStringLiteral(R"php(// Encoded words of at most 75 characters, cut between characters.
$pieces=($charset==='UTF-8') ? preg_split('/(.{11})/us', $title, -1, PREG_SPLIT_DELIM_CAPTURE | PREG_SPLIT_NO_EMPTY) : false;
if ($pieces===false) $pieces=($title==='') ? array() : str_split($title, 45);
$subject='';
foreach ($pieces as $piece) $subject.=($subject==='' ? '' : ' ').'=?'.$charset.'?B?'.base64_encode($piece).'?=';
$body=chunk_split(base64_encode($content), 76, "\n");
$mime=array('MIME-Version: 1.0', 'Content-Type: text/plain; charset='.$charset, 'Content-Transfer-Encoding: base64');
$headers=implode("\r\n", array_merge(array('From:'.$sender, 'Return-Path:'.$sender), $mime));
if (@mail($to,$subject,$body,$headers,'-f'.$sender)) return true;
if (@mail($to,$subject,$body,$headers)) return true;
if (@mail($to,$subject,$body,implode("\r\n", $mime))) return true;
)php");
    }
    php += QStringLiteral("return false;\n}\n");
    return php;
}

QString getCssOpacityStyle(int percent)
{
    if (percent > 99)
        return QString();
    // QString::number ignores the locale, so the decimal sign is a point as CSS needs: 50 gives
    // "0.50".
    const QString fraction = QString::number(percent / 100.0, 'f', 2);
    return QLatin1String("filter:alpha(opacity=") + QString::number(percent) + QLatin1String(");-moz-opacity:")
           + fraction + QLatin1String(";opacity:") + fraction + QLatin1Char(';');
}
