#pragma once

#include "values/LanguageDependantDataContainer.h"

// The site-wide settings of a project, with the site's title, description and
// keywords per language.
class ProjectGeneralSettings : public LanguageDependantDataContainer
{
public:
    ProjectGeneralSettings() = default;

    void map(XmlMappingStream &stream) override;
    const char *languageDataClassName() const override;

    bool hasWebRenderingFlash() const { return has_web_rendering_flash; }
    void setHasWebRenderingFlash(bool flash) { has_web_rendering_flash = flash; }
    bool hasMobileVersion() const { return has_mobile_version; }
    void setHasMobileVersion(bool mobile) { has_mobile_version = mobile; }

private:
    bool has_mobile_version = false;
    bool has_web_rendering_flash = true;
};
