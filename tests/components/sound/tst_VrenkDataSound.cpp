/*
 * Checks the sound's data without a canvas: its defaults, its element in the page file, its
 * copies, and what it writes for the HTML and Flash versions. Most tests build a SoundSite, set
 * members on its data, call a writer and read the result back from the generation context, where
 * HTML and Flash output land in separate texts. Long results are compared with golden files, short
 * ones with lines given in the test.
 */
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"
#include "support/SiteFixture.h"

#include "components/sound/VrenkDataSound.h"
#include "components/sound/VrenkModuleSound.h"
#include "model/WebLibraries.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"

#include <QtTest>

namespace {

// Turns the whole component into text, so that two states can be compared in one go, nested
// members included.
QString dumpOf(VrenkDataSound &data)
{
    return data.toString(QStringLiteral("dump"), true);
}

// A sound "s1" at (10, 20), 290 x 25, on the home page of an HTML site whose libraries list the
// player with the version token 12.
struct SoundSite
{
    // The tests pass 1 for renderings when they write the HTML version, 2 for the Flash version
    // and 3 when they write both. Without listPlayer the site's libraries get no record of the
    // player, and its address in the page then ends in an empty "?t=".
    explicit SoundSite(int renderings = 1, bool listPlayer = true)
        : site(renderings)
    {
        context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
        data.unid = QStringLiteral("s1");
        data.geometry.pos = QPoint(10, 20);
        data.setSize(QSize(290, 25));
        if (listPlayer) {
            QVERIFY(site.project.webLibraries()->fromString(
                QStringLiteral("<resources_files><web_libraries><OBJECT><type val=\"3\"/>"
                               "<synchro_modification val=\"flash/swf/vrenk_tessaline@12.swf\"/>"
                               "<synchro_publication val=\"vrenk_tessaline.swf\"/>"
                               "<ref val=\"flash/swf/vrenk_tessaline.swf\"/></OBJECT></web_libraries>"
                               "</resources_files>"),
                QStringLiteral("resources_files")));
        }
    }
    // Gives the sound a file of the project; generated pages refer to it as
    // tessaline_files/song.mp3.
    void song()
    {
        data.data.file.setLinkType(4);
        data.data.file.setUrl(QStringLiteral("song.mp3"));
    }
    // The text between the component's box and its end.
    QString embedText()
    {
        // Cuts from the inner box, whose style begins with the width, to the last closing script
        // tag. The 10 added to the end is the length of that tag with its line feed. If either
        // mark is missing the whole text is returned, so that a failing comparison shows what was
        // written.
        const QString html = context.getHtmlVersionText();
        const int start = html.indexOf(QLatin1String("<div style='width:"));
        const int end = html.lastIndexOf(QLatin1String("</script>\n"));
        return start < 0 || end < 0 ? html : html.mid(start, end + 10 - start);
    }

    // Must stay declared before the context, which takes the address of its state: members are
    // built in the order of declaration and destroyed in the reverse order.
    SiteFixture site;
    GenerationContext context{&site.state, QStringLiteral("Home")};
    VrenkDataSound data;
};

} // namespace

// Keeps no members: a function that needs a site builds its own, so the tests do not depend on
// their order.
class TestVrenkDataSound : public QObject
{
    Q_OBJECT

private slots:
    void newComponent();
    void pageFileMatchesGolden();
    void missingMembersKeepDefaults_data();
    void missingMembersKeepDefaults();
    void copyIsIndependent();

    void htmlMatchesGolden();
    void htmlVariables_data();
    void htmlVariables();
    void flashRecordMatchesGolden();
    void siteVersionOfTheAddress();
    void disabledOutputWritesNothing();
    void soundFileIsVisited();
};

void TestVrenkDataSound::newComponent()
{
    // Made by class name through the factory, which hands back the base type; the cast below shows
    // that the name leads to the right class.
    QScopedPointer<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataSound")));
    auto *data = dynamic_cast<VrenkDataSound *>(made.data());
    QVERIFY(data);
    QCOMPARE(data->className(), QStringLiteral("VrenkDataSound"));
    QVERIFY(!data->data.file.isDefined());
    QVERIFY(!data->data.option_autoplay);
    QVERIFY(!data->data.option_loop);
    QCOMPARE(data->data.default_volume, 100);
    QVERIFY(data->data.navbar_graphic.is_visible);
    // Written even without a file; drawn into the Flash version's movie, not laid over it.
    QVERIFY(data->hasContent());
    QVERIFY(!data->isHtmlOverlay());
    QVERIFY(!data->hasBackground());
    // The module belongs to the caller here, so the scoped pointer deletes it.
    QScopedPointer<WysiwygModuleGeneric> module(data->createModule());
    QVERIFY(qobject_cast<VrenkModuleSound *>(module.data()));
}

void TestVrenkDataSound::pageFileMatchesGolden()
{
    SoundSite s;
    s.song();
    // Values that differ from the defaults, so that a member dropped in writing or reading cannot
    // pass unnoticed.
    s.data.data.option_autoplay = true;
    s.data.data.default_volume = 35;
    s.data.data.navbar_graphic.nav_display_vol_control = false;
    s.data.data.navbar_graphic.main_col_icon.setDynamicColor(3, 4, 50);
    s.data.hidden_langs = QStringList{QStringLiteral("de")};
    const QString text = pageElement(s.data);
    compareWithGolden(text, QStringLiteral("sound_element.xml"));
    // No background is kept for a sound.
    QVERIFY(!text.contains(QLatin1String("<background")));

    // An empty element gives a sound with its defaults, which fromString then fills from the text
    // written above.
    QScopedPointer<VrenkDataSound> back(readElement<VrenkDataSound>(QString()));
    QVERIFY(back);
    QVERIFY(back->fromString(text, QStringLiteral("OBJECT")));
    QCOMPARE(back->unid, QStringLiteral("s1"));
    QCOMPARE(back->data.default_volume, 35);
    QCOMPARE(back->data.file.url(), QStringLiteral("song.mp3"));
    // Writing the sound again must give the same text, which also covers the members not compared
    // one by one, such as the dynamic colour and the hidden language.
    QCOMPARE(pageElement(*back), text);
}

void TestVrenkDataSound::missingMembersKeepDefaults_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<int>("volume");
    QTest::addColumn<bool>("loop");
    QTest::newRow("no data element") << "" << 100 << false;
    QTest::newRow("empty data element") << "<data/>" << 100 << false;
    // A volume of 0 is a value like the others and must not be taken for a missing one, which
    // would give 100.
    QTest::newRow("volume only") << "<data><default_volume val=\"0\"/></data>" << 0 << false;
    // The bar's element is present but holds one member only, so reading it must not reset the
    // rest of the bar.
    QTest::newRow("bar without colours") << "<data><option_loop val=\"true\"/><navbar_graphic>"
                                            "<nav_display_vol_control val=\"false\"/></navbar_graphic></data>"
                                         << 100 << true;
}

void TestVrenkDataSound::missingMembersKeepDefaults()
{
    QFETCH(QString, members);
    QFETCH(int, volume);
    QFETCH(bool, loop);
    QScopedPointer<VrenkDataSound> data(readElement<VrenkDataSound>(members));
    QVERIFY(data);
    QCOMPARE(data->data.default_volume, volume);
    QCOMPARE(data->data.option_loop, loop);
    QVERIFY(!data->data.option_autoplay);
    QVERIFY(!data->data.file.isDefined());
    // The bar's untouched members keep their defaults.
    const QString options = data->data.navbar_graphic.toFlashVariable(QRect(0, 0, 290, 25));
    // Read through the text made for the player, where a colour without its default would show.
    QVERIFY2(options.startsWith(QLatin1String("col_progress_bar=ffffff,col_progress_bar_cursor=ffffff,")), qPrintable(options));
    QVERIFY(options.contains(QLatin1String("nav_col_separator=33333380,")));
}

void TestVrenkDataSound::copyIsIndependent()
{
    SoundSite s;
    s.song();
    s.data.data.option_loop = true;
    const QString before = dumpOf(s.data);
    // Copying from null changes nothing and still returns the object itself.
    QCOMPARE(s.data.copyFrom(nullptr), &s.data);
    QCOMPARE(dumpOf(s.data), before);

    VrenkDataSound copy;
    QCOMPARE(copy.copyFrom(&s.data), &copy);
    QCOMPARE(copy.unid, QStringLiteral("s1"));
    QCOMPARE(dumpOf(copy), before);
    // Changes go to nested members of the copy, the bar, one of its colours and the file. Were one
    // of them shared, the dump of the original would change too.
    copy.data.navbar_graphic.is_visible = false;
    copy.data.navbar_graphic.nav_bg_col_1 = VrenkColor(QColor(1, 2, 3));
    copy.data.file.setUrl(QStringLiteral("other.mp3"));
    QCOMPARE(dumpOf(s.data), before);

    // The factory's clone, as the canvas keeps it for undo, is a copy too.
    QScopedPointer<XmlMapping> clone(s.data.clone());
    // The clone comes back as the base type and must still be a full sound underneath.
    auto *cloned = dynamic_cast<VrenkDataSound *>(clone.data());
    QVERIFY(cloned);
    QCOMPARE(dumpOf(*cloned), before);
}

void TestVrenkDataSound::htmlMatchesGolden()
{
    SoundSite s;
    s.song();
    s.data.data.option_autoplay = true;
    s.data.data.option_loop = true;
    // The 4 comes out as the z-index of the outer box; its position and size come from the
    // geometry, (10, 20) and 290 x 25.
    s.data.writeHtmlVersion(&s.context, 4);
    const QString html = s.context.getHtmlVersionText();
    QVERIFY2(html.startsWith(QLatin1String("<div id=\"kx-id-s1\" style=\"position:absolute;z-index:4;left:10px;top:20px;"
                                           "width:290px;height:25px;\">")),
             qPrintable(html));
    QVERIFY2(html.endsWith(QLatin1String("</script>\n</div>\n")), qPrintable(html));
    // Only the inner part is compared with the golden file, as the outer box is checked above.
    compareWithGolden(s.embedText(), QStringLiteral("sound_html.txt"));
    QVERIFY(s.context.getDataText().isEmpty());
}

// The lines of a row are those that must be found in the output, not the whole of it.
void TestVrenkDataSound::htmlVariables_data()
{
    QTest::addColumn<bool>("file");
    QTest::addColumn<bool>("autoplay");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<int>("volume");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QStringList>("lines");
    // Variables without a value are still written, with an empty text.
    QTest::newRow("nothing set") << false << false << false << 100 << true
                                 << QStringList{"so.addVariable(\"vrenk_url\",\"\");", "so.addVariable(\"vrenk_options\",\"\");",
                                                "so.addVariable(\"default_volume\",\"100\");"};
    // Silence is written as "0", and autoplay, being off, leaves no entry in the options.
    QTest::newRow("loop only, silent") << true << false << true << 0 << true
                                       << QStringList{"so.addVariable(\"vrenk_url\",\"tessaline_files/song.mp3\");",
                                                      "so.addVariable(\"vrenk_options\",\"loop_play=1,\");",
                                                      "so.addVariable(\"default_volume\",\"0\");"};
    QTest::newRow("player not listed") << true << true << false << 75 << false
                                       << QStringList{"var so = new SWFObject(\"vrenk_tessaline.swf?t=\", \"\", \"100%\", "
                                                      "\"100%\", \"8\", \"\");",
                                                      "so.addVariable(\"vrenk_options\",\"auto_startup=1,\");",
                                                      "so.addVariable(\"default_volume\",\"75\");"};
}

void TestVrenkDataSound::htmlVariables()
{
    QFETCH(bool, file);
    QFETCH(bool, autoplay);
    QFETCH(bool, loop);
    QFETCH(int, volume);
    QFETCH(bool, listed);
    QFETCH(QStringList, lines);
    SoundSite s(1, listed);
    if (file)
        s.song();
    s.data.data.option_autoplay = autoplay;
    s.data.data.option_loop = loop;
    s.data.data.default_volume = volume;
    s.data.writeHtmlVersion(&s.context, 4);
    // Split into whole lines, so that an expected line has to match from end to end and not just
    // be part of a longer one.
    const QStringList written = s.embedText().split(QLatin1Char('\n'));
    for (const QString &line : lines)
        QVERIFY2(written.contains(line), qPrintable(line + QLatin1String("\n---\n") + written.join(QLatin1Char('\n'))));
    // Always the same fifteen lines, each ended by a line feed.
    QCOMPARE(written.size(), 16);
    // Fifteen ended lines split into sixteen pieces, the last one empty; text after the last line
    // feed would show here.
    QVERIFY(written.last().isEmpty());
}

void TestVrenkDataSound::flashRecordMatchesGolden()
{
    SoundSite s(2);
    s.context.setDirectWrite(false);
    s.song();
    s.data.data.option_loop = true;
    s.data.data.default_volume = 0;
    // A size other than the fixture's 290 x 25, so that a fixed size in the record would not
    // match.
    s.data.setSize(QSize(200, 20));
    s.data.writeFlashVersion(&s.context, 6);
    compareWithGolden(s.context.getDataText(), QStringLiteral("sound_flash.xml"));
    // The Flash version goes to the data text alone; neither the page's HTML nor its buffer may
    // receive a part of it.
    QVERIFY(s.context.getHtmlVersionText().isEmpty());
    QVERIFY(s.context.getPageBuffer().isEmpty());
}

void TestVrenkDataSound::siteVersionOfTheAddress()
{
    SoundSite s(3);
    s.context.setDirectWrite(false);
    // An outside address with a blank in it, so that the address written is the one made by
    // generatedUrl and not the raw text.
    s.data.data.file.setExternalUrl(QStringLiteral("http://example.com/a b.mp3"));
    s.data.writeHtmlVersion(&s.context, 1);
    s.data.writeFlashVersion(&s.context, 1);
    const QString html = s.context.getHtmlVersionText();
    const QString data = s.context.getDataText();
    // The expected addresses come from the file itself, asked once for version 1, which the HTML
    // must hold, and once for version 2, which the Flash record must hold.
    const QString first = s.data.data.file.generatedUrl(&s.context, nullptr, 1);
    const QString second = s.data.data.file.generatedUrl(&s.context, nullptr, 2);
    // Two empty addresses would match an empty variable below and prove nothing.
    QVERIFY(!first.isEmpty() && !second.isEmpty());
    QVERIFY2(html.contains(QLatin1String("so.addVariable(\"vrenk_url\",\"") + first + QLatin1String("\");")),
             qPrintable(html));
    QVERIFY2(data.contains(QLatin1String("<vrenk_url v=\"") + second + QLatin1String("\"/>")), qPrintable(data));
}

void TestVrenkDataSound::disabledOutputWritesNothing()
{
    SoundSite s(3);
    s.song();
    s.context.setDirectWrite(false);
    // With the output switched off, both writers must leave the context untouched, although the
    // sound has a file and would otherwise write to it.
    s.context.setOutputEnabled(false);
    s.data.writeHtmlVersion(&s.context, 4);
    s.data.writeFlashVersion(&s.context, 4);
    QVERIFY(s.context.getHtmlVersionText().isEmpty());
    QVERIFY(s.context.getHtmlVersionOnload().isEmpty());
    QVERIFY(s.context.getPageBuffer().isEmpty());
    QVERIFY(s.context.getDataText().isEmpty());
}

void TestVrenkDataSound::soundFileIsVisited()
{
    SoundSite s;
    s.song();
    // The files pass collects the sound, so that it is published with the page.
    SiteVisitor referenced(10);
    s.data.acceptVisitor(&referenced);
    // The visitor collects the name as the project knows it, without the folder it is published
    // in.
    QCOMPARE(referenced.collectedNames(), QStringList{QStringLiteral("song.mp3")});
}

QV_TEST_MAIN(TestVrenkDataSound)
#include "tst_VrenkDataSound.moc"
