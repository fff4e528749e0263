/*
 * Maps the site-wide settings and answers questions about the site's texts per language. Reading
 * also accepts element names of older files, and there the order of the calls decides which value
 * wins. The text getters go through findLanguageData, which narrows the container's record to the
 * project's own type, and turn a missing record into an empty string.
 */
#include "model/ProjectGeneralSettings.h"

#include "records/XmlMappingStream.h"
#include "util/Translations.h"
#include "values/LanguageDependantDataProject.h"

void ProjectGeneralSettings::map(XmlMappingStream &stream)
{
    LanguageDependantDataContainer::map(stream);
    // A file without the element keeps the password held.
    if (stream.isWriting() || hasChild(stream, QStringLiteral("access_password")))
        mapObject(stream, QStringLiteral("access_password"), access_password);
    mapBool(stream, QStringLiteral("block_mouse_right_clic"), &block_mouse_right_clic);
    // Older files name the sitemap switch so; it is written under both names.
    mapBool(stream, QStringLiteral("google_sitemap_enabled"), &sitemap_enabled);
    // Has to come before the older element is read below, which may replace this value.
    mapString(stream, QStringLiteral("global_head_code"), &global_head_code);
    if (stream.isReading()) {
        // Older files kept the head code under this name.
        QString sitemapsCode;
        // Done only when reading, so the older name is not written again.
        mapString(stream, QStringLiteral("google_sitemaps_code"), &sitemapsCode);
        // A non-empty older element wins over global_head_code even when the file has both; an
        // empty one leaves the newer text alone.
        if (!sitemapsCode.isEmpty())
            global_head_code = sitemapsCode;
    }
    mapString(stream, QStringLiteral("default_message_language"), &default_message_language);
    mapBool(stream, QStringLiteral("preview_pages_marked_for_the_web"), &preview_pages_marked_for_the_web);
    mapBool(stream, QStringLiteral("screenshot_enabled"), &screenshot_enabled);
    mapBool(stream, QStringLiteral("screenshot_auto"), &screenshot_auto);
    // Fills the same member as google_sitemap_enabled above. Being mapped later, this name decides
    // when a file holds both with different values.
    mapBool(stream, QStringLiteral("sitemap_enabled"), &sitemap_enabled);
    mapObject(stream, QStringLiteral("search_indexation_settings"), search_indexation_settings);
    mapBool(stream, QStringLiteral("use_patch_ff_to_open_link"), &use_patch_ff_to_open_link);
    mapBool(stream, QStringLiteral("compress_xml_datas"), &compress_xml_datas);
    mapBool(stream, QStringLiteral("force_text_vectorization"), &force_text_vectorization);
    mapObject(stream, QStringLiteral("img_favicon"), img_favicon);
    mapBool(stream, QStringLiteral("has_web_rendering_flash"), &has_web_rendering_flash);
    mapBool(stream, QStringLiteral("has_mobile_version"), &has_mobile_version);
    mapBool(stream, QStringLiteral("save_custom_settings_on_backup"), &save_custom_settings_on_backup);
}

const char *ProjectGeneralSettings::languageDataClassName() const
{
    // The casts in languageData and findLanguageData count on records of this class; with another
    // name here they would give null.
    return "LanguageDependantDataProject";
}

LanguageDependantDataProject *ProjectGeneralSettings::languageData(const QString &code, bool create)
{
    // Null when the container returns none or a record of another class, so callers test the
    // result even with create set.
    return dynamic_cast<LanguageDependantDataProject *>(LanguageDependantDataContainer::languageData(code, create));
}

LanguageDependantDataProject *ProjectGeneralSettings::findLanguageData(const QString &code) const
{
    return dynamic_cast<LanguageDependantDataProject *>(LanguageDependantDataContainer::findLanguageData(code));
}

QString ProjectGeneralSettings::title(const QString &code) const
{
    const LanguageDependantDataProject *data = findLanguageData(code);
    // Looks up without creating, so asking for the title of an unknown language adds no record.
    return data ? data->title() : QString();
}

QString ProjectGeneralSettings::description(const QString &code) const
{
    const LanguageDependantDataProject *data = findLanguageData(code);
    return data ? data->description() : QString();
}

QString ProjectGeneralSettings::webKeywords(const QString &code) const
{
    const LanguageDependantDataProject *data = findLanguageData(code);
    return data ? data->webKeywords() : QString();
}

QString ProjectGeneralSettings::defaultMessageLanguage() const
{
    if (!default_message_language.isEmpty())
        return default_message_language;
    // The fallback is worked out at each call and not stored, so it follows the list of known
    // languages and is not saved as a choice. The list may be empty, and first() must not be
    // called then.
    const QStringList known = Translations::languages();
    return known.isEmpty() ? QString() : known.first();
}
