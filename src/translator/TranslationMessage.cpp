/*
 * Builds, hashes and compares the messages of a catalogue and the reduced form that compiled files
 * keep. The base constructor stores the three key texts and hashes two of them; the base order
 * starts from that hash and is the one Translator compiles in. The derived class sorts by context
 * first and leaves the hash out, so the messages of one context lie side by side in a catalogue's
 * map.
 */
#include "translator/TranslationMessage.h"

#include <cstring>

quint32 qmHash(const char *text)
{
    quint32 h = 0;
    if (text) {
        for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
            h = (h << 4) + *p;
            // The top four bits are folded back in and cleared, so the result fits in 28 bits. A
            // short text such as "ab" does not get that far: 0x61, then 0x610 + 0x62 = 0x672.
            const quint32 g = h & 0xF0000000u;
            if (g != 0)
                h ^= g >> 24;
            h &= ~g;
        }
    }
    return h != 0 ? h : 1;
}

int compareTexts(const char *a, const char *b)
{
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    return std::strcmp(a, b);
}

namespace {

QByteArray nonNull(const char *text)
{
    // The empty literal gives an array that is empty but not null, so after construction the
    // accessors return a pointer to "" and not a null pointer.
    return text && *text ? QByteArray(text) : QByteArray("");
}

bool hasHighByte(const char *text)
{
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(text); *p; ++p) {
        if (*p >= 0x80)
            return true;
    }
    return false;
}

} // namespace

TranslationMessageBase::TranslationMessageBase(const char *context, const char *sourceText, const char *comment,
                                               const QString &fileName, int lineNumber,
                                               const QStringList &translations)
    : m_context(nonNull(context))
    , m_sourceText(nonNull(sourceText))
    , m_comment(nonNull(comment))
    , m_translations(translations)
    , m_fileName(fileName)
    , m_lineNumber(lineNumber)
{
    // No separator stands between the two, so "ab" with "c" and "a" with "bc" share a hash, and
    // the context is not in it at all; comparisons must still look at the texts. The setters do
    // not recompute it.
    m_hash = qmHash((m_sourceText + m_comment).constData());
}

bool TranslationMessageBase::operator<(const TranslationMessageBase &other) const
{
    if (m_hash != other.m_hash)
        return m_hash < other.m_hash;
    int order = m_context.compare(other.m_context);
    if (order == 0)
        order = m_sourceText.compare(other.m_sourceText);
    if (order == 0)
        order = m_comment.compare(other.m_comment);
    return order < 0;
}

bool TranslationMessageBase::operator==(const TranslationMessageBase &other) const
{
    if (m_hash == other.m_hash && m_context == other.m_context && m_sourceText == other.m_sourceText
        && m_comment == other.m_comment)
        return true;
    return m_sourceText.isEmpty() && m_context == other.m_context && m_comment == other.m_comment
           && m_lineNumber == other.m_lineNumber && m_fileName == other.m_fileName;
}

QString TranslationMessageBase::translation() const
{
    return m_translations.isEmpty() ? QString() : m_translations.first();
}

bool TranslationMessageBase::isNull() const
{
    return m_sourceText.isNull() && m_lineNumber == -1 && m_translations.isEmpty();
}

TranslationMessage::TranslationMessage(const char *context, const char *sourceText, const char *comment,
                                       const QString &fileName, int lineNumber, const QStringList &translations,
                                       bool utf8, Type type, bool plural)
    : TranslationMessageBase(context, sourceText, comment, fileName, lineNumber, translations)
    , m_type(type)
    , m_plural(plural)
{
    // Uses the stored texts and not the arguments, because hasHighByte reads through its pointer
    // and the arguments may be null.
    m_utf8 = utf8
             && (hasHighByte(this->sourceText()) || hasHighByte(this->comment()) || hasHighByte(this->context()));
}

bool TranslationMessage::operator<(const TranslationMessage &other) const
{
    int order = compareTexts(context(), other.context());
    if (order == 0)
        order = compareTexts(sourceText(), other.sourceText());
    if (order == 0)
        order = compareTexts(comment(), other.comment());
    return order < 0;
}

bool TranslationMessage::operator==(const TranslationMessage &other) const
{
    return compareTexts(context(), other.context()) == 0 && compareTexts(sourceText(), other.sourceText()) == 0
           && compareTexts(comment(), other.comment()) == 0;
}
