#pragma once

#include "records/XmlMapping.h"
#include "records/XmlMappingVector.h"

#include <QString>
#include <QStringList>

// Whether the site is multilingual, and its languages in order.
class MultilanguageSettings : public XmlMapping
{
public:
    MultilanguageSettings() = default;

    void map(XmlMappingStream &stream) override;

    bool isMultilanguage() const { return m_supportMultilanguage; }
    void setMultilanguage(bool multilanguage) { m_supportMultilanguage = multilanguage; }
    // The first language of a multilingual site; empty otherwise.
    QString firstLanguage() const;
    QStringList languages() const;
    // Keeps every usable code once, in the order of its first occurrence.
    void setLanguages(const QStringList &codes);

private:
    bool m_supportMultilanguage = false;
    XmlMappingVector<QString> m_languages;
};
