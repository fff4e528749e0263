#pragma once

#include "publishing/SitePublicationSettings.h"

#include <QString>

// One site of a web space: where it lies under the web space root, its address
// and the folder of its project.
class WebSiteEntry
{
public:
    WebSiteEntry() = default;

    QString getPath() const { return path; }
    // Always ends with "/".
    QString getUrl() const;
    QString getName() const { return name; }
    QString getFolder() const { return folder; }
    int getIndex() const { return index; }
    const SitePublicationSettings &getPublicationSettings() const { return publicationSettings; }

private:
    friend class WebSpace;

    QString path;
    QString url;
    QString name;
    QString folder;
    int index = 0;
    SitePublicationSettings publicationSettings;
};
