/*
 * Declares the per-language text record of the site. It has the same base as the page record, so
 * both kinds can live in the same type of list and be found by language code.
 */
#pragma once

#include "values/LanguageDependantData.h"

#include <QString>

// What the site says about itself in one language: title, description, keywords.
class LanguageDependantDataProject : public LanguageDependantData
{
public:
    LanguageDependantDataProject() = default;

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void map(XmlMappingStream &stream) override;

    bool isEmpty() const override;
    int differsFrom(const LanguageDependantData *other) const override;
    void acceptVisitor(SiteVisitor *visitor) override;

    const QString &title() const { return m_title; }
    const QString &description() const { return m_description; }
    const QString &webKeywords() const { return m_webKeywords; }
    void setTitle(const QString &title) { m_title = title; }
    void setDescription(const QString &description) { m_description = description; }
    // Defined in the source file, which keeps the page record's header, where normalizeKeywords()
    // is declared, out of this one.
    void setWebKeywords(const QString &keywords);

private:
    QString m_title;
    QString m_description;
    QString m_webKeywords;
};
