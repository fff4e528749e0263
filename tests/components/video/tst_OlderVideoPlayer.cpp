/*
 * Converts the older format's flash video record and checks the video player that comes out. One
 * test feeds it sparse data and looks at the defaults, the other sets file, playback options and
 * bar colours and follows each to its new member. Larger parts are compared as XML text, which
 * covers all they write.
 */
#include "components/media/OlderPlayers.h"
#include "legacy/OlderPages.h"
#include "legacy/OlderRecords.h"

#include "components/video/VrenkDataVideo.h"
#include "components/video/WebCompFlashVideoData.h"

#include <QtTest>

#include <memory>

// The site's own video player of the older page format converted to a video player.
class TestOlderVideoPlayer : public QObject
{
    Q_OBJECT

private slots:
    void playerDefaults_data();
    void playerDefaults();
    void playerKeepsThemeColourAndFile();
};

void TestOlderVideoPlayer::playerDefaults_data()
{
    QTest::addColumn<QString>("data");
    // One row has no elements at all, the other an empty bar and a volume, so missing and empty
    // elements are both read.
    QTest::newRow("empty data") << "<data/>";
    QTest::newRow("volume 40") << "<data><navbar_graphic/><default_volume val=\"40\"/></data>";
}

void TestOlderVideoPlayer::playerDefaults()
{
    QFETCH(QString, data);
    std::unique_ptr<XmlMapping> current;
    convertOlderPlayer(QStringLiteral("WebCompFlashVideoData"), data, &current);
    // The result is held by current; the cast only looks at it and gives null if another class
    // came out.
    auto *video = dynamic_cast<VrenkDataVideo *>(current.get());
    QVERIFY(video);
    VrenkDataVideo fresh;
    QCOMPARE(xmlOf(video->background), xmlOf(fresh.background));
    // The converted player is always of the file kind, so its embed code stays empty.
    QCOMPARE(video->data.type, 1);
    QVERIFY(video->data.online_code.isEmpty());
    checkOlderPlayerDefaults(*video, video->data.navbar_graphic, video->data.default_volume,
                             video->data.option_autoplay, video->data.option_loop);
}

void TestOlderVideoPlayer::playerKeepsThemeColourAndFile()
{
    const QString data = QStringLiteral(
        "<data><file><type val=\"4\"/><url val=\"clip.mp4\"/><opening val=\"1\"/><anchor val=\"a\"/>"
        "<target_language val=\"fr\"/><frm_target val=\"f\"/></file>"
        "<option_autoplay val=\"true\"/><option_loop val=\"true\"/><navbar_graphic><button_props>"
        "<state_normal><bg><color><col val=\"@3-9:70\"/></color></bg><font_color><col val=\"@1\"/></font_color>"
        "</state_normal><state_over><font_color><col val=\"112233\"/></font_color></state_over></button_props>"
        "<color_progressbar val=\"445566\"/><is_visible val=\"false\"/>"
        "<show_navbar_automatically val=\"false\"/></navbar_graphic></data>");
    WebCompFlashVideoData old;
    QVERIFY(old.fromString(older(QStringLiteral("WebCompFlashVideoData"), QRect(0, 0, 320, 240), data),
                           QStringLiteral("OBJECT")));
    std::unique_ptr<VrenkDataVideo> video(dynamic_cast<VrenkDataVideo *>(old.convertToCurrent(2.5)));
    QVERIFY(video);
    // Comparing the XML covers the link's type, anchor, language and target along with its
    // address.
    QCOMPARE(xmlOf(video->data.file), xmlOf(old.data.file));
    QCOMPARE(video->data.file.url(), QStringLiteral("clip.mp4"));
    QVERIFY(video->data.option_autoplay && video->data.option_loop);
    const MediaPlayerOptions &bar = video->data.navbar_graphic;
    // One older colour, the normal state's background, fills both the bar's background and its
    // border. It stays a theme reference, not a resolved colour, hence the comparison as text.
    QCOMPARE(bar.nav_bg_col_1.toString(), QStringLiteral("@3-9:70"));
    QCOMPARE(bar.nav_border_col.toString(), QStringLiteral("@3-9:70"));
    QCOMPARE(bar.main_col_icon.toString(), QStringLiteral("@1"));
    // Colours written as plain hex come over by value: 112233 gives 0x11, 0x22, 0x33.
    QCOMPARE(bar.main_col_icon_over.plainColor(), QColor(0x11, 0x22, 0x33));
    QCOMPARE(bar.color_progressbar.plainColor(), QColor(0x44, 0x55, 0x66));
    QVERIFY(!bar.is_visible && !bar.show_navbar_automatically);
}

QV_TEST_MAIN(TestOlderVideoPlayer)
#include "tst_OlderVideoPlayer.moc"
