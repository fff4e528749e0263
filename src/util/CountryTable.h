#pragma once

#include <QMap>
#include <QString>

// Language code -> country code (two upper-case letters) -> country name.
using CountryNameMap = QMap<QString, QMap<QString, QString>>;

// The two-letter code of a Qt 4 country number (France 74), empty outside 1..240. Stored files
// and older projects keep Qt 4's numbering, which later Qt versions changed.
QString countryCodeForQLocaleCountry(int country);

// The built-in country names in English ("en") and French ("fr"), 236 countries each;
// filled on the first call, the same table afterwards, never changed.
const CountryNameMap &countryLanguageMap();
