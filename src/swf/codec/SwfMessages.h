#pragma once

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

namespace swf {

// Every message and trace line of the SWF codec goes through this one pair of
// streams, so that the compiler and the tests can redirect them.
void setMessageStreams(FILE *out, FILE *err);
FILE *messageOut();
FILE *messageErr();

// printf-style output in the C locale: a decimal comma would corrupt the XML.
void printOut(const char *format, ...) __attribute__((format(printf, 1, 2)));
void printErr(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string format(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string vformat(const char *format, va_list args);

// The "%i" input conversion: optional blanks and sign, decimal, 0x hexadecimal,
// 0 octal. False when no number starts the text.
bool scanInt(const char *text, int64_t &value);
// The "%lg" input conversion.
bool scanDouble(const char *text, double &value);
// The "%X" input conversion.
bool scanHex(const char *text, int64_t &value);
// The "%f" input conversion; end, when given, is set past the number.
bool scanFloat(const char *text, float &value, const char **end = nullptr);

}
