#include "app/ApplicationModelServices.h"

#include "app/ApplicationSettings.h"
#include "app/VersionEntry.h"
#include "model/ProgramSettings.h"

namespace {

class ApplicationProgramSettings : public ProgramSettings
{
public:
    QString imageFileFilter() const override { return ApplicationSettings::getImageFileFilter(); }
    QString generatedFilePrefix() const override { return ApplicationSettings::getGeneratedFilePrefix(); }
    QString resourcesProjectFolder() const override { return ApplicationSettings::getResourcesProjectFolder(); }
    int defaultImageQuality() const override
    {
        return ApplicationSettings::instance()->getImageSettings().getDefaultQuality();
    }
    QString versionNumber() const override { return installedVersionNumber(); }
    QString versionFileNumber() const override
    {
        // Read once: every generated page states it.
        static const QString number = [] {
            VersionEntry entry;
            return readInstalledVersion(&entry) ? entry.getNumber() : QString();
        }();
        return number;
    }
};

} // namespace

void installApplicationModelServices()
{
    static const ApplicationProgramSettings settings;
    ProgramSettings::install(&settings);
}
