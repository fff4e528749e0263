#pragma once

#include <QString>
#include <QStringList>

// Code of the operating system's language ("fr" for fr_FR); "en" when the locale names none.
QString systemLanguageCode();

// Process-wide registry of the interface translators: the catalogues of every known language
// stay loaded, those of the current language are installed in the application, and any loaded
// language can translate single texts (generated pages use their own language).
// Changed from the main thread only; translating from another thread is allowed while it is not changed.
namespace Translations {

void setDefaultLanguage(const QString &code);
// Null until the first setCurrentLanguage.
QString currentLanguage();
QStringList languages();
void setLanguages(const QStringList &codes);

// Codes of the catalogues named prefix + code + ".qm" in the folder, sorted by file name.
QStringList languagesInFolder(const QString &folder, const QString &prefix);
// The codes found in any of the folders, each once, in the order of their file names.
QStringList languagesInFolders(const QStringList &folders, const QString &prefix);
// Loads, for each language (the known ones when none are given), namePrefix + code + ".qm"
// from the first of the folders that holds it: the user's own releases before the shipped ones.
bool loadTranslationsFrom(const QStringList &folders, const QString &namePrefix,
                          const QStringList &codes = QStringList());
// Loads filePrefix + code + ".qm" for each language (the known ones when none are given);
// false only when there is no application object yet.
bool loadTranslations(const QString &filePrefix, const QStringList &codes = QStringList());
// Forgets every loaded translator, then loads every prefix for all known languages; installs nothing.
bool reloadTranslations(const QStringList &filePrefixes);
bool setCurrentLanguage(const QString &code);

// Through the installed translators; the source text when none translates it.
QString translateText(const char *context, const char *sourceText);
// Through the translators of that language, then the default language's, then "en".
QString translateInLanguage(const char *context, const char *sourceText, const QString &language);

} // namespace Translations
