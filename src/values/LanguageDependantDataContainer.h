#pragma once

#include "values/LanguageDependantDataList.h"
#include "records/XmlMapping.h"

#include <QString>

class LanguageDependantData;

// Base of the records that keep one language record per site language (pages,
// the site's general settings).
class LanguageDependantDataContainer : public XmlMapping
{
public:
    LanguageDependantDataContainer() = default;

    void map(XmlMappingStream &stream) override;

    // Registered class name of the records this owner creates.
    virtual const char *languageDataClassName() const = 0;

    LanguageDependantData *languageData(const QString &code, bool create);
    LanguageDependantData *findLanguageData(const QString &code) const;
    LanguageDependantDataList &languageDatas() { return m_languageDatas; }
    const LanguageDependantDataList &languageDatas() const { return m_languageDatas; }
    void setLanguageDatas(const LanguageDependantDataList &list);
    bool differsFrom(const LanguageDependantDataContainer &other) const;

protected:
    LanguageDependantDataList m_languageDatas;
};
