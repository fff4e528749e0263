#pragma once

#include <cstdint>
#include <initializer_list>

namespace swf {

int unsignedBitsNeeded(uint64_t value);
int signedBitsNeeded(int64_t value);
// Width of a 16.16 fixed-point bit field holding x.
int fixedBitsNeeded(double x);
int bitsNeeded(int32_t value, bool isSigned);
int maxBitsNeeded(bool isSigned, std::initializer_list<int32_t> values);

}
