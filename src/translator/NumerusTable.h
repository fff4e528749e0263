#pragma once

#include <QByteArray>
#include <QLocale>
#include <QStringList>

// Plural forms of each language: the rule bytes that compiled translations carry and the
// names (so the number) of the forms a translation into that language has.

// Fills the outputs (either may be null) and returns true when the language is known;
// a country that no row names falls back to the language's general row. On failure
// the outputs are left as they were.
bool findNumerusInfo(QLocale::Language language, QLocale::Territory territory, QByteArray *rules,
                     QStringList *forms);

// The number of plural forms, 0 for a language without plural rules.
int numerusFormCount(QLocale::Language language, QLocale::Territory territory);
