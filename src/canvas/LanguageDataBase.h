#pragma once

#include "records/XmlMapping.h"

#include <QString>

// Base of a component's record for one language: carries the language code only.
class LanguageDataBase : public XmlMapping
{
public:
    LanguageDataBase();
    ~LanguageDataBase() override;

    void map(XmlMappingStream &stream) override;

    // A null and an empty code count as the same code.
    bool matchesLanguage(const QString &code) const;

    QString lang;
};
