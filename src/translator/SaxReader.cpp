/*
 * Turns the tokens of QXmlStreamReader into handler callbacks, and brings control characters
 * through a parser that would refuse them. ReferenceProtector first rewrites the raw bytes,
 * replacing each such character by a marker pair; parse() then walks the result, and
 * restoreRefused() turns the pairs back in text and attribute values. Text is collected until
 * another kind of token arrives, so that a handler gets it joined and in order.
 */
#include "translator/SaxReader.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QXmlStreamReader>

#include <cctype>
#include <cstring>
#include <utility>

SaxHandler::~SaxHandler() = default;

// The defaults accept everything, so a handler overrides just the callbacks it needs.
bool SaxHandler::startElement(const QString &, const QString &, const QString &, const SaxAttributes &)
{
    return true;
}

bool SaxHandler::endElement(const QString &, const QString &, const QString &)
{
    return true;
}

bool SaxHandler::characters(const QString &)
{
    return true;
}

bool SaxHandler::endDocument()
{
    return true;
}

void SaxHandler::fatalError(qint64, qint64, const QString &)
{
}

namespace {

// Control characters that XML 1.0 refuses even as character references travel through the
// parser as a marker followed by a private-use code and are put back afterwards; a literal
// marker is doubled.
constexpr char16_t kMarker = 0xF8E0;
// Codes 0 to 0x1F map to 0xE000 to 0xE01F. The marker lies outside that range, so the character
// after a marker tells a code from a doubled marker.
constexpr char16_t kCodeBase = 0xE000;
const char kDoubledMarker[] = "&#xF8E0;&#xF8E0;";

// True for zero as well, so the reference "&#0;" is rewritten, while run() leaves a raw zero byte
// as it is.
bool isRefused(uint code)
{
    return code < 0x20 && code != '\t' && code != '\n' && code != '\r';
}

class ReferenceProtector
{
public:
    // Keeps a reference, so the array must outlive this object.
    explicit ReferenceProtector(const QByteArray &in) : m_in(in) {}

    // False when the document holds no reference that needs a marker.
    bool run()
    {
        const char *data = m_in.constData();
        const qsizetype size = m_in.size();
        for (qsizetype i = 0; i < size; ++i) {
            const char c = data[i];
            if (c == '<') {
                const char *end = nullptr;
                if (startsAt(i, "<!--"))
                    end = "-->";
                else if (startsAt(i, "<![CDATA["))
                    end = "]]>";
                else if (startsAt(i, "<?"))
                    end = "?>";
                if (end) {
                    // No references are expanded there.
                    const qsizetype stop = m_in.indexOf(end, i + 2);
                    // Stops on the last byte of the terminator, and the loop steps past it.
                    // Without a terminator the rest of the document is skipped.
                    i = stop < 0 ? size : stop + qsizetype(std::strlen(end)) - 1;
                }
            } else if (c == '&' && i + 1 < size && data[i + 1] == '#') {
                const bool hex = i + 2 < size && data[i + 2] == 'x';
                qsizetype k = i + (hex ? 3 : 2);
                const qsizetype digits = k;
                // Eight digits fit a 32-bit number in either base, so the conversion cannot
                // overflow; a longer run fails the test for ';' and stays as written. Hex digits
                // are accepted here even in a decimal reference: "&#1F;" then fails in toUInt()
                // and is left alone.
                while (k < size && k - digits < 8 && std::isxdigit(static_cast<unsigned char>(data[k])))
                    ++k;
                if (k == digits || k >= size || data[k] != ';')
                    continue;
                bool ok = false;
                const uint code = QByteArray(data + digits, k - digits).toUInt(&ok, hex ? 16 : 10);
                if (!ok)
                    continue;
                if (isRefused(code)) {
                    m_needed = true;
                    // For example "&#27;" is 0x1B and becomes "&#xF8E0;&#xe01b;".
                    replace(i, k + 1 - i, "&#xF8E0;&#x" + QByteArray::number(kCodeBase + code, 16) + ';');
                } else if (code == kMarker) {
                    // Does not set m_needed: if the document has no refused character, the
                    // original is parsed, nothing is restored and a marker needs no doubling.
                    replace(i, k + 1 - i, kDoubledMarker);
                }
                i = k;
            } else if (c != 0 && isRefused(static_cast<unsigned char>(c))) {
                // Written as they are by our own earlier writers.
                m_needed = true;
                replace(i, 1, "&#xF8E0;&#x" + QByteArray::number(kCodeBase + uint(c), 16) + ';');
            } else if (static_cast<unsigned char>(c) == 0xEF && startsAt(i, "\xEF\xA3\xA0")) {
                // These three bytes are the marker in UTF-8; the index then moves over the other
                // two.
                replace(i, 3, kDoubledMarker);
                i += 2;
            }
        }
        if (!m_needed)
            return false;
        m_out.append(m_in.constData() + m_copied, m_in.size() - m_copied);
        return true;
    }

    // Complete only after run() returned true; otherwise it may lack the end of the document.
    const QByteArray &result() const { return m_out; }

private:
    bool startsAt(qsizetype at, const char *text) const
    {
        const qsizetype length = qsizetype(std::strlen(text));
        return at + length <= m_in.size() && std::memcmp(m_in.constData() + at, text, size_t(length)) == 0;
    }

    // Copies the untouched stretch since the last replacement, then the new text. Calls must come
    // in ascending order without overlap, because m_copied only moves forward.
    void replace(qsizetype at, qsizetype length, const QByteArray &with)
    {
        m_out.append(m_in.constData() + m_copied, at - m_copied);
        m_out.append(with);
        m_copied = at + length;
    }

    const QByteArray &m_in;
    QByteArray m_out;
    qsizetype m_copied = 0;
    bool m_needed = false;
};

void restoreRefused(QString &text)
{
    if (!text.contains(QChar(kMarker)))
        return;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // The pair F8E0 E01B gives back 0x1B, and F8E0 F8E0 gives one marker. A marker at the very
        // end has no partner and is kept.
        if (c.unicode() == kMarker && i + 1 < text.size()) {
            const char16_t next = text.at(++i).unicode();
            out += next == kMarker ? QChar(kMarker) : QChar(char16_t(next - kCodeBase));
        } else {
            out += c;
        }
    }
    text = out;
}

bool isXmlWhitespace(const QString &text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            return false;
    }
    return true;
}

} // namespace

bool SaxReader::parse(QIODevice *device, SaxHandler *handler) const
{
    return parse(device->readAll(), handler);
}

bool SaxReader::parse(const QByteArray &document, SaxHandler *handler) const
{
    ReferenceProtector protector(document);
    const bool markers = protector.run();
    QXmlStreamReader reader(markers ? protector.result() : document);
    reader.setNamespaceProcessing(m_namespaceProcessing);

    QString text;
    bool hasText = false;
    // Hands over the collected text, if there is some, and clears it first. White space is judged
    // on the joined text, so a blank beside a CDATA section with letters is kept.
    const auto flushText = [&]() {
        if (!hasText)
            return true;
        hasText = false;
        const QString pending = std::exchange(text, QString());
        if (m_dropWhitespaceText && isXmlWhitespace(pending))
            return true;
        return handler->characters(pending);
    };

    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        bool goOn = true;
        switch (token) {
        case QXmlStreamReader::Characters: {
            QString piece = reader.text().toString();
            // The protector skipped CDATA sections, so a marker found in one is real text.
            if (markers && !reader.isCDATA())
                restoreRefused(piece);
            text += piece;
            hasText = true;
            break;
        }
        case QXmlStreamReader::StartElement: {
            // Text before the tag must reach the handler first; if it is rejected, startElement()
            // is not called.
            goOn = flushText();
            SaxAttributes attributes;
            const QXmlStreamAttributes found = reader.attributes();
            attributes.reserve(found.size());
            for (const QXmlStreamAttribute &attribute : found) {
                SaxAttribute entry{ attribute.namespaceUri().toString(), attribute.name().toString(),
                                    attribute.qualifiedName().toString(), attribute.value().toString() };
                if (markers)
                    restoreRefused(entry.value);
                attributes.append(entry);
            }
            goOn = goOn
                   && handler->startElement(reader.namespaceUri().toString(), reader.name().toString(),
                                            reader.qualifiedName().toString(), attributes);
            break;
        }
        case QXmlStreamReader::EndElement:
            goOn = flushText()
                   && handler->endElement(reader.namespaceUri().toString(), reader.name().toString(),
                                          reader.qualifiedName().toString());
            break;
        case QXmlStreamReader::EndDocument:
            goOn = flushText() && handler->endDocument();
            break;
        // The error also ends the loop, and the check after it reports the failure. Text still
        // pending is not delivered.
        case QXmlStreamReader::Invalid:
            break;
        default:
            // Comments and processing instructions end up here, so text on either side of one
            // arrives as two pieces.
            goOn = flushText();
            break;
        }
        if (!goOn) {
            // A handler that gives up is reported like any other unreadable document.
            handler->fatalError(reader.lineNumber(), reader.columnNumber(),
                                QCoreApplication::translate("SaxReader", "content the reader does not accept"));
            return false;
        }
    }
    // Callbacks have already run for everything before the error, so a handler may be holding
    // partial data.
    if (reader.hasError()) {
        handler->fatalError(reader.lineNumber(), reader.columnNumber(), reader.errorString());
        return false;
    }
    return true;
}
