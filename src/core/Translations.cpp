/*
 * Holds the interface language code for the whole program, "en" until it is set.
 */
#include "core/Translations.h"

namespace {
QString &current()
{
    static QString code = QStringLiteral("en");
    return code;
}
} // namespace

namespace Translations {

QString currentLanguage()
{
    return current();
}

bool setCurrentLanguage(const QString &code)
{
    current() = code;
    return true;
}

} // namespace Translations
