/*
 * Checks the video component from its stored form to its generated output. The first tests cover
 * defaults, the page file, copying and the rule that picks a kind on reading; the next ones cover
 * the text built from what a user pastes; the last cover the HTML and Flash writers and the
 * visitor. VideoSite supplies a configured component with a generation context, and the writers
 * leave their results in that context's separate buffers. Many output tests therefore check both
 * what was written and which buffers stayed empty.
 */
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"
#include "support/SiteFixture.h"

#include "components/video/VrenkDataVideo.h"
#include "components/video/VrenkModuleVideo.h"
#include "generation/GeneratorSettings.h"
#include "model/WebLibraries.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"

#include <QtTest>

namespace {

QString dumpOf(VrenkDataVideo &data)
{
    // Two dumps are compared as text, so a difference in any member that toString writes shows up
    // without naming the members one by one.
    return data.toString(QStringLiteral("dump"), true);
}

QString online(const QString &code)
{
    // The other members keep their defaults, so the result depends on the pasted code alone.
    VrenkDataVideo video;
    video.data.online_code = code;
    return video.buildOnlineVideoCode();
}

QString server(int service)
{
    return GeneratorSettings::onlineVideoServer(service);
}

// The player written for a recognised address.
QString playerFor(const QString &address)
{
    // The whole object is written inside a double-quoted script string, which is why its
    // attributes use single quotes. The address appears twice, for the param and for the embed,
    // and the line breaks at both ends count because the callers compare the full text.
    return QLatin1String("\n<script>\ndocument.write(\"<object style='width:100%;height:100%'><param name='movie' value='")
           + address
           + QLatin1String("'><param name='allowFullScreen' value='true'><param name='allowscriptaccess' "
                           "value='sameDomain'><embed src='")
           + address
           + QLatin1String("' type='application/x-shockwave-flash' allowscriptaccess='sameDomain' allowfullscreen='true' "
                           "width='100%' height='100%'></object>\");\n</script>\n");
}

// A video "v1" at (10, 20), 320 x 240, on the home page of a site whose libraries list the
// player with the token 12 and its resources with the token 7.
struct VideoSite
{
    // With listLibraries false the web libraries are left as the site fixture made them, which
    // lets a test see the player addresses written without a token.
    explicit VideoSite(int renderings = 1, bool listLibraries = true)
        : site(renderings)
    {
        context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
        data.unid = QStringLiteral("v1");
        data.geometry.pos = QPoint(10, 20);
        data.setSize(QSize(320, 240));
        if (listLibraries) {
            QVERIFY(site.project.webLibraries()->fromString(
                QStringLiteral("<resources_files><web_libraries>"
                               "<OBJECT><type val=\"3\"/>"
                               "<synchro_modification val=\"flash/swf/vrenk_tessaline@12.swf\"/>"
                               "<synchro_publication val=\"vrenk_tessaline.swf\"/>"
                               "<ref val=\"flash/swf/vrenk_tessaline.swf\"/></OBJECT>"
                               "<OBJECT><type val=\"3\"/>"
                               "<synchro_modification val=\"flash/video/vrenk_resources@7.swf\"/>"
                               "<synchro_publication val=\"vrenk_resources.swf\"/>"
                               "<ref val=\"flash/video/vrenk_resources.swf\"/></OBJECT>"
                               "</web_libraries></resources_files>"),
                QStringLiteral("resources_files")));
        }
    }
    // Sets the file kind together with a defined link. A test that wants another type must assign
    // it after this call, which would otherwise put it back to 1.
    void movie()
    {
        data.data.type = 1;
        data.data.file.setLinkType(4);
        data.data.file.setUrl(QStringLiteral("clip.flv"));
    }
    // What the component wrote inside its own div.
    QString inner()
    {
        // The content runs from the first > to the last closing div, so divs inside it are kept.
        // For <div>a</div> the start is 5 and the end is 6, which gives a. If either tag is
        // missing the whole text is returned, so a failed comparison shows what was really
        // written.
        const QString html = context.getHtmlVersionText();
        const int start = html.indexOf(QLatin1Char('>')) + 1;
        const int end = html.lastIndexOf(QLatin1String("</div>"));
        return start <= 0 || end < start ? html : html.mid(start, end - start);
    }

    // Members are built in the order of declaration, and context takes the address of site.state,
    // so site has to stay above it. It is then also destroyed after context.
    SiteFixture site;
    GenerationContext context{&site.state, QStringLiteral("Home")};
    VrenkDataVideo data;
};

} // namespace

class TestVrenkDataVideo : public QObject
{
    Q_OBJECT

private slots:
    void newComponent();
    void pageFileMatchesGolden();
    void readingRule_data();
    void readingRule();
    void missingDataKeepsDefaults();
    void copyIsIndependent();
    void content_data();
    void content();

    void videoId_data();
    void videoId();
    void onlineCode_data();
    void onlineCode();
    void playerScriptMatchesGolden();

    void htmlOnlineVideo();
    void htmlFileMatchesGolden();
    void htmlVariables_data();
    void htmlVariables();
    void htmlOtherKindIsEmpty();
    void flashOnlineVideoIsOverlay();
    void flashRecordMatchesGolden();
    void flashOtherKindWritesNothing();
    void disabledOutputWritesNothing();
    void videoFileIsVisited();
};

void TestVrenkDataVideo::newComponent()
{
    // The object is made from its class name alone, so this also proves that the class is
    // registered under that name with XmlMapping.
    QScopedPointer<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataVideo")));
    auto *data = dynamic_cast<VrenkDataVideo *>(made.data());
    QVERIFY(data);
    QCOMPARE(data->className(), QStringLiteral("VrenkDataVideo"));
    QCOMPARE(data->data.type, 0);
    QVERIFY(data->data.online_code.isEmpty());
    QVERIFY(!data->data.file.isDefined());
    QVERIFY(!data->data.option_autoplay);
    QVERIFY(!data->data.option_loop);
    QCOMPARE(data->data.default_volume, 100);
    QVERIFY(data->data.navbar_graphic.is_visible);
    // A new component is of the online kind and has no code, so it counts as empty and asks for no
    // HTML overlay.
    QVERIFY(!data->hasContent());
    QVERIFY(!data->isHtmlOverlay());
    QVERIFY(!data->hasBackground());
    // createModule hands over a new object, which the scoped pointer deletes at the end of the
    // test.
    QScopedPointer<WysiwygModuleGeneric> module(data->createModule());
    QVERIFY(qobject_cast<VrenkModuleVideo *>(module.data()));
}

void TestVrenkDataVideo::pageFileMatchesGolden()
{
    VideoSite s;
    s.movie();
    // The code holds quotes, angle brackets and an ampersand, so it survives the trip only if
    // writing escapes them and reading restores them.
    s.data.data.online_code = QStringLiteral("<iframe src=\"a?b=1&c=2\"></iframe>");
    s.data.data.option_loop = true;
    s.data.data.default_volume = 35;
    s.data.data.navbar_graphic.show_navbar_automatically = true;
    const QString text = pageElement(s.data);
    compareWithGolden(text, QStringLiteral("video_element.xml"));
    QVERIFY(!text.contains(QLatin1String("<background")));

    // An object read from an empty element starts with the defaults, so the values compared below
    // can come from nowhere but the text passed to fromString.
    QScopedPointer<VrenkDataVideo> back(readElement<VrenkDataVideo>(QString()));
    QVERIFY(back);
    QVERIFY(back->fromString(text, QStringLiteral("OBJECT")));
    // Both sources are kept; with a code the stored kind stands.
    QCOMPARE(back->data.type, 1);
    QCOMPARE(back->data.online_code, s.data.data.online_code);
    QCOMPARE(back->data.file.url(), QStringLiteral("clip.flv"));
    // Writing the object that was read must give the same text again, which also covers the
    // members not compared above.
    QCOMPARE(pageElement(*back), text);
}

void TestVrenkDataVideo::readingRule_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<int>("type");
    const QString file = QStringLiteral("<file><url val=\"clip.flv\"/><type val=\"4\"/></file>");
    // A defined file with no code turns the kind into 1, whatever type is stored and even if none
    // is. With a code present, as in the next row, the stored 0 stays.
    QTest::newRow("file, empty code") << "<type val=\"0\"/><online_code val=\"\"/>" + file << 1;
    QTest::newRow("file, code") << "<type val=\"0\"/><online_code val=\"&lt;object \"/>" + file << 0;
    QTest::newRow("file, no type element") << file << 1;
    QTest::newRow("file, odd type") << "<type val=\"5\"/>" + file << 1;
    QTest::newRow("no file, type 1") << QStringLiteral("<type val=\"1\"/>") << 1;
    // Link type 0 leaves the file undefined in spite of its address, so the rule does not apply
    // and the kind keeps its default of 0.
    QTest::newRow("undefined file") << QStringLiteral("<file><url val=\"x.flv\"/><type val=\"0\"/></file>") << 0;
}

void TestVrenkDataVideo::readingRule()
{
    QFETCH(QString, members);
    QFETCH(int, type);
    // The members are wrapped in a data element, so each row lists only what matters to it and the
    // rest keeps its defaults.
    QScopedPointer<VrenkDataVideo> data(readElement<VrenkDataVideo>(QLatin1String("<data>") + members + QLatin1String("</data>")));
    QVERIFY(data);
    QCOMPARE(data->data.type, type);
}

void TestVrenkDataVideo::missingDataKeepsDefaults()
{
    QScopedPointer<VrenkDataVideo> data(readElement<VrenkDataVideo>(QString()));
    QVERIFY(data);
    // The expected values come from a newly built object, so this test still holds if a default is
    // changed on purpose.
    VrenkDataVideo fresh;
    QCOMPARE(data->data.toString(QStringLiteral("data"), true), fresh.data.toString(QStringLiteral("data"), true));
}

void TestVrenkDataVideo::copyIsIndependent()
{
    VideoSite s;
    s.movie();
    s.data.data.online_code = QStringLiteral("code");
    const QString before = dumpOf(s.data);
    // Copying from null changes nothing and still returns the object itself.
    QCOMPARE(s.data.copyFrom(nullptr), &s.data);
    QCOMPARE(dumpOf(s.data), before);

    VrenkDataVideo copy;
    QCOMPARE(copy.copyFrom(&s.data), &copy);
    QCOMPARE(dumpOf(copy), before);
    // One plain text, one colour inside the navigation bar and the file address are changed in the
    // copy. If any nested part were shared with the source, the source's dump would change as
    // well.
    copy.data.online_code = QStringLiteral("other");
    copy.data.navbar_graphic.nav_bg_col_1 = VrenkColor(QColor(1, 2, 3));
    copy.data.file.setUrl(QStringLiteral("other.flv"));
    QCOMPARE(dumpOf(s.data), before);

    QScopedPointer<XmlMapping> clone(s.data.clone());
    auto *cloned = dynamic_cast<VrenkDataVideo *>(clone.data());
    QVERIFY(cloned);
    QCOMPARE(dumpOf(*cloned), before);
}

void TestVrenkDataVideo::content_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("file");
    QTest::addColumn<bool>("content");
    // Only the source that belongs to the kind counts. Kind 0 ignores a defined file, kind 1
    // ignores a code, and a kind that is neither reports content even with both absent.
    QTest::newRow("online, no code") << 0 << "" << true << false;
    QTest::newRow("online, code") << 0 << "x" << false << true;
    QTest::newRow("file, none") << 1 << "x" << false << false;
    QTest::newRow("file") << 1 << "" << true << true;
    QTest::newRow("other kind") << 5 << "" << false << true;
}

void TestVrenkDataVideo::content()
{
    QFETCH(int, type);
    QFETCH(QString, code);
    QFETCH(bool, file);
    QFETCH(bool, content);
    VrenkDataVideo video;
    video.data.type = type;
    video.data.online_code = code;
    // The link type alone makes the file defined; no address is needed for it to count as content.
    if (file)
        video.data.file.setLinkType(4);
    QCOMPARE(video.hasContent(), content);
}

void TestVrenkDataVideo::videoId_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("id");
    QTest::newRow("alone") << "x/v=abc" << true << "abc";
    // An empty identifier is still a find: the result is true and the output is emptied. When the
    // marker is missing, as in the next row where the case differs, the output keeps its earlier
    // value.
    QTest::newRow("at the end") << "x/v=" << true << "";
    QTest::newRow("missing") << "x/V=abc" << false << "kept";
    // The earliest separator wins, whatever their order of cutting.
    QTest::newRow("quote before ampersand") << "x/v=ab\"c&d" << true << "ab";
    QTest::newRow("ampersand before quote") << "x/v=ab&c\"d" << true << "ab";
    QTest::newRow("comma") << "x/v=a,b" << true << "a";
    QTest::newRow("single quote") << "x/v=a'b" << true << "a";
    QTest::newRow("question mark") << "x/v=a?b" << true << "a";
    QTest::newRow("slash") << "x/v=a/b" << true << "a";
    QTest::newRow("blank") << "x/v=a b" << true << "a";
    QTest::newRow("first occurrence") << "x/v=a x/v=b" << true << "a";
    // What a user pastes after the address never becomes part of the identifier.
    QTest::newRow("line break and title") << "x/v=Ab_9-x\nMy holiday film" << true << "Ab_9-x";
    QTest::newRow("carriage return") << "x/v=Ab9\r\n" << true << "Ab9";
    QTest::newRow("tab") << "x/v=Ab9\tx" << true << "Ab9";
    QTest::newRow("fragment") << "x/v=Ab9#t=30" << true << "Ab9";
    QTest::newRow("markup") << "x/v=Ab9<script>" << true << "Ab9";
    QTest::newRow("backslash") << "x/v=Ab9\\x" << true << "Ab9";
}

void TestVrenkDataVideo::videoId()
{
    QFETCH(QString, text);
    QFETCH(bool, found);
    QFETCH(QString, id);
    // The starting value tells an output that was left alone from one that was set to empty.
    QString out = QStringLiteral("kept");
    QCOMPARE(VrenkDataVideo::extractVideoId(QStringLiteral("x/v="), text, out), found);
    QCOMPARE(out, id);
}

void TestVrenkDataVideo::onlineCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");
    const QString first = server(0);
    const QString second = server(1);
    const QString third = server(2);
    // The watch address becomes a player address: v=Ab_9-x turns into /v/Ab_9-x, and the
    // parameters after the ampersand are dropped.
    QTest::newRow("first service, more parameters")
        << first + "/watch?v=Ab_9-x&feature=related" << playerFor(first + "/v/Ab_9-x");
    QTest::newRow("first service, then a blank") << "  " + first + "/watch?v=Ab9 is great\n"
                                                 << playerFor(first + "/v/Ab9");
    QTest::newRow("first service in double quotes") << "\"" + first + "/watch?v=Ab9\"" << playerFor(first + "/v/Ab9");
    QTest::newRow("first service in single quotes") << "'" + first + "/watch?v=Ab9'" << playerFor(first + "/v/Ab9");
    QTest::newRow("second service with a title") << second + "/video/x7yz/a-title" << playerFor(second + "/swf/x7yz");
    // The identifier is taken from videoid wherever it stands in the query, here between two other
    // parameters: 123 becomes m=123.
    QTest::newRow("third service")
        << third + "/index.cfm?fuseaction=vids.individual&videoid=123&mytoken=q"
        << playerFor(third + "/services/media/embed.aspx/m=123");
    // The address is recognised by its fixed part, so a player is written even when no identifier
    // follows.
    QTest::newRow("empty identifier") << first + "/watch?v=" << playerFor(first + "/v/");
    // replace changes the string it is called on, so it works on a copy of the constant. The
    // changed address comes back exactly as it was pasted.
    QTest::newRow("other scheme is not recognised") << QString(first).replace("https:", "ftp:") + "/watch?v=A"
                                                    << QString(first).replace("https:", "ftp:") + "/watch?v=A";
    // Object code takes precedence over a recognised address: the address inside it stays as it is
    // and only the sizes are rewritten.
    QTest::newRow("object code holding an address")
        << "<object width=\"425\"><param name=\"movie\" value=\"" + first + "/watch?v=Ab9\"></object>"
        << "<object width=\"100%\"><param name=\"movie\" value=\"" + first + "/watch?v=Ab9\"></object>";
    QTest::newRow("sizes in double quotes") << "<embed width=\"425\" height=\"344\">"
                                            << "<embed width=\"100%\" height=\"100%\">";
    // The px unit is replaced together with the number, and the new value is written in double
    // quotes even where the old one had none.
    QTest::newRow("sizes with px") << "<embed width=\"425px\" height=344px>" << "<embed width=\"100%\" height=\"100%\">";
    QTest::newRow("sizes in single quotes") << "<embed width='425' height='344'>"
                                            << "<embed width=\"100%\" height=\"100%\">";
    QTest::newRow("sizes unquoted") << "<embed width=425 height=344>" << "<embed width=\"100%\" height=\"100%\">";
    QTest::newRow("every match") << "<a width=1><b width=2 height=3><c height=4>"
                                 << "<a width=\"100%\"><b width=\"100%\" height=\"100%\"><c height=\"100%\">";
    // The match is case-sensitive and needs an equals sign, so WIDTH= and the colon form used in
    // styles are left alone.
    QTest::newRow("upper case and css kept") << "<embed WIDTH=\"425\" style=\"width:425px;height: 344px\">"
                                             << "<embed WIDTH=\"425\" style=\"width:425px;height: 344px\">";
    QTest::newRow("query parameter rewritten") << "<iframe src=\"http://a.test/p?width=300&x=1\"></iframe>"
                                               << "<iframe src=\"http://a.test/p?width=\"100%\"&x=1\"></iframe>";
    // An object tag marks where the code begins, so the text before it is cut off. The next row
    // shows that an iframe has no such effect and keeps its introduction.
    QTest::newRow("text before the object dropped, after kept")
        << "My video: <object width=\"1\"></object> enjoy" << "<object width=\"100%\"></object> enjoy";
    QTest::newRow("iframe kept whole") << "Watch: <iframe width=\"560\" height=\"315\" src=\"http://a.test/e\"></iframe>"
                                       << "Watch: <iframe width=\"100%\" height=\"100%\" src=\"http://a.test/e\"></iframe>";
    // The search for an object includes the blank after the tag name. Without it the text is
    // treated as an ordinary address and becomes a player.
    QTest::newRow("object without blank is no object") << "x<object>" + first + "/watch?v=A"
                                                       << playerFor(first + "/v/A");
    // Surrounding white space is removed first, so a text made of nothing else gives an empty
    // result and no player.
    QTest::newRow("empty") << "  \n " << "";
}

void TestVrenkDataVideo::onlineCode()
{
    QFETCH(QString, code);
    QFETCH(QString, expected);
    QCOMPARE(online(code), expected);
}

void TestVrenkDataVideo::playerScriptMatchesGolden()
{
    // The default hosts are invented ones, on a domain that never resolves.
    for (int i = 0; i < 3; ++i)
        QVERIFY2(QUrl(server(i)).host().endsWith(QLatin1String(".example")), qPrintable(server(i)));
    // The services are numbered 0 to 2, and a number past the end gives an empty address.
    QVERIFY(server(3).isEmpty());
    // The expected text in the other tests is assembled by playerFor in this file; the golden file
    // is a second reference that does not depend on that helper.
    compareWithGolden(online(server(0) + QStringLiteral("/watch?v=Ab9&x=1")), QStringLiteral("online_player.txt"));
}

void TestVrenkDataVideo::htmlOnlineVideo()
{
    VideoSite s;
    const QString code = QStringLiteral("<iframe width=\"425\" height=\"344\" src=\"http://a.test/e\"></iframe>");
    s.data.data.online_code = code;
    // The second argument becomes the z-index of the component's div.
    s.data.writeHtmlVersion(&s.context, 4);
    const QString html = s.context.getHtmlVersionText();
    QVERIFY2(html.startsWith(QLatin1String("<div id=\"kx-id-v1\" style=\"position:absolute;z-index:4;left:10px;top:20px;"
                                           "width:320px;height:240px;\">")),
             qPrintable(html));
    // The writer must add nothing around the built code, and the Flash data must stay empty.
    QCOMPARE(s.inner(), s.data.buildOnlineVideoCode());
    QVERIFY(s.inner().contains(QLatin1String("<iframe width=\"100%\" height=\"100%\"")));
    QVERIFY(s.context.getDataText().isEmpty());
}

void TestVrenkDataVideo::htmlFileMatchesGolden()
{
    VideoSite s;
    s.movie();
    s.data.writeHtmlVersion(&s.context, 4);
    const QString html = s.context.getHtmlVersionText();
    // The end is checked on the full text because inner cuts off the closing div before the golden
    // comparison.
    QVERIFY2(html.endsWith(QLatin1String("</script>\n</div>\n")), qPrintable(html));
    compareWithGolden(s.inner(), QStringLiteral("video_html.txt"));
}

void TestVrenkDataVideo::htmlVariables_data()
{
    QTest::addColumn<bool>("autoplay");
    QTest::addColumn<bool>("loop");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("autoplay") << true << false << true
                              << QStringList{"so.addVariable(\"vrenk_options\",\"auto_startup=1,\");"};
    // Each active option adds its own entry with a trailing comma, autoplay before loop. With none
    // active, as in the next row, the variable is still written, with an empty value.
    QTest::newRow("both") << true << true << true
                          << QStringList{"so.addVariable(\"vrenk_options\",\"auto_startup=1,loop_play=1,\");"};
    QTest::newRow("libraries not listed")
        << false << false << false
        << QStringList{"var so = new SWFObject(\"vrenk_tessaline.swf?t=\", \"\", \"100%\", \"100%\", \"8\", \"\");",
                       "so.addVariable(\"library_video\",\"vrenk_resources.swf?t=\");",
                       "so.addVariable(\"vrenk_options\",\"\");"};
}

void TestVrenkDataVideo::htmlVariables()
{
    QFETCH(bool, autoplay);
    QFETCH(bool, loop);
    QFETCH(bool, listed);
    QFETCH(QStringList, lines);
    VideoSite s(1, listed);
    s.movie();
    s.data.data.option_autoplay = autoplay;
    s.data.data.option_loop = loop;
    s.data.writeHtmlVersion(&s.context, 4);
    // Splitting into lines makes contains compare whole lines, so an extra option or a token after
    // ?t= would not pass as a partial match.
    const QStringList written = s.inner().split(QLatin1Char('\n'));
    for (const QString &line : lines)
        QVERIFY2(written.contains(line), qPrintable(line + QLatin1String("\n---\n") + written.join(QLatin1Char('\n'))));
}

void TestVrenkDataVideo::htmlOtherKindIsEmpty()
{
    VideoSite s;
    s.movie();
    // Both sources are filled in, so the empty content can only come from the unknown kind. The
    // positioned div around it is still written.
    s.data.data.type = 5;
    s.data.data.online_code = QStringLiteral("<iframe></iframe>");
    s.data.writeHtmlVersion(&s.context, 4);
    QVERIFY2(s.context.getHtmlVersionText().startsWith(QLatin1String("<div id=\"kx-id-v1\"")),
             qPrintable(s.context.getHtmlVersionText()));
    QCOMPARE(s.inner(), QString());
}

void TestVrenkDataVideo::flashOnlineVideoIsOverlay()
{
    VideoSite s(2);
    s.context.setDirectWrite(false);
    s.data.data.online_code = QStringLiteral("<object width=\"425\"></object>");
    s.data.writeFlashVersion(&s.context, 6);
    // In the Flash version an online video goes into the page buffer as an HTML layer, and no
    // record is added to the Flash data.
    QVERIFY(s.context.getDataText().isEmpty());
    const QString layer = s.context.getPageBuffer();
    QVERIFY2(layer.contains(QLatin1String("<object width=\"100%\"></object>")), qPrintable(layer));
    // The layer uses the html- prefix for its id and puts the z-index last, unlike the div of the
    // HTML version.
    QVERIFY2(layer.startsWith(QLatin1String("<div id=\"html-v1\" style=\"position:absolute;left:10px;top:20px;"
                                            "width:320px;height:240px;z-index:6;\">")),
             qPrintable(layer));
}

void TestVrenkDataVideo::flashRecordMatchesGolden()
{
    VideoSite s(2);
    s.context.setDirectWrite(false);
    s.movie();
    s.data.data.option_autoplay = true;
    // Volume 0 is the lowest setting and differs from the default of 100, so the golden record
    // shows whether a zero is kept.
    s.data.data.default_volume = 0;
    s.data.writeFlashVersion(&s.context, 6);
    compareWithGolden(s.context.getDataText(), QStringLiteral("video_flash.xml"));
    // A video file is the reverse of an online one: it is written as Flash data, and both HTML
    // buffers stay empty.
    QVERIFY(s.context.getHtmlVersionText().isEmpty());
    QVERIFY(s.context.getPageBuffer().isEmpty());
}

void TestVrenkDataVideo::flashOtherKindWritesNothing()
{
    VideoSite s(2);
    s.context.setDirectWrite(false);
    s.movie();
    // Set after movie, which assigns type 1. The defined file must not bring back a record for a
    // kind the writer does not know.
    s.data.data.type = 5;
    s.data.writeFlashVersion(&s.context, 6);
    QVERIFY(s.context.getDataText().isEmpty());
    QVERIFY(s.context.getPageBuffer().isEmpty());
    QVERIFY(s.context.getHtmlVersionText().isEmpty());
}

void TestVrenkDataVideo::disabledOutputWritesNothing()
{
    for (int type : {0, 1}) {
        // A new site for each kind gives empty buffers, so text from the first pass cannot affect
        // the second.
        VideoSite s(3);
        s.movie();
        s.data.data.type = type;
        s.data.data.online_code = QStringLiteral("<iframe></iframe>");
        s.context.setDirectWrite(false);
        // Both sources are present and both writers are called, so nothing but the disabled output
        // can keep the three buffers empty.
        s.context.setOutputEnabled(false);
        s.data.writeHtmlVersion(&s.context, 4);
        s.data.writeFlashVersion(&s.context, 4);
        QVERIFY(s.context.getHtmlVersionText().isEmpty());
        QVERIFY(s.context.getPageBuffer().isEmpty());
        QVERIFY(s.context.getDataText().isEmpty());
    }
}

void TestVrenkDataVideo::videoFileIsVisited()
{
    VideoSite s;
    s.movie();
    // The code also looks like the address of a video file, yet the visitor must collect just the
    // name held by the file link.
    s.data.data.online_code = QStringLiteral("http://a.test/b.flv");
    SiteVisitor referenced(10);
    s.data.acceptVisitor(&referenced);
    QCOMPARE(referenced.collectedNames(), QStringList{QStringLiteral("clip.flv")});
}

QV_TEST_MAIN(TestVrenkDataVideo)
#include "tst_VrenkDataVideo.moc"
