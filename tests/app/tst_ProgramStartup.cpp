/*
 * Drives the program's start-up functions one at a time and checks what each leaves behind:
 * application identity, settings file, interface language, widget style, plug-in folders and data
 * folder. The tests share one temporary home and act on process-wide state, such as the
 * ApplicationSettings instance, the current folder and the application's style. For that reason
 * init() resets the QSettings store, the documents folder and the current folder before each test.
 * The identity is set once, ahead of the tests, because a QSettings built without arguments
 * depends on it.
 */
#include "app/Application.h"
#include "app/ApplicationSettings.h"
#include "app/ProgramStartup.h"
#include "util/Translations.h"
#include "widgets/NamedLinkRegistry.h"

#include "support/TempHome.h"

#include <QSettings>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// The start-up steps in a temporary home whose working folder holds the program's
// English and French catalogues and no German one.
class TestProgramStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void identity();
    void settingsCopiedFromDocuments();
    void settingsInDataFolderWin();
    void interfaceLanguage_data();
    void interfaceLanguage();
    void widgetStyle_data();
    void widgetStyle();
    void applicationPaths();
    void dataFolder_data();
    void dataFolder();

private:
    std::unique_ptr<TempHome> home;
};

void TestProgramStartup::initTestCase()
{
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    // init() builds a QSettings without arguments, which finds its store from the organisation and
    // application names, so both must be set before the first test runs.
    setApplicationIdentity();
    const QString languages = home->work() + QStringLiteral("/datas/languages/");
    QVERIFY(QDir().mkpath(languages));
    // QFile::copy() neither creates folders nor overwrites a file, hence the mkpath() above. These
    // two catalogues are also why interfaceLanguage() expects exactly 2 languages.
    for (const char *name : { "app_en.qm", "app_fr.qm" })
        QVERIFY(QFile::copy(QStringLiteral(QV_BUILD_DIR "/datas/languages/") + QLatin1String(name),
                            languages + QLatin1String(name)));
}

void TestProgramStartup::init()
{
    // QtTest calls init() before each data row as well, so every row starts with an empty store.
    QSettings().clear();
    // A settings.xml written by one settings test must not be found by the next. The call also
    // succeeds when the folder does not exist.
    QDir(home->documents()).removeRecursively();
    // applicationPaths() leaves the current folder at the executable's, while interfaceLanguage()
    // writes initial_language by a relative path and needs the work folder.
    QDir::setCurrent(home->work());
}

void TestProgramStartup::cleanupTestCase()
{
    Translations::reloadTranslations({});
    Translations::setCurrentLanguage(QString());
    QSettings().clear();
    home.reset();
}

void TestProgramStartup::identity()
{
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("Dalvorinthe"));
    QCOMPARE(getApplicationName(), QStringLiteral("Quorvastelle"));
    QCOMPARE(QCoreApplication::organizationDomain(), QStringLiteral("http://www.quorvastelle.example"));
}

void TestProgramStartup::settingsCopiedFromDocuments()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    const QByteArray stored = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<application_settings>\n"
                              "  <recent_user val=\"copied\"/>\n</application_settings>\n";
    writeFileBytes(home->documents() + QStringLiteral("settings.xml"), stored);
    // The data folder does not exist yet: a first start.
    QVERIFY(!QFileInfo::exists(settings->getDataFolder()));
    prepareApplicationSettings();
    // The comparison is by bytes, XML declaration and line breaks included, so a rewrite that
    // changed only the layout would fail too.
    QCOMPARE(readFileBytes(settings->getSettingsFilePath()), stored);
    // Shows that the copied file was also loaded into the shared settings instance, not merely put
    // in place.
    QCOMPARE(settings->getRecentUser(), QStringLiteral("copied"));
}

void TestProgramStartup::settingsInDataFolderWin()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    writeFileBytes(home->documents() + QStringLiteral("settings.xml"),
                   "<application_settings><recent_user val=\"documents\"/></application_settings>");
    const QByteArray own = "<application_settings><recent_user val=\"own\"/></application_settings>";
    // Both files now exist with different users, so the user read back tells which one was loaded,
    // and the bytes tell whether the documents copy replaced this one.
    writeFileBytes(settings->getSettingsFilePath(), own);
    prepareApplicationSettings();
    QCOMPARE(readFileBytes(settings->getSettingsFilePath()), own);
    QCOMPARE(settings->getRecentUser(), QStringLiteral("own"));
}

void TestProgramStartup::interfaceLanguage_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QByteArray>("initial");
    QTest::addColumn<QString>("expected");
    // There is no German catalogue, so the language falls back to English, and the fallback is
    // what ends up stored.
    QTest::newRow("stored without catalogue") << "de" << false << QByteArray() << "en";
    QTest::newRow("stored with catalogue") << "fr" << false << QByteArray() << "fr";
    QTest::newRow("initial file") << "en" << true << QByteArray("fr") << "fr";
    // The content is taken as it stands, without trimming: "fr\n" matches no catalogue and gives
    // English, although the stored "fr" would have worked. The file therefore replaces the stored
    // language before the fallback is decided.
    QTest::newRow("initial file with line break") << "fr" << true << QByteArray("fr\n") << "en";
    QTest::newRow("empty initial file") << "fr" << true << QByteArray() << "fr";
    // The explicit length 5 keeps the zero byte and the "xx" after it. Without it the array would
    // end at the zero and this row would repeat "initial file".
    QTest::newRow("initial file cut at zero") << "en" << true << QByteArray("fr\0xx", 5) << "fr";
}

void TestProgramStartup::interfaceLanguage()
{
    QFETCH(QString, stored);
    QFETCH(bool, withFile);
    QFETCH(QByteArray, initial);
    QFETCH(QString, expected);
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setApplicationLanguage(stored);
    if (withFile)
        writeFileBytes(QStringLiteral("initial_language"), initial);

    installInterfaceLanguage();

    // The file counts for one start only: it must be gone afterwards, whether its content was
    // usable or not.
    QVERIFY(!QFile::exists(QStringLiteral("initial_language")));
    QCOMPARE(settings->getApplicationLanguage(), expected);
    QCOMPARE(Translations::currentLanguage(), expected);
    // The language in use comes first in the list. value(0) gives an empty string for an empty
    // list, so that case fails as a comparison instead of stopping the program.
    QCOMPARE(Translations::languages().value(0), expected);
    QCOMPARE(Translations::languages().size(), 2);

    const QString base = QStringLiteral("http://www.quorvastelle.example/");
    // French pages carry the plain name and English ones a suffix: "faq" ends in vrenk_12.html for
    // "fr" and in vrenk_12_en.html for "en". The corporate_site link is the bare base in both.
    const QString suffix = expected == QLatin1String("fr") ? QStringLiteral(".html") : QStringLiteral("_en.html");
    QCOMPARE(NamedLinkRegistry::url(QStringLiteral("corporate_site")), base);
    const QList<QPair<const char *, const char *>> links = {
        { "faq", "vrenk_12" }, { "terme_of_use", "vrenk_11" }, { "how_referencing", "vrenk_16" },
        { "version_changes", "vrenk_27" }, { "version_changes_update", "resources/tessaline3-changes" },
        { "download_page", "vrenk_1" }, { "download_url", "vrenk_1" },
    };
    for (const auto &link : links)
        QCOMPARE(NamedLinkRegistry::url(QLatin1String(link.first)), base + QLatin1String(link.second) + suffix);

    const QString message = QCoreApplication::translate("MainWindow", "application already started");
    if (expected == QLatin1String("fr"))
        QCOMPARE(message, QStringLiteral("L'application est déjà lancée."));
    else
        QCOMPARE(message, QStringLiteral("The application is already running."));
}

void TestProgramStartup::widgetStyle_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expectedStyle");
    QTest::addColumn<QString>("expectedStored");
    // Read when the rows are built, before any of them has changed the style.
    const QString current = QApplication::style()->name();
    QTest::newRow("none stored") << "" << current << current;
    // The stored name keeps its spelling, while the style reports its own in lower case;
    // widgetStyle() therefore ignores case for the style but not for the setting.
    QTest::newRow("known") << "Windows" << "windows" << "Windows";
    // Empty: the style stays as it was.
    QTest::newRow("unknown") << "plastique" << "" << "plastique";
    // The style belongs to the whole application, so the last row leaves it at Fusion for the
    // tests that follow.
    QTest::newRow("back to fusion") << "Fusion" << "fusion" << "Fusion";
}

void TestProgramStartup::widgetStyle()
{
    QFETCH(QString, stored);
    QFETCH(QString, expectedStyle);
    QFETCH(QString, expectedStored);
    // Must be read before chooseWidgetStyle(), since the "unknown" row compares the style with the
    // one the previous row left.
    const QString before = QApplication::style()->name();
    QCOMPARE(chooseWidgetStyle(stored), expectedStored);
    QCOMPARE(QApplication::style()->name().toLower(), (expectedStyle.isEmpty() ? before : expectedStyle).toLower());
    QCOMPARE(ApplicationSettings::instance()->getApplicationStyle(), expectedStored);
}

void TestProgramStartup::applicationPaths()
{
    // The toolkit takes only plug-in folders that exist.
    const QString folder = QFileInfo(QCoreApplication::applicationFilePath()).absolutePath();
    const QString bin = folder + QStringLiteral("/bin");
    // True only when this test created the folder, so that a bin folder that was already there is
    // not removed below.
    const bool made = !QFileInfo::exists(bin) && QDir().mkdir(bin);
    initApplicationPaths();
    QCOMPARE(QDir::currentPath(), folder);
    QVERIFY(QCoreApplication::libraryPaths().contains(bin));
    if (made)
        QDir().rmdir(bin);
}

void TestProgramStartup::dataFolder_data()
{
    // Folders that hold a "datas" folder, under a prefix whose program is in bin/.
    QTest::addColumn<QStringList>("holding");
    // Relative to the prefix, like the entries of "holding".
    QTest::addColumn<QString>("expected");
    QTest::newRow("build folder") << QStringList{QStringLiteral("bin")} << QStringLiteral("bin");
    QTest::newRow("installed") << QStringList{QStringLiteral("share/quorvastelle")}
                               << QStringLiteral("share/quorvastelle");
    QTest::newRow("beside wins") << QStringList{QStringLiteral("bin"), QStringLiteral("share/quorvastelle")}
                                 << QStringLiteral("bin");
    // A datas folder under another program's share folder is not taken. As in the "nowhere" row,
    // the answer is then the program's own folder, even though it holds no datas.
    QTest::newRow("another program's") << QStringList{QStringLiteral("share/other")} << QStringLiteral("bin");
    QTest::newRow("nowhere") << QStringList() << QStringLiteral("bin");
}

void TestProgramStartup::dataFolder()
{
    QFETCH(QStringList, holding);
    QFETCH(QString, expected);
    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    for (const QString &folder : std::as_const(holding))
        QVERIFY(QDir(prefix.path()).mkpath(folder + QStringLiteral("/datas")));
    // Whether the program was started through a path with ".." in it or not.
    QCOMPARE(applicationDataFolder(prefix.path() + QStringLiteral("/bin")), prefix.path() + QLatin1Char('/') + expected);
    // In rows such as "build folder" no share folder exists, so the ".." has to be resolved
    // without it. The trailing slash must not show in the result either.
    QCOMPARE(applicationDataFolder(prefix.path() + QStringLiteral("/share/../bin/")),
             prefix.path() + QLatin1Char('/') + expected);
}

QV_TEST_MAIN(TestProgramStartup)
#include "tst_ProgramStartup.moc"
