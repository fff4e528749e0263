/*
 * Generates whole sites with buttons on the home page and checks the result at two levels: the
 * text of the written files, and what a headless browser draws from them. The helpers build the
 * page in memory, and the site then writes it to its output folder. The text tests run in the
 * golden data's folder and cover an HTML site and a Flash site. The browser tests also generate
 * the script libraries, load the page inside a probe page and read its canvas pixels back as JSON;
 * without a browser they are skipped.
 */
#include "support/ComponentFixture.h"
#include "support/SavedComponent.h"

#include "components/button/VrenkDataButton.h"

#include <QtTest>

namespace {

// Serves both as the working folder of the text tests and as the place of the expected index.html.
const QString kGolden = testData(QStringLiteral("page/"));

// Appends a button with the 3D effect and the shadow switched off, so its canvas is exactly as
// large as its rectangle. The returned pointer lets a caller change single properties afterwards;
// the button itself stays in the page's list, and callers must not delete it.
VrenkDataButton *addButton(WebPageData *page, const QString &unid, const QRect &rect, const QString &label)
{
    auto *button = new VrenkDataButton;
    button->unid = unid;
    button->geometry.pos = rect.topLeft();
    button->geometry.size = rect.size();
    // Read before the append, so the first button gets 0, the next 1, and so on in the order of
    // insertion.
    button->geometry.z = page->components().size();
    button->getLanguageData(QString())->label = label;
    button->graphic_props.has_3d_effect = false;
    button->graphic_props.has_shadow = false;
    page->components().append(button);
    return button;
}

// A plain button, a circle, a linked button with a shadow, a turned one and a cart button.
WebPageData *buttonPage(ComponentSite &site)
{
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    // The linked button needs this second page as its target; just the home page is returned.
    site.newPage(QStringLiteral("Contact.wpml"), QStringLiteral("P2"));
    addButton(home, QStringLiteral("p1"), QRect(20, 20, 120, 40), QStringLiteral("Plain"));
    // Shape 1 is the circle, given a square of 60 x 60.
    addButton(home, QStringLiteral("c1"), QRect(160, 20, 60, 60), QStringLiteral("O"))->graphic_props.but_shape_type = 1;
    VrenkDataButton *linked = addButton(home, QStringLiteral("l1"), QRect(240, 20, 140, 40), QStringLiteral("Contact"));
    linked->graphic_props.link.setLinkType(1);
    linked->graphic_props.link.setUrl(QStringLiteral("Contact.wpml"));
    linked->graphic_props.has_shadow = true;
    linked->graphic_props.has_3d_effect = true;
    addButton(home, QStringLiteral("r1"), QRect(20, 120, 120, 40), QStringLiteral("Turned"))->geometry.rot = 30;
    // Link type 6 makes it a cart button. The percent sign in its label is a placeholder that the
    // page's script fills in.
    addButton(home, QStringLiteral("s1"), QRect(200, 120, 140, 40), QStringLiteral("Cart (%)"))->graphic_props.link.setLinkType(6);
    return home;
}

// A text with its blog button, drawn by the same site script.
WebPageData *blogPage(ComponentSite &site)
{
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));

    // The text component is read from its saved form, so this test needs no header of that class.
    // release() hands the bare pointer over to the page's list.
    home->components().append(
        savedComponent(QStringLiteral("VrenkDataText"),
                       savedGeometry(QPoint(20, 220), QSize(300, 200), home->components().size())
                           + savedLanguageRecord(QStringLiteral("VrenkLanguageDataText"),
                                                 savedValue(QStringLiteral("text"),
                                                            QStringLiteral("<vrenk_text_02><a=left f=Arial s=16 c=#000000 "
                                                                           "y=0 b=0 i=0 u=0 >blog")))
                           + QStringLiteral(R"(<enabled_blog val="true"/><blog_id val="news"/><unid val="t1"/>)"))
            .release());
    return home;
}

} // namespace

// Buttons as the page writer places them in a generated page, and as a browser draws them.
class TestButtonInGeneratedPage : public QObject
{
    Q_OBJECT

private slots:
    void goldenPage();
    void flashSite();
    void inBrowser();
    void blogButtonInBrowser();
};

void TestButtonInGeneratedPage::goldenPage()
{
    // Declared before the site, so the folder change outlasts the site, which is destroyed first.
    const WorkingFolder folder(kGolden);
    QVERIFY(folder.entered());
    // Site kind 1 is the plain HTML site; flashSite uses kind 3.
    ComponentSite site(1);
    WebPageData *home = buttonPage(site);
    // generate() gives a true value when something went wrong, hence the negation.
    QVERIFY(!site.generate(home));
    const QByteArray bytes = site.generated();
    QV_COMPARE_GOLDEN(bytes, kGolden + QStringLiteral("index.html"));
    const QString page = QString::fromUtf8(bytes);
    // One drawing call for each of the five buttons that buttonPage adds.
    QCOMPARE(page.count(QLatin1String("KX_but('button-")), 5);
    QVERIFY(page.contains(QLatin1String("kx_emarket.js")));
    // The label is declared to the cart script with its percent sign untouched, since the number
    // is known in the browser alone.
    QVERIFY(page.contains(QLatin1String("KX_button_market_declare('button-s1','Cart (%)')")));
}

void TestButtonInGeneratedPage::flashSite()
{
    // A Flash site with an HTML version: the data file holds one record per button, and the
    // page's hidden block their labels, the linked one inside its link.
    const WorkingFolder folder(kGolden);
    QVERIFY(folder.entered());
    ComponentSite site(3);
    WebPageData *home = buttonPage(site);
    QVERIFY(!site.generate(home));
    const QString data = QString::fromUtf8(fileBytes(site.outPath() + QStringLiteral("index_datas.xml")));
    QCOMPARE(data.count(QLatin1String("'WebCompAdvButtonData'")), 5);
    QVERIFY(data.contains(QLatin1String("<vrenk_text v=\"Cart (%)\"/>")));
    // The circle's shape number 1 is written as a word in the data file, and shadow=0 comes from
    // the setting in addButton.
    QVERIFY(data.contains(QLatin1String("<vrenk_general v=\"type=circle,shadow=0,")));
    const QString page = QString::fromUtf8(fileBytes(site.outPath() + QStringLiteral("index.html")));
    QVERIFY2(page.contains(QLatin1String(" Plain")), qPrintable(page));
    // The pattern leaves the rest of the address open and pins down that the link leads to the
    // contact page and encloses the label.
    QVERIFY(QRegularExpression(QStringLiteral(" <a href=\"[^\"]*Contact[^\"]*\">Contact</a>")).match(page).hasMatch());
    // The HTML version of the same page draws them with the site script.
    const QString mobile = QString::fromUtf8(fileBytes(site.outPath() + QStringLiteral("index_m.html")));
    QCOMPARE(mobile.count(QLatin1String("KX_but('button-")), 5);
}

void TestButtonInGeneratedPage::inBrowser()
{
    // Checked before any site is built, so a machine without a browser reports a skip and not a
    // failure.
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    const WorkingFolder folder(WorkingFolder::buildFolder());
    QVERIFY(folder.entered());
    ComponentSite site(1);
    WebPageData *home = buttonPage(site);
    QVERIFY(!site.generate(home));
    // The page now has to run and not just be compared as text, so the scripts it loads must be
    // written too.
    site.generateLibraries();

    // The probe shows the page in a frame and waits 300 ms after loading, so that the drawing is
    // done. It reads single pixels: (60, 20) is the middle of the 120 x 40 button and (30, 30)
    // that of the circle. Mouse events sent to the element carrying the hover handler then switch
    // the look, and each state is recorded before the next event. The results end up as JSON in
    // the "out" element.
    const QString probe = QStringLiteral(R"(<!DOCTYPE html><html><head><meta charset='utf-8'></head><body style='margin:0'>
<iframe id='f' src='index.html' style='width:900px;height:700px;border:0'></iframe><pre id='out'></pre><script>
function done(r){document.getElementById('out').textContent=JSON.stringify(r)}
window.addEventListener('load',function(){ setTimeout(function(){
  var w=document.getElementById('f').contentWindow, d=w.document;
  var px=function(id,x,y){var c=d.getElementById(id); return Array.from(c.getContext('2d').getImageData(x,y,1,1).data)};
  var vis=function(id){var e=d.getElementById(id); return e?w.getComputedStyle(e).visibility:'none'};
  var r={plain:px('button-p1',60,20), circleCorner:px('button-c1',1,1), circleCentre:px('button-c1',30,30)};
  var hover=d.getElementById('kx-id-p1').querySelector('[onmouseover]');
  hover.dispatchEvent(new w.MouseEvent('mouseover',{bubbles:true}));
  r.over={centre:px('button-p1',60,20), div0:vis('button-p1-div0'), div1:vis('button-p1-div1')};
  hover.dispatchEvent(new w.MouseEvent('mouseout',{bubbles:true}));
  r.out={centre:px('button-p1',60,20), div0:vis('button-p1-div0'), div1:vis('button-p1-div1')};
  r.cart=(d.getElementById('button-s1-div0')||{}).textContent;
  done(r);
 },300);});
</script></body></html>)");
    const ComponentSite::ProbeRun run = site.loadProbe(probe);
    // Script errors and a failed run are reported first; the JSON means nothing after them.
    QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()));
    const QString json = run.json;
    const QJsonObject result = run.object();
    // Turns the four canvas bytes, red, green, blue and alpha, into a colour. A missing value
    // reads as four zeros, fully transparent, and so cannot match the opaque colours expected
    // below.
    const auto colour = [](const QJsonValue &value) {
        const QJsonArray c = value.toArray();
        return QColor(c.at(0).toInt(), c.at(1).toInt(), c.at(2).toInt(), c.at(3).toInt());
    };
    // Allows 3 steps per channel for rounding in the browser: an expected red of 0x57, which is
    // 87, accepts 84 to 90.
    const auto near = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3
               && qAbs(a.alpha() - b.alpha()) <= 3;
    };
    QVERIFY2(near(colour(result.value(QStringLiteral("plain"))), QColor(0x57, 0x5f, 0x7d)), qPrintable(json));
    QVERIFY2(near(colour(result.value(QStringLiteral("circleCentre"))), QColor(0x57, 0x5f, 0x7d)), qPrintable(json));
    // The pixel (1, 1) is about 41 pixels from the centre of a circle of radius 30, so nothing may
    // be drawn there. Its colour has no meaning, and alpha alone is compared.
    QCOMPARE(colour(result.value(QStringLiteral("circleCorner"))).alpha(), 0);
    const QJsonObject over = result.value(QStringLiteral("over")).toObject();
    // Hovering does two things at once: the canvas is repainted in the hover colour, and the label
    // layers change places, div1 for the hover look and div0 for the normal one.
    QVERIFY2(near(colour(over.value(QStringLiteral("centre"))), QColor(0xeb, 0x80, 0x15)), qPrintable(json));
    QCOMPARE(over.value(QStringLiteral("div1")).toString(), QStringLiteral("visible"));
    QCOMPARE(over.value(QStringLiteral("div0")).toString(), QStringLiteral("hidden"));
    const QJsonObject out = result.value(QStringLiteral("out")).toObject();
    // Leaving the button must undo both, the colour and the layers.
    QVERIFY2(near(colour(out.value(QStringLiteral("centre"))), QColor(0x57, 0x5f, 0x7d)), qPrintable(json));
    QCOMPARE(out.value(QStringLiteral("div1")).toString(), QStringLiteral("hidden"));
    QCOMPARE(out.value(QStringLiteral("div0")).toString(), QStringLiteral("visible"));
    // The script has replaced the percent sign with the number of articles, 0 in an empty cart.
    QCOMPARE(result.value(QStringLiteral("cart")).toString(), QStringLiteral("Cart (0)"));
    // Reached just when the checks above pass, because a failed one returns from the test.
    site.saveScreenshot(QStringLiteral("index.html"), QSize(500, 450), QStringLiteral("button_page.png"));
}

void TestButtonInGeneratedPage::blogButtonInBrowser()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    const WorkingFolder folder(WorkingFolder::buildFolder());
    QVERIFY(folder.entered());
    ComponentSite site(1);
    WebPageData *home = blogPage(site);
    QVERIFY(!site.generate(home));
    site.generateLibraries();
    // The canvas is named after the text's unid, t1. Its middle pixel is taken from the canvas's
    // own size; if the canvas is missing, an empty array is reported.
    const QString probe = QStringLiteral(R"(<!DOCTYPE html><html><head><meta charset='utf-8'></head><body style='margin:0'>
<iframe id='f' src='index.html' style='width:900px;height:700px;border:0'></iframe><pre id='out'></pre><script>
window.addEventListener('load',function(){ setTimeout(function(){
  var d=document.getElementById('f').contentWindow.document, c=d.getElementById('button-t1');
  var p=c?Array.from(c.getContext('2d').getImageData(c.width/2,c.height/2,1,1).data):[];
  document.getElementById('out').textContent=JSON.stringify(p);
 },300);});
</script></body></html>)");
    const ComponentSite::ProbeRun run = site.loadProbe(probe);
    // The blog's own script functions come with the blog; the button's drawing raises nothing.
    const QString failure = run.failure([](const QString &e) {
        // Errors that name one of these two functions are left out of the failure text; others
        // still fail the test.
        return e.contains(QLatin1String("KX_refreshBlogs")) || e.contains(QLatin1String("KX_blog_declare"));
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QJsonArray pixel = run.array();
    // Four values prove that the canvas exists, and full alpha that something opaque was painted
    // in its middle. The colour is left open.
    QCOMPARE(pixel.size(), 4);
    QCOMPARE(pixel.at(3).toInt(), 255);
}

QV_TEST_MAIN(TestButtonInGeneratedPage)
#include "tst_ButtonInGeneratedPage.moc"
