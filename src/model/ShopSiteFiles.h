#pragma once

class SiteVisitor;
class VersionedData;
class WebProject;

// The shop's part of a project: its order form, a file of the generated site, and its settings,
// whose links lead to files of the site. The shop installs it; until then a project has no order
// form and its shop links nothing.
class ShopSiteFiles
{
public:
    virtual ~ShopSiteFiles() = default;

    static const ShopSiteFiles &current();
    static void install(const ShopSiteFiles *files);

    // The order form of a new project; the caller owns it.
    virtual VersionedData *createPrintForm() const { return nullptr; }
    // Hands the links of the project's shop settings to the visitor; a visit that clears one
    // writes the settings file.
    virtual void visitSettings(WebProject *project, SiteVisitor *visitor) const;
    // The same on a copy of the settings taken under their lock, for a run on another thread.
    virtual void visitSettingsCopy(WebProject *project, SiteVisitor *visitor) const;
};
