#include "publishing/PublishingModelServices.h"

#include "model/DynamicPageSettings.h"
#include "publishing/DynamicPageConfig.h"
#include "publishing/UserSession.h"
#include "publishing/WebSpace.h"

namespace {

// Asks the session's web space each time: the user may switch web spaces while a site is open.
class SessionDynamicPageSettings : public DynamicPageSettings
{
public:
    bool protectsDatabaseFolder() const override
    {
        const DynamicPageConfig &config = UserSession::instance().getWebSpace().getDynamicPageConfig();
        return config.isEnabled() && config.hasDatabaseHtaccessProtection();
    }
};

} // namespace

void installPublishingModelServices()
{
    static const SessionDynamicPageSettings settings;
    DynamicPageSettings::install(&settings);
}
