#include "records/RawCharacterProtector.h"

#include <QtAlgorithms>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool isForbidden(unsigned char c)
{
    return c < 0x20 && c != '\t' && c != '\n' && c != '\r';
}

// The bytes of a block of up to 64 that the scan may have to stop at, one bit per byte;
// which of them matter depends on where in the markup the scan stands.
struct Stops
{
    quint64 always = 0; // control bytes, and the first byte of a literal marker
    quint64 open = 0;   // '<'
    quint64 close = 0;  // '>'
    quint64 dquote = 0;
    quint64 squote = 0;
};

constexpr int kBlock = 64;

void findStops(const char *block, int size, Stops *stops)
{
    for (int k = 0; k < size; ++k) {
        const unsigned char c = static_cast<unsigned char>(block[k]);
        const quint64 bit = quint64(1) << k;
        if (c < 0x20 || c == 0xEF)
            stops->always |= bit;
        else if (c == '<')
            stops->open |= bit;
        else if (c == '>')
            stops->close |= bit;
        else if (c == '"')
            stops->dquote |= bit;
        else if (c == '\'')
            stops->squote |= bit;
    }
}

void findStopsInBlock(const char *block, Stops *stops)
{
#if defined(__SSE2__)
    const __m128i control = _mm_set1_epi8(0x1F);
    const __m128i markerLead = _mm_set1_epi8(char(0xEF));
    const __m128i open = _mm_set1_epi8('<');
    const __m128i close = _mm_set1_epi8('>');
    const __m128i dquote = _mm_set1_epi8('"');
    const __m128i squote = _mm_set1_epi8('\'');
    for (int k = 0; k < kBlock; k += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + k));
        // Unsigned x <= 0x1F: the minimum of the two is x itself.
        const __m128i always = _mm_or_si128(_mm_cmpeq_epi8(_mm_min_epu8(x, control), x), _mm_cmpeq_epi8(x, markerLead));
        const auto bits = [k](__m128i mask) { return quint64(unsigned(_mm_movemask_epi8(mask))) << k; };
        stops->always |= bits(always);
        stops->open |= bits(_mm_cmpeq_epi8(x, open));
        stops->close |= bits(_mm_cmpeq_epi8(x, close));
        stops->dquote |= bits(_mm_cmpeq_epi8(x, dquote));
        stops->squote |= bits(_mm_cmpeq_epi8(x, squote));
    }
#else
    findStops(block, kBlock, stops);
#endif
}

} // namespace

bool RawCharacterProtector::run()
{
    const char *data = m_in.constData();
    const qsizetype size = m_in.size();
    // Most bytes change nothing and leave the state as it is: the scan jumps from one byte
    // that may matter where it stands to the next, a block of bytes classified at a time.
    qsizetype i = 0;
    while (i < size) {
        const qsizetype start = i;
        const int length = int(qMin<qsizetype>(kBlock, size - start));
        Stops stops;
        if (length == kBlock)
            findStopsInBlock(data + start, &stops);
        else
            findStops(data + start, length, &stops);
        const qsizetype end = start + length;
        while (i < end) {
            quint64 wanted = stops.always;
            if (m_quote)
                wanted |= m_quote == '"' ? stops.dquote : stops.squote;
            else if (m_inTag)
                wanted |= stops.dquote | stops.squote | stops.close;
            else
                wanted |= stops.open;
            wanted &= ~quint64(0) << (i - start);
            if (!wanted) {
                i = end;
                break;
            }
            const qsizetype at = start + qCountTrailingZeroBits(wanted);
            // The common stops change the state only: handled here, the rest by step().
            const char c = data[at];
            if (m_quote && c == m_quote) {
                m_quote = 0;
                i = at + 1;
            } else if (!m_quote && m_inTag && (c == '"' || c == '\'')) {
                m_quote = c;
                i = at + 1;
            } else if (!m_quote && m_inTag && c == '>') {
                m_inTag = false;
                i = at + 1;
            } else if (!m_quote && !m_inTag && c == '<' && at + 1 < size && data[at + 1] != '!' && data[at + 1] != '?') {
                m_inTag = true;
                i = at + 1;
            } else {
                i = step(at);
            }
        }
    }
    if (m_changed)
        m_out.append(m_in.constData() + m_copied, m_in.size() - m_copied);
    return m_changed;
}

qsizetype RawCharacterProtector::step(qsizetype i)
{
    const char *data = m_in.constData();
    const qsizetype size = m_in.size();
    const unsigned char c = static_cast<unsigned char>(data[i]);
    if (isForbidden(c)) {
        m_hasForbidden = true;
        static const char hex[] = "0123456789abcdef";
        const unsigned code = codeBase + c;
        const char with[] = {'&', '#', 'x', 'F', '8', 'E', '0', ';', '&', '#', 'x',
                             hex[(code >> 12) & 15], hex[(code >> 8) & 15], hex[(code >> 4) & 15], hex[code & 15], ';'};
        replace(i, 1, with, qsizetype(sizeof with));
        return i + 1;
    }
    if (c == 0xEF && i + 2 < size && static_cast<unsigned char>(data[i + 1]) == 0xA3
        && static_cast<unsigned char>(data[i + 2]) == 0xA0) {
        // A literal marker (UTF-8) is doubled so that it survives the restoring pass.
        static const char doubled[] = "&#xF8E0;&#xF8E0;";
        replace(i, 3, doubled, qsizetype(sizeof doubled - 1));
        return i + 3;
    }
    if (m_quote) {
        if (c == static_cast<unsigned char>(m_quote))
            m_quote = 0;
        else if (c == '\t')
            replace(i, 1, "&#9;", 4);
        else if (c == '\n')
            replace(i, 1, "&#10;", 5);
        else if (c == '\r')
            replace(i, 1, "&#13;", 5);
        return i + 1;
    }
    if (m_inTag) {
        if (c == '"' || c == '\'')
            m_quote = static_cast<char>(c);
        else if (c == '>')
            m_inTag = false;
        return i + 1;
    }
    if (c != '<')
        return i + 1;
    const char *end = nullptr;
    if (startsAt(i, "<!--", 4))
        end = "-->";
    else if (startsAt(i, "<![CDATA[", 9))
        end = "]]>";
    else if (i + 1 < size && data[i + 1] == '?')
        end = "?>";
    if (!end) {
        m_inTag = true;
        return i + 1;
    }
    // Comments, CDATA and processing instructions hold no attributes and expand no
    // references: forbidden characters there are dropped.
    const qsizetype stop = m_in.indexOf(end, i + 2);
    const qsizetype last = stop < 0 ? size : stop + qsizetype(std::strlen(end));
    for (qsizetype k = i; k < last; ++k) {
        if (isForbidden(static_cast<unsigned char>(data[k])))
            replace(k, 1, nullptr, 0);
    }
    return last;
}

bool RawCharacterProtector::startsAt(qsizetype at, const char *text, qsizetype length) const
{
    return at + length <= m_in.size() && std::memcmp(m_in.constData() + at, text, size_t(length)) == 0;
}

void RawCharacterProtector::replace(qsizetype at, qsizetype length, const char *with, qsizetype withLength)
{
    if (!m_changed) {
        m_changed = true;
        m_out.reserve(m_in.size() + m_in.size() / 8 + 64);
    }
    m_out.append(m_in.constData() + m_copied, at - m_copied);
    m_out.append(with, withLength);
    m_copied = at + length;
}
