/*
 * Formats and prints the codec's messages and reads numbers from text, both in the C locale
 * whatever locale the program has set. printOut and printErr go through vprint, which has vformat
 * build the whole text first and then writes it to the stream that messageOut or messageErr picks.
 * The scan functions leave their outputs untouched when they return false. Each conversion runs
 * inside a CLocaleScope, which switches only the calling thread.
 */
#include "swf/codec/SwfMessages.h"

#include <atomic>
#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace swf {

namespace {

std::atomic<FILE *> outStream{nullptr};
std::atomic<FILE *> errStream{nullptr};

locale_t cLocale()
{
    // Created once, on first use, and then shared by all threads.
    static locale_t locale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    return locale;
}

// Switches the calling thread to the C locale for one conversion.
class CLocaleScope
{
public:
    CLocaleScope() : previous(uselocale(cLocale())) {}
    ~CLocaleScope() { uselocale(previous); }

private:
    locale_t previous;
};

void vprint(FILE *stream, const char *format, va_list args)
{
    const std::string text = vformat(format, args);
    fwrite(text.data(), 1, text.size(), stream);
    // Flushed after each message, so that lines keep their order when both streams lead to the
    // same place.
    fflush(stream);
}

}

void setMessageStreams(FILE *out, FILE *err)
{
    outStream.store(out);
    errStream.store(err);
}

FILE *messageOut()
{
    FILE *stream = outStream.load();
    // Null stands for stdout, so passing null to setMessageStreams ends a redirection.
    return stream ? stream : stdout;
}

FILE *messageErr()
{
    FILE *stream = errStream.load();
    return stream ? stream : stderr;
}

std::string vformat(const char *format, va_list args)
{
    CLocaleScope scope;
    va_list copy;
    // The first vsnprintf uses up its list: it gets a copy, and args stays fresh for the second
    // call.
    va_copy(copy, args);
    char small[256];
    const int length = vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (length < 0)
        return std::string();
    // 255 characters still fit with their terminator; 256 need the second pass, with a buffer of
    // 257 bytes.
    if (length < int(sizeof small))
        return std::string(small, size_t(length));
    std::vector<char> large(size_t(length) + 1);
    vsnprintf(large.data(), large.size(), format, args);
    return std::string(large.data(), size_t(length));
}

std::string format(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = vformat(format, args);
    va_end(args);
    return text;
}

void printOut(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    vprint(messageOut(), format, args);
    va_end(args);
}

void printErr(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    vprint(messageErr(), format, args);
    va_end(args);
}

bool scanInt(const char *text, int64_t &value)
{
    if (!text)
        return false;
    CLocaleScope scope;
    char *end = nullptr;
    errno = 0;
    // Text after the number is ignored, so "12px" gives 12. A number beyond 64 bits gives the
    // nearest limit, still with true.
    const long long v = strtoll(text, &end, 0);
    if (end == text)
        return false;
    value = v;
    return true;
}

bool scanDouble(const char *text, double &value)
{
    if (!text)
        return false;
    CLocaleScope scope;
    char *end = nullptr;
    const double v = strtod(text, &end);
    if (end == text)
        return false;
    value = v;
    return true;
}

bool scanFloat(const char *text, float &value, const char **end)
{
    if (!text)
        return false;
    CLocaleScope scope;
    char *stop = nullptr;
    const float v = strtof(text, &stop);
    if (stop == text)
        return false;
    value = v;
    if (end)
        *end = stop;
    return true;
}

bool scanHex(const char *text, int64_t &value)
{
    if (!text)
        return false;
    CLocaleScope scope;
    char *end = nullptr;
    // Base 16 takes digits with or without the prefix: "0x1F" and "1F" both give 31.
    const long long v = strtoll(text, &end, 16);
    if (end == text)
        return false;
    value = v;
    return true;
}

}
