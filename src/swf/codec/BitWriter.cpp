/*
 * Packs numbers, strings and bit fields into a fixed buffer. Bit fields gather in pendingBits from
 * the top bit down and go out once eight bits are there; the byte-sized writers call byteAlign
 * first, so a part-filled byte is padded with zeros before them. Room is checked through fits
 * before bytes are stored; a write that does not fit is dropped and sets error to 2, which nothing
 * here clears again.
 */
#include "swf/codec/BitWriter.h"

#include "swf/codec/SwfMessages.h"

#include <cmath>
#include <cstring>

namespace swf {

BitWriter::BitWriter(uint8_t *data, int capacity) : data(data), capacity(capacity) {}

BitWriter::BitWriter(int capacity)
    : data(nullptr), capacity(capacity), owned(size_t(capacity > 0 ? capacity : 0), 0)
{
    // owned is not resized after this, so the pointer stays valid. A capacity of 0 or less leaves
    // an empty buffer in which no byte fits.
    data = owned.data();
}

bool BitWriter::fits(int bytes)
{
    // The sum is taken in 64 bits so that a large length cannot wrap round and seem to fit.
    if (int64_t(pos) + bytes > capacity) {
        printErr("Write buffer full (%i+%i >= %i)\n", pos, bytes, capacity);
        error = 2;
        return false;
    }
    return true;
}

void BitWriter::byteAlign()
{
    if (pendingCount == 0)
        return;
    if (fits(1))
        data[pos++] = pendingBits;
    // Cleared even when the byte did not fit: those bits are dropped, not kept for a later call.
    pendingBits = 0;
    pendingCount = 0;
}

void BitWriter::putByte(uint8_t value)
{
    byteAlign();
    if (fits(1))
        data[pos++] = value;
}

void BitWriter::putWord(uint16_t value)
{
    byteAlign();
    if (!fits(2))
        return;
    data[pos++] = uint8_t(value);
    data[pos++] = uint8_t(value >> 8);
}

void BitWriter::putInt(uint32_t value)
{
    byteAlign();
    if (!fits(4))
        return;
    for (int i = 0; i < 4; ++i)
        data[pos++] = uint8_t(value >> (8 * i));
}

void BitWriter::putDouble(double value)
{
    byteAlign();
    if (!fits(8))
        return;
    uint64_t bits;
    memcpy(&bits, &value, 8);
    // The high half goes first, each half with its low byte first: 1.0 becomes 00 00 F0 3F 00 00
    // 00 00. The check for 8 bytes above keeps half a number from being written.
    putInt(uint32_t(bits >> 32));
    putInt(uint32_t(bits));
}

void BitWriter::putFloat(float value)
{
    uint32_t bits;
    memcpy(&bits, &value, 4);
    putInt(bits);
}

void BitWriter::putData(const uint8_t *bytes, int length)
{
    byteAlign();
    if (length <= 0 || !fits(length))
        return;
    memcpy(data + pos, bytes, size_t(length));
    pos += length;
}

void BitWriter::putString(const char *text)
{
    byteAlign();
    const int length = text ? int(strlen(text)) : 0;
    // One byte more for the closing zero; null text is written as that zero alone.
    if (!fits(length + 1))
        return;
    if (length)
        memcpy(data + pos, text, size_t(length));
    pos += length;
    data[pos++] = 0;
}

void BitWriter::putPString(const char *text)
{
    byteAlign();
    int length = text ? int(strlen(text)) : 0;
    if (length > 255) {
        printErr("WARNING: string of %i bytes cut to 255\n", length);
        length = 255;
    }
    if (!fits(length + 1))
        return;
    data[pos++] = uint8_t(length);
    if (length)
        memcpy(data + pos, text, size_t(length));
    pos += length;
}

void BitWriter::putNBitInt(int64_t value, int bits, bool isSigned)
{
    if (bits < 0)
        return;
    const int total = pendingCount + bits;
    // Pending bits share the bytes to be filled: 6 pending and 3 new bits make 9, so 2 bytes must
    // be free. Checking them all here lets the loop store without asking again.
    if (!fits(total / 8 + (total % 8 ? 1 : 0)))
        return;
    const char *sign = isSigned ? "" : "un";
    if (isSigned) {
        // Four signed bits hold -8 to 7. A value outside the range only brings a warning; its low
        // bits are still written.
        const int64_t max = bits == 0 ? 0 : (bits >= 64 ? INT64_MAX : (int64_t(1) << (bits - 1)) - 1);
        const int64_t min = bits == 0 ? 0 : (bits >= 64 ? INT64_MIN : -(int64_t(1) << (bits - 1)));
        if (value > max)
            printErr("WARNING: (%ssigned) value %i is too big to be represented in %i bits (max %i)\n",
                     sign, int(value), bits, int(max));
        else if (value < min)
            printErr("WARNING: (%ssigned) value %i is too small to be represented in %i bits (max %i)\n",
                     sign, int(value), bits, int(max));
    } else {
        const uint64_t max = bits >= 64 ? UINT64_MAX : (uint64_t(1) << bits) - 1;
        if (uint64_t(value) > max)
            printErr("WARNING: (%ssigned) value %i is too big to be represented in %i bits (max %i)\n",
                     sign, int(value), bits, int(max));
    }
    int left = bits;
    while (left > 0) {
        const int room = 8 - pendingCount;
        const int take = left < room ? left : room;
        // Takes the highest bits left. With 6 bits pending, a 3-bit 5 (101) first gives 10 to fill
        // the byte, then 1 as the top bit of the next.
        const uint64_t chunk = (uint64_t(value) >> (left - take)) & ((1u << take) - 1);
        pendingBits = uint8_t(pendingBits | (chunk << (room - take)));
        pendingCount = uint8_t(pendingCount + take);
        left -= take;
        if (pendingCount == 8) {
            data[pos++] = pendingBits;
            pendingBits = 0;
            pendingCount = 0;
        }
    }
}

void BitWriter::putNBitFixed(double value, int bits, int fractionBits, bool isSigned)
{
    // The fraction is cut toward zero: 1.5 with 16 fraction bits is written as 98304.
    putNBitInt(int64_t(std::trunc(value * std::ldexp(1.0, fractionBits))), bits, isSigned);
}

void BitWriter::putFixedpoint2(double value, int sizeBits, int fractionBits)
{
    if (sizeBits % 8) {
        printErr("WARNING: fixedpoint2 needs a size that is divisible by 8");
        return;
    }
    byteAlign();
    const int bytes = sizeBits / 8;
    if (!fits(bytes))
        return;
    // 1.5 in 16 bits with 8 fraction bits is 384, stored as 80 01.
    const int64_t raw = int64_t(std::trunc(value * std::ldexp(1.0, fractionBits)));
    for (int i = 0; i < bytes; ++i)
        data[pos++] = uint8_t(uint64_t(raw) >> (8 * i));
}

void BitWriter::dump(int count, int offset) const
{
    const int first = pos + offset;
    printErr("DumpingWriter %i - %i\n", first, first + count);
    std::string line;
    for (int i = 0; i < count; ++i) {
        const int at = first + i;
        // Positions outside the buffer print as zero instead of being read.
        const uint8_t byte = at >= 0 && at < capacity ? data[at] : 0;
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
