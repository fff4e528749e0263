#include "app/ProgramServices.h"

#include "app/ProgramCanvasDialogs.h"
#include "components/ComponentKinds.h"
#include "resources/ProjectImageImport.h"

void installProgramServices()
{
    registerComponentKinds();
    installProjectImageImport();
    installProgramCanvasDialogs();
}
