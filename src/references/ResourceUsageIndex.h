/*
 * Holds two hash tables showing the same usage from both sides, by image and by page. removePage
 * updates both; appendEntry and removePageFromRef touch the image side alone and leave pageRefs as
 * it was.
 */
#pragma once

#include "references/ImageUsageEntry.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

class ImageReference;
class PublishedSite;
class VisitablePage;

// Which pages of the open project use which images, and the published files
// that references to the same image with equal transformations share.
class ResourceUsageIndex
{
public:
    ResourceUsageIndex() = default;

    void rebuild(PublishedSite *project, bool fill);
    void addPage(VisitablePage *page);
    void updatePage(VisitablePage *page);
    void removePage(const QString &page);
    void removePageFromRef(const QString &page, const QString &ref);

    void registerUsage(const QString &page, ImageReference &image);
    void assignPublication(const QString &page, ImageReference &image);

    void appendEntry(const QString &ref, const ImageUsageEntry &entry);
    QString newPublicationPath(const QString &ref, const QString &format) const;
    static QString uniqueFileName(const QStringList &taken, const QString &ref, const QString &extension);

    // A key in entries is what counts as use, which is why removePageFromRef erases a key whose
    // list ran empty.
    bool isUsed(const QString &ref) const { return entries.contains(ref); }
    void removeResource(const QString &ref, QSet<QString> *pages);

    const QHash<QString, QVector<ImageUsageEntry>> &imageEntries() const { return entries; }
    const QHash<QString, QStringList> &pageImages() const { return pageRefs; }

private:
    // Keyed by image ref; an entry holds one published path, its transformation and the pages
    // using it.
    QHash<QString, QVector<ImageUsageEntry>> entries;
    // Keyed by page, with an image ref listed once however often the page shows it.
    QHash<QString, QStringList> pageRefs;
};
