#pragma once

#include "references/ImageReference.h"

#include <QString>
#include <QStringList>

// One published form of an image in the resource usage index, with the pages
// that use it.
class ImageUsageEntry : public ImageReference
{
public:
    ImageUsageEntry() = default;

    const QStringList &pages() const { return m_pages; }
    int pageCount() const { return int(m_pages.size()); }
    void addPage(const QString &page);
    // True when the page was listed.
    bool removePage(const QString &page);

private:
    QStringList m_pages;
};
