#include "support/ComponentFixture.h"

#include "components/video/VrenkDataVideo.h"
#include "generation/GeneratorSettings.h"

#include <QJsonArray>
#include <QtTest>

// Videos of a generated page in a real browser: a pasted embed code, a rewritten watch-page
// address and a video file, which the site's SWFObject script hands to the browser's own video
// element.
class TestVideoInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void videosOfThePage();
};

void TestVideoInBrowser::videosOfThePage()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // The site's library folder is found beside the program.
    const WorkingFolder folder(WorkingFolder::buildFolder());
    QVERIFY(folder.entered());
    ComponentSite site(1);
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));

    auto add = [home](const QString &unid, const QRect &rect) {
        auto *video = new VrenkDataVideo;
        video->unid = unid;
        video->geometry.pos = rect.topLeft();
        video->geometry.size = rect.size();
        home->components().append(video);
        return video;
    };
    // v1: an embed code naming a page of this server; v2: a watch-page address; v3: a file.
    add(QStringLiteral("v1"), QRect(20, 30, 300, 200))->data.online_code =
        QStringLiteral("Look: <iframe width=\"425\" height=\"344\" src=\"inner.html\" frameborder=\"0\"></iframe>");
    const QString watched = GeneratorSettings::onlineVideoServer(0);
    add(QStringLiteral("v2"), QRect(340, 30, 260, 220))->data.online_code =
        QStringLiteral("  ") + watched + QStringLiteral("/watch?v=Xy12&feature=share ");
    // v4: an address pasted with a line break and the video's title after it.
    add(QStringLiteral("v4"), QRect(360, 300, 200, 150))->data.online_code =
        watched + QStringLiteral("/watch?v=Ab_9-x\nOur \"summer\" film\n");
    VrenkDataVideo *file = add(QStringLiteral("v3"), QRect(20, 300, 320, 240));
    file->data.type = 1;
    file->data.file.setLinkType(4);
    file->data.file.setUrl(QStringLiteral("clip.flv"));
    file->data.option_loop = true;
    file->data.default_volume = 25;
    QVERIFY(!site.generate(home));
    site.generateLibraries();
    QVERIFY(QFile::exists(site.outPath() + QStringLiteral("kx_swfobject.js")));
    // Browsers decode no FLV: the file is found, and the player stays idle.
    QVERIFY(site.writeOutput(QStringLiteral("tessaline_files/clip.flv"), QByteArray("FLV\x01\x05\0\0\0\x09", 9)));
    QVERIFY(site.writeOutput(QStringLiteral("inner.html"),
                           "<!DOCTYPE html><html><body style='margin:0'><p id='said'>served here</p></body></html>"));

    const ComponentSite::ProbeRun run = site.loadFrames({QStringLiteral("index.html")}, QStringLiteral(R"(
var w=frame(0), d=w.document;
function rect(el){var r=el.getBoundingClientRect();return [r.left,r.top,r.width,r.height]}
function box(id){return d.getElementById('kx-id-'+id)}
var inner=box('v1').querySelector('iframe');
function innerText(){try{var p=inner.contentDocument.getElementById('said');return p?p.textContent:''}catch(e){return 'blocked'}}
when(function(){return !inner||innerText()!==''},function(){
  var object=box('v2').querySelector('object');
  var embed=box('v2').querySelector('embed');
  var movie=object?object.querySelector('param[name=movie]'):null;
  var access=object?object.querySelector('param[name=allowscriptaccess]'):null;
  var video=box('v3').querySelector('video');
  var titled=box('v4').querySelector('object');
  var titledMovie=titled?titled.querySelector('param[name=movie]'):null;
  var fetched=w.performance.getEntriesByType('resource').map(function(e){return e.name});
  done({
    inner:inner?{text:innerText(),rect:rect(inner),box:rect(box('v1')),
                 before:box('v1').textContent.indexOf('Look')}:null,
    player:object?{movie:movie&&movie.getAttribute('value'),embed:embed&&embed.getAttribute('src'),
                   access:access&&access.getAttribute('value')}:null,
    video:video?{src:video.getAttribute('src'),loop:video.loop,autoplay:video.autoplay,volume:video.volume,
                 controls:video.controls,size:[video.offsetWidth,video.offsetHeight],
                 objects:box('v3').querySelectorAll('object').length}:null,
    titled:titledMovie?titledMovie.getAttribute('value'):null,
    fetched:fetched
  });
});
)"));
    QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()));
    const QJsonObject result = run.object();
    const QString json = run.json;

    const QJsonObject inner = result.value(QStringLiteral("inner")).toObject();
    QVERIFY2(!inner.isEmpty(), qPrintable(json));
    QCOMPARE(inner.value(QStringLiteral("text")).toString(), QStringLiteral("served here"));
    // Sized to the component's box, below the text that comes before it.
    const QJsonArray innerRect = inner.value(QStringLiteral("rect")).toArray();
    const QJsonArray innerBox = inner.value(QStringLiteral("box")).toArray();
    QVERIFY2(innerRect.size() == 4 && innerBox.size() == 4, qPrintable(json));
    QCOMPARE(innerRect.at(2).toDouble(), 300.0);
    QCOMPARE(innerRect.at(3).toDouble(), 200.0);
    QCOMPARE(innerRect.at(0).toDouble(), innerBox.at(0).toDouble());
    // No object in that code: the text before it stays.
    QVERIFY(inner.value(QStringLiteral("before")).toInt() >= 0);

    const QJsonObject player = result.value(QStringLiteral("player")).toObject();
    QVERIFY2(!player.isEmpty(), qPrintable(json));
    const QString address = watched + QStringLiteral("/v/Xy12");
    QCOMPARE(player.value(QStringLiteral("movie")).toString(), address);
    QCOMPARE(player.value(QStringLiteral("embed")).toString(), address);
    QCOMPARE(player.value(QStringLiteral("access")).toString(), QStringLiteral("sameDomain"));

    // The title after the line break is not part of the video's address, and breaks no script.
    QCOMPARE(result.value(QStringLiteral("titled")).toString(), watched + QStringLiteral("/v/Ab_9-x"));

    const QJsonObject video = result.value(QStringLiteral("video")).toObject();
    QVERIFY2(!video.isEmpty(), qPrintable(json));
    QCOMPARE(video.value(QStringLiteral("src")).toString(), QStringLiteral("tessaline_files/clip.flv"));
    QVERIFY(video.value(QStringLiteral("loop")).toBool());
    QVERIFY(!video.value(QStringLiteral("autoplay")).toBool());
    QCOMPARE(video.value(QStringLiteral("volume")).toDouble(), 0.25);
    QVERIFY(video.value(QStringLiteral("controls")).toBool());
    QCOMPARE(video.value(QStringLiteral("size")).toArray(), (QJsonArray{320, 240}));
    QCOMPARE(video.value(QStringLiteral("objects")).toInt(), 0);

    // The online player's host is never asked for anything.
    const QString host = QUrl(watched).host();
    for (const QJsonValue &name : result.value(QStringLiteral("fetched")).toArray())
        QVERIFY2(!name.toString().contains(host), qPrintable(json));
}

QV_TEST_MAIN(TestVideoInBrowser)
#include "tst_VideoInBrowser.moc"
