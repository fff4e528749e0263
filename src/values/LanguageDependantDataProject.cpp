/*
 * Holds the site's own title, description and keywords for one language and loads, saves, copies
 * and compares them. Unlike the page record it can report real equality, and it gives visitors
 * nothing.
 */
#include "values/LanguageDependantDataProject.h"

#include "values/LanguageDependantDataPage.h"
#include "util/Utils.h"
#include "records/XmlMappingStream.h"

XML_MAPPING_REGISTER_CLASS(LanguageDependantDataProject)

XmlMapping *LanguageDependantDataProject::copyFrom(const XmlMapping *other)
{
    // Null in means nothing to copy, which is a success; a source of another class is a failure
    // and returns null.
    if (!other)
        return this;
    const auto *source = dynamic_cast<const LanguageDependantDataProject *>(other);
    if (!source)
        return nullptr;
    m_lang = source->m_lang;
    m_title = source->m_title;
    m_description = source->m_description;
    m_webKeywords = source->m_webKeywords;
    return this;
}

void LanguageDependantDataProject::map(XmlMappingStream &stream)
{
    LanguageDependantData::map(stream);
    mapString(stream, QStringLiteral("title"), &m_title);
    mapString(stream, QStringLiteral("description"), &m_description);
    mapString(stream, QStringLiteral("web_keywords"), &m_webKeywords);
}

bool LanguageDependantDataProject::isEmpty() const
{
    return false;
}

int LanguageDependantDataProject::differsFrom(const LanguageDependantData *other) const
{
    const auto *project = dynamic_cast<const LanguageDependantDataProject *>(other);
    // Reached for a null argument as well, because dynamic_cast turns null into null.
    if (!project)
        return -1;
    // One differing text is enough for 1; the language code is not compared, as the list has
    // already paired the records by it.
    if (compareTexts(m_title, project->m_title) != 0 || compareTexts(m_description, project->m_description) != 0
        || compareTexts(m_webKeywords, project->m_webKeywords) != 0)
        return 1;
    return 0;
}

void LanguageDependantDataProject::acceptVisitor(SiteVisitor *)
{
}

void LanguageDependantDataProject::setWebKeywords(const QString &keywords)
{
    m_webKeywords = normalizeKeywords(keywords);
}
