/*
 * Declares the per-language text record of a page together with the keyword clean-up it shares
 * with the site's record. The record inherits its language code from the base class, by which a
 * list finds it, and adds three plain strings that are loaded, copied and visited along with it.
 */
#pragma once

#include "values/LanguageDependantData.h"

#include <QString>

// Keywords as stored: separated by ", ", whatever ";" or "," the user typed.
QString normalizeKeywords(const QString &keywords);

// What a page says about itself in one language: title, description, keywords.
class LanguageDependantDataPage : public LanguageDependantData
{
public:
    LanguageDependantDataPage() = default;

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void map(XmlMappingStream &stream) override;

    bool isEmpty() const override;
    int differsFrom(const LanguageDependantData *other) const override;
    void acceptVisitor(SiteVisitor *visitor) override;

    const QString &webTitle() const { return m_webTitle; }
    const QString &webDescription() const { return m_webDescription; }
    const QString &webKeywords() const { return m_webKeywords; }
    void setWebTitle(const QString &title) { m_webTitle = title; }
    void setWebDescription(const QString &description) { m_webDescription = description; }
    // Keywords are normalised on this path only; map() and copyFrom() take the text as it comes.
    void setWebKeywords(const QString &keywords) { m_webKeywords = normalizeKeywords(keywords); }

private:
    QString m_webTitle;
    QString m_webDescription;
    QString m_webKeywords;
};
