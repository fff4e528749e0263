#include "app/ProgramServices.h"

#include "components/ComponentKinds.h"

void installProgramServices()
{
    registerComponentKinds();
}
