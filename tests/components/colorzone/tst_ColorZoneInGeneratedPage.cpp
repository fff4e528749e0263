#include "support/ComponentFixture.h"

#include "components/colorzone/VrenkDataColorZone.h"

#include <QtTest>

namespace {

const QString kGolden = testData(QStringLiteral("page/"));

VrenkDataColorZone *addZone(WebPageData *page, const QString &unid, const QRect &rect)
{
    auto *zone = new VrenkDataColorZone;
    zone->unid = unid;
    zone->geometry.pos = rect.topLeft();
    zone->geometry.size = rect.size();
    zone->geometry.z = page->components().size();
    GradientValue &gradient = zone->background.gradient;
    gradient.pt1 = QPointF(0, 0);
    gradient.pt2 = QPointF(0, 100);
    gradient.col1.setColor(QColor(0x57, 0x5f, 0x7d));
    gradient.col2.setColor(QColor(0xc3, 0xc5, 0xcf));
    gradient.has_gradient = true;
    zone->background.corner_size = 5;
    page->components().append(zone);
    return zone;
}

// A plain zone, a zone linking to a web address and a turned zone linking to the contact page.
WebPageData *zonePage(ComponentSite &site)
{
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    site.newPage(QStringLiteral("Contact.wpml"), QStringLiteral("P2"));
    addZone(home, QStringLiteral("z1"), QRect(20, 30, 150, 100));
    addZone(home, QStringLiteral("z2"), QRect(220, 30, 150, 100))
        ->link.setExternalUrl(QStringLiteral("http://127.0.0.1:1/a b?x=1&y=\u00e9"));
    VrenkDataColorZone *turned = addZone(home, QStringLiteral("z3"), QRect(100, 250, 120, 60));
    turned->geometry.rot = 30;
    turned->link.setLinkType(1);
    turned->link.setUrl(QStringLiteral("Contact.wpml"));
    return home;
}

QString pageText(ComponentSite &site)
{
    return QString::fromUtf8(fileBytes(site.outPath() + QStringLiteral("index.html")));
}

} // namespace

// Colour zones as the page writer places them in a generated page, and as a browser shows them.
class TestColorZoneInGeneratedPage : public QObject
{
    Q_OBJECT

private slots:
    void goldenPage();
    void inBrowser();
};

void TestColorZoneInGeneratedPage::goldenPage()
{
    // A folder without an installation's version file keeps the generator line fixed.
    const WorkingFolder folder(kGolden);
    QVERIFY(folder.entered());
    ComponentSite site(1);
    WebPageData *home = zonePage(site);
    QVERIFY(!site.generate(home));
    QV_COMPARE_GOLDEN(site.generated(), kGolden + QStringLiteral("index.html"));

    const QString page = pageText(site);
    // One background line per zone in the start-up script.
    QCOMPARE(page.count(QLatin1String("KX_bg(")), 3);
    QCOMPARE(page.count(QLatin1String("KX_bg('canvas-z1',150,100,5,0,")), 1);
    // The plain zone: its block holds the canvas alone.
    const int plain = page.indexOf(QLatin1String("<div id=\"kx-id-z1\""));
    const QString plainBlock = page.mid(plain, page.indexOf(QLatin1String("<div id=\"kx-id-z2\"")) - plain);
    QVERIFY(!plainBlock.contains(QLatin1String("<a ")));
    QVERIFY(!plainBlock.contains(QLatin1String("<span")));
    // The linked zone: the anchor opens right after the block's tag, the span first in it,
    // and closes before the block's end.
    const QRegularExpression linked(QStringLiteral(
        "<div id=\"kx-id-z2\" style=\"[^\"]*\"><a href=\"[^\"]*\"  style='cursor:pointer;'><span style=\"position:"
        "absolute;z-index:100;left:0px;top:0px;width:100%;height:100%;\"></span><div style=\"position:absolute;"
        "left:0px;top:0px;\"><script[^<]*</script>\\s*</div></a>\\s*</div>"));
    QVERIFY2(linked.match(page).hasMatch(), qPrintable(page.mid(page.indexOf(QLatin1String("kx-id-z2")) - 9, 600)));
    // The turned zone has both covering spans.
    const int turned = page.indexOf(QLatin1String("<div id=\"kx-id-z3\""));
    const QString turnedBlock = page.mid(turned, page.indexOf(QLatin1String("</a>"), turned) - turned);
    QCOMPARE(turnedBlock.count(QLatin1String("<span ")), 2);
    QVERIFY(turnedBlock.contains(QLatin1String("opacity:0;filter:alpha(opacity=0);\"></span>")));
}

void TestColorZoneInGeneratedPage::inBrowser()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // The site's library folder is found beside the program.
    const WorkingFolder folder(WorkingFolder::buildFolder());
    QVERIFY(folder.entered());
    ComponentSite site(1);
    WebPageData *home = zonePage(site);
    QVERIFY(!site.generate(home));
    site.generateLibraries();

    // The probe waits for the canvas of the first zone to be drawn.
    const QString probe = QStringLiteral(R"(<!DOCTYPE html><html><head><meta charset='utf-8'></head><body style='margin:0'>
<iframe id='f' src='index.html' style='width:900px;height:700px;border:0'></iframe><pre id='out'></pre><script>
function done(r){document.getElementById('out').textContent=JSON.stringify(r)}
window.addEventListener('load',function(){
  var w=document.getElementById('f').contentWindow, d=w.document;
  var c=d.getElementById('canvas-z1'), g=c.getContext('2d');
  var px=function(x,y){return Array.from(g.getImageData(x,y,1,1).data)};
  var z=d.getElementById('kx-id-z2').getBoundingClientRect();
  var hit=d.elementFromPoint(z.left+z.width/2,z.top+z.height/2);
  var a=hit?hit.closest('a'):null;
  var inZone=a?d.getElementById('kx-id-z2').contains(a):false;
  done({top:px(75,0), bottom:px(75,99), size:[c.width,c.height], anchor:!!a, inZone:inZone,
        href:a?decodeURI(a.href):''});
});
</script></body></html>)");
    const ComponentSite::ProbeRun run = site.loadProbe(probe);
    QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()));
    const QString json = run.json;
    const QJsonObject result = run.object();

    const auto colour = [&result](const char *key) {
        const QJsonArray c = result.value(QLatin1String(key)).toArray();
        return QColor(c.at(0).toInt(), c.at(1).toInt(), c.at(2).toInt(), c.at(3).toInt());
    };
    const auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) <= 6 && qAbs(a.green() - b.green()) <= 6 && qAbs(a.blue() - b.blue()) <= 6
               && a.alpha() == 255;
    };
    QVERIFY2(near(colour("top"), QColor(0x57, 0x5f, 0x7d)), qPrintable(json));
    QVERIFY2(near(colour("bottom"), QColor(0xc3, 0xc5, 0xcf)), qPrintable(json));
    QVERIFY2(result.value(QStringLiteral("anchor")).toBool(), qPrintable(json));
    QVERIFY(result.value(QStringLiteral("inZone")).toBool());
    QCOMPARE(result.value(QStringLiteral("href")).toString(), QStringLiteral("http://127.0.0.1:1/a b?x=1&y=\u00e9"));
    site.saveScreenshot(QStringLiteral("index.html"), QSize(500, 400), QStringLiteral("colour_zone_page.png"));
}

QV_TEST_MAIN(TestColorZoneInGeneratedPage)
#include "tst_ColorZoneInGeneratedPage.moc"
