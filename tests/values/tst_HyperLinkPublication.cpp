#include "support/ComponentFixture.h"
#include "support/SavedComponent.h"

#include "util/WebText.h"

#include <QtTest>

namespace {

// Names a user may give the files of a site: blanks, quotes, markup, "&", "#", "%", accents,
// Cyrillic, CJK and an emoji.
const QString kFrameFile = QString::fromUtf8("docs/a b \"q' <x> & #1 50%.html");
const QString kButtonFile = QString::fromUtf8("été Жз 漢字 😀.pdf");
const QString kAnchor = QString::fromUtf8("a b<é");

// A link in its saved form: to a project file (4) or to a page (1), at one of its anchors.
QString savedLink(int type, const QString &url, const QString &anchor = QString())
{
    return QStringLiteral("<link>") + savedValue(QStringLiteral("url"), url)
           + QStringLiteral("<type val=\"%1\"/>").arg(type) + savedValue(QStringLiteral("anchor"), anchor)
           + QStringLiteral("</link>");
}

void addButton(WebPageData *page, const QString &unid, int y, const QString &label, const QString &link)
{
    page->components().append(
        savedComponent(QStringLiteral("VrenkDataButton"),
                       savedGeometry(QPoint(20, y), QSize(160, 40), page->components().size())
                           + savedLanguageRecord(QStringLiteral("VrenkLanguageDataButton"),
                                                 savedValue(QStringLiteral("label"), label))
                           + QStringLiteral("<graphic_props>") + link
                           + QStringLiteral(R"(<text-style><align val="center"/></text-style></graphic_props>)")
                           + savedValue(QStringLiteral("unid"), unid))
            .release());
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
    home->components().append(savedComponent(QStringLiteral("VrenkDataFrame"),
                                             savedGeometry(QPoint(220, 20), QSize(300, 200))
                                                 + QStringLiteral(R"(<comp_desc val="news"/><frame_data>)")
                                                 + savedLink(4, kFrameFile)
                                                 + QStringLiteral(R"(</frame_data><unid val="f1"/>)"))
                                  .release());
    addButton(home, QStringLiteral("b1"), 20, QStringLiteral("File"), savedLink(4, kButtonFile));
    addButton(home, QStringLiteral("b2"), 80, QStringLiteral("Anchor"), savedLink(1, QStringLiteral("Home.wpml"), kAnchor));
    home->components().append(savedComponent(QStringLiteral("VrenkDataAnchor"),
                                             savedGeometry(QPoint(20, 1400)) + savedValue(QStringLiteral("anchor_name"), kAnchor)
                                                 + QStringLiteral(R"(<unid val="a1"/>)"))
                                  .release());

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
