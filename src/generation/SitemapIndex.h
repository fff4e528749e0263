#pragma once

#include "references/VersionedData.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class GenerationRequest;

// The sitemap of the generated site: its base address and the pages it lists.
class SitemapIndex : public VersionedData
{
public:
    SitemapIndex();

    void map(XmlMappingStream &stream) override;
    int contentVersion() const override;
    bool writeFile(WebProject *project, const QString &path, QString *writeError = nullptr) override;

    // The pages that another page or the site links to and that a visitor may reach.
    void collectPages(WebProject *project);
    int pageCount() const { return int(pages.size()); }
    const QStringList &pageNames() const { return pages; }
    const QString &baseUrl() const { return base; }
    // A new base gives new addresses: the file is written again.
    void setBase(const QString &url);

    bool equals(const SitemapIndex &other) const;
    bool differs(const SitemapIndex &other) const { return !equals(other); }
    // Copies the pages and the base address, not the version or the stamp.
    SitemapIndex &assign(const SitemapIndex &other);

    // False when the base is no absolute web address or the file cannot be written, which
    // writeError, when given, then says why.
    bool write(WebProject *project, const GenerationRequest *request, const QString &path,
               QString *writeError = nullptr);
    // W3C date-time in UTC; empty for an invalid time.
    static QString formatDate(const QDateTime &time);

private:
    QString base;
    QStringList pages;
};
