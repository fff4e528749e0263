#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

// Numbers and colours written as text straight into a small buffer: generation writes several
// into every block of every page, where QString::number and arg() cost more than the line.

// The decimal digits of value, as QString::number writes them, at the buffer's end.
inline QStringView decimalText(int value, char16_t (&buffer)[12])
{
    char16_t *end = buffer + 12;
    char16_t *at = end;
    // Unsigned, so that the smallest int has its digits too.
    unsigned magnitude = value < 0 ? 0u - unsigned(value) : unsigned(value);
    do {
        *--at = char16_t(u'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (value < 0)
        *--at = u'-';
    return QStringView(at, end - at);
}

inline void appendDecimal(QString &out, int value)
{
    char16_t buffer[12];
    out.append(decimalText(value, buffer));
}

// The colour's lower-case hex digits, red, green and blue, then alpha when withAlpha and the
// colour is not opaque; none for an invalid colour.
inline QStringView hexColorText(const QColor &color, bool withAlpha, char16_t (&buffer)[8])
{
    if (!color.isValid())
        return {};
    qsizetype size = 0;
    const auto put = [&](int value) {
        buffer[size++] = u"0123456789abcdef"[(value >> 4) & 0xf];
        buffer[size++] = u"0123456789abcdef"[value & 0xf];
    };
    put(color.red());
    put(color.green());
    put(color.blue());
    if (withAlpha && color.alpha() < 255)
        put(color.alpha());
    return QStringView(buffer, size);
}
