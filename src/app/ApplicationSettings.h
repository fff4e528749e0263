#pragma once

#include "app/ImageSettings.h"
#include "app/MagneticGridSettings.h"
#include "generation/FlashVectorisationSettings.h"
#include "records/XmlMapping.h"

#include <QByteArray>
#include <QCache>
#include <QDateTime>
#include <QPoint>
#include <QString>
#include <QStringList>

class UserSettings;

// The program's own settings (settings.xml in the data folder), and the authority on
// where things live: the data folder and its users, the installation's folders, the
// fixed names of generated files and the image formats. Owns the users' settings records.
class ApplicationSettings : public XmlMapping
{
public:
    // Only the process-wide instance serves the program; tests make their own.
    ApplicationSettings();
    ~ApplicationSettings() override;
    ApplicationSettings(const ApplicationSettings &) = delete;
    ApplicationSettings &operator=(const ApplicationSettings &) = delete;

    static ApplicationSettings *instance();

    QString tagName() const override;
    void map(XmlMappingStream &stream) override;

    QString getSettingsFilePath() const;
    // A missing or unreadable file leaves every field as it is.
    bool load();
    // Whether settings.xml was written.
    bool save();
    // Writes the file only when it is missing; whether it exists afterwards.
    bool ensureSettingsFile();

    // Always ends in "/".
    QString getDataFolder() const;
    QString getDefaultDataFolder() const;
    // Empty when none is set; else cleaned, with "/" separators and a trailing "/".
    QString getCustomDataFolder() const;
    void setCustomDataFolder(const QString &path);
    // The address the update check asks for the version list; the organisation's site unless set.
    static QString getUpdateServer();
    static void setUpdateServer(const QString &address);
    QStringList getUserNames() const;
    QString getUserFolder(const QString &userName) const;
    QString getFlashPlayerFolder() const;

    // Relative to the working folder, which start-up makes the program's own folder.
    static QString getResourcesProjectFolder();
    static QString getLibraryProjectFolder();
    static QString getLibrarySitesFolder();
    static QString getLanguagesFolder();
    static QString getSkinImagesFolder();
    static QString getProductsFolder();
    static QString getGeneratedFilePrefix();
    static QString getSiteFilesFolderName();
    static QString getBackupFolderName();
    // Alternation of regular expressions matching every file the program puts into a published site.
    static QString getGeneratedFilesPattern();

    // Upper-case names of the formats images may be written in.
    static QStringList getWritableImageFormats();
    // Lower-case suffixes of the formats that can be read.
    static QStringList getReadableImageFormats();
    // Name filter matching every readable image.
    static QString getImageFileFilter();
    // The same rules over the toolkit's lists of supported formats.
    static QStringList readableImageFormats(const QList<QByteArray> &supported);
    static QStringList writableImageFormats(const QList<QByteArray> &supported);

    QString getRecentUser() const { return m_recentUser; }
    void setRecentUser(const QString &user) { m_recentUser = user; }
    bool isSpellcheckerEnabled() const { return m_spellcheckerEnabled; }
    void setWindowState(const QByteArray &state) { m_windowState = state; }
    QByteArray getWindowGeometry() const { return m_windowGeometry; }
    void setWindowGeometry(const QByteArray &geometry) { m_windowGeometry = geometry; }
    QDateTime getLastSuccessfulUpdateCheck() const { return m_lastSuccessfulUpdateCheck; }
    void setLastSuccessfulUpdateCheck(const QDateTime &time) { m_lastSuccessfulUpdateCheck = time; }
    QString getApplicationLanguage() const { return m_applicationLanguage; }
    void setApplicationLanguage(const QString &language) { m_applicationLanguage = language; }
    QString getApplicationStyle() const { return m_applicationStyle; }
    void setApplicationStyle(const QString &style) { m_applicationStyle = style; }
    QString getInternetBrowser() const { return m_internetBrowser; }
    void setInternetBrowser(const QString &browser) { m_internetBrowser = browser; }
    ImageSettings &getImageSettings() { return m_imageSettings; }
    int getMaxImagesSizeImportation() const { return m_imageSettings.getMaxImagesSizeImportation(); }
    int getDefaultImageQuality() const { return m_imageSettings.getDefaultQuality(); }
    MagneticGridSettings &magneticGridSettings() { return m_magneticGrid; }
    // Copies the run-time attraction flag too.
    void setMagneticGridSettings(const MagneticGridSettings &settings) { m_magneticGrid = settings; }

    // Null when the user has no readable user.xml and create is false. The record
    // stays owned by the cache and may be deleted when other users come into a full one.
    UserSettings *getUserSettings(const QString &userName, bool create);
    UserSettings *getCurrentUserSettings();
    void changeNameInCache(const QString &oldName, const QString &newName);
    // Deletes the cached record of that user, if any: the next request reads the disk again.
    void forgetUserSettings(const QString &userName);

    // Restoring a backup refuses archives that unpack to more bytes than this; 0 for no limit.
    quint64 getRestoreSizeLimit() const { return m_restoreSizeLimit; }
    void setRestoreSizeLimit(quint64 bytes) { m_restoreSizeLimit = bytes; }

    bool enabled_LocalFlashPlayerTrust = true;
    FlashVectorisationSettings flash_vectorisation_settings;
    QPoint inspector_position;

private:
    // Empties the cache when the data folder is no longer the one its records were read from.
    void followDataFolder();

    QString m_recentUser;
    bool m_spellcheckerEnabled = true;
    QByteArray m_windowState;
    QByteArray m_windowGeometry;
    QDateTime m_lastSuccessfulUpdateCheck;
    QCache<QString, UserSettings> m_userSettingsCache;
    QString m_userSettingsFolder;
    QString m_applicationLanguage;
    QString m_applicationStyle;
    int m_globalFtpTimeout = 12;
    ImageSettings m_imageSettings;
    QString m_internetBrowser;
    MagneticGridSettings m_magneticGrid;
    bool m_debugZIndex = false;
    quint64 m_restoreSizeLimit;
};
