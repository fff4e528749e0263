#pragma once

#include <QString>

class WebProject;
class WebSiteEntry;
class WebSpace;

// What a generation run is asked for: which site, written into which folder, for which target.
// The publication request implements it.
class GenerationRequest
{
public:
    virtual ~GenerationRequest() = default;

    virtual bool isPreview() const = 0;
    virtual WebProject *generatedProject() const = 0;
    // The folder that receives the generated files, ending with "/".
    virtual QString workFolder() const = 0;
    virtual QString webSpaceRootAddress() const = 0;
    virtual QString webSpaceLogin() const = 0;
    // The target as a whole, for the components that ask a service of its host.
    virtual const WebSpace &targetWebSpace() const = 0;
    virtual const WebSiteEntry &targetWebSite() const = 0;
    // The site's name as the site list shows it.
    virtual QString targetSiteName() const = 0;
};
