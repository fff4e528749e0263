#pragma once

#include "references/VersionedData.h"

#include <QString>
#include <QStringList>

// The sitemap of the generated site: its base address and the pages it lists.
class SitemapIndex : public VersionedData
{
public:
    SitemapIndex();

    void map(XmlMappingStream &stream) override;
    int contentVersion() const override;
    bool writeFile(WebProject *project, const QString &path) override;

    // The pages that the site refers to and that a visitor may reach.
    void collectPages(WebProject *project);
    int pageCount() const { return int(pages.size()); }
    const QStringList &pageNames() const { return pages; }
    const QString &baseUrl() const { return base; }
    void setBaseUrl(const QString &url) { base = url; }

    bool equals(const SitemapIndex &other) const;
    bool differs(const SitemapIndex &other) const { return !equals(other); }
    // Copies the pages and the base address, not the version or the stamp.
    SitemapIndex &assign(const SitemapIndex &other);

private:
    QString base;
    QStringList pages;
};
