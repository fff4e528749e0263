/*
 * Keeps a project's site-wide switches, head code, password and favicon, and adds typed access to
 * the per-language records of its container base. Most values pass through plain getters and
 * setters with no checks or change notice. The search settings, the favicon and the two screenshot
 * switches can also be changed in place through references or pointers. The member initialisers
 * are the state of a new project before map reads a file.
 */
#pragma once

#include "generation/SearchIndexationSettings.h"
#include "references/ImageReference.h"
#include "records/EncryptedString.h"
#include "values/LanguageDependantDataContainer.h"

#include <QString>

class LanguageDependantDataProject;

// The site-wide settings of a project, with the site's title, description and
// keywords per language.
class ProjectGeneralSettings : public LanguageDependantDataContainer
{
public:
    ProjectGeneralSettings() = default;

    void map(XmlMappingStream &stream) override;
    const char *languageDataClassName() const override;

    // Hides the container's function of the same name to return the project's record type. With
    // create set it may add a record, so use findLanguageData for a mere look-up.
    LanguageDependantDataProject *languageData(const QString &code, bool create);
    LanguageDependantDataProject *findLanguageData(const QString &code) const;
    // Texts of the site in one language; empty when the language has no record.
    QString title(const QString &code) const;
    // Like title, these give an empty string both for a missing record and for an empty text.
    QString description(const QString &code) const;
    QString webKeywords(const QString &code) const;

    // The stored language, else the first known interface language.
    QString defaultMessageLanguage() const;
    // An empty code drops the stored choice, and defaultMessageLanguage then falls back to the
    // known languages.
    void setDefaultMessageLanguage(const QString &code) { default_message_language = code; }

    const QString &accessPassword() const { return access_password.value(); }
    void setAccessPassword(const QString &password) { access_password.setValue(password); }
    bool blockMouseRightClick() const { return block_mouse_right_clic; }
    void setBlockMouseRightClick(bool block) { block_mouse_right_clic = block; }
    QString globalHeadCode() const { return global_head_code; }
    void setGlobalHeadCode(const QString &code) { global_head_code = code; }
    bool previewPagesMarkedForTheWeb() const { return preview_pages_marked_for_the_web; }
    void setPreviewPagesMarkedForTheWeb(bool marked) { preview_pages_marked_for_the_web = marked; }
    bool isSitemapEnabled() const { return sitemap_enabled; }
    void setSitemapEnabled(bool enabled) { sitemap_enabled = enabled; }

    bool hasWebRenderingFlash() const { return has_web_rendering_flash; }
    void setHasWebRenderingFlash(bool flash) { has_web_rendering_flash = flash; }
    bool hasMobileVersion() const { return has_mobile_version; }
    void setHasMobileVersion(bool mobile) { has_mobile_version = mobile; }
    // Changes made through this reference take effect at once; there is no setter to call
    // afterwards.
    SearchIndexationSettings &searchIndexationSettings() { return search_indexation_settings; }
    const SearchIndexationSettings &searchIndexationSettings() const { return search_indexation_settings; }
    bool isScreenshotEnabled() const { return screenshot_enabled; }
    void setScreenshotEnabled(bool enabled) { screenshot_enabled = enabled; }
    bool isScreenshotAuto() const { return screenshot_auto; }
    void setScreenshotAuto(bool automatic) { screenshot_auto = automatic; }
    // For the check boxes of the site properties, which write through them at every toggle.
    bool *screenshotEnabledValue() { return &screenshot_enabled; }
    // Both pointers lead into this object and must not be used after it is gone. Writes through
    // them pass by the setters, so any work added to a setter would be missed there.
    bool *screenshotAutoValue() { return &screenshot_auto; }
    bool usePatchFfToOpenLink() const { return use_patch_ff_to_open_link; }
    void setUsePatchFfToOpenLink(bool use) { use_patch_ff_to_open_link = use; }
    bool forceTextVectorization() const { return force_text_vectorization; }
    void setForceTextVectorization(bool force) { force_text_vectorization = force; }
    bool compressXmlDatas() const { return compress_xml_datas; }
    void setCompressXmlDatas(bool compress) { compress_xml_datas = compress; }
    // The non-const form lets callers change the stored image reference itself.
    ImageReference &favicon() { return img_favicon; }
    const ImageReference &favicon() const { return img_favicon; }
    bool saveCustomSettingsOnBackup() const { return save_custom_settings_on_backup; }
    void setSaveCustomSettingsOnBackup(bool save) { save_custom_settings_on_backup = save; }

private:
    EncryptedString access_password;
    // The XML element has this same spelling; changing the string in map would lose the value of
    // existing files.
    bool block_mouse_right_clic = false;
    // When a file is read, a non-empty google_sitemaps_code element replaces this text.
    QString global_head_code;
    bool preview_pages_marked_for_the_web = true;
    bool has_mobile_version = false;
    // Sites are HTML sites unless they say otherwise: no browser in use runs the Flash version.
    bool has_web_rendering_flash = false;
    // Empty means no choice was stored.
    QString default_message_language;
    SearchIndexationSettings search_indexation_settings;
    bool screenshot_enabled = false;
    // On from the start although screenshot_enabled is off; nothing in this class combines the
    // two, so a caller that needs both has to test both.
    bool screenshot_auto = true;
    // One member behind two XML elements, google_sitemap_enabled and sitemap_enabled.
    bool sitemap_enabled = true;
    bool use_patch_ff_to_open_link = true;
    bool force_text_vectorization = false;
    // Only kept and mapped here; map itself does not act on it.
    bool compress_xml_datas = true;
    ImageReference img_favicon;
    bool save_custom_settings_on_backup = false;
};
