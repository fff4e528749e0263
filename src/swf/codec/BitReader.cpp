/*
 * Reads bytes, numbers, strings and bit fields from a buffer in memory. An overrun sets error and
 * moves pos beyond the end, so later byte reads fail as well and give 0; a caller can therefore
 * read on and test error once at the end, as SwfDocument::load does. Bit fields keep the unused
 * low bits of their last byte in leftoverBits, with pos already behind that byte, until further
 * bit reads use them or byteAlign drops them.
 */
#include "swf/codec/BitReader.h"

#include "swf/codec/SwfMessages.h"

#include <cmath>
#include <cstring>

namespace swf {

// The buffer is not copied and has to outlive the reader.
BitReader::BitReader(const uint8_t *data, int size) : data(data), size(size < 0 ? 0 : size) {}

void BitReader::fail()
{
    error = 2;
    pos = size + 1;
}

bool BitReader::take(int bytes)
{
    // The sum is 64 bits wide, so a large request cannot overflow it. After fail() even a request
    // for 0 bytes is refused, as pos is then size + 1.
    if (pos < 0 || int64_t(pos) + bytes > size) {
        fail();
        return false;
    }
    return true;
}

uint8_t BitReader::getByte()
{
    if (!take(1))
        return 0;
    return data[pos++];
}

uint16_t BitReader::getWord()
{
    if (!take(2))
        return 0;
    const uint16_t v = uint16_t(data[pos] | (data[pos + 1] << 8));
    pos += 2;
    return v;
}

uint32_t BitReader::getInt()
{
    if (!take(4))
        return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= uint32_t(data[pos + i]) << (8 * i);
    pos += 4;
    return v;
}

uint64_t BitReader::getInt64()
{
    // The high half comes first, each half with its low byte first: 00 00 F0 3F 00 00 00 00 is hex
    // 3FF0000000000000, which getDouble returns as 1.0.
    const uint64_t high = getInt();
    const uint64_t low = getInt();
    return high << 32 | low;
}

double BitReader::getDouble()
{
    if (!take(8))
        return 0;
    const uint64_t bits = getInt64();
    double v;
    memcpy(&v, &bits, 8);
    return v;
}

float BitReader::getFloat()
{
    if (!take(4))
        return 0;
    const uint32_t bits = getInt();
    float v;
    memcpy(&v, &bits, 4);
    return v;
}

bool BitReader::getData(uint8_t *destination, int length)
{
    if (length < 0 || !take(length))
        return false;
    if (length)
        memcpy(destination, data + pos, size_t(length));
    pos += length;
    return true;
}

std::string BitReader::getString()
{
    byteAlign();
    if (pos < 0 || pos >= size) {
        fail();
        return std::string();
    }
    const void *nul = memchr(data + pos, 0, size_t(size - pos));
    if (!nul) {
        fail();
        return std::string();
    }
    const int length = int(static_cast<const uint8_t *>(nul) - (data + pos));
    std::string text(reinterpret_cast<const char *>(data + pos), size_t(length));
    pos += length + 1;
    return text;
}

std::string BitReader::getPString()
{
    byteAlign();
    const int length = getByte();
    if (error || !take(length))
        return std::string();
    std::string text(reinterpret_cast<const char *>(data + pos), size_t(length));
    pos += length;
    return text;
}

// Takes bits from the high end, beginning with those left over. With the bytes B4 C0, reading 3
// bits gives 101, which is 5, or -3 when signed, and leaves 10100; reading 7 more joins these five
// with the top two of C0 to 1010011, which is 83 unsigned.
int32_t BitReader::getNBitInt(int bits, bool isSigned)
{
    if (bits <= 0)
        return 0;
    uint64_t result;
    const int c = leftoverCount;
    if (bits == c) {
        result = leftoverBits;
        leftoverBits = 0;
        leftoverCount = 0;
    } else if (bits < c) {
        result = leftoverBits >> (c - bits);
        leftoverCount = uint8_t(c - bits);
        leftoverBits = uint8_t(leftoverBits & ((1u << leftoverCount) - 1));
    } else {
        result = leftoverBits;
        int need = bits - c;
        // Leaves 1 to 8 bits for the last byte, which keeps the shift by 8 - need between 0 and 7.
        while (need > 8) {
            result = (result << 8) | getByte();
            need -= 8;
        }
        const uint8_t byte = getByte();
        result = (result << need) | (byte >> (8 - need));
        leftoverCount = uint8_t(8 - need);
        leftoverBits = uint8_t(byte & ((1u << leftoverCount) - 1));
    }
    if (isSigned && bits < 64 && (result >> (bits - 1)) & 1)
        result |= ~uint64_t(0) << bits;
    return int32_t(result);
}

double BitReader::getNBitFixed(int bits, int fractionBits, bool isSigned)
{
    return getNBitInt(bits, isSigned) / std::ldexp(1.0, fractionBits);
}

double BitReader::getFixedpoint2(int sizeBits, int fractionBits)
{
    if (sizeBits % 8) {
        printErr("WARNING: fixedpoint2 needs a size that is divisible by 8");
        return 0;
    }
    const int bytes = sizeBits / 8;
    if (!take(bytes))
        return 0;
    uint64_t raw = 0;
    for (int i = 0; i < bytes; ++i)
        raw |= uint64_t(data[pos + i]) << (8 * i);
    pos += bytes;
    // Extends the sign bit upwards; 8 bytes fill raw already. The bytes 80 01 with 8 fraction bits
    // are 384 / 256 = 1.5.
    if (bytes > 0 && bytes < 8 && (raw >> (8 * bytes - 1)) & 1)
        raw |= ~uint64_t(0) << (8 * bytes);
    return double(int64_t(raw)) / std::ldexp(1.0, fractionBits);
}

void BitReader::byteAlign()
{
    if (leftoverCount && leftoverBits)
        printErr("buf is nonzero in byteAlign() @%i\n", pos);
    leftoverBits = 0;
    leftoverCount = 0;
}

void BitReader::dump(int count, int offset) const
{
    const int first = pos + offset;
    printErr("DumpingReader %i - %i\n", first, first + count);
    std::string line;
    for (int i = 0; i < count; ++i) {
        const int at = first + i;
        // Positions outside the buffer are shown as 0 instead of being read.
        const uint8_t byte = at >= 0 && at < size ? data[at] : 0;
        for (int b = 7; b >= 0; --b)
            line += (byte >> b) & 1 ? '1' : '0';
        line += format(" 0x%02X %03i  ", byte, byte);
        line += ' ';
        if (i % 4 == 3 || i == count - 1) {
            printErr("%s\n", line.c_str());
            line.clear();
        }
    }
}

}
