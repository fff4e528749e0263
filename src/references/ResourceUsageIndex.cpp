/*
 * Tracks image usage page by page and picks the published file for an image. Two visitor passes
 * feed it: kind 3 reaches registerUsage, which records what references already say, and kind 4
 * reaches assignPublication, which gives unpublished ones a path. pageRefs tells removePage which
 * lists in entries to search. Names in use are read from entries alone, so a path becomes free
 * once its last entry goes.
 */
#include "references/ResourceUsageIndex.h"

#include "util/ImageTransformParams.h"
#include "references/SiteVisitor.h"
#include "util/Utils.h"
#include "references/PublishedSite.h"
#include "references/SiteVisitable.h"

// Empties both tables first, so a call with fill false or without a project is a plain clear. This
// runs the kind 3 pass alone and assigns no new paths.
void ResourceUsageIndex::rebuild(PublishedSite *project, bool fill)
{
    entries.clear();
    pageRefs.clear();
    if (!fill || !project)
        return;
    const QStringList pages = project->pageAndTemplateNames();
    for (const QString &name : pages) {
        if (VisitablePage *page = project->visitablePage(name))
            addPage(page);
    }
}

void ResourceUsageIndex::addPage(VisitablePage *page)
{
    if (!page)
        return;
    SiteVisitor visitor(this, 3);
    page->acceptVisitor(&visitor);
}

void ResourceUsageIndex::updatePage(VisitablePage *page)
{
    if (!page)
        return;
    // The order matters. Old usage goes first, then kind 3 puts the page's existing paths back
    // into entries, and only then does kind 4 choose new ones; run earlier, it could hand out a
    // path this page already holds.
    removePage(page->fileName());
    addPage(page);
    SiteVisitor visitor(this, 4);
    page->acceptVisitor(&visitor);
}

void ResourceUsageIndex::removePage(const QString &page)
{
    const auto found = pageRefs.constFind(page);
    if (found == pageRefs.constEnd())
        return;
    const QStringList refs = found.value();
    for (const QString &ref : refs)
        removePageFromRef(page, ref);
    pageRefs.remove(page);
}

void ResourceUsageIndex::removePageFromRef(const QString &page, const QString &ref)
{
    const auto found = entries.find(ref);
    if (found == entries.end())
        return;
    QVector<ImageUsageEntry> &list = found.value();
    // Runs backwards because removeAt shifts the later items down. An entry goes when this page
    // was its last user.
    for (int i = int(list.size()) - 1; i >= 0; --i) {
        if (list[i].removePage(page) && list.at(i).pageCount() == 0)
            list.removeAt(i);
    }
    if (list.isEmpty())
        entries.erase(found);
}

void ResourceUsageIndex::registerUsage(const QString &page, ImageReference &image)
{
    const QString key = image.getRef();
    QStringList &refs = pageRefs[page];
    if (!refs.contains(key))
        refs.append(key);

    const auto found = entries.find(key);
    if (found != entries.end()) {
        for (ImageUsageEntry &entry : found.value()) {
            // Matches by published path, not by transformation, and two empty paths match too. The
            // entry found first wins: if it holds modification m1, a later reference with m2 and
            // the same path is set to m1.
            if (entry.publication() == image.publication()) {
                // References sharing a published file change together.
                image.setModification(entry.modification());
                entry.addPage(page);
                return;
            }
        }
    }
    ImageUsageEntry entry;
    entry.setRef(key);
    entry.setPublication(image.publication());
    entry.setModification(image.modification());
    entry.setTransformation(image.transformation());
    entry.addPage(page);
    appendEntry(key, entry);
}

void ResourceUsageIndex::assignPublication(const QString &page, ImageReference &image)
{
    // Skips references that name no image or already have a path, so repeating the pass keeps the
    // paths given earlier.
    if (image.getRef().isEmpty() || !image.publication().isEmpty())
        return;
    const QString key = image.getRef();
    const auto found = entries.find(key);
    if (found != entries.end()) {
        for (ImageUsageEntry &entry : found.value()) {
            // Here the transformation decides: two pages showing one image at equal settings share
            // one file, while a different setting falls through to a new path.
            if (!entry.publication().isEmpty() && entry.transformation() == image.transformation()) {
                image.setPublication(entry.publication());
                image.setModification(entry.modification());
                entry.addPage(page);
                return;
            }
        }
    }
    const QString format = image.outputFormat();
    const QString path = newPublicationPath(key, format);
    image.setPublication(path);
    ImageUsageEntry entry;
    entry.setRef(key);
    entry.setPreferedPubFormat(format);
    entry.setPublication(path);
    entry.setModification(image.modification());
    entry.setTransformation(image.transformation());
    entry.addPage(page);
    appendEntry(key, entry);
}

void ResourceUsageIndex::appendEntry(const QString &ref, const ImageUsageEntry &entry)
{
    entries[ref].append(entry);
}

QString ResourceUsageIndex::newPublicationPath(const QString &ref, const QString &format) const
{
    QStringList taken;
    for (const QVector<ImageUsageEntry> &list : entries) {
        for (const ImageUsageEntry &entry : list) {
            if (!entry.publication().isEmpty())
                taken.append(entry.publication());
        }
    }
    const QString extension = format.isEmpty() ? QString() : normalizeImageFormat(format);
    return uniqueFileName(taken, ref, extension);
}

QString ResourceUsageIndex::uniqueFileName(const QStringList &taken, const QString &ref, const QString &extension)
{
    QString base;
    QString suffix;
    const qsizetype dot = ref.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0) {
        base = ref.left(dot);
        // With ref img/logo.png, extension jpg gives base img/logo and suffix .jpg; an empty
        // extension keeps .png.
        suffix = extension.isEmpty() ? ref.mid(dot + 1) : extension;
        suffix.prepend(QLatin1Char('.'));
    }
    return uniqueNameInList(taken, base, suffix);
}

void ResourceUsageIndex::removeResource(const QString &ref, QSet<QString> *pages)
{
    entries.remove(ref);
    for (auto it = pageRefs.begin(); it != pageRefs.end(); ++it) {
        it.value().removeAll(ref);
        if (pages)
            pages->insert(it.key());
    }
}
