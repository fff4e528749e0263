/*
 * Hands out the open project's site through one stored function pointer, and null while no lookup
 * is set.
 */
#include "references/PublishedSite.h"

namespace {

PublishedSite *(*currentLookup)() = nullptr;

} // namespace

QString siteFilesFolderName()
{
    return QStringLiteral("tessaline_files");
}

PublishedSite *PublishedSite::current()
{
    return currentLookup ? currentLookup() : nullptr;
}

void PublishedSite::setCurrentLookup(PublishedSite *(*lookup)())
{
    currentLookup = lookup;
}
