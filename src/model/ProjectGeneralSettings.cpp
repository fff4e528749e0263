#include "model/ProjectGeneralSettings.h"

#include "records/XmlMappingStream.h"

void ProjectGeneralSettings::map(XmlMappingStream &stream)
{
    LanguageDependantDataContainer::map(stream);
    mapBool(stream, QStringLiteral("has_web_rendering_flash"), &has_web_rendering_flash);
    mapBool(stream, QStringLiteral("has_mobile_version"), &has_mobile_version);
}

const char *ProjectGeneralSettings::languageDataClassName() const
{
    return "LanguageDependantDataProject";
}
