/*
 * Converts between bytes and base64 text, three bytes to a group of four characters; both
 * directions put a NUL after their output that the returned count leaves out.
 */
#include "swf/codec/Base64.h"

namespace swf {

namespace {
const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int valueOf(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    // Padding counts as zero bits, so a padded group decodes like a full one and base64Decode
    // takes the surplus off its result.
    if (c == '=')
        return 0;
    return -1;
}
}

int base64Encode(char *output, const unsigned char *bytes, int count)
{
    int n = 0;
    int i = 0;
    for (; i + 2 < count; i += 3) {
        output[n++] = alphabet[bytes[i] >> 2];
        output[n++] = alphabet[(bytes[i] & 3) << 4 | bytes[i + 1] >> 4];
        output[n++] = alphabet[(bytes[i + 1] & 15) << 2 | bytes[i + 2] >> 6];
        output[n++] = alphabet[bytes[i + 2] & 63];
    }
    // One byte left over gives two characters and two signs of padding: 77 splits into 19 and 16,
    // so "TQ==". Two bytes give three characters and one sign.
    if (count - i == 1) {
        output[n++] = alphabet[bytes[i] >> 2];
        output[n++] = alphabet[(bytes[i] & 3) << 4];
        output[n++] = '=';
        output[n++] = '=';
    } else if (count - i == 2) {
        output[n++] = alphabet[bytes[i] >> 2];
        output[n++] = alphabet[(bytes[i] & 3) << 4 | bytes[i + 1] >> 4];
        output[n++] = alphabet[(bytes[i + 1] & 15) << 2];
        output[n++] = '=';
    }
    output[n] = 0;
    return n;
}

int base64Decode(unsigned char *output, const char *text, int length)
{
    if (length < 0 || length % 4)
        return -1;
    int n = 0;
    int padding = 0;
    for (int i = 0; i + 4 <= length; i += 4) {
        int v[4];
        for (int k = 0; k < 4; ++k) {
            v[k] = valueOf(text[i + k]);
            if (v[k] < 0)
                return -1;
            // Any other character in these two places resets the count. "TQ==" decodes to 77, 0, 0
            // with a padding of 2, so 1 is returned.
            if (k >= 2)
                padding = text[i + k] == '=' ? padding + 1 : 0;
        }
        output[n++] = static_cast<unsigned char>(v[0] << 2 | v[1] >> 4);
        output[n++] = static_cast<unsigned char>((v[1] & 15) << 4 | v[2] >> 2);
        output[n++] = static_cast<unsigned char>((v[2] & 3) << 6 | v[3]);
    }
    output[n] = 0;
    return n - padding;
}

}
