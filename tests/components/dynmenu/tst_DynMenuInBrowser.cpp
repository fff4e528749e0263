#include "MenuPage.h"

#include "support/ComponentFixture.h"

#include <QJsonArray>
#include <QtTest>

namespace {

// Texts that must cross the handler attribute and its script strings unchanged: a label, the
// name of a site file it links to, and the frame it opens in.
struct OddItem
{
    const char *label;
    const char *file;
    const char *frame;
};
const OddItem kOddItems[] = {
    {"ends in \\", "it's \"x\"&y.pdf", "frame'\"x"},
    {"\\starts", "a\\b.pdf", "\\f\\"},
    {"mid'dle \"q\" <b>&amp;", "<i>&x;.pdf", "f<>&"},
    {"'", "'", "'"},
};

// Lays the menu out as the editor does, so that its widths are those of real text.
void layOut(VrenkDataDynMenu *menu)
{
    VrenkLanguageDataDynMenu *record = menu->getLanguageData(QString());
    menu->menu_data.applyLabels(record);
    menu->menu_data.layoutRootItems(menu->menu_graphics, menu->geometry.size, record);
    menu->menu_data.collectLabels(record);
}

// The home page: the fixture menu m1 across the top, the same menu m2 too narrow for its last
// two roots, and a menu m3 whose sub-item holds a label ending in a backslash and a file link
// with quotes opening in a named frame. The page Side holds the fixture menu, vertical.
void buildSite(ComponentSite &site)
{
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    site.newPage(QStringLiteral("Contact.wpml"), QStringLiteral("P2"));
    WebPageData *side = site.newPage(QStringLiteral("Side.wpml"), QStringLiteral("P3"));

    layOut(addFixtureMenu(home, QRect(20, 30, 500, 24), MenuLook{}));
    VrenkDataDynMenu *narrow = addFixtureMenu(home, QRect(20, 200, 300, 24), MenuLook{});
    narrow->unid = QStringLiteral("m2");
    narrow->getLanguageData(QString())->setIndexVisibleTopmenu(1);

    auto *odd = new VrenkDataDynMenu;
    odd->unid = QStringLiteral("m3");
    odd->geometry.pos = QPoint(20, 400);
    odd->geometry.size = QSize(300, 24);
    styleMenu(*odd, MenuLook{});
    WebCompItemMenuData root = menuItem(QStringLiteral("Odd"));
    for (const OddItem &item : kOddItems)
        root.addChild(linkedItem(QString::fromUtf8(item.label), 4, QString::fromUtf8(item.file), 1,
                                 QString::fromUtf8(item.frame)));
    odd->menu_data.addChild(root);
    home->components().append(odd);
    odd->menu_data.collectLabels(odd->getLanguageData(QString()));
    layOut(odd);

    layOut(addFixtureMenu(side, QRect(20, 30, 120, 200), MenuLook{true, true, false, 1}));
    QVERIFY(!site.generate(home));
    QVERIFY(!site.generate(side));
}

// Helpers of the probe script: hover and leave root cells, enter rows, read the open panels.
const char *kProbeHelpers = R"(
function cells(d,id){return Array.from(d.querySelectorAll('#kx-id-'+id+' td'))}
function fire(w,el,type){el.dispatchEvent(new w.MouseEvent(type,{bubbles:type!='mouseenter'&&type!='mouseleave'}))}
function rowText(r){return r.querySelector('.kx-dynmenu-label').textContent.replace(/\u00a0/g,' ')}
function panels(w){
  var d=w.document, box=d.getElementById('dynmenu-container').getBoundingClientRect();
  return Array.from(d.querySelectorAll('#dynmenu-container .kx-dynmenu-panel')).map(function(p){
    var r=p.getBoundingClientRect();
    return {x:Math.round(r.left-box.left),y:Math.round(r.top-box.top),w:Math.round(r.width),
      rows:Array.from(p.children).map(function(row){return {label:rowText(row),
        href:row.getAttribute('href'),target:row.getAttribute('target'),arrow:!!row.querySelector('.kx-dynmenu-arrow'),
        top:Math.round(row.getBoundingClientRect().top-box.top)}})};
  });
}
function anchorOf(cell){var m=/\{x:(-?\d+),y:(-?\d+)\}\)$/.exec(cell.getAttribute('onmouseover'));return m?[+m[1],+m[2]]:null}
function later(ms,f){setTimeout(f,ms)}
)";

} // namespace

// Generated pages with dynamic menus in headless Chromium: the bar, the sub-menus under the
// pointer and the texts the handlers hand over.
class TestDynMenuInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void menusUnderThePointer();
};

void TestDynMenuInBrowser::menusUnderThePointer()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // The site's library folder is found beside the program.
    const WorkingFolder folder(WorkingFolder::buildFolder());
    QVERIFY(folder.entered());
    ComponentSite site(1);
    buildSite(site);
    if (QTest::currentTestFailed())
        return;
    site.generateLibraries();
    QVERIFY(QFile::exists(site.outPath() + QStringLiteral("kx_dynmenu.js")));
    QVERIFY(QFile::exists(site.outPath() + QStringLiteral("vrenk_Side.html")));

    const ComponentSite::ProbeRun run = site.loadFrames(
        {QStringLiteral("index.html"), QStringLiteral("vrenk_Side.html")}, QString::fromLatin1(kProbeHelpers) + QStringLiteral(R"(
var w=frame(0), d=w.document, r={};
var g=d.getElementById('canvas-m1').getContext('2d'), k=w.devicePixelRatio||1;
r.barTop=Array.from(g.getImageData(300*k,1*k,1,1).data);
r.barBottom=Array.from(g.getImageData(300*k,22*k,1,1).data);
var c=cells(d,'m1');
r.products=anchorOf(c[1]);
fire(w,c[1],'mouseover');
r.open=panels(w);
r.cellOver=[c[1].style.backgroundColor,c[1].style.color];
var rows=d.querySelectorAll('#dynmenu-container .kx-dynmenu-panel')[0].children;
fire(w,rows[0],'mouseenter');
r.nested=panels(w);
fire(w,c[1],'mouseout');
later(150,function(){
  fire(w,c[1],'mouseover');
  later(500,function(){
    r.afterReentry=panels(w).length;
    fire(w,c[1],'mouseout');
    later(150,function(){
      r.beforeDelay=panels(w).length;
      later(600,function(){
        r.afterDelay=panels(w).length;
        r.cellAfter=c[1].style.backgroundColor;
        fire(w,c[3],'mouseover');
        r.news=panels(w);
        fire(w,c[0],'mouseover');
        r.offPanels=panels(w).length;
        r.homeOver=c[0].style.backgroundColor;
        var n=cells(d,'m2');
        r.overflowCells=n.length;
        r.overflowAnchor=anchorOf(n[n.length-1]);
        fire(w,n[n.length-1],'mouseover');
        r.overflow=panels(w);
        var o=cells(d,'m3');
        r.oddParsed=typeof o[0].onmouseover;
        fire(w,o[0],'mouseover');
        r.odd=panels(w);
        var v=frame(1), vc=cells(v.document,'m1');
        r.verticalAnchor=anchorOf(vc[1]);
        fire(v,vc[1],'mouseover');
        r.vertical=panels(v);
        done(r);
      });
    });
  });
});
)"));
    QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()));
    const QJsonObject result = run.object();
    const QString json = run.json;

    const auto colour = [&result](const char *key) {
        const QJsonArray c = result.value(QLatin1String(key)).toArray();
        return QColor(c.at(0).toInt(), c.at(1).toInt(), c.at(2).toInt(), c.at(3).toInt());
    };
    const auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8
               && a.alpha() == 255;
    };
    QVERIFY2(near(colour("barTop"), kBarTop), qPrintable(json));
    QVERIFY2(near(colour("barBottom"), kBarBottom), qPrintable(json));

    // One panel at the cell's anchor, one row per sub-item; Chairs has an arrow and its link.
    const QJsonArray open = result.value(QStringLiteral("open")).toArray();
    QCOMPARE(open.size(), 1);
    const QJsonObject panel = open.at(0).toObject();
    const QJsonArray anchor = result.value(QStringLiteral("products")).toArray();
    QCOMPARE(panel.value(QStringLiteral("x")).toInt(), anchor.at(0).toInt());
    QCOMPARE(panel.value(QStringLiteral("y")).toInt(), anchor.at(1).toInt());
    QCOMPARE(anchor.at(1).toInt(), 30 + 23);
    const QJsonArray rows = panel.value(QStringLiteral("rows")).toArray();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).toObject().value(QStringLiteral("label")).toString(), QStringLiteral("Chairs"));
    QCOMPARE(rows.at(0).toObject().value(QStringLiteral("href")).toString(), QStringLiteral("vrenk_Contact.html"));
    QVERIFY(rows.at(0).toObject().value(QStringLiteral("target")).isNull());
    QVERIFY(rows.at(0).toObject().value(QStringLiteral("arrow")).toBool());
    QCOMPARE(rows.at(1).toObject().value(QStringLiteral("label")).toString(), QStringLiteral("Tables"));
    QVERIFY(rows.at(1).toObject().value(QStringLiteral("href")).isNull());
    QCOMPARE(result.value(QStringLiteral("cellOver")).toArray().at(0).toString(), QStringLiteral("rgb(16, 32, 80)"));

    // The nested panel opens beside its row.
    const QJsonArray nested = result.value(QStringLiteral("nested")).toArray();
    QCOMPARE(nested.size(), 2);
    const QJsonObject second = nested.at(1).toObject();
    QVERIFY2(qAbs(second.value(QStringLiteral("x")).toInt()
                  - (panel.value(QStringLiteral("x")).toInt() + panel.value(QStringLiteral("w")).toInt())) <= 1,
             qPrintable(json));
    const QJsonArray nestedRows = second.value(QStringLiteral("rows")).toArray();
    // Its first row lines up with the row it belongs to.
    QCOMPARE(nestedRows.at(0).toObject().value(QStringLiteral("top")).toInt(),
             rows.at(0).toObject().value(QStringLiteral("top")).toInt());
    QCOMPARE(nestedRows.size(), 2);
    QCOMPARE(nestedRows.at(0).toObject().value(QStringLiteral("label")).toString(), QStringLiteral("Oak\u2018s"));
    QCOMPARE(nestedRows.at(0).toObject().value(QStringLiteral("href")).toString(), QStringLiteral("http://127.0.0.1:1/oak"));
    QVERIFY(nestedRows.at(0).toObject().value(QStringLiteral("target")).isNull());

    // A quick return keeps the panels; leaving for longer than the delay closes them all.
    QCOMPARE(result.value(QStringLiteral("afterReentry")).toInt(), 2);
    QCOMPARE(result.value(QStringLiteral("beforeDelay")).toInt(), 2);
    QCOMPARE(result.value(QStringLiteral("afterDelay")).toInt(), 0);
    QCOMPARE(result.value(QStringLiteral("cellAfter")).toString(), QString());

    const QJsonObject news = result.value(QStringLiteral("news")).toArray().at(0).toObject();
    const QJsonObject archive = news.value(QStringLiteral("rows")).toArray().at(0).toObject();
    QCOMPARE(archive.value(QStringLiteral("href")).toString(), QStringLiteral("http://127.0.0.1:1/archive?a=1&b=2"));
    QCOMPARE(archive.value(QStringLiteral("target")).toString(), QStringLiteral("_blank"));

    // A root without sub-items closes what is open and shows the over colours.
    QCOMPARE(result.value(QStringLiteral("offPanels")).toInt(), 0);
    QCOMPARE(result.value(QStringLiteral("homeOver")).toString(), QStringLiteral("rgb(16, 32, 80)"));

    // The overflow cell opens the roots that did not fit.
    QCOMPARE(result.value(QStringLiteral("overflowCells")).toInt(), 3);
    const QJsonObject overflow = result.value(QStringLiteral("overflow")).toArray().at(0).toObject();
    QCOMPARE(overflow.value(QStringLiteral("x")).toInt(), result.value(QStringLiteral("overflowAnchor")).toArray().at(0).toInt());
    const QJsonArray hidden = overflow.value(QStringLiteral("rows")).toArray();
    QCOMPARE(hidden.size(), 2);
    QCOMPARE(hidden.at(0).toObject().value(QStringLiteral("label")).toString(), QStringLiteral("Contact"));
    QCOMPARE(hidden.at(0).toObject().value(QStringLiteral("target")).toString(), QStringLiteral("main"));
    QCOMPARE(hidden.at(1).toObject().value(QStringLiteral("label")).toString(), QStringLiteral("News"));
    QVERIFY(hidden.at(1).toObject().value(QStringLiteral("arrow")).toBool());

    // Quotes, ampersands and a closing backslash reach the script as they were written.
    QCOMPARE(result.value(QStringLiteral("oddParsed")).toString(), QStringLiteral("function"));
    const QJsonArray oddRows =
        result.value(QStringLiteral("odd")).toArray().at(0).toObject().value(QStringLiteral("rows")).toArray();
    QCOMPARE(oddRows.size(), int(std::size(kOddItems)));
    for (int i = 0; i < oddRows.size(); ++i) {
        const QJsonObject row = oddRows.at(i).toObject();
        QString label = QString::fromUtf8(kOddItems[i].label);
        // Apostrophes in sub-menu labels are shown as typographic ones.
        label.replace(QLatin1Char('\''), QChar(0x2018));
        QCOMPARE(row.value(QStringLiteral("label")).toString(), label);
        // The address is encoded; it stands for the file's own name.
        const QString href = row.value(QStringLiteral("href")).toString();
        QVERIFY2(!href.contains(QLatin1Char(' ')) && !href.contains(QLatin1Char('"')), qPrintable(href));
        QCOMPARE(QUrl::fromPercentEncoding(href.toUtf8()),
                 QStringLiteral("tessaline_files/") + QString::fromUtf8(kOddItems[i].file));
        QCOMPARE(row.value(QStringLiteral("target")).toString(), QString::fromUtf8(kOddItems[i].frame));
    }

    // The vertical menu opens at its right edge, level with the row.
    const QJsonArray verticalAnchor = result.value(QStringLiteral("verticalAnchor")).toArray();
    QCOMPARE(verticalAnchor.at(0).toInt(), 20 + 120 - 1);
    const QJsonObject vertical = result.value(QStringLiteral("vertical")).toArray().at(0).toObject();
    QCOMPARE(vertical.value(QStringLiteral("x")).toInt(), verticalAnchor.at(0).toInt());
    QCOMPARE(vertical.value(QStringLiteral("y")).toInt(), verticalAnchor.at(1).toInt());
    QCOMPARE(vertical.value(QStringLiteral("rows")).toArray().size(), 2);

    if (qEnvironmentVariableIsSet("QV_SAVE_PICTURES")) {
        // The menu opened two levels deep, as a visitor sees it.
        const QString shot = QStringLiteral(R"(<!DOCTYPE html><html><body style='margin:0'>
<iframe id='f' src='index.html' style='width:700px;height:300px;border:0'></iframe><script>
window.addEventListener('load',function(){var w=document.getElementById('f').contentWindow,d=w.document;
var c=d.querySelectorAll('#kx-id-m1 td')[1];c.dispatchEvent(new w.MouseEvent('mouseover',{bubbles:true}));
var row=d.querySelector('#dynmenu-container .kx-dynmenu-row');row.dispatchEvent(new w.MouseEvent('mouseenter'));
var sub=d.querySelectorAll('#dynmenu-container .kx-dynmenu-panel')[1].children[0];sub.dispatchEvent(new w.MouseEvent('mouseenter'));});
</script></body></html>)");
        QVERIFY(site.writeOutput(QStringLiteral("shot.html"), shot.toUtf8()));
        site.saveScreenshot(QStringLiteral("shot.html"), QSize(700, 300), QStringLiteral("dynamic_menu_page.png"));
    }
}

QV_TEST_MAIN(TestDynMenuInBrowser)
#include "tst_DynMenuInBrowser.moc"
