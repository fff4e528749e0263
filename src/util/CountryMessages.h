#pragma once

#include <QImage>
#include <QList>
#include <QLocale>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// Display names and flags of languages and countries. The class name is the translation
// context of the "<code>_language" and "<code>_country" catalogue entries; never instantiated.
class CountryMessages : public QObject
{
    Q_OBJECT

public:
    // Empty language: the current interface language.
    static QString languageName(const QString &code, const QString &language = QString());
    // Empty language: the installed translators only (the interface language), then "en".
    static QString countryName(const QString &code, const QString &language = QString());
    // 32x32 flag of the first country of the locale's language that has one; a drawn code otherwise.
    static QImage languageFlag(const QLocale &locale);
    static QList<QLocale::Country> europeanUnionCountries();

    // Lookups in the built-in country table.
    static QMap<QString, QString> countryNamesByLanguage(const QString &language);
    static QString countryNameFromTable(const QString &code, const QString &language);
    static QStringList countryCodes();

private:
    CountryMessages() = default;
};
