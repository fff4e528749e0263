/*
 * Keeps the list of pages using an image free of duplicates, in order of first addition.
 */
#include "references/ImageUsageEntry.h"

void ImageUsageEntry::addPage(const QString &page)
{
    if (!m_pages.contains(page))
        m_pages.append(page);
}

bool ImageUsageEntry::removePage(const QString &page)
{
    return m_pages.removeAll(page) > 0;
}
