#pragma once

#include <QByteArray>
#include <QString>

// Conversions between bytes and printable text: base64, uuencoded lines and MD5 hex.
class EncodingUtil
{
public:
    // Standard base64; with breakLines, a line feed after every 76 characters.
    static void base64Encode(const QByteArray &bytes, QByteArray &output, bool breakLines);
    static QByteArray toBase64(const QByteArray &bytes, bool breakLines);
    static QByteArray toBase64Utf8(const QString &text, bool breakLines);
    static QByteArray base64Of(const QByteArray &bytes);

    // Lines of up to 45 bytes, no "begin"/"end" lines.
    static void uuencodeInto(const QByteArray &bytes, QByteArray &output);
    static QByteArray uuencode(const QByteArray &bytes);
    // Reads an optional "begin" header and stops at "end" after one.
    static void uudecodeInto(const QByteArray &text, QByteArray &output);
    static QByteArray uudecode(const QByteArray &text);

    static void md5(const QByteArray &bytes, unsigned char digest[16]);
    static QString md5Hex(const QByteArray &bytes);
    static QString md5HexUtf8(const QString &text);
    static QString md5HexLatin1(const QString &text);
};
