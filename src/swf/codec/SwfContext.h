#pragma once

#include <cstdint>

namespace swf {

// What one conversion of a record tree threads through all its records: the
// movie's version, switches, and the values enclosing records hand down.
struct SwfContext
{
    int32_t swfVersion = 0;
    bool transientAttributes = false;
    bool debugTrace = false;
    bool quiet = false;
    bool isLast = false;
    uint8_t tagVersion = 0;
    bool alpha = false;
    int32_t fillBits = 0;
    int32_t lineBits = 0;
    uint8_t glyphBits = 0;
    uint8_t advanceBits = 0;
    uint8_t glyphBits2 = 0;
    uint8_t advanceBits2 = 0;
    bool wideGlyphOffsets = false;
    bool wideMap = false;
    uint16_t glyphCount = 0;
};

}
