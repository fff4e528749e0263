#pragma once

#include "publishing/ConstraintList.h"
#include "publishing/DynamicPageConfig.h"
#include "records/XmlMapping.h"
#include "records/XmlMappingVector.h"

#include <QList>
#include <QString>

// One value that the user supplies for a host, such as its database account.
class HostCustomField : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    QString name() const { return m_name; }
    QString key() const { return m_key; }
    bool isPassword() const { return m_isPassword; }

private:
    bool m_isPassword = false;
    QString m_key;
    QString m_name;
};

// One predefined hosting offer: how logins, servers and addresses are composed
// from what the user typed, and the rules the hosting dialogs check.
class HostDefinition : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    bool isEnabled() const { return enabled; }
    QString code() const { return m_code; }
    QString codeCategory() const { return code_category; }
    QString displayName() const { return display_name; }
    bool hostSupportsMediaStreaming() const { return host_support_media_streaming; }
    bool isArrobaForbiddenInFtpLogin() const { return arroba_is_forbidden_in_ftp_login; }
    QString ftpLoginComposition() const;
    QString ftpPasswordComposition() const;
    bool isEnterPasswordEnabled() const { return enabled_enter_password; }
    bool ftpPassiveMode() const { return ftp_passive_mode; }
    int ftpPort() const { return 21; }
    QString urlRootPublicationServer() const { return url_root_publication_server; }
    QString urlRootPublicationPath() const { return url_root_publication_path; }
    QString urlRootInternetAddress() const { return url_root_internet_adress; }
    bool containsCustomPathPlaceholder() const;
    QString forbiddenAddressPattern() const { return forbidden_adress_pattern; }
    bool hasActivation() const { return has_activation; }
    int delayActivation() const { return delay_activation; }
    QString customPathValidation() const;
    QString forbiddenLoginSuffixes() const { return forbidden_login_suffixe; }
    QString identifierValidation() const { return identifier_validation; }
    QString sampleIdentifier() const { return sample_identifier; }
    QString webSiteRootFilename() const;
    DynamicPageConfig dynamicPageConfig() const { return dynamic_page_config; }
    bool hasOnlineHelp() const { return has_online_help; }
    ConstraintList constraints() const { return m_constraints; }
    int customFieldCount() const { return custom_fields.size(); }
    QList<HostCustomField> customFields() const;
    bool hasCustomField(const QString &key) const;
    HostCustomField customField(const QString &key, bool *found = nullptr) const;

private:
    bool enabled = false;
    bool enabled_enter_password = true;
    QString code_category;
    QString m_code;
    QString display_name;
    QString forbidden_login_suffixe;
    bool arroba_is_forbidden_in_ftp_login = false;
    QString identifier_validation;
    QString sample_identifier;
    QString url_root_publication_server;
    QString url_root_publication_path;
    QString forbidden_adress_pattern;
    bool ftp_passive_mode = false;
    QString url_root_internet_adress;
    bool has_activation = false;
    int delay_activation = 0;
    QString custom_path_validation;
    QString ftp_login_composition;
    QString ftp_password_composition;
    QString web_site_root_filename;
    DynamicPageConfig dynamic_page_config;
    ConstraintList m_constraints;
    bool host_support_media_streaming = true;
    bool has_online_help = false;
    XmlMappingVector<HostCustomField> custom_fields;
};

// The whole host list as shipped with the program; read once per run, then only read.
class HostConfig : public XmlMapping
{
public:
    QString tagName() const override;
    void map(XmlMappingStream &stream) override;

    QList<HostDefinition> hosts() const;

private:
    XmlMappingVector<HostDefinition> host_items;
};

// The process-wide host list, loaded from the working folder's products folder on
// the first call (by whichever thread comes first) and never again.
const HostConfig &loadHostDefinitions();
// The first host with exactly this code, enabled or not; out is left alone when none has it.
bool findHostDefinition(const QString &code, HostDefinition &out);
// The same, matched against each host's server with every "ftp://" taken out.
bool findHostDefinitionByServer(const QString &server, HostDefinition &out);

// The mail domain of the "free_adsl" host's own addresses: its FTP login is what comes before it.
QString freeAdslMailDomain();
