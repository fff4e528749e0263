/*
 * Keeps the program-wide settings in an XML file of the data folder, together with a cache of the
 * users' own settings records. The custom data folder and the update server are held in QSettings
 * instead; the folder has to be known before the XML file can be found. Loading and saving both go
 * through map, which describes each value once for the two directions. User records come from
 * getUserSettings, which first empties the cache if the data folder has changed. The fixed folder
 * names, file patterns and image formats are static answers that need no loaded settings.
 */
#include "app/ApplicationSettings.h"

#include "app/UserSettings.h"
#include "backup/BackupManager.h"
#include "canvas/WysiwygComponent.h"
#include "records/SaveIfChanged.h"
#include "records/XmlMappingStream.h"
#include "references/PublishedSite.h"
#include "util/SystemInfo.h"
#include "widgets/StylizedMessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSettings>

namespace {

const char kCustomDataFolderKey[] = "custom_data_folder";
const char kUpdateServerKey[] = "update_server";

// An empty path would become "/", the root, which is why the data folder methods test for empty
// first.
QString withTrailingSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

} // namespace

// Room for 100 user records, as each is inserted at cost 1.
ApplicationSettings::ApplicationSettings()
    : m_userSettingsCache(100)
    , m_restoreSizeLimit(BackupManager::defaultInflateLimit)
{
}

ApplicationSettings::~ApplicationSettings() = default;

ApplicationSettings *ApplicationSettings::instance()
{
    static ApplicationSettings settings;
    return &settings;
}

QString ApplicationSettings::tagName() const
{
    return QStringLiteral("application_settings");
}

void ApplicationSettings::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("recent_user"), &m_recentUser);
    mapByteArray(stream, QStringLiteral("app_window_geo"), &m_windowGeometry);
    mapByteArray(stream, QStringLiteral("app_window_state"), &m_windowState);
    mapBool(stream, QStringLiteral("enable_spellchecker"), &m_spellcheckerEnabled);
    mapString(stream, QStringLiteral("application_language"), &m_applicationLanguage);
    mapString(stream, QStringLiteral("application_style"), &m_applicationStyle);
    mapDateTime(stream, QStringLiteral("last_successfull_checking_update"), &m_lastSuccessfulUpdateCheck);
    mapInt(stream, QStringLiteral("global_ftp_timeout"), &m_globalFtpTimeout);
    // The key is left out of the file while no browser is set, but reading still looks for it.
    if (stream.isReading() || !m_internetBrowser.isEmpty())
        mapString(stream, QStringLiteral("internet_browser"), &m_internetBrowser);
    mapObject(stream, QStringLiteral("image_settings"), m_imageSettings);
    mapObject(stream, QStringLiteral("flash_vectorisation_settings"), flash_vectorisation_settings);
    mapObject(stream, QStringLiteral("framework_component_settings"), m_magneticGrid);
    mapBool(stream, QStringLiteral("debug_z_index"), &m_debugZIndex);
    mapBool(stream, QStringLiteral("enabled_LocalFlashPlayerTrust"), &enabled_LocalFlashPlayerTrust);
    if (stream.isReading()) {
        // The canvas has its own copy of the flag, which is brought into line here on reading
        // only.
        canvasDebugZIndex = m_debugZIndex;
        // Older files carried the data folder; it lives in the platform store now.
        QString customFolder;
        // This key is read but not written back. Once its value is stored, getDataFolder answers
        // with the new folder, so the next save goes there.
        mapString(stream, QStringLiteral("custom_application_data_folder"), &customFolder);
        if (!customFolder.isEmpty())
            setCustomDataFolder(customFolder);
    }
    mapPoint(stream, QStringLiteral("inspector_position"), &inspector_position);
    // Written only once changed, so that files of earlier versions keep their form.
    if (stream.isReading() || m_restoreSizeLimit != quint64(BackupManager::defaultInflateLimit))
        mapInt64(stream, QStringLiteral("restore_size_limit"), &m_restoreSizeLimit);
}

QString ApplicationSettings::getSettingsFilePath() const
{
    return getDataFolder() + QStringLiteral("settings.xml");
}

bool ApplicationSettings::load()
{
    // The result is ignored and true returned in any case, so a start without a settings file
    // simply goes on.
    loadFromFile(getSettingsFilePath(), tagName());
    return true;
}

bool ApplicationSettings::save()
{
    return saveToFileIfChanged(*this, getSettingsFilePath(), tagName());
}

bool ApplicationSettings::ensureSettingsFile()
{
    const QString path = getSettingsFilePath();
    if (QFile::exists(path))
        return true;
    save();
    // Success is judged by the file being there, not by what save returned.
    return QFile::exists(path);
}

QString ApplicationSettings::getDataFolder() const
{
    const QString custom = getCustomDataFolder();
    if (custom.isEmpty())
        return getDefaultDataFolder();
    return withTrailingSlash(custom);
}

QString ApplicationSettings::getDefaultDataFolder() const
{
    // The names are appended directly, so this relies on standardFolder ending its path with a
    // slash. An existing "Tessaline3" folder takes precedence over the one named after the
    // application.
    const QString documents = standardFolder(DocumentsFolder);
    const QString earlier = documents + QStringLiteral("Tessaline3/");
    if (QFileInfo(earlier).isDir())
        return earlier;
    return documents + QCoreApplication::applicationName() + QLatin1Char('/');
}

QString ApplicationSettings::getCustomDataFolder() const
{
    QSettings store;
    QString path = store.value(QLatin1String(kCustomDataFolderKey)).toString();
    if (path.isEmpty())
        return QString();
    // Backslashes are replaced before cleaning, since cleanPath takes them for ordinary characters
    // outside Windows: "D:\Sites\..\Data" becomes "D:/Data/".
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    path = QDir::cleanPath(path);
    if (path.isEmpty())
        return QString();
    return withTrailingSlash(path);
}

void ApplicationSettings::setCustomDataFolder(const QString &path)
{
    QSettings store;
    // Stored as given, since getCustomDataFolder normalises on reading; an empty path brings back
    // the default folder.
    store.setValue(QLatin1String(kCustomDataFolderKey), path);
}

QString ApplicationSettings::getUpdateServer()
{
    QSettings store;
    const QString address = store.value(QLatin1String(kUpdateServerKey)).toString();
    // The fallback may be a bare host name: AppVersionManager::versionListUrl supplies the scheme
    // and the path.
    return address.isEmpty() ? QCoreApplication::organizationDomain() : address;
}

void ApplicationSettings::setUpdateServer(const QString &address)
{
    QSettings store;
    store.setValue(QLatin1String(kUpdateServerKey), address);
}

QStringList ApplicationSettings::getUserNames() const
{
    QStringList names;
    const QFileInfoList entries =
        QDir(getDataFolder())
            .entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo &entry : entries) {
        // Each subfolder of the data folder counts as a user, except those whose name starts with
        // "~".
        if (!entry.fileName().startsWith(QLatin1Char('~')))
            names.append(entry.fileName());
    }
    return names;
}

QString ApplicationSettings::getUserFolder(const QString &userName) const
{
    return getDataFolder() + userName + QLatin1Char('/');
}

QString ApplicationSettings::getFlashPlayerFolder() const
{
    QString home = withTrailingSlash(QDir::homePath());
    home.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Where the desktop's player keeps its settings and trust files.
    return home + QStringLiteral(".macromedia/Flash_Player/");
}

QString ApplicationSettings::getResourcesProjectFolder()
{
    // A relative path, like the other "datas/" folders below: it is resolved against the current
    // directory, so it is found only while that is the folder holding "datas".
    return QStringLiteral("datas/resources_project/");
}

QString ApplicationSettings::getLibraryProjectFolder()
{
    return QStringLiteral("datas/library_project/");
}

QString ApplicationSettings::getLibrarySitesFolder()
{
    return getLibraryProjectFolder() + QStringLiteral("biblio_sites/projects/");
}

QString ApplicationSettings::getLanguagesFolder()
{
    return QStringLiteral("datas/languages/");
}

QString ApplicationSettings::getSkinImagesFolder()
{
    return QStringLiteral("datas/skins/default/images/");
}

QString ApplicationSettings::getProductsFolder()
{
    return QStringLiteral("datas/products/");
}

QString ApplicationSettings::getGeneratedFilePrefix()
{
    return QStringLiteral("vrenk_");
}

QString ApplicationSettings::getSiteFilesFolderName()
{
    return siteFilesFolderName();
}

QString ApplicationSettings::getBackupFolderName()
{
    return QStringLiteral("projects_backup/");
}

QString ApplicationSettings::getGeneratedFilesPattern()
{
    // Alternatives are separated by bars. The first two pieces end with one so that the next can
    // follow; the last must not, because an empty alternative would match anything. The result has
    // no anchors, so matching a whole name is up to the caller.
    QString pattern = QStringLiteral(
        "tessaline_*.html|tessaline_*.gif|tessaline_*.jpg|tessaline_*.png|dalvorinthe*.js|dalvorinthe*.xml|"
        "dalvorinthe*.css|dalvorinthe.png|tessablog.php|tessaline_private/*|tessaline_files/*|vrenk_generated/*|");
    pattern += QStringLiteral("vrenk_*|vrenk_*.php|vrenk_*.swf|vrenk_*.html|vrenk_*.xml|vrenk_*.gif|vrenk_*.jpg|"
                              "vrenk_*.png|vrenk_*.xml|th_vrenk_*.gif|th_vrenk_*.jpg|th_vrenk_*.png|");
    pattern += QStringLiteral("kx_*.js|kx_*.php|kx_loading.gif");
    // Dots are escaped before stars are expanded: "kx_*.js" becomes "kx_*\.js" and then
    // "kx_.*\.js". In the reverse order the dots of the new ".*" would be escaped as well.
    pattern.replace(QLatin1String("."), QLatin1String("\\."));
    pattern.replace(QLatin1String("*"), QLatin1String(".*"));
    return pattern;
}

QStringList ApplicationSettings::getWritableImageFormats()
{
    return writableImageFormats(QImageWriter::supportedImageFormats());
}

QStringList ApplicationSettings::writableImageFormats(const QList<QByteArray> &supported)
{
    QStringList formats;
    for (const char *candidate : { "JPEG", "PNG" }) {
        // Qt lists its formats in lower case, hence the conversion for the test; the names
        // returned stay in upper case, JPEG first.
        if (supported.contains(QByteArray(candidate).toLower()))
            formats.append(QString::fromLatin1(candidate));
    }
    return formats;
}

QStringList ApplicationSettings::getReadableImageFormats()
{
    return readableImageFormats(QImageReader::supportedImageFormats());
}

QStringList ApplicationSettings::readableImageFormats(const QList<QByteArray> &supported)
{
    QStringList formats;
    for (const QByteArray &format : supported)
        formats.append(QString::fromLatin1(format).toLower());
    // JPEG files are also met with these suffixes.
    if (formats.contains(QLatin1String("jpeg"))) {
        // Each suffix is added only if absent, as the supported list may already hold it: "png,
        // jpeg" becomes "png, jpeg, jpe, jpg".
        if (!formats.contains(QLatin1String("jpe")))
            formats.append(QStringLiteral("jpe"));
        if (!formats.contains(QLatin1String("jpg")))
            formats.append(QStringLiteral("jpg"));
    }
    return formats;
}

QString ApplicationSettings::getImageFileFilter()
{
    // The leading "*." serves the first format and the separator brings it for the others, as in
    // "*.png;*.jpg".
    return QLatin1String("*.") + getReadableImageFormats().join(QLatin1String(";*."));
}

void ApplicationSettings::followDataFolder()
{
    // Names are only unique within one data folder: another folder's "A" is another web space.
    const QString folder = getDataFolder();
    if (folder == m_userSettingsFolder)
        return;
    // Clearing deletes the records, so pointers handed out earlier by getUserSettings are no
    // longer valid.
    m_userSettingsCache.clear();
    m_userSettingsFolder = folder;
}

UserSettings *ApplicationSettings::getUserSettings(const QString &userName, bool create)
{
    followDataFolder();
    // A cached record is returned without looking at the file; forgetUserSettings makes the next
    // call read it again.
    if (UserSettings *cached = m_userSettingsCache.object(userName))
        return cached;
    // Loading goes into a local record first, so what a failed load may have left in it never
    // reaches the cache: the create branch starts from a fresh one.
    UserSettings loaded(userName);
    UserSettings *record = nullptr;
    QString why;
    if (loaded.load(userName, &why)) {
        record = new UserSettings(userName);
        record->copyFrom(&loaded);
    } else if (create) {
        record = new UserSettings(userName);
        // A file that is there but does not read: the defaults stand in for it, never written over it.
        const QFileInfo file(UserSettings::getSettingsFilePath(userName));
        // exists follows a link and is false when its target is missing, so a broken link is
        // tested for separately and also counts as a file that is there.
        if (file.exists() || file.isSymLink())
            record->setUnreadableReason(why);
    } else {
        return nullptr;
    }
    // The cache owns the record from here on. When it is full, inserting another deletes the least
    // recently used one, so callers should ask again rather than keep the pointer.
    m_userSettingsCache.insert(userName, record, 1);
    return record;
}

UserSettings *ApplicationSettings::getCurrentUserSettings()
{
    // Null when the recent user's record is neither cached nor loadable; no defaults are created
    // here.
    return getUserSettings(m_recentUser, false);
}

void ApplicationSettings::changeNameInCache(const QString &oldName, const QString &newName)
{
    // Inserting under a name already in use would delete the record held there, so the change is
    // refused and both stay as they are.
    if (m_userSettingsCache.contains(newName)) {
        StylizedMessageBox::information(nullptr, QString(), QStringLiteral("error ApplicationSettings::changeNameInCache"),
                                        QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        return;
    }
    // take releases the record without deleting it, so the same object goes on under the new name.
    // Only the cache key changes here, not the user's folder, and a name that is not cached is
    // passed over.
    if (UserSettings *record = m_userSettingsCache.take(oldName))
        m_userSettingsCache.insert(newName, record, 1);
}

void ApplicationSettings::forgetUserSettings(const QString &userName)
{
    // Deletes the cached record, along with changes not yet saved; pointers to it must not be used
    // afterwards.
    m_userSettingsCache.remove(userName);
}
