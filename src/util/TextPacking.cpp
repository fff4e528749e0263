/*
 * Packs a text in one scan from left to right: where five or more coming characters repeat an
 * earlier stretch within reach, a four-character reference replaces them, otherwise one character
 * is copied. A hash of earlier runs limits the comparisons to likely repeats. Unpacking replays
 * literals and references against its own growing output. Both directions share the constants, so
 * changing them can make texts already packed unreadable.
 */
#include "util/TextPacking.h"

#include <QHash>
#include <QList>

#include <algorithm>

namespace {

// Reference characters hold 14 plus a digit, so they run from 14 to 127: above tab and line
// breaks, and below the lowest marker, 161, so none can be taken for a marker.
constexpr int CodeBase = 14;
constexpr int DigitRange = 114;
constexpr int MaxDistance = DigitRange * DigitRange - 1; // 12995
// A reference costs four characters, so five is the shortest repeat that saves one.
constexpr int MinLength = 5;
constexpr int MaxLength = DigitRange - 1; // 113
constexpr char16_t FirstMarker = 0xA1;
constexpr char16_t LastMarker = 0xBE;

// The product wraps at 64 bits, so different runs can share a key; the matcher compares the
// characters themselves, so a clash costs only time.
quint64 prefixKey(const QChar *p)
{
    quint64 key = 0;
    for (int i = 0; i < MinLength; ++i)
        key = key * 1000003u + p[i].unicode();
    return key;
}

} // namespace

QString compressText(const QString &text)
{
    char16_t marker = 0;
    for (char16_t code = FirstMarker; code <= LastMarker; ++code) {
        if (!text.contains(QChar(code))) {
            marker = code;
            break;
        }
    }
    // Packing is impossible; the plain text still carries the data.
    if (!marker)
        return text;

    const qsizetype n = text.size();
    const QChar *t = text.constData();
    QString out;
    out.reserve(6 + n);
    out += QLatin1String("v1.0 ");
    out += QChar(marker);
    if (n == 0)
        return out;
    out += t[0];

    // Start positions of every 5-character run, chained by their characters,
    // in increasing order. A position h joins once the run lies wholly before
    // p - 1, the character just before p never taking part in a match.
    QHash<quint64, QList<qsizetype>> chains;
    qsizetype inserted = 0;
    qsizetype p = 1;
    while (p < n) {
        for (; inserted + MinLength <= p - 1; ++inserted)
            chains[prefixKey(t + inserted)].append(inserted);

        const qsizetype lookAhead = std::min<qsizetype>(MaxLength, n - p);
        qsizetype bestLength = 0;
        qsizetype bestPos = -1;
        // This also keeps prefixKey() from reading past the end of the text.
        if (lookAhead >= MinLength) {
            const auto found = chains.constFind(prefixKey(t + p));
            if (found != chains.constEnd()) {
                const QList<qsizetype> &positions = found.value();
                const qsizetype windowStart = std::max<qsizetype>(0, p - MaxDistance);
                // The search relies on the increasing order and skips positions farther back than
                // two digits can express.
                auto it = std::lower_bound(positions.cbegin(), positions.cend(), windowStart);
                for (; it != positions.cend(); ++it) {
                    const qsizetype h = *it;
                    const qsizetype limit = std::min(lookAhead, p - 1 - h);
                    if (limit <= bestLength)
                        continue;
                    qsizetype k = 0;
                    while (k < limit && t[h + k] == t[p + k])
                        ++k;
                    // Equal lengths keep the earlier (farther) position.
                    if (k >= MinLength && k > bestLength) {
                        bestLength = k;
                        bestPos = h;
                        if (bestLength == lookAhead)
                            break;
                    }
                }
            }
        }
        if (bestPos < 0) {
            out += t[p];
            ++p;
            continue;
        }
        // In "abcdefabcdef" at p = 6, position 0 may match p - 1 - 0 = 5 characters. Distance 6
        // gives the codes 14 and 20, length 5 the code 19, and the last "f" follows as a literal.
        const qsizetype d = p - bestPos;
        out += QChar(marker);
        out += QChar(char16_t(CodeBase + d / DigitRange));
        out += QChar(char16_t(CodeBase + d % DigitRange));
        out += QChar(char16_t(CodeBase + bestLength));
        p += bestLength;
    }
    return out;
}

bool expandText(const QString &packed, QString *text)
{
    const QLatin1String header("v1.0 ");
    if (!packed.startsWith(header) || packed.size() <= header.size()) {
        *text = packed;
        return true;
    }
    const QChar marker = packed.at(header.size());
    if (marker.unicode() < FirstMarker || marker.unicode() > LastMarker) {
        *text = packed;
        return true;
    }
    QString out;
    out.reserve(packed.size() * 2);
    for (qsizetype i = header.size() + 1; i < packed.size(); ++i) {
        if (packed.at(i) != marker) {
            out += packed.at(i);
            continue;
        }
        if (i + 3 >= packed.size())
            return false;
        const int high = packed.at(i + 1).unicode() - CodeBase;
        const int low = packed.at(i + 2).unicode() - CodeBase;
        const int length = packed.at(i + 3).unicode() - CodeBase;
        if (high < 0 || high >= DigitRange || low < 0 || low >= DigitRange || length < MinLength
            || length > MaxLength)
            return false;
        // Codes 15 and 16 mean 1 · 114 + 2 = 116 characters back. The source must lie wholly in
        // the output so far, so a distance shorter than the length or longer than the output
        // breaks the format.
        const int distance = high * DigitRange + low;
        if (distance < length || distance > out.size())
            return false;
        // toString() copies the stretch first, because growing out may move the buffer the view
        // points into.
        out += QStringView(out).mid(out.size() - distance, length).toString();
        i += 3;
    }
    *text = out;
    return true;
}
