#include "app/ProgramServices.h"

#include "components/ComponentKinds.h"
#include "resources/ProjectImageImport.h"

void installProgramServices()
{
    registerComponentKinds();
    installProjectImageImport();
}
