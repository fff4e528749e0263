// Also the generator of the shipped album layouts: run with QV_WRITE_ALBUM_TEMPLATES=1
// to write them into the source tree's data folder.

#include "components/album/PhotoAlbumConfig.h"

#include <QtTest>

#include <functional>

// The tests read layouts through a path relative to the working directory, so each test runs
// inside a temporary folder that init() fills and cleanup() empties. Only the last two tests look
// at the shipped files.
class TestPhotoAlbumTemplates : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstMatchWins_data();
    void firstMatchWins();
    void brokenMatchFallsThrough();
    void missingFieldsTakeDefaults();
    void missingFolder();
    void shippedTemplates();
    void shippedNamesAreFound();

private:
    void writeTemplate(const QString &name, const QByteArray &content);

    // One folder serves the whole run; the tests stay apart because cleanup() deletes its "datas"
    // subfolder after each of them.
    QTemporaryDir m_work;
    QString m_previous;
};

namespace {

// Fixed from the source tree rather than taken from templateFolder(), because init() moves the
// working directory away. QV_SOURCE_DIR must expand to a string literal for the two parts to join.
const char kShippedFolder[] = QV_SOURCE_DIR "/data/datas/resources_project/photo_album_templates/";

using Builder = std::function<void(PhotoAlbumConfig &)>;

// Sets the three rectangles in the order selector, preview, comment. The align codes number a
// three by three grid row by row: 1 is top centre, 3 middle left, 4 the centre, 5 middle right, 7
// bottom centre.
void zones(PhotoAlbumConfig &c, const char *selector, const char *preview, const char *comment)
{
    c.conf_rect_selector.fromString(QString::fromLatin1(selector));
    c.conf_rect_img.fromString(QString::fromLatin1(preview));
    c.conf_rect_text.fromString(QString::fromLatin1(comment));
}

// The layouts the program ships: "0…" for an album on its page, "1…" for the full page.
const QList<QPair<QString, Builder>> &shippedLayouts()
{
    // Keep the entries sorted by file name, ignoring case: shippedTemplates() compares them in
    // this order with the sorted folder listing. Each builder states only what differs from a
    // default PhotoAlbumConfig, so an empty one stands for the defaults.
    static const QList<QPair<QString, Builder>> layouts = {
        {QStringLiteral("000_config_top_00.xml"), [](PhotoAlbumConfig &) {}},
        {QStringLiteral("001_config_bottom_00.xml"),
         [](PhotoAlbumConfig &c) {
             // In an album of 400 x 300 the preview takes rows 0 to 194 and the selector starts at
             // row 210 (300 - 90), so the two do not overlap.
             zones(c, "x:0;y:0;lx:90%;ly:30%;align:7;", "x:0;y:0;lx:80%;ly:65%;align:1;",
                   "x:0;y:0;lx:30%;ly:30%;align:1;");
             c.orientation_nav_buttons = 7;
             c.comment_included_align = 7;
         }},
        {QStringLiteral("002_config_left_00.xml"),
         [](PhotoAlbumConfig &c) {
             // The selector's 25% at the left and the preview's 70% at the right leave 5% of the
             // width between them.
             zones(c, "x:0;y:0;lx:25%;ly:90%;align:3;", "x:0;y:0;lx:70%;ly:90%;align:5;",
                   "x:0;y:0;lx:30%;ly:30%;align:5;");
             // The selector is a tall strip here, so its buttons must not flow horizontally.
             c.nav_has_horizontal_flow = 0;
             c.thumbnail_size = 45;
             c.comment_included_align = 7;
         }},
        {QStringLiteral("100_config_fullpage_bottom.xml"),
         [](PhotoAlbumConfig &c) {
             // Offsets push inwards from the aligned edge: -10 lifts the selector off the bottom,
             // 10 lowers the preview from the top.
             zones(c, "x:0;y:-10;lx:80%;ly:25%;align:7;", "x:0;y:10;lx:90%;ly:65%;align:1;",
                   "x:0;y:10;lx:40%;ly:15%;align:1;");
             c.thumbnail_size = 80;
             c.comment_included_align = 7;
         }},
        {QStringLiteral("101_config_fullpage_left.xml"),
         [](PhotoAlbumConfig &c) {
             // The same inward offsets sideways: 10 moves the strip in from the left edge, -10
             // moves the preview in from the right one.
             zones(c, "x:10;y:0;lx:25%;ly:90%;align:3;", "x:-10;y:0;lx:70%;ly:90%;align:5;",
                   "x:-10;y:0;lx:30%;ly:20%;align:8;");
             c.nav_has_horizontal_flow = 0;
             c.thumbnail_size = 45;
             c.comment_included_align = 7;
         }},
        {QStringLiteral("105_config_preview_only.xml"),
         [](PhotoAlbumConfig &c) {
             zones(c, "x:0;y:0;lx:90%;ly:30%;align:1;", "x:0;y:0;lx:100%;ly:100%;align:4;",
                   "x:0;y:0;lx:30%;ly:30%;align:7;");
             // The selector and the comment are switched off by these flags; their rectangles are
             // still filled in.
             c.has_zone_selector = false;
             c.has_zone_comment = false;
             c.comment_is_included = false;
         }},
    };
    return layouts;
}

// Gives the expected bytes of a layout file. The generator and the check both go through it, so a
// changed builder shows up as a difference until the files are written again. The root name must
// be the one that loadFromFile() is given.
QByteArray layoutText(const Builder &build)
{
    PhotoAlbumConfig config;
    build(config);
    return config.toString(QStringLiteral("config"), true).toUtf8();
}

// The smallest usable template. Giving each file its own size lets a test tell from thumbnail_size
// which file was loaded.
QByteArray configWithThumbnailSize(int size)
{
    return QStringLiteral("<config><thumbnail_size val=\"%1\"/></config>").arg(size).toUtf8();
}

} // namespace

// Runs before each test and each data row. The old directory has to be noted before setCurrent(),
// and the template folder made anew because the last cleanup() removed it.
void TestPhotoAlbumTemplates::init()
{
    QVERIFY(m_work.isValid());
    m_previous = QDir::currentPath();
    QVERIFY(QDir(m_work.path()).mkpath(PhotoAlbumConfig::templateFolder()));
    QVERIFY(QDir::setCurrent(m_work.path()));
}

// Goes back first, wherever the test left the working directory, so that the temporary folder is
// no longer in use when it is deleted at the end.
void TestPhotoAlbumTemplates::cleanup()
{
    QDir::setCurrent(m_previous);
    QDir(m_work.path() + QStringLiteral("/datas")).removeRecursively();
}

// The name is joined directly to templateFolder(), which therefore has to end in a slash. QFile
// creates no folders, so init() must have run; the file is closed on return and can then be read
// in full.
void TestPhotoAlbumTemplates::writeTemplate(const QString &name, const QByteArray &content)
{
    QFile file(m_work.path() + QLatin1Char('/') + PhotoAlbumConfig::templateFolder() + name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

void TestPhotoAlbumTemplates::firstMatchWins_data()
{
    QTest::addColumn<QString>("nameEnd");
    QTest::addColumn<bool>("found");
    QTest::addColumn<int>("thumbnailSize");

    // The looked-up name is only the end of a file name: "config_top_00.xml" finds
    // "100_config_top_00.xml".
    QTest::newRow("normal layout") << "config_top_00.xml" << true << 11;
    QTest::newRow("full-page layout") << "config_preview_only.xml" << true << 22;
    // The end of the name is compared with case, although the order of the files ignores it. 90 is
    // the default size, left as it was when nothing is found.
    QTest::newRow("other case") << "Config_top_00.xml" << false << 90;
    // "a…" comes before "B…" once case is ignored.
    QTest::newRow("name order ignores case") << "config_x.xml" << true << 33;
    QTest::newRow("no match") << "config_none.xml" << false << 90;
}

void TestPhotoAlbumTemplates::firstMatchWins()
{
    QFETCH(QString, nameEnd);
    QFETCH(bool, found);
    QFETCH(int, thumbnailSize);
    writeTemplate(QStringLiteral("100_config_top_00.xml"), configWithThumbnailSize(11));
    writeTemplate(QStringLiteral("105_config_preview_only.xml"), configWithThumbnailSize(22));
    // "B…" is written before "a…" and also has the smaller character code, so neither order of
    // creation nor plain code order would give the expected 33.
    writeTemplate(QStringLiteral("B_config_x.xml"), configWithThumbnailSize(44));
    writeTemplate(QStringLiteral("a_config_x.xml"), configWithThumbnailSize(33));

    PhotoAlbumConfig config;
    QCOMPARE(config.loadTemplate(nameEnd), found);
    QCOMPARE(config.thumbnail_size, thumbnailSize);
}

void TestPhotoAlbumTemplates::brokenMatchFallsThrough()
{
    // Two ways to be broken: the first file never closes its root element, the second is well
    // formed but has the wrong root. Both must be passed over for the third, and the fourth must
    // not replace it.
    writeTemplate(QStringLiteral("1_config_y.xml"), QByteArray("<config><thumbnail_size val=\"1\"/>"));
    writeTemplate(QStringLiteral("2_config_y.xml"), QByteArray("<layout><thumbnail_size val=\"2\"/></layout>"));
    writeTemplate(QStringLiteral("3_config_y.xml"), configWithThumbnailSize(3));
    writeTemplate(QStringLiteral("4_config_y.xml"), configWithThumbnailSize(4));
    // A folder with a matching name that sorts before the files must not be taken for a template.
    QVERIFY(QDir(m_work.path()).mkpath(PhotoAlbumConfig::templateFolder() + QStringLiteral("0_config_y.xml")));

    PhotoAlbumConfig config;
    QVERIFY(config.loadTemplate(QStringLiteral("config_y.xml")));
    QCOMPARE(config.thumbnail_size, 3);

    // Only broken matches: nothing changes.
    config.thumbnail_size = 70;
    const QString folder = m_work.path() + QLatin1Char('/') + PhotoAlbumConfig::templateFolder();
    QVERIFY(QFile::remove(folder + QStringLiteral("3_config_y.xml")));
    QVERIFY(QFile::remove(folder + QStringLiteral("4_config_y.xml")));
    // 70 is neither the default 90 nor a size from a file, so it shows that failed attempts
    // neither reset the config nor leave half-read values in it.
    QVERIFY(!config.loadTemplate(QStringLiteral("config_y.xml")));
    QCOMPARE(config.thumbnail_size, 70);
}

// The fields are first set to values other than the defaults. Loading a file that names only the
// thumbnail size must put them back, not merge the file into the old state.
void TestPhotoAlbumTemplates::missingFieldsTakeDefaults()
{
    writeTemplate(QStringLiteral("7_config_small.xml"), configWithThumbnailSize(12));
    PhotoAlbumConfig config;
    config.has_zone_comment = false;
    config.orientation_nav_buttons = 5;
    config.size_nav_buttons = 50;
    config.conf_rect_img.fromString(QStringLiteral("x:1;y:1;lx:1;ly:1;align:0;"));
    QVERIFY(config.loadTemplate(QStringLiteral("config_small.xml")));

    PhotoAlbumConfig expected;
    expected.thumbnail_size = 12;
    QCOMPARE(config.toString(QStringLiteral("config")), expected.toString(QStringLiteral("config")));
    // Pins the default itself; the comparison of the two texts would still pass if the default
    // changed.
    QCOMPARE(config.size_nav_buttons, 35);
}

// Removes what init() has just created, so the lookup has no folder to list and must fail without
// touching the config.
void TestPhotoAlbumTemplates::missingFolder()
{
    QVERIFY(QDir(m_work.path() + QStringLiteral("/datas")).removeRecursively());
    PhotoAlbumConfig config;
    config.thumbnail_size = 5;
    QVERIFY(!config.loadTemplate(QStringLiteral("config_top_00.xml")));
    QCOMPARE(config.thumbnail_size, 5);
}

void TestPhotoAlbumTemplates::shippedTemplates()
{
    const QString folder = QString::fromLatin1(kShippedFolder);
    // Being set is enough, whatever the value. After writing, the run goes on to the same checks
    // as without the variable.
    if (qEnvironmentVariableIsSet("QV_WRITE_ALBUM_TEMPLATES")) {
        QVERIFY(QDir().mkpath(folder));
        for (const auto &layout : shippedLayouts()) {
            QFile file(folder + layout.first);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(layoutText(layout.second));
        }
    }

    QStringList names;
    for (const auto &layout : shippedLayouts()) {
        names << layout.first;
        QFile file(folder + layout.first);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(layout.first));
        // Compared byte for byte and opened without text mode, so even changed line endings in a
        // shipped file make this fail.
        QCOMPARE(file.readAll(), layoutText(layout.second));

        PhotoAlbumConfig loaded;
        // An impossible size, so that a load which skipped the field would show.
        loaded.thumbnail_size = -1;
        QVERIFY(loaded.loadFromFile(folder + layout.first, QStringLiteral("config")));
        PhotoAlbumConfig expected;
        layout.second(expected);
        QCOMPARE(loaded.toString(QStringLiteral("config")), expected.toString(QStringLiteral("config")));
    }
    // Nothing else lies in the folder.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase), names);
}

void TestPhotoAlbumTemplates::shippedNamesAreFound()
{
    // From here the relative template folder leads to the shipped files instead of the temporary
    // ones; cleanup() restores the directory.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_SOURCE_DIR "/data")));
    PhotoAlbumConfig normal;
    // Replaced by 90 on loading. Without it the default would hide a load that read nothing.
    normal.thumbnail_size = 1;
    QVERIFY(normal.loadTemplate(QStringLiteral("config_top_00.xml")));
    QVERIFY(normal.has_zone_selector);
    QVERIFY(normal.comment_is_included);
    QCOMPARE(normal.orientation_nav_buttons, 1);
    QCOMPARE(normal.thumbnail_size, 90);

    PhotoAlbumConfig fullPage;
    QVERIFY(fullPage.loadTemplate(QStringLiteral("config_preview_only.xml")));
    QVERIFY(!fullPage.has_zone_selector);
    QVERIFY(fullPage.has_zone_preview);
    QCOMPARE(fullPage.conf_rect_img.toString(), QStringLiteral("x:0;y:0;lx:100%;ly:100%;align:4;"));
}

QV_TEST_GUILESS_MAIN(TestPhotoAlbumTemplates)
#include "tst_PhotoAlbumTemplates.moc"
