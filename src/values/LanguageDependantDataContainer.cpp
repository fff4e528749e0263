/*
 * Passes the calls of an owner of language records on to its list, which does the searching,
 * creating, copying and comparing. The subclass supplies the class name that the list needs when a
 * missing record has to be created.
 */
#include "values/LanguageDependantDataContainer.h"

#include "records/XmlMappingStream.h"

void LanguageDependantDataContainer::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("lang_dependant_data"), m_languageDatas);
}

LanguageDependantData *LanguageDependantDataContainer::languageData(const QString &code, bool create)
{
    return m_languageDatas.dataForLanguage(code, create, languageDataClassName());
}

LanguageDependantData *LanguageDependantDataContainer::findLanguageData(const QString &code) const
{
    return m_languageDatas.find(code);
}

void LanguageDependantDataContainer::setLanguageDatas(const LanguageDependantDataList &list)
{
    m_languageDatas = list;
}

bool LanguageDependantDataContainer::differsFrom(const LanguageDependantDataContainer &other) const
{
    return m_languageDatas.differsFrom(other.m_languageDatas);
}
