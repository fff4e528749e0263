#pragma once

#include <cstdint>
#include <string>

namespace swf {

// Input buffer over the bytes of an SWF body; reads never go past its size and
// report a read past the end through error 2.
class BitReader
{
public:
    BitReader(const uint8_t *data, int size);

    uint8_t getByte();
    uint16_t getWord();
    uint32_t getInt();
    uint64_t getInt64();
    double getDouble();
    float getFloat();
    bool getData(uint8_t *destination, int length);
    std::string getString();
    std::string getPString();
    int32_t getNBitInt(int bits, bool isSigned);
    double getNBitFixed(int bits, int fractionBits, bool isSigned);
    double getFixedpoint2(int sizeBits, int fractionBits);
    void byteAlign();
    void dump(int count, int offset) const;

    // Bytes still unread before the end of the data.
    int64_t remaining() const { return pos < size ? int64_t(size) - pos : 0; }
    // Records a read past the end: every later read fails too.
    void fail();

    const uint8_t *data;
    int pos = 0;
    int size;
    uint8_t leftoverBits = 0;
    uint8_t leftoverCount = 0;
    int error = 0;

private:
    bool take(int bytes);
};

}
