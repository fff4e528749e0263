#pragma once

#include <QString>

// For a quoted string of the shop's scripts: a backslash, either quote or a line end from
// a page file would end the string, and "</" the script element around it.
inline QString scriptStringText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\\') || c == QLatin1Char('\'') || c == QLatin1Char('"'))
            out += QLatin1Char('\\') + QString(c);
        else if (c == QLatin1Char('\r'))
            out += QLatin1String("\\r");
        else if (c == QLatin1Char('\n'))
            out += QLatin1String("\\n");
        else if (c == QLatin1Char('/') && i > 0 && text.at(i - 1) == QLatin1Char('<'))
            out += QLatin1String("\\/");
        else
            out += c;
    }
    return out;
}
