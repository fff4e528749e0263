#include "app/ApplicationSettings.h"
#include "backup/BackupManager.h"
#include "app/ProgramStartup.h"
#include "canvas/WysiwygComponent.h"

#include "support/TempHome.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSettings>
#include <QtTest>

#include <memory>

// Every test runs in a temporary home whose documents folder is empty at the start.
class TestApplicationSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void writesGoldenFiles_data();
    void writesGoldenFiles();
    void missingElementsKeepFields();
    void debugFlagFollowsLoad();
    void defaultDataFolder();
    void earlierDataFolderWins();
    void customDataFolderIsCleaned();
    void storedCustomFolderMovesToStore();
    void saveReportsFailure();
    void ensureSettingsFileWritesOnlyWhenMissing();
    void generatedFilesPattern();
    void readableFormats_data();
    void readableFormats();
    void writableFormats_data();
    void writableFormats();
    void userNames();
    void magneticGrid();
    void imageDropFormat();
    void flashGridFitNames_data();
    void flashGridFitNames();
    void flashValuesOutOfRange();
    void restoreSizeLimit();

private:
    static void fillEveryField(ApplicationSettings &settings);
    QString golden(const QString &name) const { return QStringLiteral(QV_TEST_DATA "/") + name; }

    std::unique_ptr<TempHome> home;
};

void TestApplicationSettings::initTestCase()
{
    // One home for the run: the settings store keeps its path once first used.
    home = std::make_unique<TempHome>();
    QVERIFY(home->isValid());
    setApplicationIdentity();
}

void TestApplicationSettings::init()
{
    QSettings().clear();
    const QFileInfoList entries =
        QDir(home->home()).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.fileName() == QLatin1String(".config"))
            continue;
        if (entry.isDir())
            QVERIFY(QDir(entry.filePath()).removeRecursively());
        else
            QVERIFY(QFile::remove(entry.filePath()));
    }
    canvasDebugZIndex = false;
}

void TestApplicationSettings::cleanupTestCase()
{
    QSettings().clear();
    canvasDebugZIndex = false;
    home.reset();
}

void TestApplicationSettings::fillEveryField(ApplicationSettings &settings)
{
    settings.setRecentUser(QStringLiteral("Anna & <Bob>"));
    settings.setWindowGeometry(QByteArray("\x01\x02geometry", 10));
    settings.setWindowState(QByteArray("state\xff", 6));
    settings.setApplicationLanguage(QStringLiteral("fr"));
    settings.setApplicationStyle(QStringLiteral("Fusion"));
    settings.setLastSuccessfulUpdateCheck(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    settings.setInternetBrowser(QStringLiteral("/usr/bin/browser"));
    settings.getImageSettings().setDefaultQuality(65);
    settings.getImageSettings().setMaxImagesSizeImportation(2048);
    settings.getImageSettings().setImageDragging(true, QStringLiteral("png"));
    settings.flash_vectorisation_settings.flash_font_grid_fit_type = 1;
    settings.flash_vectorisation_settings.flash_font_thickness = 150;
    settings.flash_vectorisation_settings.flash_font_sharpness = -300;
    MagneticGridSettings grid;
    grid.setMagneticGrid(false, 16, 3);
    settings.setMagneticGridSettings(grid);
    settings.enabled_LocalFlashPlayerTrust = false;
    settings.inspector_position = QPoint(-12, 340);
    // The debug flag has no setter: it comes from a file only.
    QVERIFY(settings.fromString(QStringLiteral("<application_settings><debug_z_index val=\"true\"/></application_settings>")));
    canvasDebugZIndex = false;
}

void TestApplicationSettings::writesGoldenFiles_data()
{
    QTest::addColumn<bool>("full");
    QTest::addColumn<QString>("file");
    QTest::newRow("defaults") << false << "settings_defaults.xml";
    QTest::newRow("every field set") << true << "settings_full.xml";
}

void TestApplicationSettings::writesGoldenFiles()
{
    QFETCH(bool, full);
    QFETCH(QString, file);
    ApplicationSettings settings;
    if (full)
        fillEveryField(settings);
    QVERIFY(settings.save());
    const QString path = home->documents() + QStringLiteral("Quorvastelle/settings.xml");
    QCOMPARE(settings.getSettingsFilePath(), path);
    QCOMPARE(QString::fromUtf8(readFileBytes(path)), QString::fromUtf8(readFileBytes(golden(file))));
    QCOMPARE(readFileBytes(path), readFileBytes(golden(file)));

    ApplicationSettings reread;
    QVERIFY(reread.load());
    QVERIFY(reread.equals(&settings));
    QCOMPARE(reread.magneticGridSettings().getMagneticGridStep(), full ? -1 : 20);
    QVERIFY(reread.magneticGridSettings().isInterComponentAttractionEnabled());
    QCOMPARE(canvasDebugZIndex, full);
}

void TestApplicationSettings::missingElementsKeepFields()
{
    ApplicationSettings settings;
    fillEveryField(settings);
    settings.magneticGridSettings().setInterComponentAttraction(false);
    // An empty nested element leaves its record; missing scalars leave their fields.
    QVERIFY(settings.fromString(QStringLiteral(
        "<application_settings><image_settings/><global_ftp_timeout val=\"30\"/>"
        "<framework_component_settings><magnetic_grid_step val=\"8\"/></framework_component_settings>"
        "</application_settings>")));
    QCOMPARE(settings.getRecentUser(), QStringLiteral("Anna & <Bob>"));
    QCOMPARE(settings.getInternetBrowser(), QStringLiteral("/usr/bin/browser"));
    QCOMPARE(settings.getDefaultImageQuality(), 65);
    QCOMPARE(settings.getMaxImagesSizeImportation(), 2048);
    QCOMPARE(settings.flash_vectorisation_settings.flash_font_thickness, 150);
    QVERIFY(!settings.magneticGridSettings().isMagneticGridEnabled());
    settings.magneticGridSettings().setMagneticGrid(true, -1, -1);
    QCOMPARE(settings.magneticGridSettings().getMagneticGridStep(), 8);
    QCOMPARE(settings.magneticGridSettings().getMagneticGridSensibility(), 3);
    QVERIFY(!settings.magneticGridSettings().isInterComponentAttractionEnabled());
    QCOMPARE(settings.inspector_position, QPoint(-12, 340));
    // The time-out is read and written back unchanged.
    QVERIFY(settings.toString(QStringLiteral("application_settings")).contains(QLatin1String("<global_ftp_timeout val=\"30\"/>")));
}

void TestApplicationSettings::debugFlagFollowsLoad()
{
    ApplicationSettings settings;
    QVERIFY(settings.fromString(QStringLiteral("<application_settings><debug_z_index val=\"1\"/></application_settings>")));
    QVERIFY(canvasDebugZIndex);
    // Saving does not touch the flag; a later load without the element sets it from the field.
    canvasDebugZIndex = false;
    QVERIFY(settings.save());
    QVERIFY(!canvasDebugZIndex);
    QVERIFY(settings.fromString(QStringLiteral("<application_settings/>")));
    QVERIFY(canvasDebugZIndex);
}

void TestApplicationSettings::defaultDataFolder()
{
    ApplicationSettings settings;
    const QString expected = home->documents() + QStringLiteral("Quorvastelle/");
    QCOMPARE(settings.getDataFolder(), expected);
    QCOMPARE(settings.getDefaultDataFolder(), expected);
    QVERIFY(settings.getCustomDataFolder().isEmpty());
    QVERIFY(!QFileInfo::exists(expected));
    QCOMPARE(settings.getUserFolder(QStringLiteral("web")), expected + QStringLiteral("web/"));
    QCOMPARE(settings.getFlashPlayerFolder(), home->home() + QStringLiteral("/.macromedia/Flash_Player/"));
}

void TestApplicationSettings::earlierDataFolderWins()
{
    QVERIFY(QDir().mkpath(home->documents() + QStringLiteral("Tessaline3")));
    ApplicationSettings settings;
    QCOMPARE(settings.getDataFolder(), home->documents() + QStringLiteral("Tessaline3/"));
}

void TestApplicationSettings::customDataFolderIsCleaned()
{
    ApplicationSettings settings;
    const QString native = home->home() + QStringLiteral("\\webs\\\\mine\\.\\sites");
    settings.setCustomDataFolder(native);
    QCOMPARE(QSettings().value(QStringLiteral("custom_data_folder")).toString(), native);
    const QString expected = home->home() + QStringLiteral("/webs/mine/sites/");
    QCOMPARE(settings.getCustomDataFolder(), expected);
    QCOMPARE(settings.getDataFolder(), expected);
    // A folder that does not exist yet is made by the first save.
    QVERIFY(settings.save());
    QVERIFY(QFile::exists(expected + QStringLiteral("settings.xml")));
}

void TestApplicationSettings::storedCustomFolderMovesToStore()
{
    const QString custom = home->home() + QStringLiteral("/custom/");
    writeFileBytes(home->documents() + QStringLiteral("Quorvastelle/settings.xml"),
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<application_settings>\n"
                   "  <custom_application_data_folder val=\"" + custom.toUtf8() + "\"/>\n"
                   "  <recent_user val=\"web\"/>\n</application_settings>\n");
    ApplicationSettings settings;
    QVERIFY(settings.load());
    QCOMPARE(settings.getRecentUser(), QStringLiteral("web"));
    QCOMPARE(QSettings().value(QStringLiteral("custom_data_folder")).toString(), custom);
    QCOMPARE(settings.getDataFolder(), custom);
    QVERIFY(settings.save());
    const QByteArray written = readFileBytes(custom + QStringLiteral("settings.xml"));
    QVERIFY(written.contains("recent_user"));
    QVERIFY(!written.contains("custom_application_data_folder"));
}

void TestApplicationSettings::saveReportsFailure()
{
    // A file stands where the data folder should be made.
    writeFileBytes(home->home() + QStringLiteral("/blocked"), "file");
    ApplicationSettings settings;
    settings.setCustomDataFolder(home->home() + QStringLiteral("/blocked/data"));
    QVERIFY(!settings.save());
    QVERIFY(!settings.ensureSettingsFile());
    QVERIFY(settings.load());
}

void TestApplicationSettings::ensureSettingsFileWritesOnlyWhenMissing()
{
    ApplicationSettings settings;
    QVERIFY(settings.ensureSettingsFile());
    const QString path = settings.getSettingsFilePath();
    QVERIFY(QFile::exists(path));
    writeFileBytes(path, "kept");
    settings.setRecentUser(QStringLiteral("changed"));
    QVERIFY(settings.ensureSettingsFile());
    QCOMPARE(readFileBytes(path), QByteArray("kept"));
}

void TestApplicationSettings::generatedFilesPattern()
{
    const QString pattern = ApplicationSettings::getGeneratedFilesPattern();
    QVERIFY(pattern.startsWith(QLatin1String("tessaline_.*\\.html|")));
    QVERIFY(pattern.endsWith(QLatin1String("kx_loading\\.gif")));
    QCOMPARE(pattern.count(QLatin1String("|vrenk_.*\\.xml|")), 2);
    QCOMPARE(pattern.split(QLatin1Char('|')).size(), 27);
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    QVERIFY(expression.isValid());
    QVERIFY(expression.match(QStringLiteral("vrenk_3.html")).hasMatch());
    QVERIFY(expression.match(QStringLiteral("tessaline_files/site.js")).hasMatch());
    QVERIFY(!expression.match(QStringLiteral("index.html")).hasMatch());
    QVERIFY(!expression.match(QStringLiteral("Vrenk_3.html")).hasMatch());
    QVERIFY(!expression.match(QStringLiteral("tessalineXhtml")).hasMatch());
}

void TestApplicationSettings::readableFormats_data()
{
    QTest::addColumn<QList<QByteArray>>("supported");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("jpeg only") << QList<QByteArray>{ "BMP", "jpeg", "png" }
                               << QStringList{ "bmp", "jpeg", "png", "jpe", "jpg" };
    QTest::newRow("jpg listed") << QList<QByteArray>{ "jpeg", "JPG", "png" }
                                << QStringList{ "jpeg", "jpg", "png", "jpe" };
    QTest::newRow("no jpeg") << QList<QByteArray>{ "png", "jpg" } << QStringList{ "png", "jpg" };
}

void TestApplicationSettings::readableFormats()
{
    QFETCH(QList<QByteArray>, supported);
    QFETCH(QStringList, expected);
    QCOMPARE(ApplicationSettings::readableImageFormats(supported), expected);
    const QStringList installed = ApplicationSettings::getReadableImageFormats();
    QVERIFY(installed.contains(QLatin1String("jpg")));
    QCOMPARE(ApplicationSettings::getImageFileFilter(), QStringLiteral("*.") + installed.join(QStringLiteral(";*.")));
}

void TestApplicationSettings::writableFormats_data()
{
    QTest::addColumn<QList<QByteArray>>("supported");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("both") << QList<QByteArray>{ "png", "bmp", "jpeg" } << QStringList{ "JPEG", "PNG" };
    QTest::newRow("no jpeg") << QList<QByteArray>{ "png", "jpg" } << QStringList{ "PNG" };
    QTest::newRow("none") << QList<QByteArray>{ "bmp" } << QStringList{};
}

void TestApplicationSettings::writableFormats()
{
    QFETCH(QList<QByteArray>, supported);
    QFETCH(QStringList, expected);
    QCOMPARE(ApplicationSettings::writableImageFormats(supported), expected);
    QCOMPARE(ApplicationSettings::getWritableImageFormats(), QStringList({ "JPEG", "PNG" }));
}

void TestApplicationSettings::userNames()
{
    ApplicationSettings settings;
    const QString data = settings.getDataFolder();
    for (const char *folder : { "zeta", "Alpha", "beta", "~x", ".hidden", "empty" })
        QVERIFY(QDir().mkpath(data + QString::fromLatin1(folder)));
    writeFileBytes(data + QStringLiteral("settings.xml"), "<application_settings/>");
    writeFileBytes(data + QStringLiteral("Afile"), "x");
    writeFileBytes(data + QStringLiteral("beta/user.xml"), "<user_settings/>");
    QCOMPARE(settings.getUserNames(), QStringList({ "Alpha", "beta", "empty", "zeta" }));
}

void TestApplicationSettings::magneticGrid()
{
    MagneticGridSettings grid;
    QCOMPARE(grid.getMagneticGridStep(), 20);
    QCOMPARE(grid.getMagneticGridSensibility(), 5);
    grid.setMagneticGrid(false, 30, -1);
    QCOMPARE(grid.getMagneticGridStep(), -1);
    QCOMPARE(grid.getMagneticGridSensibility(), -1);
    grid.setMagneticGrid(true, -1, -1);
    QCOMPARE(grid.getMagneticGridStep(), 30);
    QCOMPARE(grid.getMagneticGridSensibility(), 5);
    grid.setInterComponentAttraction(false);
    ApplicationSettings settings;
    settings.setMagneticGridSettings(grid);
    QVERIFY(!settings.magneticGridSettings().isInterComponentAttractionEnabled());
}

void TestApplicationSettings::imageDropFormat()
{
    ImageSettings image;
    QCOMPARE(image.getDefaultFormatForImageDragging(), QStringLiteral("jpeg"));
    image.setImageDragging(false, QString());
    QCOMPARE(image.getDefaultFormatForImageDragging(), QStringLiteral("JPEG"));
    // No setter validates.
    image.setDefaultQuality(140);
    image.setMaxImagesSizeImportation(-5);
    QCOMPARE(image.getDefaultQuality(), 140);
    QCOMPARE(image.getMaxImagesSizeImportation(), -5);
}

void TestApplicationSettings::flashGridFitNames_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::newRow("none") << 0 << "none";
    QTest::newRow("pixel") << 1 << "pixel";
    QTest::newRow("subpixel") << 2 << "subpixel";
    QTest::newRow("unknown") << 7 << "undefined";
    QTest::newRow("negative") << -1 << "undefined";
}

void TestApplicationSettings::flashGridFitNames()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    ApplicationSettings settings;
    QCOMPARE(settings.flash_vectorisation_settings.gridFitTypeName(), QStringLiteral("subpixel"));
    // A stored code stays as read, even one without a name.
    QVERIFY(settings.fromString(QStringLiteral("<application_settings><flash_vectorisation_settings>"
                                               "<flash_font_grid_fit_type val=\"%1\"/>"
                                               "</flash_vectorisation_settings></application_settings>")
                                    .arg(code)));
    QCOMPARE(settings.flash_vectorisation_settings.flash_font_grid_fit_type, code);
    QCOMPARE(settings.flash_vectorisation_settings.gridFitTypeName(), name);
    QCOMPARE(settings.flash_vectorisation_settings.flash_font_thickness, -110);
    QCOMPARE(settings.flash_vectorisation_settings.flash_font_sharpness, -80);
}

void TestApplicationSettings::flashValuesOutOfRange()
{
    QCOMPARE(FlashVectorisationSettings::thicknessRange(), qMakePair(-200, 200));
    QCOMPARE(FlashVectorisationSettings::sharpnessRange(), qMakePair(-400, 400));
    // Only the preferences dialog limits the values; a file's values stay as read, and the switch is never stored.
    ApplicationSettings settings;
    settings.flash_vectorisation_settings.forceVectorisation = true;
    QVERIFY(settings.fromString(QStringLiteral("<application_settings><flash_vectorisation_settings>"
                                               "<flash_font_thickness val=\"-900\"/><flash_font_sharpness val=\"401\"/>"
                                               "</flash_vectorisation_settings></application_settings>")));
    QCOMPARE(settings.flash_vectorisation_settings.flash_font_thickness, -900);
    QCOMPARE(settings.flash_vectorisation_settings.flash_font_sharpness, 401);
    QCOMPARE(settings.flash_vectorisation_settings.flash_font_grid_fit_type, 2);
    QVERIFY(settings.flash_vectorisation_settings.forceVectorisation);
    QVERIFY(settings.toString(QStringLiteral("application_settings"))
                .contains(QLatin1String("<flash_vectorisation_settings>\n    <flash_font_grid_fit_type val=\"2\"/>\n"
                                        "    <flash_font_thickness val=\"-900\"/>\n    <flash_font_sharpness val=\"401\"/>\n"
                                        "  </flash_vectorisation_settings>")));
}

void TestApplicationSettings::restoreSizeLimit()
{
    ApplicationSettings settings;
    QCOMPARE(settings.getRestoreSizeLimit(), quint64(BackupManager::defaultInflateLimit));
    // Left out while it keeps its default, so settings files keep their form.
    QVERIFY(!settings.toString(QStringLiteral("application_settings")).contains(QLatin1String("restore_size_limit")));
    settings.setRestoreSizeLimit(1000);
    const QString text = settings.toString(QStringLiteral("application_settings"));
    QVERIFY(text.contains(QLatin1String("<restore_size_limit val=\"1000\"/>")));
    ApplicationSettings read;
    QVERIFY(read.fromString(text));
    QCOMPARE(read.getRestoreSizeLimit(), quint64(1000));
    QVERIFY(read.fromString(QStringLiteral("<application_settings><restore_size_limit val=\"0\"/></application_settings>")));
    QCOMPARE(read.getRestoreSizeLimit(), quint64(0));
}

QV_TEST_MAIN(TestApplicationSettings)
#include "tst_ApplicationSettings.moc"
