/*
 * Turns bytes into base64, uuencoded lines or MD5 hex, and uuencoded text back into bytes. The
 * functions share no state. The encoders work out the exact output size first and then fill the
 * buffer by index, so the size formula and the loop must be changed together. The uudecoder
 * appends instead, since its input may be cut short or carry extra characters.
 */
#include "records/EncodingUtil.h"

#include <QCryptographicHash>

#include <cstring>

namespace {

const char Base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Zero becomes a backquote instead of the space that 32 + 0 would give, so no encoded line holds
// or ends in blanks.
inline char uuChar(unsigned value)
{
    value &= 0x3f;
    return value == 0 ? '`' : char(32 + value);
}

// Space (32) and backquote (96) both give 0, so text from encoders using either one decodes alike.
// Other characters outside 32 to 95 count as 0 too.
inline unsigned uuValue(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return code >= 32 && code <= 95 ? unsigned(code - 32) : 0u;
}

inline bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// The length test comes first so that the comparison stays inside the text; a text shorter than
// the word does not match.
bool startsWithNoCase(const QByteArray &text, qsizetype at, const char *word)
{
    const qsizetype length = qsizetype(std::strlen(word));
    if (at + length > text.size())
        return false;
    return qstrnicmp(text.constData() + at, word, size_t(length)) == 0;
}

} // namespace

void EncodingUtil::base64Encode(const QByteArray &bytes, QByteArray &output, bool breakLines)
{
    output.clear();
    const qsizetype n = bytes.size();
    if (n == 0)
        return;
    const qsizetype encoded = 4 * ((n + 2) / 3);
    const bool breaking = breakLines && encoded > 76;
    // Line feeds stand between lines, with none after the last, hence the - 1. For 58 bytes,
    // encoded is 80 and one feed makes 81; for 114 bytes, encoded is 152 and there is still one
    // feed.
    output.resize(breaking ? encoded + (encoded - 1) / 76 : encoded);
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.constData());
    char *out = output.data();
    qsizetype o = 0;
    for (qsizetype i = 0, group = 0; i < n; i += 3, ++group) {
        // 76 characters are 19 groups, so the feed goes in before groups 19, 38 and so on.
        if (breaking && group > 0 && (group * 4) % 76 == 0)
            out[o++] = '\n';
        const unsigned a = in[i];
        const unsigned b = i + 1 < n ? in[i + 1] : 0;
        const unsigned c = i + 2 < n ? in[i + 2] : 0;
        out[o++] = Base64Alphabet[a >> 2];
        out[o++] = Base64Alphabet[((a & 0x03) << 4) | (b >> 4)];
        // Missing input bytes count as zero bits and their characters become '='. The single byte
        // 0x41 gives "QQ==".
        out[o++] = i + 1 < n ? Base64Alphabet[((b & 0x0f) << 2) | (c >> 6)] : '=';
        out[o++] = i + 2 < n ? Base64Alphabet[c & 0x3f] : '=';
    }
    Q_ASSERT(o == output.size());
}

QByteArray EncodingUtil::toBase64(const QByteArray &bytes, bool breakLines)
{
    QByteArray output;
    base64Encode(bytes, output, breakLines);
    return output;
}

QByteArray EncodingUtil::toBase64Utf8(const QString &text, bool breakLines)
{
    if (text.isEmpty())
        return QByteArray();
    return toBase64(text.toUtf8(), breakLines);
}

// Gives the same text as toBase64 without line breaks, by way of Qt's own encoder.
QByteArray EncodingUtil::base64Of(const QByteArray &bytes)
{
    return bytes.toBase64();
}

void EncodingUtil::uuencodeInto(const QByteArray &bytes, QByteArray &output)
{
    output.clear();
    const qsizetype n = bytes.size();
    if (n == 0)
        return;
    // Two extra characters per line, the count and the line feed, plus four per group of three
    // bytes. As 45 is a multiple of 3, just the last line can hold a partial group: 46 bytes give
    // 2 * 2 + 4 * 16 = 68.
    output.resize(2 * ((n + 44) / 45) + 4 * ((n + 2) / 3));
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.constData());
    char *out = output.data();
    qsizetype o = 0;
    for (qsizetype line = 0; line < n; line += 45) {
        const qsizetype count = qMin<qsizetype>(45, n - line);
        // The count is that of the decoded bytes, not of the characters: the single byte 0x41
        // becomes "!00``", where '!' stands for 1.
        out[o++] = uuChar(unsigned(count));
        for (qsizetype i = line; i < line + count; i += 3) {
            const qsizetype left = line + count - i;
            const unsigned a = in[i];
            const unsigned b = left > 1 ? in[i + 1] : 0;
            const unsigned c = left > 2 ? in[i + 2] : 0;
            out[o++] = uuChar(a >> 2);
            out[o++] = uuChar(((a & 0x03) << 4) | (b >> 4));
            out[o++] = left > 1 ? uuChar(((b & 0x0f) << 2) | (c >> 6)) : '`';
            out[o++] = left > 2 ? uuChar(c) : '`';
        }
        out[o++] = '\n';
    }
    Q_ASSERT(o == output.size());
}

QByteArray EncodingUtil::uuencode(const QByteArray &bytes)
{
    QByteArray output;
    uuencodeInto(bytes, output);
    return output;
}

void EncodingUtil::uudecodeInto(const QByteArray &text, QByteArray &output)
{
    output.clear();
    const qsizetype n = text.size();
    if (n == 0)
        return;
    const char *in = text.constData();
    qsizetype p = 0;
    while (p < n && (isLineEnd(in[p]) || in[p] == '\t' || in[p] == ' '))
        ++p;
    bool header = false;
    if (startsWithNoCase(text, p, "begin")) {
        header = true;
        while (p < n && !isLineEnd(in[p]))
            ++p;
        while (p < n && isLineEnd(in[p]))
            ++p;
    } else {
        p = 0;
    }
    output.reserve(n / 4 * 3 + 3);
    while (p < n) {
        int due = int(uuValue(in[p++]));
        // A group cut off by the end of the input ends the decoding.
        while (due > 0) {
            const int groupBytes = qMin(due, 3);
            // One byte needs two characters and two bytes need three, so a last group written
            // without its padding still decodes.
            const int needed = groupBytes + 1;
            if (p + needed > n) {
                p = n;
                break;
            }
            const unsigned w = uuValue(in[p]);
            const unsigned x = uuValue(in[p + 1]);
            const unsigned y = needed > 2 ? uuValue(in[p + 2]) : 0;
            const unsigned z = needed > 3 ? uuValue(in[p + 3]) : 0;
            output.append(char(w * 4 + x / 16));
            if (groupBytes > 1)
                output.append(char((x % 16) * 16 + y / 4));
            if (groupBytes > 2)
                output.append(char((y % 4) * 64 + z));
            p += needed;
            due -= groupBytes;
        }
        // Padding or a checksum character after the counted data is passed over here.
        while (p < n && !isLineEnd(in[p]))
            ++p;
        while (p < n && isLineEnd(in[p]))
            ++p;
        if (header && startsWithNoCase(text, p, "end"))
            break;
    }
}

QByteArray EncodingUtil::uudecode(const QByteArray &text)
{
    QByteArray output;
    uudecodeInto(text, output);
    return output;
}

void EncodingUtil::md5(const QByteArray &bytes, unsigned char digest[16])
{
    const QByteArray result = QCryptographicHash::hash(bytes, QCryptographicHash::Md5);
    std::memcpy(digest, result.constData(), 16);
}

QString EncodingUtil::md5Hex(const QByteArray &bytes)
{
    unsigned char digest[16];
    md5(bytes, digest);
    QString text;
    text.reserve(32);
    // Two digits per byte keep the leading zero: 0x0a gives "0a", and the text is 32 characters
    // long.
    for (unsigned char byte : digest)
        text += QString::asprintf("%02x", byte);
    return text;
}

QString EncodingUtil::md5HexUtf8(const QString &text)
{
    return md5Hex(text.toUtf8());
}

// Differs from md5HexUtf8 for text beyond ASCII: é is hashed as the one byte E9 here, but as C3 A9
// there.
QString EncodingUtil::md5HexLatin1(const QString &text)
{
    return md5Hex(text.toLatin1());
}
