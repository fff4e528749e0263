/*
 * Builds the sitemap of a generated site as an XML file of absolute page addresses. collectPages()
 * fills the page list from the references found in the site and its pages, setBase() gives the
 * address they start with, and write() joins the two for each language. The list is kept between
 * these steps and mapped with the record, so write() looks each page up again and passes over
 * those gone, turned into templates or under construction.
 */
#include "generation/SitemapIndex.h"

#include "references/SiteVisitor.h"
#include "records/XmlMappingStream.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"
#include "util/CheckedSaveFile.h"

#include <algorithm>

#include <QDateTime>
#include <QSet>
#include <QUrl>

namespace {

const QString kNamespace = QStringLiteral("http://www.google.com/schemas/sitemap/0.84");
const QString kSchemaInstance = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");

// The base as the start of every address, or empty when it is no absolute web address:
// search engines reject relative locations.
QString locationPrefix(const QString &base)
{
    QString text = base.trimmed();
    // File names are appended straight to the prefix, so it has to end in a slash. A blank base
    // becomes a lone "/", which has no host and is refused below.
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QString();
    // The encoded form is plain ASCII, so reading it as Latin-1 loses nothing.
    return QString::fromLatin1(url.toEncoded());
}

} // namespace

SitemapIndex::SitemapIndex()
{
    setElementName(QStringLiteral("sitemap.xml"));
}

void SitemapIndex::map(XmlMappingStream &stream)
{
    VersionedData::map(stream);
    mapStringList(stream, QStringLiteral("pages"), &pages);
    mapString(stream, QStringLiteral("base"), &base);
}

int SitemapIndex::contentVersion() const
{
    return 3;
}

bool SitemapIndex::writeFile(WebProject *project, const QString &path, QString *writeError)
{
    return write(project, nullptr, path, writeError);
}

void SitemapIndex::setBase(const QString &url)
{
    if (url == base)
        return;
    base = url;
    touch();
}

void SitemapIndex::collectPages(WebProject *project)
{
    pages.clear();
    if (!project)
        return;
    // A page's own stamps name the page itself: only what the site or another page
    // refers to counts, and the home page, which the site's address reaches.
    QSet<QString> reached;
    if (!project->projectContext().homePage().isEmpty())
        reached.insert(project->projectContext().homePage());
    SiteVisitor site;
    site.initPageReferenceCollection();
    project->visitSiteAndPages(&site, QStringList());
    const QStringList siteNames = site.collectedNames();
    reached.unite(QSet<QString>(siteNames.cbegin(), siteNames.cend()));
    // Templates are searched for links as well, though the last loop never lists one.
    const QStringList all = project->getPagesList(WebProject::PageListPages | WebProject::PageListTemplates);
    for (const QString &name : all) {
        WebPageData *page = project->getPage(name);
        if (!page)
            continue;
        SiteVisitor visitor;
        visitor.initPageReferenceCollection();
        page->acceptVisitor(&visitor);
        const QStringList names = visitor.collectedNames();
        for (const QString &target : names) {
            // A page that links only to itself stays out; one link from another page or a template
            // makes it a candidate.
            if (target != name)
                reached.insert(target);
        }
    }
    QStringList names(reached.cbegin(), reached.cend());
    // A QSet has no fixed order; sorting gives the same list for the same set of pages.
    std::sort(names.begin(), names.end());
    for (const QString &name : std::as_const(names)) {
        WebPageData *page = project->getPage(name);
        if (page && !page->isTemplate() && !page->isUnderConstruction() && !page->isPasswordProtected())
            pages.append(name);
    }
}

bool SitemapIndex::equals(const SitemapIndex &other) const
{
    // Order does not count, but the sizes are compared first, since the sets alone would take [a,
    // a] for [a].
    if (pages.size() != other.pages.size() || base != other.base)
        return false;
    const QSet<QString> mine(pages.cbegin(), pages.cend());
    const QSet<QString> theirs(other.pages.cbegin(), other.pages.cend());
    return mine == theirs;
}

SitemapIndex &SitemapIndex::assign(const SitemapIndex &other)
{
    pages = other.pages;
    base = other.base;
    return *this;
}

QString SitemapIndex::formatDate(const QDateTime &time)
{
    if (!time.isValid())
        return QString();
    // The offset is written by hand, which holds only after toUTC(): 14:30 in a zone two hours
    // ahead gives 12:30:00+00:00.
    return time.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) + QLatin1String("+00:00");
}

bool SitemapIndex::write(WebProject *project, const GenerationRequest *, const QString &path, QString *writeError)
{
    const QString prefix = locationPrefix(base);
    // Both refusals come before anything is written and leave writeError as it was.
    if (!project || prefix.isEmpty())
        return false;
    QStringList languages;
    if (project->multilanguage().isMultilanguage())
        languages = project->multilanguage().languages();
    else
        languages.append(QString());

    QString entries;
    // With one language the list holds a single empty code, so each page is listed once; two
    // languages and three listed pages give six entries.
    for (const QString &language : std::as_const(languages)) {
        for (const QString &name : std::as_const(pages)) {
            WebPageData *page = project->getPage(name);
            if (!page || page->isTemplate() || page->isUnderConstruction())
                continue;
            // Slashes are kept as folder separators while blanks and the like are percent-encoded:
            // "my dir/a.html" becomes "my%20dir/a.html".
            const QString fileName = QString::fromLatin1(QUrl::toPercentEncoding(page->getPageFileName(language), "/"));
            entries += QLatin1String("<url>\n<loc>") + XmlMapping::escape(prefix + fileName) + QLatin1String("</loc>\n");
            const QString modified = formatDate(page->timeModification());
            if (!modified.isEmpty())
                entries += QLatin1String("<lastmod>") + modified + QLatin1String("</lastmod>\n");
            entries += QLatin1String("<changefreq>daily</changefreq>\n</url>\n");
        }
    }

    // The time of writing is part of the text, so runs at different times give different bytes
    // even for an unchanged site.
    const QString text = QLatin1String("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n")
        + QLatin1String("<!-- Google Site Map File Generated by Tessaline software at ")
        + formatDate(QDateTime::currentDateTimeUtc()) + QLatin1String(" -->\n")
        + QLatin1String("<urlset xmlns=\"") + kNamespace + QLatin1String("\" xmlns:xsi=\"") + kSchemaInstance
        + QLatin1String("\" xsi:schemaLocation=\"") + kNamespace + QLatin1Char(' ') + kNamespace
        + QLatin1String("/sitemap.xsd\">\n") + entries + QLatin1String("</urlset>\n");

    // Written whole or not at all: the publisher takes the file as it finds it.
    return CheckedSaveFile::saveBytes(path, text.toUtf8(), writeError);
}
