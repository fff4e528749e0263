#include "support/ComponentFixture.h"

#include "components/anchor/VrenkDataAnchor.h"
#include "components/button/VrenkDataButton.h"
#include "components/frame/VrenkDataFrame.h"
#include "util/WebText.h"

#include <QtTest>

namespace {

// Names a user may give the files of a site: blanks, quotes, markup, "&", "#", "%", accents,
// Cyrillic, CJK and an emoji.
const QString kFrameFile = QString::fromUtf8("docs/a b \"q' <x> & #1 50%.html");
const QString kButtonFile = QString::fromUtf8("été Жз 漢字 😀.pdf");
const QString kAnchor = QString::fromUtf8("a b<é");

VrenkDataButton *addButton(WebPageData *page, const QString &unid, int y, const QString &label)
{
    auto *button = new VrenkDataButton;
    button->unid = unid;
    button->geometry.pos = QPoint(20, y);
    button->geometry.size = QSize(160, 40);
    button->geometry.z = page->components().size();
    button->getLanguageData(QString())->label = label;
    page->components().append(button);
    return button;
}

// Every address of the page's href and src attributes, as the attribute stands for it; what
// scripts write is left to the browser's part of the test.
QStringList pageAddresses(QString page)
{
    static const QRegularExpression script(QStringLiteral("<script\\b[^>]*>.*?</script>"),
                                           QRegularExpression::CaseInsensitiveOption
                                               | QRegularExpression::DotMatchesEverythingOption);
    page.remove(script);
    static const QRegularExpression attribute(QStringLiteral("\\b(?:href|src)\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)')"),
                                              QRegularExpression::CaseInsensitiveOption);
    QStringList addresses;
    for (auto it = attribute.globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        addresses.append(fromAttributeText(match.hasCaptured(1) ? match.captured(1) : match.captured(2)));
    }
    return addresses;
}

} // namespace

// Links to files and anchors of any name are written as valid addresses and reach their target
// on the published site.
class TestHyperLinkPublication : public QObject
{
    Q_OBJECT

private slots:
    void hostileNames();
};

void TestHyperLinkPublication::hostileNames()
{
    ComponentSite site(1);
    QVERIFY(site.publishable());
    QVERIFY(site.addProjectFile(kFrameFile, "<p>framed</p>", QStringLiteral("m-frame")));
    QVERIFY(site.addProjectFile(kButtonFile, "%PDF-1.4 linked", QStringLiteral("m-pdf")));

    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    auto *frame = new VrenkDataFrame;
    frame->unid = QStringLiteral("f1");
    frame->comp_desc = QStringLiteral("news");
    frame->geometry.pos = QPoint(220, 20);
    frame->geometry.size = QSize(300, 200);
    frame->frame_data.getLink()->setLinkType(4);
    frame->frame_data.getLink()->setUrl(kFrameFile);
    home->components().append(frame);
    VrenkDataButton *file = addButton(home, QStringLiteral("b1"), 20, QStringLiteral("File"));
    file->graphic_props.link.setLinkType(4);
    file->graphic_props.link.setUrl(kButtonFile);
    VrenkDataButton *jump = addButton(home, QStringLiteral("b2"), 80, QStringLiteral("Anchor"));
    jump->graphic_props.link.setLinkType(1);
    jump->graphic_props.link.setUrl(QStringLiteral("Home.wpml"));
    jump->graphic_props.link.setAnchor(kAnchor);
    auto *anchor = new VrenkDataAnchor;
    anchor->unid = QStringLiteral("a1");
    anchor->anchor_name = kAnchor;
    anchor->geometry.pos = QPoint(20, 1400);
    home->components().append(anchor);

    QString error;
    QVERIFY2(site.saveAndReopen(home, &error), qPrintable(error));
    QVERIFY2(site.publish(&error), qPrintable(error));
    // The published files keep their names.
    const QStringList published = site.published();
    QVERIFY2(published.contains(QStringLiteral("tessaline_files/") + kFrameFile), qPrintable(published.join(u',')));
    QVERIFY2(published.contains(QStringLiteral("tessaline_files/") + kButtonFile), qPrintable(published.join(u',')));

    // Every address is made of the characters an address may hold, each "%" starting an escape.
    const QString page = QString::fromUtf8(site.publishedFile(QStringLiteral("index.html")));
    static const QRegularExpression valid(
        QStringLiteral("^(?:[A-Za-z0-9\\-._~:/?#\\[\\]@!$&'()*+,;=]|%[0-9A-Fa-f]{2})*$"));
    const QStringList addresses = pageAddresses(page);
    QVERIFY(addresses.size() >= 3);
    for (const QString &address : addresses)
        QVERIFY2(valid.match(address).hasMatch(), qPrintable(address));

    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // Each link, fetched from the served site, gives its file's bytes; the anchor link's
    // fragment names the anchor.
    const QString probe = QStringLiteral(R"(<!DOCTYPE html><html><head><meta charset='utf-8'></head><body>
<iframe id='f' src='index.html' style='width:900px;height:700px;border:0'></iframe><pre id='out'></pre><script>
window.addEventListener('load',function(){ setTimeout(function(){
  var d=document.getElementById('f').contentWindow.document;
  var links=[].slice.call(d.querySelectorAll('a[href],iframe[src]'));
  var r={anchorNamed:'',fetched:[]};
  var a=d.querySelector('a[href*="#"]');
  if(a) r.anchorNamed=decodeURIComponent(a.hash.substring(1));
  Promise.all(links.map(function(e){ var u=e.href||e.src;
    return fetch(u).then(function(x){return x.text().then(function(t){return {url:u,status:x.status,body:t}})})
      .catch(function(){return {url:u,status:0,body:''}}); }))
   .then(function(all){ r.fetched=all; document.getElementById('out').textContent=JSON.stringify(r); });
 },300);});
</script></body></html>)");
    const QString root = site.publishedRoot();
    QVERIFY(writeFileBytes(root + QStringLiteral("probe.html"), probe.toUtf8()));
    LocalHttpServer server(root);
    QVERIFY(server.start());
    const ComponentSite::ProbeRun run = ComponentSite::ProbeRun::load(server.url(QStringLiteral("probe.html")));
    // The site's script library is not part of this publication: calls into it fail, nothing else may.
    const auto siteScript = [](const QString &e) { return e.contains(QLatin1String("ReferenceError")); };
    QVERIFY2(run.failure(siteScript).isEmpty(), qPrintable(run.failure(siteScript)));
    const QJsonObject result = run.object();
    QCOMPARE(result.value(QStringLiteral("anchorNamed")).toString(), QStringLiteral("anchor-") + kAnchor);
    QStringList bodies;
    for (const QJsonValue &value : result.value(QStringLiteral("fetched")).toArray()) {
        const QJsonObject fetched = value.toObject();
        QVERIFY2(fetched.value(QStringLiteral("status")).toInt() == 200, qPrintable(run.json));
        bodies.append(fetched.value(QStringLiteral("body")).toString());
    }
    QVERIFY2(bodies.contains(QStringLiteral("<p>framed</p>")), qPrintable(run.json));
    QVERIFY2(bodies.contains(QStringLiteral("%PDF-1.4 linked")), qPrintable(run.json));
}

QV_TEST_MAIN(TestHyperLinkPublication)
#include "tst_HyperLinkPublication.moc"
