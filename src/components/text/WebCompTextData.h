#pragma once

#include "components/text/TextComponentProperties.h"
#include "legacy/WebCompData.h"
#include "values/LanguageDependantData.h"

#include <QString>

class VrenkDataText;

// The HTML of an older text in one language.
class LanguageDependantDataText : public LanguageDependantData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // The point sizes are re-formatted both ways; the stored text is left as it is when writing.
    void map(XmlMappingStream &stream) override;
    bool isEmpty() const override { return false; }
    int differsFrom(const LanguageDependantData *) const override { return -1; }
    void acceptVisitor(SiteVisitor *) override {}

    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }

private:
    QString m_text;
};

// A text of an older page file: HTML per language, laid out again as current tagged text.
class WebCompTextData : public WebCompData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    XmlMapping *convertToCurrent(double version) override;
    const char *languageDataClassName() const override;
    void mapMembers(XmlMappingStream &stream) override;

    // Null for any version but 2.5. Generated HTML gets its breaks, colours and sizes
    // rewritten first, and the rewritten text is kept in the older record.
    VrenkDataText *convertToText(double version, bool generatedHtml);

    static QString rewritePtFontSizes(const QString &text);
    // Every "font-size:<number><unit>;" becomes "font-size:<number * factor>pt;", the number
    // with two significant digits.
    static QString rewriteFontSizes(const QString &text, const QString &unit, double factor);

    TextComponentProperties data;
};

// Names an entry of an older record's language list that holds no text of the record's own
// class on the page being converted, so that the page names it and keeps its file.
void noteSkippedLanguageEntry(WebCompData *owner, const LanguageDependantData *entry);
