#pragma once

#include "records/XmlMapping.h"

#include <QString>

class SiteVisitor;

// Base of the records that hold what differs between the languages of a site,
// one record per language code.
class LanguageDependantData : public XmlMapping
{
public:
    LanguageDependantData() = default;

    void map(XmlMappingStream &stream) override;

    const QString &lang() const { return m_lang; }
    void setLang(const QString &code);
    // Null and "" count as the same empty code; other codes compare exactly.
    bool isLanguage(const QString &code) const;

    virtual bool isEmpty() const = 0;
    // 0 when the other record holds the same content; -1 when it cannot tell.
    virtual int differsFrom(const LanguageDependantData *other) const = 0;
    virtual void acceptVisitor(SiteVisitor *visitor) = 0;

protected:
    QString m_lang;
};
