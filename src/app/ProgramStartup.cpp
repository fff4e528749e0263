/*
 * Prepares the program's surroundings: its identity, settings file, working folder, help and
 * language folders, interface language and widget style. The steps lean on one another: the web
 * links are built from the organization domain, and the installer's language file is looked for in
 * the working folder. The identity and the paths therefore have to be set before the interface
 * language is installed.
 */
#include "app/ProgramStartup.h"

#include "app/ApplicationSettings.h"
#include "util/FileSystemUtil.h"
#include "util/SystemInfo.h"
#include "util/Translations.h"
#include "widgets/NamedLinkRegistry.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStyle>

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Dalvorinthe"));
    QCoreApplication::setApplicationName(QStringLiteral("Quorvastelle"));
    // Holds the scheme as well, because registerNamedLinks puts a slash and a page name straight
    // after it to form whole addresses.
    QCoreApplication::setOrganizationDomain(QStringLiteral("http://www.quorvastelle.example"));
}

void prepareApplicationSettings()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QString path = settings->getSettingsFilePath();
    const QString documentsCopy = standardFolder(DocumentsFolder) + QStringLiteral("settings.xml");
    // The copy in the documents folder only fills a gap: an existing settings file is never
    // overwritten. Loading comes afterwards, so a copied file is read in this same start.
    if (!QFile::exists(path) && QFile::exists(documentsCopy)) {
        // The data folder may not exist yet on a first start; the copy needs it.
        FileSystemUtil::mkpath(path);
        QFile::copy(documentsCopy, path);
    }
    settings->load();
}

QString applicationDataFolder(const QString &programFolder)
{
    // The folder beside the program wins when it has a datas folder. Otherwise a program in
    // /usr/bin is tried with /usr/share/quorvastelle. When neither has one, the program's own
    // folder is returned, so the result is not proof that the data exists.
    const QString beside = QDir::cleanPath(programFolder);
    if (QFileInfo(beside + QStringLiteral("/datas")).isDir())
        return beside;
    const QString installed = QDir::cleanPath(programFolder + QStringLiteral("/../share/quorvastelle"));
    if (QFileInfo(installed + QStringLiteral("/datas")).isDir())
        return installed;
    return beside;
}

QString userLanguagesFolder()
{
    return userDataFolder() + QStringLiteral("languages/");
}

QStringList languagesFolders()
{
    // The user's folder comes first, the shipped one second.
    return { userLanguagesFolder(), ApplicationSettings::getLanguagesFolder() };
}

QString userHelpFolder()
{
    return userCacheFolder() + QStringLiteral("doc/");
}

QString shippedHelpFolder()
{
    // Beside the products folder, as the build and the installation lay it out.
    return QDir::cleanPath(QDir(ApplicationSettings::getProductsFolder()).absolutePath() + QStringLiteral("/../doc"))
        + QLatin1Char('/');
}

void initApplicationPaths()
{
    // From here on relative file names resolve against the data folder. The application object
    // must already exist, since its file path is asked for.
    QDir::setCurrent(applicationDataFolder(QFileInfo(QCoreApplication::applicationFilePath()).absolutePath()));
    QString current = QDir::currentPath();
    if (!current.endsWith(QLatin1Char('/')))
        current += QLatin1Char('/');
    QCoreApplication::addLibraryPath(current + QStringLiteral("bin"));
}

namespace {

void registerNamedLinks(const QString &language)
{
    const QString base = QCoreApplication::organizationDomain() + QLatin1Char('/');
    // Only French has pages of its own; any other language gets the English ones, so faq ends in
    // vrenk_12_en.html for de.
    const QString suffix = language == QLatin1String("fr") ? QStringLiteral(".html") : QStringLiteral("_en.html");
    NamedLinkRegistry::registerLink(QStringLiteral("corporate_site"), base);
    NamedLinkRegistry::registerLink(QStringLiteral("faq"), base + QStringLiteral("vrenk_12") + suffix);
    NamedLinkRegistry::registerLink(QStringLiteral("terme_of_use"), base + QStringLiteral("vrenk_11") + suffix);
    NamedLinkRegistry::registerLink(QStringLiteral("how_referencing"), base + QStringLiteral("vrenk_16") + suffix);
    NamedLinkRegistry::registerLink(QStringLiteral("version_changes"), base + QStringLiteral("vrenk_27") + suffix);
    NamedLinkRegistry::registerLink(QStringLiteral("version_changes_update"),
                                    base + QStringLiteral("resources/tessaline3-changes") + suffix);
    NamedLinkRegistry::registerLink(QStringLiteral("download_page"), base + QStringLiteral("vrenk_1") + suffix);
    // Resolved by name, so download_page has to be registered before this line.
    NamedLinkRegistry::registerLink(QStringLiteral("download_url"),
                                    NamedLinkRegistry::url(QStringLiteral("download_page")));
}

} // namespace

void reloadInterfaceTranslations()
{
    const QStringList folders = languagesFolders();
    Translations::reloadTranslations({});
    for (const char *name : { "app_", "qt_", "qt_help_", "dalvorinthe_" })
        Translations::loadTranslationsFrom(folders, QLatin1String(name));
    // The web_ catalogues are loaded with a list of their own, taken from the files found, so
    // their languages need not be those of the interface.
    const QStringList webLanguages = Translations::languagesInFolders(folders, QStringLiteral("web_"));
    if (!webLanguages.isEmpty())
        Translations::loadTranslationsFrom(folders, QStringLiteral("web_"), webLanguages);
}

void installInterfaceLanguage()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QStringList folders = languagesFolders();
    QStringList offered = Translations::languagesInFolders(folders, QStringLiteral("app_"));
    // Set this early because the check of the chosen language further down asks Translations for
    // its list.
    Translations::setLanguages(offered);

    QString language = settings->getApplicationLanguage();
    if (language.isEmpty())
        language = systemLanguageCode();

    // An installer may leave the language the user picked; it counts for the first start only.
    QFile initial(QStringLiteral("initial_language"));
    if (initial.open(QIODevice::ReadOnly)) {
        QByteArray line = initial.readLine(10);
        // The code may be padded with zero bytes: fr followed by zeros gives fr. An empty file, or
        // one starting with a zero, leaves the language chosen so far.
        const int zero = line.indexOf('\0');
        if (zero >= 0)
            line.truncate(zero);
        const QString text = QString::fromLatin1(line);
        if (!text.isEmpty())
            language = text;
        initial.close();
        initial.remove();
    }

    // The check comes after all the sources, so a rejected code falls to English and not to the
    // previous choice: with fr stored and an unoffered de in the file, the result is en.
    if (!Translations::languages().contains(language))
        language = QStringLiteral("en");
    settings->setApplicationLanguage(language);

    // Moves the chosen language to the front and keeps the order of the others: de, en, fr with fr
    // chosen becomes fr, de, en. A language not on offer is not added.
    if (offered.contains(language)) {
        offered.removeAll(language);
        offered.prepend(language);
    }
    Translations::setLanguages(offered);

    registerNamedLinks(language);

    // The fallback language and the catalogues are in place before the current language is
    // switched.
    Translations::setDefaultLanguage(QStringLiteral("en"));
    reloadInterfaceTranslations();
    Translations::setCurrentLanguage(language);
}

QString chooseWidgetStyle(const QString &storedName)
{
    QString name = storedName;
    if (name.isEmpty() && QApplication::style())
        name = QApplication::style()->name();
    // An unknown name leaves the style as it is.
    if (!name.isEmpty())
        QApplication::setStyle(name);
    // The name is stored and returned as asked for, even when Qt does not know it; an empty one
    // has by now been replaced by the name of the running style.
    ApplicationSettings::instance()->setApplicationStyle(name);
    return name;
}
