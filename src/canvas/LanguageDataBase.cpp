/*
 * Maps a record's language code and tests it against a given one.
 */
#include "canvas/LanguageDataBase.h"

#include "records/XmlMappingStream.h"

LanguageDataBase::LanguageDataBase() = default;

LanguageDataBase::~LanguageDataBase() = default;

void LanguageDataBase::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("lang"), &lang);
}

bool LanguageDataBase::matchesLanguage(const QString &code) const
{
    if (lang.isEmpty() && code.isEmpty())
        return true;
    // The comparison is exact and case-sensitive: de does not match DE.
    return lang == code;
}
