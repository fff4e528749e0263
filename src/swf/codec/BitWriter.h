#pragma once

#include <cstdint>
#include <vector>

namespace swf {

// Fixed-capacity output buffer for SWF records: bytes, little-endian numbers,
// fixed point, strings and bit fields packed from the top of each byte down.
class BitWriter
{
public:
    // Wraps a caller's buffer, which it never frees.
    BitWriter(uint8_t *data, int capacity);
    // Allocates a zero-filled buffer of its own.
    explicit BitWriter(int capacity);

    void putByte(uint8_t value);
    void putWord(uint16_t value);
    void putInt(uint32_t value);
    void putDouble(double value);
    void putFloat(float value);
    void putData(const uint8_t *bytes, int length);
    void putString(const char *text);
    void putPString(const char *text);
    void putNBitInt(int64_t value, int bits, bool isSigned);
    void putNBitFixed(double value, int bits, int fractionBits, bool isSigned);
    void putFixedpoint2(double value, int sizeBits, int fractionBits);
    void byteAlign();
    void dump(int count, int offset) const;

    int bitPosition() const { return pos * 8 + pendingCount; }

    uint8_t *data;
    int pos = 0;
    int capacity;
    uint8_t pendingBits = 0;
    uint8_t pendingCount = 0;
    int error = 0;
    // Set when what was written disagrees with the computed sizes or counts:
    // such output must not be reported as a good file.
    bool inconsistent = false;

private:
    bool fits(int bytes);
    std::vector<uint8_t> owned;
};

}
