#pragma once

#include "publishing/SitePublicationSettings.h"
#include "records/XmlMapping.h"
#include "util/AsyncUrlDownload.h"

#include <QDateTime>
#include <QMap>
#include <QString>

// One web space's own settings (user.xml in its folder). Records are owned by the
// application settings' cache: fetch them there, use them at once, never delete them.
class UserSettings : public XmlMapping
{
public:
    explicit UserSettings(const QString &name = QString());

    QString tagName() const override;
    void map(XmlMappingStream &stream) override;
    XmlMapping *copyFrom(const XmlMapping *other) override;

    QString getName() const { return m_name; }
    // Moves the cache entry too; nothing moves on disk until the next save.
    void setName(const QString &name);
    QString getFolder() const;
    QString getBackupFolder() const;
    static QString getSettingsFilePath(const QString &name);

    // False with error, when given, saying why the file could not be read.
    bool load(const QString &name, QString *error = nullptr);
    // Written for its owner alone: the file holds the web space's FTP and database passwords.
    // Never over a file that could not be read: that one stays as it was, to be mended.
    bool save(QString *error = nullptr);
    // Why the web space's file could not be read when these settings stood in for it; empty when it read.
    QString unreadableReason() const { return m_unreadableReason; }
    void setUnreadableReason(const QString &reason) { m_unreadableReason = reason; }

    int getRecentWebsiteIndex() const { return m_recentWebsiteIndex; }
    void setRecentWebsiteIndex(int index) { m_recentWebsiteIndex = index; }
    QString getLastImageFolder() const { return m_lastImageFolder; }
    void setLastImageFolder(const QString &folder) { m_lastImageFolder = folder; }
    QString getLastFileFolder() const { return m_lastFileFolder; }
    void setLastFileFolder(const QString &folder) { m_lastFileFolder = folder; }
    QString getSiteBackupFolder(const QString &siteKey) const { return m_siteBackupFolders.value(siteKey); }
    void setSiteBackupFolder(const QString &siteKey, const QString &folder) { m_siteBackupFolders.insert(siteKey, folder); }
    SitePublicationSettings &getCustomConnectionSettings() { return m_connectionSettings; }
    void setCustomConnectionSettings(const SitePublicationSettings &settings) { m_connectionSettings = settings; }
    // Passwords typed for protected addresses: for this run only, never written.
    CredentialStore &getCredentialStore() { return m_credentials; }

private:
    QString m_name;
    int m_recentWebsiteIndex = -1;
    QDateTime m_lastSuccessfulPublication;
    CredentialStore m_credentials;
    QString m_lastImageFolder;
    QString m_lastFileFolder;
    QMap<QString, QString> m_siteBackupFolders;
    SitePublicationSettings m_connectionSettings;
    QString m_unreadableReason;
};
