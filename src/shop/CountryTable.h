#pragma once

#include <QMap>
#include <QString>

// Language code -> country code (two upper-case letters) -> country name.
using CountryNameMap = QMap<QString, QMap<QString, QString>>;

// The built-in country names in English ("en") and French ("fr"), 236 countries each;
// filled on the first call, the same table afterwards, never changed.
const CountryNameMap &countryLanguageMap();
