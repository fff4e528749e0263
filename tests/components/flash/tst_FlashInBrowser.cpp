/*
 * Generates a page holding two Flash movies, loads it in a headless browser and compares the
 * elements that the page's script leaves there with the data the movies were given. The first
 * movie sets variables and full screen; the second sets neither, so it shows what must be absent.
 * A probe script gathers one JSON object with an entry for each movie, and the C++ side then
 * checks it field by field. Page, libraries and movie file are all written to the output before
 * the frames are loaded.
 */
#include "support/ComponentFixture.h"

#include "components/flash/VrenkDataFlash.h"

#include <QJsonArray>
#include <QtTest>

// Flash movies of a generated page as a real browser builds them through the site's SWFObject
// script: nothing plays them, but the object element must say what to play and how.
class TestFlashInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void objectOfTheMovie();
};

void TestFlashInBrowser::objectOfTheMovie()
{
    // The skip comes before anything is built, so a machine without the browser reports a skipped
    // test and not a failure.
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // The site's library folder is found beside the program.
    const WorkingFolder folder(WorkingFolder::buildFolder());
    QVERIFY(folder.entered());
    ComponentSite site(1);
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));

    // f1: a project file with variables, allowed to go full screen; f2: an address, no variables.
    auto *movie = new VrenkDataFlash;
    movie->unid = QStringLiteral("f1");
    movie->geometry.pos = QPoint(20, 30);
    movie->geometry.size = QSize(320, 240);
    movie->file.setLinkType(4);
    movie->file.setUrl(QStringLiteral("intro.swf"));
    // The value is a placeholder: the browser must receive "en" in its place, as the comparison of
    // vars below requires.
    movie->flash_vars.append(FlashVariable(QStringLiteral("lang"), QStringLiteral("$vrenk.LANG")));
    movie->flash_vars.append(FlashVariable(QStringLiteral("path"), QStringLiteral("a=1 b/c?d")));
    // A second variable under a name already used. Neither entry may replace the other, and the
    // order must hold: lang, path, lang.
    movie->flash_vars.append(FlashVariable(QStringLiteral("lang"), QStringLiteral("again")));
    movie->use_fullscreen = true;
    home->components().append(movie);
    auto *remote = new VrenkDataFlash;
    remote->unid = QStringLiteral("f2");
    remote->geometry.pos = QPoint(400, 50);
    remote->geometry.size = QSize(120, 90);
    remote->file.setExternalUrl(QStringLiteral("http://127.0.0.1:9/clip.swf"));
    home->components().append(remote);
    QVERIFY(!site.generate(home));
    site.generateLibraries();
    QVERIFY(QFile::exists(site.outPath() + QStringLiteral("kx_swfobject.js")));
    // These bytes only put a file at the address the first movie refers to.
    QVERIFY(site.writeOutput(QStringLiteral("tessaline_files/intro.swf"), QByteArray("FWS")));

    // Each flashvars pair is cut at its first = and decoded only afterwards, so an encoded =
    // inside a value survives: path keeps the value a=1 b/c?d. The pairs are returned as an array
    // because an object keyed by name would merge the two lang entries.
    const ComponentSite::ProbeRun run = site.loadFrames({QStringLiteral("index.html")}, QStringLiteral(R"(
var d=frame(0).document;
function rect(el){var r=el.getBoundingClientRect();return [r.left,r.top,r.width,r.height]}
function place(el){return [el.offsetLeft,el.offsetTop,el.offsetWidth,el.offsetHeight]}
function movie(id){
  var o=d.querySelector('#kx-id-'+id+' object');
  if(!o) return null;
  var params={};
  o.querySelectorAll('param').forEach(function(p){params[p.getAttribute('name')]=p.getAttribute('value')});
  var vars=(params.flashvars||'').split('&').filter(function(s){return s}).map(function(s){
    var i=s.indexOf('=');return [decodeURIComponent(s.slice(0,i)),decodeURIComponent(s.slice(i+1))]});
  var b=d.getElementById('kx-id-'+id);
  return {data:o.getAttribute('data'),type:o.getAttribute('type'),box:place(b),
          fills:JSON.stringify(rect(o))==JSON.stringify(rect(b)),params:params,vars:vars};
}
done({f1:movie('f1'),f2:movie('f2')});
)"));
    QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()));
    const QJsonObject result = run.object();
    const QString json = run.json;

    const QJsonObject first = result.value(QStringLiteral("f1")).toObject();
    // A missing object element comes back as null, which toObject() turns into an empty object, so
    // the test stops here and prints the whole JSON.
    QVERIFY2(!first.isEmpty(), qPrintable(json));
    QCOMPARE(first.value(QStringLiteral("data")).toString(), QStringLiteral("tessaline_files/intro.swf"));
    QCOMPARE(first.value(QStringLiteral("type")).toString(), QStringLiteral("application/x-shockwave-flash"));
    QCOMPARE(first.value(QStringLiteral("box")).toArray(), (QJsonArray{20, 30, 320, 240}));
    // The movie fills the component's box.
    QVERIFY2(first.value(QStringLiteral("fills")).toBool(), qPrintable(json));
    const QJsonObject params = first.value(QStringLiteral("params")).toObject();
    QCOMPARE(params.value(QStringLiteral("wmode")).toString(), QStringLiteral("transparent"));
    QCOMPARE(params.value(QStringLiteral("allowFullScreen")).toString(), QStringLiteral("true"));
    QCOMPARE(first.value(QStringLiteral("vars")).toArray(),
             (QJsonArray{QJsonArray{"lang", "en"}, QJsonArray{"path", "a=1 b/c?d"}, QJsonArray{"lang", "again"}}));

    const QJsonObject second = result.value(QStringLiteral("f2")).toObject();
    QVERIFY2(!second.isEmpty(), qPrintable(json));
    QCOMPARE(second.value(QStringLiteral("data")).toString(), QStringLiteral("http://127.0.0.1:9/clip.swf"));
    QCOMPARE(second.value(QStringLiteral("box")).toArray(), (QJsonArray{400, 50, 120, 90}));
    QVERIFY2(second.value(QStringLiteral("fills")).toBool(), qPrintable(json));
    QCOMPARE(second.value(QStringLiteral("params")).toObject().value(QStringLiteral("wmode")).toString(),
             QStringLiteral("transparent"));
    // The parameter must be missing altogether here; a value of false would fail too.
    QVERIFY(!second.value(QStringLiteral("params")).toObject().contains(QStringLiteral("allowFullScreen")));
    // Without flashvars the probe splits an empty string and filters out the one empty piece,
    // which leaves no pairs at all.
    QVERIFY(second.value(QStringLiteral("vars")).toArray().isEmpty());
}

QV_TEST_MAIN(TestFlashInBrowser)
#include "tst_FlashInBrowser.moc"
