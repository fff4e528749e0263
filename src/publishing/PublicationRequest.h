#pragma once

#include "generation/GenerationRequest.h"
#include "publishing/WebSiteEntry.h"
#include "publishing/WebSpace.h"

#include <QString>

class WebProject;

// One generation or publication run, as the main window describes it.
struct PublicationRequest : public GenerationRequest
{
    bool Preview = false;
    QString WebSiteUrl;
    QString mUrlWebSpaceRoot;
    // Never the preview address.
    QString publishedUrl;
    // The site's folder on the target; set by the publisher once it knows it.
    QString remoteSitePath;
    // Folder that receives the generated files, ending with "/".
    QString WorkPath;
    QString User;
    WebSpace webSpace;
    WebSiteEntry webSite;
    WebProject *project = nullptr;
    // The site's own key, which travels with the site: it seals what the publisher keeps on the
    // target. Taken from the project when the publisher is made, if left empty.
    QString siteKey;

    bool isPreview() const override { return Preview; }
    WebProject *generatedProject() const override { return project; }
    QString workFolder() const override { return WorkPath; }
    QString webSpaceRootAddress() const override { return webSpace.getRootInternetAddress(); }
    QString webSpaceLogin() const override { return webSpace.getLogin(); }
    const WebSpace &targetWebSpace() const override { return webSpace; }
    const WebSiteEntry &targetWebSite() const override { return webSite; }
    QString targetSiteName() const override { return webSite.getName(); }

    // Diagnostic text of the request (no secret in it).
    QString toString() const
    {
        return QStringLiteral("Preview:%1\n").arg(Preview ? 1 : 0) + QStringLiteral("WebSiteUrl:%1\n").arg(WebSiteUrl)
               + QStringLiteral("mUrlWebSpaceRoot:%1\n").arg(mUrlWebSpaceRoot)
               + QStringLiteral("WorkPath:%1\n").arg(WorkPath) + QStringLiteral("User:%1").arg(User);
    }
};
