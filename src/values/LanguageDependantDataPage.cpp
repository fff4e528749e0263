/*
 * Holds a page's title, description and keywords for one language, loads and saves them, and feeds
 * them to the search word collector of a visitor. Keywords are brought into one form by a free
 * function that the site's own record uses as well.
 */
#include "values/LanguageDependantDataPage.h"

#include "references/SiteVisitor.h"
#include "records/XmlMappingStream.h"
#include "references/SearchWordSink.h"

#include <QRegularExpression>
#include <QStringList>

XML_MAPPING_REGISTER_CLASS(LanguageDependantDataPage)

QString normalizeKeywords(const QString &keywords)
{
    static const QRegularExpression separators(QStringLiteral("(;|,)"));
    // For "a; b,,c" the split gives "a", " b" and "c", the gap between the two commas being
    // skipped; trimming and joining then make "a, b, c".
    QStringList parts = keywords.simplified().split(separators, Qt::SkipEmptyParts);
    for (QString &part : parts)
        part = part.trimmed();
    return parts.join(QLatin1String(", "));
}

// A null source changes nothing and still returns this; null comes back only for an object of
// another class.
XmlMapping *LanguageDependantDataPage::copyFrom(const XmlMapping *other)
{
    if (!other)
        return this;
    const auto *source = dynamic_cast<const LanguageDependantDataPage *>(other);
    if (!source)
        return nullptr;
    m_lang = source->m_lang;
    m_webTitle = source->m_webTitle;
    m_webDescription = source->m_webDescription;
    m_webKeywords = source->m_webKeywords;
    return this;
}

void LanguageDependantDataPage::map(XmlMappingStream &stream)
{
    LanguageDependantData::map(stream);
    mapString(stream, QStringLiteral("web_title"), &m_webTitle);
    mapString(stream, QStringLiteral("web_description"), &m_webDescription);
    mapString(stream, QStringLiteral("web_keywords"), &m_webKeywords);
}

bool LanguageDependantDataPage::isEmpty() const
{
    return false;
}

int LanguageDependantDataPage::differsFrom(const LanguageDependantData *) const
{
    // The list's comparison takes this -1 as a difference.
    return -1;
}

void LanguageDependantDataPage::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor || visitor->kind() != 18 || !visitor->searchWordCollector())
        return;
    SearchWordSink *collector = visitor->searchWordCollector();
    collector->addText(m_lang, m_webTitle, QString(), 3);
    collector->addText(m_lang, m_webDescription, QString(), 3);
    collector->addText(m_lang, m_webKeywords, QString(), 2);
}
