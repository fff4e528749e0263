#pragma once

#include "generation/ProjectGeneration.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "model/ProjectContext.h"
#include "model/WebProject.h"
#include "publishing/PublicationRequest.h"

// The site generated for the editor's preview, as Test generates it: its pages and their files
// are then in the project's preview folder.
inline bool generatePreview(WebProject *project)
{
    PublicationRequest request;
    request.project = project;
    request.Preview = true;
    request.WorkPath = project->projectContext().previewPath();
    WebSiteSynchronizationStatus status;
    ProjectGeneration generation(nullptr, request, &status);
    generation.buildModifiedElements();
    return generation.generateSite();
}
