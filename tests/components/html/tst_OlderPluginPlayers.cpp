/*
 * Checks two ways out of the older plug-in players. The first pair of methods reads option XML
 * into HtmlVideoOptions or HtmlSoundOptions and compares the HTML they write, where a project file
 * gets an address under tessaline_files. The second pair loads whole older page elements and
 * expects a VrenkDataHtml block in their place, with the same kind of markup but with project
 * files kept as KX_INTERN_URL tokens and listed as attached files. In each pair the _data method
 * supplies the rows and the other method runs once per row.
 */
#include "legacy/OlderPages.h"
#include "legacy/OlderRecords.h"

#include "components/html/VrenkDataHtml.h"
#include "components/html/WebCompSoundData.h"
#include "components/html/WebCompVideoData.h"

#include <QtTest>

// Plug-in players of the older page format: the HTML they write, and the HTML blocks they become.
class TestOlderPluginPlayers : public QObject
{
    Q_OBJECT

private slots:
    void pluginPlayerHtml_data();
    void pluginPlayerHtml();
    void pluginPlayerBlock_data();
    void pluginPlayerBlock();
};

void TestOlderPluginPlayers::pluginPlayerHtml_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("expected");

    // QString::arg replaces each occurrence of %1, so one address fills the object's data, the
    // filename parameter and the embed's source. The widths and heights of 100% are left alone,
    // since no digit follows their percent sign.
    const QString videoBlock = QStringLiteral(
        "<object data='%1' width='100%' height='100%'><param name=filename value=\"%1\">"
        "<param name=autoplay value=\"false\"><param name=autostart value=\"0\"><param name=loop value=\"false\">"
        "<embed src=\"%1\" width='100%' height='100%' loop=false autoplay='false' autostart='0' "
        "SHOWCONTROLS='true' controller='true' ></embed></object>");
    // Without a link there is nothing to play and the HTML is empty, even when another option is
    // set, as in the sound row below.
    QTest::newRow("video without link") << "video" << "" << "";
    QTest::newRow("sound without link") << "sound" << "<auto_start val=\"true\"/>" << "";
    QTest::newRow("video, defaults") << "video" << "<link><type val=\"2\"/><url val=\"http://x.org/m.avi\"/></link>"
                                     << videoBlock.arg(QStringLiteral("http://x.org/m.avi"));
    // Each switch reaches several places: auto_start is written as true for autoplay and as 1 for
    // autostart, and display_console turns off both SHOWCONTROLS and controller. The project file
    // m.avi gets the tessaline_files prefix.
    QTest::newRow("video, all on, no console")
        << "video"
        << "<auto_repeat val=\"true\"/><auto_start val=\"true\"/><display_console val=\"false\"/>"
           "<link><type val=\"4\"/><url val=\"m.avi\"/></link>"
        << "<object data='tessaline_files/m.avi' width='100%' height='100%'>"
           "<param name=filename value=\"tessaline_files/m.avi\"><param name=autoplay value=\"true\">"
           "<param name=autostart value=\"1\"><param name=loop value=\"true\">"
           "<embed src=\"tessaline_files/m.avi\" width='100%' height='100%' loop=true autoplay='true' autostart='1' "
           "SHOWCONTROLS='false' controller='false' ></embed></object>";
    // Blanks around the address are dropped before it is written.
    QTest::newRow("video, padded address") << "video" << "<link><type val=\"2\"/><url val=\"  http://x.org/m.avi \"/></link>"
                                           << videoBlock.arg(QStringLiteral("http://x.org/m.avi"));
    // A link that leads to no media file still gives the whole markup, but with empty addresses.
    // That differs from a missing link, which gives no markup. The page link in the next row
    // behaves the same way.
    QTest::newRow("video, e-mail link") << "video" << "<link><type val=\"5\"/><url val=\"a@b.org\"/></link>"
                                        << videoBlock.arg(QString());
    QTest::newRow("video, page link") << "video" << "<link><type val=\"1\"/><url val=\"Home.wpml\"/></link>"
                                      << videoBlock.arg(QString());
    // Quotes of an address never end the attribute they stand in.
    QTest::newRow("video, quotes in the address")
        << "video" << "<link><type val=\"2\"/><url val=\"http://x.org/a'b&quot;c&amp;d&lt;e&gt;.avi\"/></link>"
        << videoBlock.arg(QStringLiteral("http://x.org/a&#39;b&quot;c&amp;d&lt;e&gt;.avi"));
    // This wave file gets a bare embed element, while the mp3 rows below get an object with
    // parameters around it. The name keeps its mixed case.
    QTest::newRow("sound, wave project file")
        << "sound" << "<link><type val=\"4\"/><url val=\"Intro.Wav\"/></link>"
        << "<embed src='tessaline_files/Intro.Wav' width=100% height=100% loop=false autoplay=\"false\" "
           "autostart='false' ></embed>";
    // Hiding shows in four places: the object's zero size, the hidden and visible parameters, and
    // the embed's hidden attribute. The embed itself keeps its width and height of 100%.
    QTest::newRow("sound, hidden mp3")
        << "sound"
        << "<auto_repeat val=\"true\"/><auto_start val=\"true\"/><sound_comp_visible val=\"false\"/>"
           "<link><type val=\"2\"/><url val=\"http://x.org/s.mp3\"/></link>"
        << "<object data='http://x.org/s.mp3'  style='width:0px;height:0px' >"
           "<param name=filename value=\"http://x.org/s.mp3\">"
           "<param name=\"hidden\" value=\"true\"><param name=\"visible\" value=\"false\">"
           "<param name=autoplay value=\"true\"><param name=autostart value=\"true\"><param name=loop value=\"true\">"
           "<embed src='http://x.org/s.mp3' width=100% height=100% loop=true autoplay=\"true\" autostart='true' "
           "hidden='true' ></embed></object>";
    // The object's data and the embed's source stand in single quotes, so the apostrophe has to be
    // written as a character reference or it would end them early. The blanks around the address
    // are dropped here too.
    QTest::newRow("sound, visible mp3, quote in the address")
        << "sound" << "<link><type val=\"2\"/><url val=\" http://x.org/it's.mp3 \"/></link>"
        << "<object data='http://x.org/it&#39;s.mp3' width='100%' height='100%' >"
           "<param name=filename value=\"http://x.org/it&#39;s.mp3\">"
           "<param name=autoplay value=\"false\"><param name=autostart value=\"false\"><param name=loop value=\"false\">"
           "<embed src='http://x.org/it&#39;s.mp3' width=100% height=100% loop=false autoplay=\"false\" "
           "autostart='false' ></embed></object>";
}

void TestOlderPluginPlayers::pluginPlayerHtml()
{
    QFETCH(QString, kind);
    QFETCH(QString, options);
    QFETCH(QString, expected);
    // The row's options become the content of the root element that fromString is told to expect.
    // With empty options the element is empty and the defaults apply.
    const QString element = QStringLiteral("<html_data>") + options + QStringLiteral("</html_data>");
    // A kind other than "video" is run as a sound, so a misspelt kind in a row would test the
    // wrong class.
    if (kind == QLatin1String("video")) {
        HtmlVideoOptions video;
        QVERIFY(video.fromString(element, QStringLiteral("html_data")));
        QCOMPARE(video.toHtml(), expected);
    } else {
        HtmlSoundOptions sound;
        QVERIFY(sound.fromString(element, QStringLiteral("html_data")));
        QCOMPARE(sound.toHtml(), expected);
    }
}

void TestOlderPluginPlayers::pluginPlayerBlock_data()
{
    // The rows share the rectangle (1, 2, 30, 40), which the test compares with fixed numbers, so
    // the two must change together.
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QStringList>("attached");
    // A player without a link still becomes a block, active but with empty code and no attached
    // file.
    QTest::newRow("sound without link")
        << older(QStringLiteral("WebCompSoundData"), QRect(1, 2, 30, 40), QStringLiteral("<html_data/>")) << ""
        << QStringList();
    // The leading blank of the file name must be gone both from the token in the code and from the
    // list of attached files.
    QTest::newRow("wave project file")
        << older(QStringLiteral("WebCompSoundData"), QRect(1, 2, 30, 40),
                 QStringLiteral("<html_data><link><type val=\"4\"/><url val=\" Intro.Wav\"/></link></html_data>"))
        << "<embed src='KX_INTERN_URL[Intro.Wav]' width=100% height=100% loop=false autoplay=\"false\" "
           "autostart='false' ></embed>"
        << QStringList(QStringLiteral("Intro.Wav"));
    // An address outside the project goes into the code unchanged, without a token, and leaves
    // nothing to attach.
    QTest::newRow("video address")
        << older(QStringLiteral("WebCompVideoData"), QRect(1, 2, 30, 40),
                 QStringLiteral("<html_data><link><type val=\"2\"/><url val=\"http://x.org/m.avi\"/></link></html_data>"))
        << "<object data='http://x.org/m.avi' width='100%' height='100%'><param name=filename value=\"http://x.org/"
           "m.avi\"><param name=autoplay value=\"false\"><param name=autostart value=\"0\"><param name=loop "
           "value=\"false\"><embed src=\"http://x.org/m.avi\" width='100%' height='100%' loop=false autoplay='false' "
           "autostart='0' SHOWCONTROLS='true' controller='true' ></embed></object>"
        << QStringList();
}

void TestOlderPluginPlayers::pluginPlayerBlock()
{
    QFETCH(QString, element);
    QFETCH(QString, code);
    QFETCH(QStringList, attached);
    OlderSite site;
    VrenkDataHtml *block = nullptr;
    // loadOne returns the page and hands out the converted block through its last argument, so
    // both are checked before the block is used.
    const auto page = loadOne(site, element, &block);
    QVERIFY(page);
    QVERIFY(block);
    QCOMPARE(block->geometry.pos, QPoint(1, 2));
    QCOMPARE(block->geometry.size, QSize(30, 40));
    QVERIFY(block->html_data.isActive());
    QCOMPARE(block->html_data.code(), code);
    QStringList files;
    for (const HyperLink &link : block->html_data.attachedFiles()) {
        QVERIFY(link.isFileLink());
        files << link.url();
    }
    // List comparison takes order and repeats into account, so a file attached twice would fail
    // here.
    QCOMPARE(files, attached);
}

QV_TEST_MAIN(TestOlderPluginPlayers)
#include "tst_OlderPluginPlayers.moc"
