/*
 * Splits the application's name into a lower-case project name and a version, with fallbacks for a
 * part the name does not supply.
 */
#include "help/HelpProjectInfo.h"

#include <QCoreApplication>
#include <QRegularExpression>

HelpProjectInfo::HelpProjectInfo()
{
    const QString applicationName = QCoreApplication::applicationName();
    // Word characters include accented letters, so "Éditeur2.0" keeps its whole name.
    static const QRegularExpression pattern(QStringLiteral("(\\w*[A-Za-z])(([\\.\\d]+)?)"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = pattern.match(applicationName);
    if (match.hasMatch()) {
        name = match.captured(1);
        version = match.captured(2);
    }
    // "Help Tool2" matches at "Help", which no digit follows, so the version falls back to "1.0".
    if (name.isEmpty())
        name = applicationName;
    if (version.isEmpty())
        version = QStringLiteral("1.0");
    name = name.trimmed().toLower();
    version = version.trimmed().toLower();
}
