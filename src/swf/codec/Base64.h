#pragma once

namespace swf {

// Standard base64 with "=" padding and no line breaks. The output must hold
// 4 * ceil(count / 3) + 1 characters; returns the characters written before the NUL.
int base64Encode(char *output, const unsigned char *bytes, int count);
// Strict decoding: -1 for a character outside the alphabet (blanks included) or a
// length that is not a multiple of 4. The output must hold 3 * (length / 4) + 1 bytes.
int base64Decode(unsigned char *output, const char *text, int length);

}
