#pragma once

#include "references/VersionedData.h"

// The texts that the generated site shows to its visitors, in every language
// of the site.
class WebCommonMessages : public VersionedData
{
public:
    WebCommonMessages();

    int contentVersion() const override;
    bool writeFile(WebProject *project, const QString &path) override;
};
