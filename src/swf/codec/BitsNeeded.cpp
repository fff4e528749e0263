/*
 * Computes how many bits a number takes in a bit field by counting the binary digits of its
 * magnitude, with one more for the sign where it is signed; zero takes none.
 */
#include "swf/codec/BitsNeeded.h"

#include <cmath>

namespace swf {

int unsignedBitsNeeded(uint64_t value)
{
    int bits = 0;
    while (value) {
        ++bits;
        value >>= 1;
    }
    return bits;
}

int signedBitsNeeded(int64_t value)
{
    if (value == 0)
        return 0;
    // Negating as unsigned keeps INT64_MIN from overflowing.
    const uint64_t magnitude = value < 0 ? uint64_t(0) - uint64_t(value) : uint64_t(value);
    return unsignedBitsNeeded(magnitude) + 1;
}

int fixedBitsNeeded(double x)
{
    const double scaled = std::trunc(x * 65536.0);
    // NaN fails the comparisons and ends here too. 1.0 passes, scales to 65536 and needs 18 bits.
    if (!(scaled > -9.2e18 && scaled < 9.2e18))
        return 64;
    return signedBitsNeeded(int64_t(scaled));
}

int bitsNeeded(int32_t value, bool isSigned)
{
    return isSigned ? signedBitsNeeded(value) : unsignedBitsNeeded(uint64_t(int64_t(value)));
}

int maxBitsNeeded(bool isSigned, std::initializer_list<int32_t> values)
{
    int most = 0;
    for (int32_t v : values) {
        const int bits = bitsNeeded(v, isSigned);
        if (bits > most)
            most = bits;
    }
    return most;
}

}
