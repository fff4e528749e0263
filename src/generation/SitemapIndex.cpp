#include "generation/SitemapIndex.h"

#include "references/SiteVisitor.h"
#include "records/XmlMappingStream.h"
#include "model/WebPageData.h"
#include "model/WebProject.h"

#include <QSet>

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

bool SitemapIndex::writeFile(WebProject *, const QString &)
{
    // The sitemap file is not produced yet.
    return false;
}

void SitemapIndex::collectPages(WebProject *project)
{
    pages.clear();
    if (!project)
        return;
    SiteVisitor visitor;
    visitor.initPageReferenceCollection();
    project->visitAllPages(&visitor);
    const QStringList names = visitor.collectedNames();
    for (const QString &name : names) {
        WebPageData *page = project->getPage(name);
        if (page && !page->isTemplate() && !page->isUnderConstruction() && !page->isPasswordProtected())
            pages.append(name);
    }
}

bool SitemapIndex::equals(const SitemapIndex &other) const
{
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
