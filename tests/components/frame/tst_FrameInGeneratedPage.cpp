/*
 * Builds small sites whose home page carries frames and anchors, generates them, and checks the
 * outcome at three depths: the HTML against a golden file, the HTML layers of a Flash movie page,
 * and real behaviour in a headless browser. framePage() supplies three linked pages to the golden
 * and browser tests, while the Flash test builds its own smaller page. The browser test generates
 * the pages and the libraries before loading a probe page that reports its measurements as JSON.
 */
#include "support/ComponentFixture.h"
#include "support/SavedComponent.h"

#include "components/frame/VrenkDataFrame.h"

#include <QtTest>

namespace {

const QString kGolden = testData(QStringLiteral("page/"));

// A frame "news" showing the contact page, a zone whose link opens the other page in that
// frame, and an anchor "abc" far down the page.
WebPageData *framePage(ComponentSite &site)
{
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    WebPageData *contact = site.newPage(QStringLiteral("Contact.wpml"), QStringLiteral("P2"));
    WebPageData *other = site.newPage(QStringLiteral("Other.wpml"), QStringLiteral("P3"));
    // The browser probe tells the two pages apart by these unids: it looks for kx-id-in-contact
    // before the click and kx-id-in-other after it, so a unid changed here must change there too.
    for (WebPageData *page : {contact, other}) {
        auto *block = new BlockData;
        block->unid = page == contact ? QStringLiteral("in-contact") : QStringLiteral("in-other");
        block->geometry.size = QSize(50, 50);
        page->components().append(block);
    }

    auto *frame = new VrenkDataFrame;
    frame->unid = QStringLiteral("f1");
    frame->comp_desc = QStringLiteral("news");
    frame->geometry.pos = QPoint(20, 30);
    frame->geometry.size = QSize(300, 200);
    frame->frame_data.getLink()->setLinkType(1);
    frame->frame_data.getLink()->setUrl(QStringLiteral("Contact.wpml"));
    home->components().append(frame);

    // The link's target comes from getFrameName(), so the frame's description has to be set before
    // this point. With an empty description the name would be built from the unid, as frm-f1, and
    // the link would miss the frame.
    home->components().append(
        savedComponent(QStringLiteral("VrenkDataColorZone"),
                       savedGeometry(QPoint(400, 30), QSize(100, 50), 1)
                           + QStringLiteral(R"(<link><url val="Other.wpml"/><type val="1"/><opening val="1"/>)")
                           + savedValue(QStringLiteral("frm_target"), frame->getFrameName())
                           + QStringLiteral(R"(</link><unid val="z1"/>)"))
            .release());
    // At 1500 pixels down, the anchor lies well below the probe's 700 pixel high view, so opening
    // the page at it has to scroll.
    home->components().append(savedComponent(QStringLiteral("VrenkDataAnchor"),
                                             savedGeometry(QPoint(20, 1500), QSize(140, 35), 2)
                                                 + QStringLiteral(R"(<anchor_name val="abc"/><unid val="a1"/>)"))
                                  .release());
    return home;
}

} // namespace

// Frames and anchors as the page writer places them in a generated page, and as a browser shows them.
class TestFrameInGeneratedPage : public QObject
{
    Q_OBJECT

private slots:
    void goldenPage();
    void flashWindowMode_data();
    void flashWindowMode();
    void inBrowser();
};

void TestFrameInGeneratedPage::goldenPage()
{
    // A folder without an installation's version file keeps the generator line fixed.
    const WorkingFolder folder(kGolden);
    QVERIFY(folder.entered());
    ComponentSite site(1);
    WebPageData *home = framePage(site);
    QVERIFY(!site.generate(home));
    const QByteArray bytes = site.generated();
    QV_COMPARE_GOLDEN(bytes, kGolden + QStringLiteral("index.html"));
    // These fragments are checked apart from the golden file, so a golden file renewed from wrong
    // output still fails here. The string stops after SRC=", which leaves the address to the
    // golden comparison.
    QVERIFY(bytes.contains("<IFRAME  name=\"frm-news\" FRAMEBORDER=\"0\" WIDTH=\"300\" HEIGHT=\"200\" SRC=\""));
    QVERIFY(bytes.contains("<a name=\"anchor-abc\">&nbsp;</a>"));
    QVERIFY(bytes.contains("target=\"frm-news\""));
}

void TestFrameInGeneratedPage::flashWindowMode_data()
{
    QTest::addColumn<bool>("withFrame");
    QTest::addColumn<QString>("mode");
    // A movie in window mode is painted over the page's HTML, which does not matter to an anchor
    // without visible content. An IFRAME has to show above the movie, so a frame on the page
    // switches the mode to opaque.
    QTest::newRow("anchor only") << false << "window";
    QTest::newRow("anchor and frame") << true << "opaque";
}

void TestFrameInGeneratedPage::flashWindowMode()
{
    QFETCH(bool, withFrame);
    QFETCH(QString, mode);
    ComponentSite site(2);
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    home->components().append(savedComponent(QStringLiteral("VrenkDataAnchor"),
                                             QStringLiteral(R"(<anchor_name val="abc"/><unid val="a1"/>)"))
                                  .release());
    if (withFrame) {
        // With neither link nor description set, the frame must still produce its layer and change
        // the mode.
        auto *frame = new VrenkDataFrame;
        frame->unid = QStringLiteral("f1");
        home->components().append(frame);
    }
    QVERIFY(!site.generate(home));
    QStringList pages;
    for (const QFileInfo &file : QDir(site.outPath()).entryInfoList({QStringLiteral("*.html")}, QDir::Files))
        pages << QString::fromUtf8(fileBytes(file.filePath()));
    const QString all = pages.join(QLatin1Char('\n'));
    QVERIFY2(all.contains(QLatin1String("so.addParam(\"wmode\", \"") + mode + QLatin1String("\");")),
             qPrintable(all.left(3000)));
    // Both are HTML layers of the movie page, each on one line.
    QVERIFY(all.contains(QLatin1String("<a name=\"anchor-abc\">&nbsp;</a></div>")));
    QCOMPARE(all.contains(QLatin1String("scrolling=\"auto\"></IFRAME></div>")), withFrame);
    // Neither leaves a record in the movie's data.
    QStringList data;
    for (const QFileInfo &file : QDir(site.outPath()).entryInfoList({QStringLiteral("*_datas.xml")}, QDir::Files))
        data << QString::fromUtf8(fileBytes(file.filePath()));
    // Without this check, an output folder lacking data files would let the two below pass on an
    // empty string. They search for the bare unids, so nothing else in the data may contain a1 or
    // f1.
    QVERIFY(!data.isEmpty());
    QVERIFY(!data.join(QString()).contains(QLatin1String("a1")));
    QVERIFY(!data.join(QString()).contains(QLatin1String("f1")));
}

void TestFrameInGeneratedPage::inBrowser()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // The site's library folder is found beside the program.
    const WorkingFolder folder(WorkingFolder::buildFolder());
    QVERIFY(folder.entered());
    ComponentSite site(1);
    framePage(site);
    // All three are needed: the frame loads the contact page at once and the other page after the
    // click.
    for (const char *name : {"Home.wpml", "Contact.wpml", "Other.wpml"})
        QVERIFY(!site.generate(site.project.getPage(QLatin1String(name))));
    site.generateLibraries();

    // The first view checks the frame and follows the zone's link into it; the second opens
    // the page at the anchor.
    const QString probe = QStringLiteral(R"(<!DOCTYPE html><html><head><meta charset='utf-8'></head><body style='margin:0'>
<iframe id='p' src='index.html' style='width:900px;height:700px;border:0'></iframe>
<iframe id='q' style='width:900px;height:700px;border:0'></iframe><pre id='out'></pre><script>
var r={};
function done(){document.getElementById('out').textContent=JSON.stringify(r)}
function rect(e){var b=e.getBoundingClientRect();return [Math.round(b.left),Math.round(b.top),Math.round(b.width),Math.round(b.height)]}
window.addEventListener('load',function(){
  var w=document.getElementById('p').contentWindow, d=w.document;
  var f=d.getElementsByName('frm-news')[0];
  r.frame=f?rect(f):null; r.block=rect(d.getElementById('kx-id-f1'));
  r.shows=!!(f&&f.contentDocument&&f.contentDocument.getElementById('kx-id-in-contact'));
  f.addEventListener('load',function(){
    r.followed=!!f.contentDocument.getElementById('kx-id-in-other');
    r.pageStays=!!d.getElementById('kx-id-f1');
    var q=document.getElementById('q');
    q.addEventListener('load',function(){
      var a=q.contentDocument.getElementsByName('anchor-abc')[0];
      r.scrolled=q.contentWindow.scrollY; r.anchorTop=a?Math.round(a.getBoundingClientRect().top):null;
      done();
    });
    q.src='index.html#anchor-abc';
  });
  d.getElementById('kx-id-z1').querySelector('a').click();
});
</script></body></html>)");
    // The probe works through nested load events: the window's load waits for the frame's first
    // page, the next load of the frame follows the click, and the second view loads last. Only
    // that last handler writes the JSON, so a step that does not happen leaves the output element
    // empty.
    const ComponentSite::ProbeRun run = site.loadProbe(probe);
    QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()));
    const QString json = run.json;
    const QJsonObject result = run.object();
    // The IFRAME fills the component's block, at the component's size.
    QCOMPARE(result.value(QStringLiteral("frame")).toVariant(), result.value(QStringLiteral("block")).toVariant());
    QCOMPARE(result.value(QStringLiteral("frame")).toArray().at(2).toInt(), 300);
    QCOMPARE(result.value(QStringLiteral("frame")).toArray().at(3).toInt(), 200);
    QVERIFY2(result.value(QStringLiteral("shows")).toBool(), qPrintable(json));
    QVERIFY2(result.value(QStringLiteral("followed")).toBool(), qPrintable(json));
    // Home's own document must survive the click; a link that ignored its target would have
    // replaced it.
    QVERIFY(result.value(QStringLiteral("pageStays")).toBool());
    // Scrolled down to the anchor, as far as the page goes.
    QVERIFY2(result.value(QStringLiteral("scrolled")).toInt() > 500, qPrintable(json));
    // A missing anchor arrives as null and becomes -1, which the range check rejects. If the page
    // ended at the anchor's lower edge, 1500 + 35 = 1535, it could scroll by 1535 - 700 = 835 and
    // the anchor would stand at 1500 - 835 = 665, still under the limit of 680.
    const int anchorTop = result.value(QStringLiteral("anchorTop")).toInt(-1);
    QVERIFY2(anchorTop >= 0 && anchorTop < 700 - 20, qPrintable(json));
}

QV_TEST_MAIN(TestFrameInGeneratedPage)
#include "tst_FrameInGeneratedPage.moc"
