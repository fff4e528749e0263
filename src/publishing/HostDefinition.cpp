#include "publishing/HostDefinition.h"

#include "app/ApplicationSettings.h"
#include "records/XmlMappingStream.h"

#include <mutex>

void HostCustomField::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("name"), &m_name);
    mapString(stream, QStringLiteral("key"), &m_key);
    mapBool(stream, QStringLiteral("is_password"), &m_isPassword);
}

void HostDefinition::map(XmlMappingStream &stream)
{
    mapBool(stream, QStringLiteral("enabled"), &enabled);
    mapString(stream, QStringLiteral("code"), &m_code);
    mapString(stream, QStringLiteral("code_category"), &code_category);
    mapString(stream, QStringLiteral("display_name"), &display_name);
    mapBool(stream, QStringLiteral("host_support_media_streaming"), &host_support_media_streaming);
    mapBool(stream, QStringLiteral("arroba_is_forbidden_in_ftp_login"), &arroba_is_forbidden_in_ftp_login);
    mapString(stream, QStringLiteral("ftp_login_composition"), &ftp_login_composition);
    mapString(stream, QStringLiteral("ftp_password_composition"), &ftp_password_composition);
    mapBool(stream, QStringLiteral("enabled_enter_password"), &enabled_enter_password);
    mapBool(stream, QStringLiteral("ftp_passive_mode"), &ftp_passive_mode);
    mapString(stream, QStringLiteral("url_root_publication_server"), &url_root_publication_server);
    mapString(stream, QStringLiteral("url_root_publication_path"), &url_root_publication_path);
    mapString(stream, QStringLiteral("url_root_internet_adress"), &url_root_internet_adress);
    mapString(stream, QStringLiteral("forbidden_adress_pattern"), &forbidden_adress_pattern);
    mapBool(stream, QStringLiteral("has_activation"), &has_activation);
    mapInt(stream, QStringLiteral("delay_activation"), &delay_activation);
    mapObject(stream, QStringLiteral("custom_fields"), custom_fields);
    mapString(stream, QStringLiteral("custom_path_validation"), &custom_path_validation);
    mapString(stream, QStringLiteral("forbidden_login_suffixe"), &forbidden_login_suffixe);
    mapString(stream, QStringLiteral("identifier_validation"), &identifier_validation);
    mapString(stream, QStringLiteral("sample_identifier"), &sample_identifier);
    mapString(stream, QStringLiteral("web_site_root_filename"), &web_site_root_filename);
    mapObject(stream, QStringLiteral("dynamic_page_config"), dynamic_page_config);
    mapBool(stream, QStringLiteral("has_online_help"), &has_online_help);
    mapObject(stream, QStringLiteral("constraints"), m_constraints);
}

QString HostDefinition::ftpLoginComposition() const
{
    return ftp_login_composition.isEmpty() ? QStringLiteral("($login)") : ftp_login_composition;
}

QString HostDefinition::ftpPasswordComposition() const
{
    return ftp_password_composition.isEmpty() ? QStringLiteral("($password)") : ftp_password_composition;
}

bool HostDefinition::containsCustomPathPlaceholder() const
{
    return url_root_internet_adress.contains(QLatin1String("($custom_path)"), Qt::CaseSensitive);
}

QString HostDefinition::customPathValidation() const
{
    return custom_path_validation.isEmpty() ? QStringLiteral("[A-Z|a-z|0-9|\\-|.]+") : custom_path_validation;
}

QString HostDefinition::webSiteRootFilename() const
{
    return web_site_root_filename.isEmpty() ? QStringLiteral("index.html") : web_site_root_filename;
}

QList<HostCustomField> HostDefinition::customFields() const
{
    return QList<HostCustomField>(custom_fields.cbegin(), custom_fields.cend());
}

bool HostDefinition::hasCustomField(const QString &key) const
{
    bool found = false;
    customField(key, &found);
    return found;
}

HostCustomField HostDefinition::customField(const QString &key, bool *found) const
{
    for (const HostCustomField &field : custom_fields) {
        if (field.key() == key) {
            if (found)
                *found = true;
            return field;
        }
    }
    if (found)
        *found = false;
    return HostCustomField();
}

QString HostConfig::tagName() const
{
    return QStringLiteral("host_config");
}

void HostConfig::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("host_items"), host_items);
}

QList<HostDefinition> HostConfig::hosts() const
{
    return QList<HostDefinition>(host_items.cbegin(), host_items.cend());
}

namespace {

HostConfig &hostConfig()
{
    static HostConfig config;
    return config;
}

template<class Match>
bool findHost(Match matches, HostDefinition &out)
{
    const QList<HostDefinition> hosts = loadHostDefinitions().hosts();
    for (const HostDefinition &host : hosts) {
        if (matches(host)) {
            out = host;
            return true;
        }
    }
    return false;
}

} // namespace

const HostConfig &loadHostDefinitions()
{
    static std::once_flag loaded;
    // A missing or broken file leaves the list empty for the whole run.
    std::call_once(loaded, [] {
        hostConfig().loadFromFile(ApplicationSettings::getProductsFolder() + QStringLiteral("host_config.xml"),
                                  QStringLiteral("host_config"));
    });
    return hostConfig();
}

bool findHostDefinition(const QString &code, HostDefinition &out)
{
    return findHost([&code](const HostDefinition &host) { return host.code() == code; }, out);
}

bool findHostDefinitionByServer(const QString &server, HostDefinition &out)
{
    return findHost(
        [&server](const HostDefinition &host) {
            QString hostServer = host.urlRootPublicationServer();
            hostServer.remove(QStringLiteral("ftp://"), Qt::CaseSensitive);
            return hostServer == server;
        },
        out);
}

QString freeAdslMailDomain()
{
    return QStringLiteral("free.fr");
}
