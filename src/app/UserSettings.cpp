/*
 * Maps a web space's settings to and from its user.xml and ties the record to the application
 * settings' cache and folders. One map method serves reading and writing, which keeps the tags the
 * same in both directions. load and save find the file through getSettingsFilePath, and save
 * refuses while an unreadable reason is set.
 */
#include "app/UserSettings.h"

#include "app/ApplicationSettings.h"
#include "records/OwnerOnlyFile.h"
#include "records/XmlMappingStream.h"

#include <QFileInfo>

UserSettings::UserSettings(const QString &name)
    : m_name(name)
{
}

QString UserSettings::tagName() const
{
    return QStringLiteral("user_settings");
}

void UserSettings::map(XmlMappingStream &stream)
{
    mapInt(stream, QStringLiteral("recent_website_index"), &m_recentWebsiteIndex);
    mapDateTime(stream, QStringLiteral("last_successfull_publication"), &m_lastSuccessfulPublication);
    mapString(stream, QStringLiteral("last_fs_image_folder"), &m_lastImageFolder);
    mapString(stream, QStringLiteral("last_fs_file_folder"), &m_lastFileFolder);
    mapStringMap(stream, QStringLiteral("last_fs_site_backup_folder"), &m_siteBackupFolders);
    mapObject(stream, QStringLiteral("custom_connexion_settings"), m_connectionSettings);
    // Written beside the nested record and read after it, so that a non-empty one wins.
    QString hostCode = m_connectionSettings.host_code;
    mapString(stream, QStringLiteral("host_code"), &hostCode);
    // On reading, a host_code of "b" replaces a nested "a", while an empty one keeps "a".
    if (stream.isReading() && !hostCode.isEmpty())
        m_connectionSettings.host_code = hostCode;
}

XmlMapping *UserSettings::copyFrom(const XmlMapping *other)
{
    // Null or a record of another type returns null and changes nothing. Otherwise everything is
    // copied, including the name, the typed credentials and the unreadable reason.
    const auto *source = dynamic_cast<const UserSettings *>(other);
    if (!source)
        return nullptr;
    *this = *source;
    return this;
}

void UserSettings::setName(const QString &name)
{
    // A record without a name has no old key to move from, and an unchanged name needs no move.
    if (!m_name.isEmpty() && m_name != name)
        ApplicationSettings::instance()->changeNameInCache(m_name, name);
    m_name = name;
}

QString UserSettings::getFolder() const
{
    return ApplicationSettings::instance()->getUserFolder(m_name);
}

QString UserSettings::getBackupFolder() const
{
    return getFolder() + ApplicationSettings::getBackupFolderName();
}

QString UserSettings::getSettingsFilePath(const QString &name)
{
    return ApplicationSettings::instance()->getUserFolder(name) + QStringLiteral("user.xml");
}

bool UserSettings::load(const QString &name, QString *error)
{
    const QString path = getSettingsFilePath(name);
    const QFileInfo info(path);
    // A folder at this path is refused here, while a missing file goes on to loadFromFile. The
    // name only selects the file: m_name is not changed.
    if (info.exists() && !info.isFile()) {
        if (error)
            *error = QStringLiteral("%1 is not a file").arg(path);
        return false;
    }
    return loadFromFile(path, tagName(), error);
}

bool UserSettings::save(QString *error)
{
    if (!m_unreadableReason.isEmpty()) {
        if (error)
            *error = QStringLiteral("%1 cannot be read, it is kept as it was: %2")
                         .arg(getSettingsFilePath(m_name), m_unreadableReason);
        return false;
    }
    // The file writer makes the missing folders of the path.
    return saveToOwnerOnlyFile(*this, getSettingsFilePath(m_name), tagName(), error);
}
