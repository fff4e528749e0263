#pragma once

#include "publishing/WebSiteEntry.h"
#include "publishing/WebSpace.h"

#include <QString>

class WebProject;

// One generation or publication run, as the main window describes it.
struct PublicationRequest
{
    bool Preview = false;
    // Folder that receives the generated files, ending with "/".
    QString WorkPath;
    WebSpace webSpace;
    WebSiteEntry webSite;
    WebProject *project = nullptr;
};
