/*
 * Checks that records of an earlier engine survive conversion, publication and display. The
 * helpers build older XML records as strings, which the test splices into the home page of a
 * copied site. A first project lets the loader rewrite that page on disk, and a second project
 * opens the result, gains one editor-made text and is published to a local FTP test server. A
 * probe script then reads texts, glyph heights, pixel colours and a followed link from the
 * uploaded site in a headless browser, and hands them back as JSON for the final comparisons.
 */
#include "legacy/OlderRecords.h"
#include "support/BrowserProbe.h"
#include "support/FtpPublication.h"
#include "support/SiteFixture.h"

#include "app/ProjectLoaderThread.h"
#include "components/text/VrenkDataText.h"
#include "components/text/VrenkLanguageDataText.h"
#include "model/ProjectGeneralSettings.h"
#include "model/WebLibraries.h"
#include "publishing/PublicationRequest.h"
#include "util/FileSystemUtil.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds one record in the older XML form. Nothing is escaped here, so members must already be
// valid markup.
QString olderRecord(const QString &type, const QString &unid, const QRect &rect, const QString &members)
{
    // The last two values go in with a single arg() call, which fills %6 and %7 in one pass. A
    // percent sign followed by digits inside members is therefore left alone instead of being
    // taken for a placeholder.
    return QStringLiteral("<OBJECT type=\"%1\"><rect x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\"/>"
                          "<unid val=\"%6\"/>%7</OBJECT>")
        .arg(type)
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .arg(unid, members);
}

// Wraps members in the per-language block of a record, with one language entry. The type differs
// for each kind of record, so the caller names it.
QString languages(const QString &type, const QString &members)
{
    return QStringLiteral("<data_depend_lang><OBJECT type=\"%1\"><lang val=\"\"/>%2</OBJECT></data_depend_lang>")
        .arg(type, members);
}

// Takes the rich text as tagged HTML and the link targets as ready-made markup. An anchor in the
// text carries a number instead of an address: href="0" in the rich text record goes with the
// single links entry, 1.wpml, and the test ends by checking that the link leads there.
QString richText(const QString &tagged, const QString &links = QString())
{
    // The tagged text sits inside an attribute value, so its quotes and angle brackets must be
    // escaped. The links are elements of their own and go in as they are.
    return languages(QStringLiteral("LanguageDependantDataRichText"),
                     QStringLiteral("<rt_data><links>%1</links><text val=\"%2\"/></rt_data>")
                         .arg(links, XmlMapping::escape(tagged)));
}

// Must stay above pageComponents. Both are namespace-scope objects set up in the order they are
// defined, and pageComponents reads this one while it is being built.
const QString font16 = QStringLiteral("<font STYLE=\"font-size:16px;color:000000;font-family:Liberation Sans;\">");

// One record of each kind this converts, on the home page of an earlier-engine site.
// The blog comes last: its script declaration, which the site scripts do not define yet, stops
// the on-load script of the components after it.
const QString pageComponents =
    olderRecord(QStringLiteral("WebCompTextData"), QStringLiteral("oldtext"), QRect(20, 20, 300, 50),
          languages(QStringLiteral("LanguageDependantDataText"),
                    QStringLiteral("<text val=\"%1\"/>")
                        .arg(XmlMapping::escape(QStringLiteral("<span style=\"font-size:12pt;font-family:Liberation "
                                                               "Sans\">Older words</span>")))))
    + olderRecord(QStringLiteral("WebCompRichTextData"), QStringLiteral("oldrich"), QRect(20, 90, 300, 50),
            richText(QStringLiteral("<div>") + font16 + QStringLiteral("Rich&nbsp;</font><a href=\"0\">") + font16
                         + QStringLiteral("words</font></a></div>"),
                     QStringLiteral("<OBJECT><url val=\"1.wpml\"/><type val=\"1\"/></OBJECT>")))
    + olderRecord(QStringLiteral("WebCompAdvButtonData"), QStringLiteral("oldadv"), QRect(360, 20, 140, 40),
            languages(QStringLiteral("LanguageDependantDataAdvButton"), QStringLiteral("<label val=\"Drawn\"/>"))
                + QStringLiteral("<graphic_props><but_shape_type val=\"2\"/><has_shadow val=\"false\"/>"
                                 "<has_3d_effect val=\"false\"/><state_normal><bg><color><col val=\"0000ff\"/>"
                                 "</color></bg><font_color><col val=\"ffffff\"/></font_color></state_normal>"
                                 "</graphic_props>"))
    + olderRecord(QStringLiteral("WebCompButtonData"), QStringLiteral("oldplain"), QRect(360, 90, 140, 40),
            languages(QStringLiteral("LanguageDependantDataButton"), QStringLiteral("<text val=\"Plain&amp;nbsp;one\"/>"))
                + QStringLiteral("<style><text_style><family val=\"Liberation Sans\"/><color><col val=\"ffffff\"/>"
                                 "</color><size val=\"14\"/></text_style><color_bg val=\"ff0000\"/></style>"))
    + olderRecord(QStringLiteral("WebCompBlogData"), QStringLiteral("oldblog"), QRect(20, 160, 300, 120),
            richText(QStringLiteral("<div>") + font16 + QStringLiteral("Blog&nbsp;entry</font></div>")));

// The probe's result; the blog's own refresh and declaration functions are not part of the site
// scripts yet, so only their absence is forgiven.
QJsonObject probeResult(const QString &folder)
{
    // A local object, so the pages can be fetched until the browser run below has ended.
    LocalHttpServer server(folder);
    // No failure is recorded here. The empty object makes the caller's check on the result fail
    // instead.
    if (!server.start())
        return {};
    const HeadlessBrowser::Run run = HeadlessBrowser::load(server.url(QStringLiteral("probe.html")), 5000, 30000);
    QStringList errors = run.scriptErrors();
    errors.removeIf([](const QString &e) {
        return e.contains(QLatin1String("KX_refreshBlogs is not defined"))
               || e.contains(QLatin1String("KX_blog_declare is not defined"));
    });
    // An empty page counts as a failure even without script errors, since there is then nothing to
    // read.
    if (run.dom.isEmpty() || !errors.isEmpty()) {
        // QFAIL would expand to a return without a value, which this function cannot use. qFail()
        // only records the failure, so the empty object has to be returned by hand, and the caller
        // stops on it.
        QTest::qFail(qPrintable(run.error + errors.join(QLatin1Char('\n'))), __FILE__, __LINE__);
        return {};
    }
    // The pattern can stop at the first "<" because a serialised page writes that character inside
    // text as an entity.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("<pre id=\"out\">([^<]*)</pre>")).match(run.dom);
    QString json = match.captured(1);
    json.replace(QLatin1String("&amp;"), QLatin1String("&")).replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"));
    // Without a match the string is empty, the parse gives a null document and the result is an
    // empty object, which the caller rejects.
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

} // namespace

// An earlier-engine site with an older text, rich text, blog, drawn and plain button: converted,
// published and shown in a browser beside a text made in the editor.
class TestOlderTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void convertedTextsAndButtonsAreShown();
};

// QtTest runs this once, before the test function. The working directory belongs to the whole
// process, so relative paths start at the build directory from here on.
void TestOlderTexts::initTestCase()
{
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_BUILD_DIR)));
}

void TestOlderTexts::convertedTextsAndButtonsAreShown()
{
    // Declared before the projects, so it is destroyed after them. The copied site is deleted
    // however the function is left, including the early return of a failed QVERIFY.
    QTemporaryDir folder;
    const QString root = folder.path() + QLatin1Char('/');
    QVERIFY(FileSystemUtil::copyDirectory(QStringLiteral(QV_SOURCE_DIR "/tests/app/data/loader_site/"), root,
                                          QString()));
    // The steps below rewrite web_project.xml and Home.wpml in place, which would fail on copies
    // that came out read-only.
    QDirIterator it(root, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        QFile::setPermissions(it.next(), QFile::ReadOwner | QFile::WriteOwner);
    const QString home = root + QStringLiteral("web_pages/Home.wpml");
    // Guards the fixture: if the sample site no longer names engine 0, the test stops here and not
    // in some later, less clear comparison.
    QVERIFY(fileBytes(root + QStringLiteral("web_project.xml")).contains("<version_web_engine val=\"0\"/>"));
    QVERIFY(replaceInFile(root + QStringLiteral("web_project.xml"), QStringLiteral("<version_tessaline_used val=\"\"/>"),
                          QStringLiteral("<version_tessaline_used val=\"1.0\"/>")));
    // The records are spliced in just ahead of the closing tag, in the order of pageComponents.
    // The component indices used further down depend on that order.
    QVERIFY(replaceInFile(home, QStringLiteral("</web_page>"),
                          QStringLiteral("<components>") + pageComponents + QStringLiteral("</components></web_page>")));
    {
        // This project has its own block so that it is gone before the site is opened again. The
        // later checks then rest on the files the loader wrote, not on objects left in memory.
        WebProject project;
        QVERIFY(project.open(root, false));
        WebProject::setCurrentProject(&project);
        ProjectLoaderThread loader(nullptr, &project, false, QStringLiteral("en"));
        // Run in this thread, so the conversion is finished when the file is read below.
        loader.runInCallingThread();
        // The current project is a shared pointer value that would otherwise dangle once the local
        // project is destroyed at the end of the block.
        WebProject::setCurrentProject(nullptr);
        const QByteArray bytes = fileBytes(home);
        // No older type name may remain. The five records turn into three texts (text, rich text,
        // blog) and two buttons (drawn, plain).
        QVERIFY(!bytes.contains("WebComp"));
        QCOMPARE(bytes.count("<OBJECT type=\"VrenkDataText\""), 3);
        QCOMPARE(bytes.count("<OBJECT type=\"VrenkDataButton\""), 2);
    }

    WebProject project;
    QVERIFY(project.open(root, false));
    WebPageData *homePage = project.getPage(QStringLiteral("Home.wpml"));
    QVERIFY(homePage);
    // Counts the components as read back, where the block above counted their tags in the file: 3
    // + 2 = 5.
    QCOMPARE(homePage->components().size(), 5);
    QVERIFY(homePage->unreadComponentTypes().isEmpty());
    // A text as the editor makes it, at size 12, to compare the converted sizes with.
    auto *editor = new VrenkDataText;
    // Placed below the blog record, which ends at y = 160 + 120 = 280, so the two do not overlap.
    editor->geometry.pos = QPoint(20, 300);
    editor->geometry.size = QSize(300, 50);
    editor->getLanguageData(QString())->text =
        QStringLiteral("<vrenk_text_02><a=left f=Liberation%20Sans s=12 c=#000000 y=0 b=0 i=0 u=0 >Editor words");
    // Appended last, which gives it index 5, the place of "editor" in the names list below.
    homePage->components().append(editor);

    // The settings are edited in a local copy, so they take effect only once they are handed back
    // with setGeneralSettings().
    ProjectGeneralSettings settings = project.generalSettings();
    settings.setHasWebRenderingFlash(false);
    project.setGeneralSettings(settings);
    QVERIFY(project.webLibraries());
    project.webLibraries()->update();
    project.refreshWebSite();
    PublicationRequest request;
    // The request holds a plain pointer, so the project has to outlive the publication.
    request.project = &project;
    request.WorkPath = project.projectContext().distantPath();
    FtpTestServer server;
    QVERIFY(server.start());
    QString error;
    QVERIFY2(publishRequestToFtpTestServer(request, server, &error), qPrintable(error));
    // From here on the uploaded files are examined, not the local site folder, so a file that
    // publishing left out would be noticed.
    const QString www = server.rootPath() + QStringLiteral("/www/");
    QVERIFY(filesUnder(www).contains(QStringLiteral("index.html")));

    // Conversion and publication have been checked by now, so a machine without a browser skips
    // just the display part.
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // Names the components by position, so this list must follow the order of pageComponents, with
    // the editor text at the end.
    const QStringList names = {QStringLiteral("text"),  QStringLiteral("rich"), QStringLiteral("drawn"),
                               QStringLiteral("plain"), QStringLiteral("blog"), QStringLiteral("editor")};
    QJsonObject blocks;
    // The element id of a block is "kx-id-" plus its unid. That prefix has six characters, which
    // is why the script gets the unid back with substring(6) when it looks for the blog's button.
    for (qsizetype i = 0; i < names.size(); ++i)
        blocks.insert(names.at(i), QStringLiteral("kx-id-")
                                       + dynamic_cast<VrenkDataGeneric *>(homePage->components().at(i))->unid);
    // The probe waits until the three sampled pixels are drawn; pixel() gives null for a missing,
    // empty or transparent spot, so the wait goes on. With x = -8 it reads column 132 of a canvas
    // 140 wide, near the right edge and clear of a centred label. The link is clicked last because
    // that replaces the page in the frame, so everything else must be read first. If drawing never
    // completes, the timer reports a timeout with what was found.
    writeProbe(www, {QStringLiteral("index.html")},
               QStringLiteral("var blocks=") + QString::fromUtf8(QJsonDocument(blocks).toJson(QJsonDocument::Compact))
                   + QStringLiteral(R"(;
var w=frame(0), d=w.document;
var el=function(u){return d.getElementById(blocks[u])};
var blogButton=function(){return d.getElementById('button-'+blocks.blog.substring(6))};
// The colour at (x, y) of the block's first drawn canvas, counted from its bottom right when negative.
var pixel=function(e,x,y){
  var c=e&&(e.tagName=='CANVAS'?e:e.querySelector('canvas[id^="button-"]'));
  if(!c||c.width==0) return null;
  var v=c.getContext('2d').getImageData(x<0?c.width+x:x,y<0?c.height+y:y,1,1).data;
  return v[3]>0?[v[0],v[1],v[2]]:null;
};
// Height of the glyph box of the first text node holding the word.
var glyphs=function(e,word){
  var walker=d.createTreeWalker(e,NodeFilter.SHOW_TEXT), n;
  while((n=walker.nextNode())){
    var i=n.data.indexOf(word);
    if(i>=0){var r=d.createRange();r.setStart(n,i);r.setEnd(n,i+word.length);return Math.round(r.getBoundingClientRect().height);}
  }
  return -1;
};
// What is missing, should the page never get there.
setTimeout(function(){if(!document.getElementById('out').textContent)done({timeout:true,drawn:pixel(el('drawn'),-8,20),
  plain:pixel(el('plain'),-8,20),blog:pixel(blogButton(),10,10),drawnHtml:el('drawn')?el('drawn').innerHTML.slice(0,1500):null});},4500);
when(function(){return d.readyState=='complete'&&pixel(el('drawn'),-8,20)&&pixel(el('plain'),-8,20)&&pixel(blogButton(),10,10)},
  function(){
  var r={};
  Object.keys(blocks).forEach(function(u){var e=el(u);r[u]=e?{text:e.innerText}:null;});
  r.glyphs=[glyphs(el('text'),'Older'),glyphs(el('rich'),'Rich'),glyphs(el('editor'),'Editor')];
  r.drawnColour=pixel(el('drawn'),-8,20); r.plainColour=pixel(el('plain'),-8,20);
  r.blogButton=pixel(blogButton(),10,10);
  var a=el('rich').querySelector('a');
  r.href=a?a.getAttribute('href'):null;
  if(!a){done(r);return;}
  var before=w.location.href;
  a.click();
  when(function(){var f=frame(0);return f.location.href!=before&&f.document.readyState=='complete'},function(){
    r.opened=frame(0).location.href;done(r);});
});
)"));
    const QJsonObject result = probeResult(www);
    // Covers a server that did not start, script errors and a page without readable JSON, which
    // all come back as an empty object.
    QVERIFY(!result.isEmpty());
    QVERIFY2(!result.contains(QStringLiteral("timeout")), QJsonDocument(result).toJson().constData());
    // A block missing from the page is null in the JSON and becomes an empty string here, so the
    // contains() checks fail on it.
    const auto text = [&](const char *name) {
        return result.value(QString::fromLatin1(name)).toObject().value(QStringLiteral("text")).toString();
    };
    QVERIFY2(text("text").contains(QStringLiteral("Older words")), qPrintable(text("text")));
    // The two words are looked for separately because a non-breaking space stands between them,
    // which does not equal a plain blank.
    QVERIFY2(text("rich").contains(QStringLiteral("Rich")) && text("rich").contains(QStringLiteral("words")),
             qPrintable(text("rich")));
    QVERIFY2(text("blog").contains(QStringLiteral("Blog")), qPrintable(text("blog")));
    QVERIFY2(text("drawn").contains(QStringLiteral("Drawn")), qPrintable(text("drawn")));
    // Button labels show their blanks escaped twice for now ("&nbsp;"), so the words are looked for.
    QVERIFY2(text("plain").contains(QStringLiteral("Plain")) && text("plain").contains(QStringLiteral("one")),
             qPrintable(text("plain")));
    // 12 points and 16 pixels show as large as an editor text of size 12.
    const QJsonArray glyphs = result.value(QStringLiteral("glyphs")).toArray();
    QCOMPARE(glyphs.size(), 3);
    // The script gives -1 for a word it cannot find. Without this check, three missing words would
    // compare as equal heights.
    QVERIFY2(glyphs.at(2).toInt() > 0, qPrintable(QString::fromUtf8(QJsonDocument(glyphs).toJson())));
    // In CSS a point is 4/3 of a pixel, so 12pt is 16px. The heights were rounded in the script,
    // so they can be compared exactly.
    QCOMPARE(glyphs.at(0).toInt(), glyphs.at(2).toInt());
    QCOMPARE(glyphs.at(1).toInt(), glyphs.at(2).toInt());
    // A pixel that was never read is null, not an array of three, and gives an invalid colour that
    // equals none of the expected ones.
    const auto rgb = [&](const char *key) {
        const QJsonArray v = result.value(QString::fromLatin1(key)).toArray();
        return v.size() == 3 ? QColor(v.at(0).toInt(), v.at(1).toInt(), v.at(2).toInt()) : QColor();
    };
    // Both colours come from the older records: 0000ff from the drawn button's normal state and
    // ff0000 from the plain button's style.
    QCOMPARE(rgb("drawnColour"), QColor(0, 0, 255));
    QCOMPARE(rgb("plainColour"), QColor(255, 0, 0));
    // The blog button on its light blue, lightened a little by its gloss.
    const QColor blog = rgb("blogButton");
    const QColor blogColour(0xe2, 0xf3, 0xff);
    // With a tolerance of 24, red may lie between 202 and 250 around 226, while green and blue are
    // bounded by 219 and 231 from below and by 255 from above.
    QVERIFY2(blog.isValid() && qAbs(blog.red() - blogColour.red()) <= 24 && qAbs(blog.green() - blogColour.green()) <= 24
                 && qAbs(blog.blue() - blogColour.blue()) <= 24,
             qPrintable(blog.name()));
    const QString opened = result.value(QStringLiteral("opened")).toString();
    // The link leads to the page it named in the older file.
    const QString href = result.value(QStringLiteral("href")).toString();
    // The empty case is ruled out first, since a lone "/" would also match an address that ends in
    // a folder.
    QVERIFY2(!href.isEmpty() && opened.endsWith(QLatin1Char('/') + href), qPrintable(opened + QLatin1Char(' ') + href));
    // The expected name comes from the project itself, for the page that the record's links entry
    // gave as 1.wpml.
    QCOMPARE(href, project.getPage(QStringLiteral("1.wpml"))->getHtmlVersionFileName(QString()));
}

QV_TEST_MAIN(TestOlderTexts)
#include "tst_OlderTexts.moc"
