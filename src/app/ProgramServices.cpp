#include "app/ProgramServices.h"

#include "app/ApplicationModelServices.h"
#include "components/ComponentKinds.h"
#include "publishing/PublishingModelServices.h"

void installProgramServices()
{
    installApplicationModelServices();
    installPublishingModelServices();
    registerComponentKinds();
}
