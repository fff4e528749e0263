/*
 * Loads generated text blocks in a headless browser and measures them, so that the layout is
 * judged by real rendering and not by comparing markup. Each test writes its components into one
 * GenerationContext, joins the collected styles and text into a page in a temporary folder, and
 * serves that folder from a local HTTP server. A script in the page measures elements and leaves
 * the figures as JSON in an added element, and the test compares the object it gets back from the
 * run. Without a suitable browser the tests skip.
 */
#include "support/ComponentFixture.h"

#include "components/text/VrenkDataText.h"
#include "components/text/VrenkLanguageDataText.h"
#include "values/HyperLink.h"

#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

// The generated text block as a browser lays it out: no site script is needed for these checks.
class TestVrenkDataTextInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void blockInBrowser();
    void missingFamilyKeepsItsClass();
};

// Covers one block with a link, a border and a blog button, plus a scrolling block on the same
// page. Positions are taken relative to the outer element of the component, so its place on the
// page, 20 and 30, does not enter the figures.
void TestVrenkDataTextInBrowser::blockInBrowser()
{
    // QSKIP returns from the test, so nothing below runs and the result is a skip, not a failure.
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");

    SiteFixture site;
    GenerationContext context(&site.state, QStringLiteral("Home"));
    context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));

    HyperLink link;
    link.setExternalUrl(QStringLiteral("http://127.0.0.1:1/x"));
    VrenkDataText text;
    text.unid = QStringLiteral("a1");
    text.geometry.pos = QPoint(20, 30);
    text.geometry.size = QSize(300, 200);
    // Border 2, corner 10 and margin 3 together give the inset of 7 that the measurements rely on;
    // changing one of them changes all four block figures.
    text.background.border_size = 2;
    text.background.corner_size = 10;
    text.data.text_margin = 3;
    text.data.normal_link_color.setColor(QColor(0, 0x80, 0));
    text.enabled_blog = true;
    text.blog_id = QStringLiteral("a1");
    // Two &#10; make three lines, and the second line consists of two runs that share y=20. The
    // linked run has a red of its own, while the anchor is expected to show the green link colour
    // set above.
    text.getLanguageData(QStringLiteral("en"))->text =
        QStringLiteral("<vrenk_text_02><a=left f=Arial s=12 c=#000000 y=0 b=0 i=0 u=0 >first line"
                       "&#10;<a=center f=Arial s=12 c=#000000 y=20 b=0 i=0 u=0 >second <a=center f=Arial s=12 "
                       "c=#ff0000 y=20 b=0 i=0 u=0 lnk=")
        + link.linkCode() + QStringLiteral(" >link&#10;<a=right f=Arial s=12 c=#000000 y=40 b=0 i=0 u=0 >third");
    text.writeHtmlVersion(&context, 10001);

    VrenkDataText scrolling;
    scrolling.unid = QStringLiteral("m1");
    scrolling.geometry.pos = QPoint(400, 30);
    scrolling.data.marquee = true;
    scrolling.getLanguageData(QStringLiteral("en"))->text =
        QStringLiteral("<vrenk_text_02><a=left f=Arial s=12 c=#000000 y=0 b=0 i=0 u=0 >moving");
    // Both components write into the same context, which appends, so the page may be put together
    // only after this second call.
    scrolling.writeHtmlVersion(&context, 10002);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile page(folder.filePath(QStringLiteral("text.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // The generated rules go into the only style element, because the script reads them from
    // styleSheets[0]. The doctype keeps the browser in standards mode, where the sizes follow the
    // CSS box model. The hover rule is compared in lower case, so the test does not depend on how
    // its selector is capitalised.
    page.write((QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>body{margin:0;}\n")
                + context.getHtmlVersionStyles() + QStringLiteral("</style></head><body>")
                + context.getHtmlVersionText() + QStringLiteral(R"(<script>
const block = document.querySelector('.kxCSStexta1');
const outer = document.getElementById('kx-id-a1').getBoundingClientRect();
const box = block.getBoundingClientRect();
const lines = Array.from(block.children).map(d => Math.round(d.getBoundingClientRect().height));
const a = block.querySelector('a');
const rules = Array.from(document.styleSheets[0].cssRules).map(r => r.selectorText);
const m = document.querySelector('marquee.kxCSStextm1');
const label = document.getElementById('button-a1-div0').getBoundingClientRect();
const blogLink = document.querySelector('#kx-id-a1 a[href^="javascript:"]');
const out = document.createElement('pre');
out.id = 'out';
out.textContent = JSON.stringify({left: box.left - outer.left, top: box.top - outer.top, width: box.width,
  height: box.height, lines: lines, linkColor: getComputedStyle(a).color,
  hover: rules.filter(s => s.toLowerCase() === '.kxcsstexta1 a:hover').length, marquee: m ? 1 : 0,
  blog: [label.left - outer.left, label.top - outer.top, label.width, label.height],
  blogScript: decodeURIComponent(blogLink.getAttribute('href'))});
document.body.appendChild(out);
</script></body></html>)"))
                   .toUtf8());
    // Closing flushes the buffered bytes; the server reads the file from disk and could otherwise
    // deliver a page cut short.
    page.close();

    LocalHttpServer server(folder.path());
    QVERIFY(server.start());
    const ComponentSite::ProbeRun run = ComponentSite::ProbeRun::load(server.url(QStringLiteral("text.html")), 0);
    QVERIFY2(run.failureWithoutSiteScripts().isEmpty(), qPrintable(run.failureWithoutSiteScripts()));
    const QJsonObject measured = run.object();

    // The block covers the text area: inset 7 on every side.
    QCOMPARE(measured.value(QStringLiteral("left")).toDouble(), 7.0);
    QCOMPARE(measured.value(QStringLiteral("top")).toDouble(), 7.0);
    // 300 - 2 × 7 = 286, and 200 - 2 × 7 = 186 for the height. The measured rectangle includes
    // padding, so these are the full outer sizes of the block.
    QCOMPARE(measured.value(QStringLiteral("width")).toDouble(), 286.0);
    QCOMPARE(measured.value(QStringLiteral("height")).toDouble(), 186.0);
    // Each stored line is one line block of the same height.
    const QJsonArray lines = measured.value(QStringLiteral("lines")).toArray();
    // The script lists the direct children of the block, so a run that became a child of its own
    // would raise this count.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines.at(0).toInt() > 0);
    QCOMPARE(lines.at(1).toInt(), lines.at(0).toInt());
    QCOMPARE(lines.at(2).toInt(), lines.at(0).toInt());
    // Computed colours come back in decimal rgb() form, and 0x80 is 128.
    QCOMPARE(measured.value(QStringLiteral("linkColor")).toString(), QStringLiteral("rgb(0, 128, 0)"));
    QCOMPARE(measured.value(QStringLiteral("hover")).toInt(), 1);
    QCOMPARE(measured.value(QStringLiteral("marquee")).toInt(), 1);
    // The blog button's label layer, 20 characters wide, sits right-aligned just under the block:
    // its wrapper at 300 - 148 - 8 = 144 and 200 - 6 = 194, plus the 2 px margin and the 6 px shadow margin.
    QList<double> blog;
    // The four values are left, top, width and height. Left is 144 + 2 + 6 = 152 and top is 194 +
    // 2 + 6 = 202.
    for (const QJsonValue &value : measured.value(QStringLiteral("blog")).toArray())
        blog << value.toDouble();
    QCOMPARE(blog, QList<double>({152, 202, 148, 15}));
    // The href is percent-encoded in the page; the script decodes it before reporting, so the
    // readable call can be compared.
    QCOMPARE(measured.value(QStringLiteral("blogScript")).toString(),
             QStringLiteral("javascript:KX_blog('button-a1-div0')"));
}

// A visitor without the text's font sees a face of the same class as the one the editor drew:
// Verdana is not installed here, so the browser must fall back to its sans-serif face, not to
// its default serif one.
void TestVrenkDataTextInBrowser::missingFamilyKeepsItsClass()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // With the font present the browser would use it and no fallback would take place, so there
    // would be nothing to measure.
    if (QFontDatabase::hasFamily(QStringLiteral("Verdana")))
        QSKIP("Verdana is installed");

    SiteFixture site;
    GenerationContext context(&site.state, QStringLiteral("Home"));
    context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
    VrenkDataText text;
    text.unid = QStringLiteral("v1");
    // 700 pixels give the sample room on one line; the script also turns wrapping off, since a
    // wrapped span would report the width of its longest line.
    text.geometry.size = QSize(700, 100);
    const QString sample = QStringLiteral("Wide rounded letters: mmm www iii lll 0123456789");
    // Size 18 becomes 18 × 4/3 = 24 pixels, the size fixed in the reference spans. The widths can
    // be compared only while both agree.
    text.getLanguageData(QStringLiteral("en"))->text =
        QStringLiteral("<vrenk_text_02><a=left f=Verdana s=18 c=#000000 y=0 b=0 i=0 u=0 >") + sample;
    text.writeHtmlVersion(&context, 10001);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // arg() replaces every %1, so the generic family name serves both as the id the script looks
    // up and as the font. The sample is joined in before arg() runs and must not contain a place
    // marker of its own.
    const QString reference = QStringLiteral("<span id='%1' style='font-size:24px;font-family:%1;white-space:nowrap'>")
                              + sample + QStringLiteral("</span><br>");
    QFile page(folder.filePath(QStringLiteral("text.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    // The two reference spans hold the same words and sit 300 pixels down, below the block of
    // height 100, so nothing overlaps.
    page.write((QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>body{margin:0;}\n")
                + context.getHtmlVersionStyles() + QStringLiteral("</style></head><body>")
                + context.getHtmlVersionText() + QStringLiteral("<div style='position:absolute;top:300px'>")
                + reference.arg(QStringLiteral("sans-serif")) + reference.arg(QStringLiteral("serif"))
                + QStringLiteral(R"(</div><script>
const span = document.querySelector('#kx-id-v1 span');
span.style.whiteSpace = 'nowrap';
const width = (e) => e.getBoundingClientRect().width;
const out = document.createElement('pre');
out.id = 'out';
out.textContent = JSON.stringify({family: getComputedStyle(span).fontFamily, size: getComputedStyle(span).fontSize,
  text: width(span), sans: width(document.getElementById('sans-serif')), serif: width(document.getElementById('serif'))});
document.body.appendChild(out);
</script></body></html>)"))
                   .toUtf8());
    page.close();

    LocalHttpServer server(folder.path());
    QVERIFY(server.start());
    const ComponentSite::ProbeRun run = ComponentSite::ProbeRun::load(server.url(QStringLiteral("text.html")), 0);
    QVERIFY2(run.failureWithoutSiteScripts().isEmpty(), qPrintable(run.failureWithoutSiteScripts()));
    const QJsonObject measured = run.object();
    QCOMPARE(measured.value(QStringLiteral("size")).toString(), QStringLiteral("24px"));
    // The generic name must be the last in the list, where the browser arrives once the named
    // fonts are not found.
    QVERIFY2(measured.value(QStringLiteral("family")).toString().endsWith(QLatin1String("sans-serif")),
             qPrintable(measured.value(QStringLiteral("family")).toString()));
    const double drawn = measured.value(QStringLiteral("text")).toDouble();
    const double sans = measured.value(QStringLiteral("sans")).toDouble();
    const double serif = measured.value(QStringLiteral("serif")).toDouble();
    // The two generic faces differ enough to tell which one drew the text.
    QVERIFY2(std::abs(sans - serif) > 10, qPrintable(QStringLiteral("%1 %2").arg(sans).arg(serif)));
    // Within half a pixel of the sans-serif width, and with the two references more than 10 apart,
    // the serif face is ruled out.
    QVERIFY2(std::abs(drawn - sans) < 0.5, qPrintable(QStringLiteral("%1 %2 %3").arg(drawn).arg(sans).arg(serif)));
}

QV_TEST_MAIN(TestVrenkDataTextInBrowser)
#include "tst_VrenkDataTextInBrowser.moc"
