/*
 * Adds a missing final slash on reading; an empty address becomes "/".
 */
#include "publishing/WebSiteEntry.h"

QString WebSiteEntry::getUrl() const
{
    return url.endsWith(QLatin1Char('/')) ? url : url + QLatin1Char('/');
}
