/*
 * Registers, in one fixed sequence, the implementations that the model, the components, the canvas
 * and the FTP certificate check call on.
 */
#include "app/ProgramServices.h"

#include "app/ApplicationModelServices.h"
#include "app/ProgramCanvasDialogs.h"
#include "components/ComponentKinds.h"
#include "publishing/PublishingModelServices.h"
#include "resources/ProjectImageImport.h"
#include "resources/ResourceModelServices.h"
#include "shop/ShopModelServices.h"
#include "theme/ThemeModelServices.h"
#include "webspaces/WebSpaceCertificateTrust.h"

void installProgramServices()
{
    installApplicationModelServices();
    installPublishingModelServices();
    installResourceModelServices();
    installShopModelServices();
    installThemeModelServices();
    registerComponentKinds();
    installProjectImageImport();
    installProgramCanvasDialogs();
    // Installed by address, so it has to outlive this function; being static, it is built once, on
    // the first call.
    static WebSpaceCertificateTrust certificates;
    FtpCertificateTrust::install(&certificates);
}
