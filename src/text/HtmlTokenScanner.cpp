#include "text/HtmlTokenScanner.h"

#include <QtGlobal>

int HtmlTokenScanner::nextToken()
{
    if (!m_loaded)
        loadInput();
    return matchToken();
}

int HtmlTokenScanner::readInput(char *, int)
{
    return 0;
}

void HtmlTokenScanner::echo(const char *, int)
{
}

void HtmlTokenScanner::reportError(const QString &message)
{
    qWarning("%s", qPrintable(message));
}

void HtmlTokenScanner::loadInput()
{
    m_loaded = true;
    char chunk[4096];
    for (;;) {
        const int n = readInput(chunk, int(sizeof chunk));
        if (n == 0)
            return;
        // A failed read ends the input where it stands; the scan goes on over what was read.
        if (n < 0 || n > int(sizeof chunk)) {
            reportError(QStringLiteral("input in token scanner failed"));
            return;
        }
        m_input.append(chunk, n);
    }
}
