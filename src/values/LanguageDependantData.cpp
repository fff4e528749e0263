/*
 * Keeps the language code by which a record is found; setLang() turns an empty code into a null
 * string.
 */
#include "values/LanguageDependantData.h"

#include "records/XmlMappingStream.h"

void LanguageDependantData::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("lang"), &m_lang);
}

void LanguageDependantData::setLang(const QString &code)
{
    m_lang = code.isEmpty() ? QString() : code;
}

bool LanguageDependantData::isLanguage(const QString &code) const
{
    if (m_lang.isEmpty() && code.isEmpty())
        return true;
    return m_lang == code;
}
