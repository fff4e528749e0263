#pragma once

#include <QString>

// The program's interface language.
namespace Translations {

// The code of the interface language in use, such as "en" or "fr".
QString currentLanguage();
bool setCurrentLanguage(const QString &code);

} // namespace Translations
