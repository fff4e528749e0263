#pragma once

#include "references/VersionedData.h"

// The site-wide settings of the generated site, stored inside the project file.
class WebSiteGlobalSettings : public VersionedData
{
public:
    WebSiteGlobalSettings();

    int contentVersion() const override;
    bool writeFile(WebProject *project, const QString &path) override;
};
