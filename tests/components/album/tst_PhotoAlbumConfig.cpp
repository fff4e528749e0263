/*
 * Checks how an album configuration is written to XML, read back, copied and exported for Flash.
 * Two tests compare whole output with stored text files, while the others change a few fields in
 * memory and look at what survives. Each test makes its own configuration objects, so none depends
 * on another having run.
 */
#include "support/SiteFixture.h"

#include "components/album/PhotoAlbumConfig.h"

#include <QtTest>

class TestPhotoAlbumConfig : public QObject
{
    Q_OBJECT

private slots:
    void pageFile();
    void readingKeepsWhatIsMissing();
    void navButtonSizeIsNotStored();
    void zonesByIndex();
    void flashVersion();
};

namespace {

} // namespace

void TestPhotoAlbumConfig::pageFile()
{
    PhotoAlbumConfig config;
    const QString xml = config.toString(QStringLiteral("config"));
    QV_COMPARE_TEXT(xml, testDataText(QStringLiteral("config_default.xml")));
    QCOMPARE(xml, testDataText(QStringLiteral("config_default.xml")));

    // The new values can only reach back through the XML, as back starts out as a fresh object.
    config.thumbnail_size = 64;
    config.thumbnail_size_is_percent = false;
    config.nav_has_horizontal_flow = 0;
    config.comment_included_align = 5;
    // This text mixes plain numbers, percentages and bracketed pairs with -1, so each notation has
    // to pass through reading and writing unchanged.
    config.conf_rect_text.fromString(QStringLiteral("x:-10;y:5%;lx:120(-1|300);ly:20%(10|-1);align:8;"));
    PhotoAlbumConfig back;
    QVERIFY(back.fromString(config.toString(QStringLiteral("config")), QStringLiteral("config")));
    QCOMPARE(back.thumbnail_size, 64);
    QVERIFY(!back.thumbnail_size_is_percent);
    QCOMPARE(back.nav_has_horizontal_flow, 0);
    QCOMPARE(back.comment_included_align, 5);
    QCOMPARE(back.conf_rect_text.toString(), QStringLiteral("x:-10;y:5%;lx:120(-1|300);ly:20%(10|-1);align:8;"));
    // This zone was not touched, so it keeps its default although its neighbour was replaced.
    QCOMPARE(back.conf_rect_selector.toString(), QStringLiteral("x:0;y:0;lx:90%;ly:30%;align:1;"));
}

void TestPhotoAlbumConfig::readingKeepsWhatIsMissing()
{
    PhotoAlbumConfig config;
    // Both values are set before the read and are absent from the XML below, which shows that
    // reading does not reset the object first.
    config.thumbnail_size = 50;
    config.conf_rect_img.fromString(QStringLiteral("x:1;y:2;lx:3;ly:4;align:5;"));
    QVERIFY(config.fromString(QStringLiteral("<config><has_zone_comment val=\"false\"/>"
                                             "<nav_has_horizontal_flow val=\"0\"/>"
                                             "<conf_rect_text><align val=\"3\"/></conf_rect_text></config>"),
                              QStringLiteral("config")));
    QVERIFY(!config.has_zone_comment);
    QCOMPARE(config.nav_has_horizontal_flow, 0);
    QCOMPARE(config.thumbnail_size, 50);
    QVERIFY(config.has_zone_preview);
    QCOMPARE(config.conf_rect_img.toString(), QStringLiteral("x:1;y:2;lx:3;ly:4;align:5;"));
    // The merge also works inside a rectangle: the XML gives only align, so 3 is taken over while
    // position and size stay as constructed.
    QCOMPARE(config.conf_rect_text.toString(), QStringLiteral("x:0;y:0;lx:30%;ly:30%;align:3;"));
}

void TestPhotoAlbumConfig::navButtonSizeIsNotStored()
{
    PhotoAlbumConfig config;
    config.size_nav_buttons = 50;
    config.conf_rect_selector.align = 6;
    const PhotoAlbumConfig copy(config);
    PhotoAlbumConfig assigned;
    assigned = config;
    // Copies carry the button size along, unlike the XML below.
    QCOMPARE(copy.size_nav_buttons, 50);
    QCOMPARE(assigned.size_nav_buttons, 50);
    QCOMPARE(assigned.conf_rect_selector.align, 6);

    const QString xml = config.toString(QStringLiteral("config"));
    QVERIFY(!xml.contains(QLatin1String("size_nav_buttons")));
    PhotoAlbumConfig reloaded;
    QVERIFY(reloaded.fromString(xml, QStringLiteral("config")));
    // With no element for it in the XML, the size ends at 35 instead of the 50 set above, whereas
    // the align of 6 was stored.
    QCOMPARE(reloaded.size_nav_buttons, 35);
    QCOMPARE(reloaded.conf_rect_selector.align, 6);
}

void TestPhotoAlbumConfig::zonesByIndex()
{
    PhotoAlbumConfig config;
    QCOMPARE(config.getZone(0), &config.conf_rect_selector);
    QCOMPARE(config.getZone(1), &config.conf_rect_img);
    QCOMPARE(config.getZone(2), &config.conf_rect_text);
    // An index outside 0 to 2 gives null, so a caller with an unchecked index has to test the
    // result.
    QVERIFY(!config.getZone(-1));
    QVERIFY(!config.getZone(3));
    // The pointer leads to the configuration's own member and not to a copy, so a change through
    // it lasts.
    config.getZone(1)->align = 0;
    QCOMPARE(config.conf_rect_img.align, 0);
}

void TestPhotoAlbumConfig::flashVersion()
{
    PhotoAlbumConfig config;
    config.selector_has_increase_button = false;
    config.has_zone_comment = false;
    config.orientation_nav_buttons = 7;
    const QString text = config.writeFlashXml(QStringLiteral("config_normal_mode"));
    QV_COMPARE_TEXT(text, testDataText(QStringLiteral("config_flash.txt")));
    QCOMPARE(text, testDataText(QStringLiteral("config_flash.txt")));
}

QV_TEST_GUILESS_MAIN(TestPhotoAlbumConfig)
#include "tst_PhotoAlbumConfig.moc"
