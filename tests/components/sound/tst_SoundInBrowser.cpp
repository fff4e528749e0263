/*
 * Generates a page with two sounds, loads it in a headless browser and checks the audio elements
 * that the page's script builds. One sound has a file and most options on, the other has no file
 * and a hidden bar, so each option is seen in two states. The libraries and the sound file must be
 * in the output folder before the page is loaded. A script in the page collects the state of both
 * sounds as JSON, which the test then compares with the data it set.
 */
#include "support/ComponentFixture.h"

#include "components/sound/VrenkDataSound.h"

#include <QDataStream>
#include <QJsonArray>
#include <QtTest>

namespace {

// Half a second of silence: 8 kHz, mono, 16 bits.
QByteArray silentWave()
{
    const quint32 samples = 4000;
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // WAVE numbers are little-endian while QDataStream writes big-endian by default. The tags go
    // through writeRawData(), since the << operator would put a length before the text.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The size leaves out the first 8 bytes: 36 bytes of header and 4000 * 2 of samples give 8036,
    // for a file of 8044 bytes.
    out << quint32(36 + samples * 2);
    out.writeRawData("WAVEfmt ", 8);
    // 16000 bytes a second is 8000 samples of 2 bytes each.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(16000) << quint16(2) << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(samples * 2);
    for (quint32 i = 0; i < samples; ++i)
        out << qint16(0);
    return bytes;
}

} // namespace

// Sounds of a generated page as a real browser builds them through the site's SWFObject script:
// the browser's own audio element stands in for the player movie.
class TestSoundInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void audioOfTheSound();
};

void TestSoundInBrowser::audioOfTheSound()
{
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // The site's library folder is found beside the program.
    const WorkingFolder folder(WorkingFolder::buildFolder());
    QVERIFY(folder.entered());
    ComponentSite site(1);
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));

    // s1: a project file, started at once and looped, at 40 %; s2: no file, silent, bar hidden.
    auto *song = new VrenkDataSound;
    // The script finds the sound by this name, in the element id kx-id-s1.
    song->unid = QStringLiteral("s1");
    song->geometry.pos = QPoint(20, 30);
    song->geometry.size = QSize(290, 25);
    song->data.file.setLinkType(4);
    song->data.file.setUrl(QStringLiteral("song.wav"));
    song->data.option_autoplay = true;
    song->data.option_loop = true;
    song->data.default_volume = 40;
    home->components().append(song);
    auto *quiet = new VrenkDataSound;
    quiet->unid = QStringLiteral("s2");
    quiet->geometry.pos = QPoint(400, 50);
    quiet->geometry.size = QSize(150, 40);
    quiet->data.default_volume = 0;
    quiet->data.navbar_graphic.is_visible = false;
    home->components().append(quiet);
    QVERIFY(!site.generate(home));
    site.generateLibraries();
    QVERIFY(QFile::exists(site.outPath() + QStringLiteral("kx_swfobject.js")));
    // Written to the path that the page's audio element is expected to name, relative to the page.
    QVERIFY(site.writeOutput(QStringLiteral("tessaline_files/song.wav"), silentWave()));

    // The script waits only for s1, as s2 has no file to load. A ready state of 1 means that the
    // duration is known; a missing element or a load error also ends the wait, so that the checks
    // below report it.
    const ComponentSite::ProbeRun run = site.loadFrames({QStringLiteral("index.html")}, QStringLiteral(R"(
var d=frame(0).document;
function rect(el){var r=el.getBoundingClientRect();return [r.left,r.top,r.width,r.height]}
function place(el){return [el.offsetLeft,el.offsetTop,el.offsetWidth,el.offsetHeight]}
function sound(id){
  var a=d.querySelector('#kx-id-'+id+' audio');
  if(!a) return null;
  var b=d.getElementById('kx-id-'+id);
  return {src:a.getAttribute('src'),loop:a.loop,autoplay:a.autoplay,volume:a.volume,controls:a.controls,
          box:place(b),fills:JSON.stringify(rect(a))==JSON.stringify(rect(b)),
          objects:d.querySelectorAll('#kx-id-'+id+' object').length,ready:a.readyState,
          duration:a.duration,error:a.error?a.error.code:0};
}
var first=d.querySelector('#kx-id-s1 audio');
when(function(){return !first||first.readyState>=1||first.error},function(){
  done({s1:sound('s1'),s2:sound('s2')});
});
)"));
    QVERIFY2(run.failure().isEmpty(), qPrintable(run.failure()));
    const QJsonObject result = run.object();
    const QString json = run.json;

    const QJsonObject first = result.value(QStringLiteral("s1")).toObject();
    QVERIFY2(!first.isEmpty(), qPrintable(json));
    QCOMPARE(first.value(QStringLiteral("src")).toString(), QStringLiteral("tessaline_files/song.wav"));
    QVERIFY(first.value(QStringLiteral("loop")).toBool());
    QVERIFY(first.value(QStringLiteral("autoplay")).toBool());
    // The 40 % of the data becomes 0.4 on the browser's scale from 0 to 1.
    QCOMPARE(first.value(QStringLiteral("volume")).toDouble(), 0.4);
    QVERIFY(first.value(QStringLiteral("controls")).toBool());
    QCOMPARE(first.value(QStringLiteral("box")).toArray(), (QJsonArray{20, 30, 290, 25}));
    QVERIFY2(first.value(QStringLiteral("fills")).toBool(), qPrintable(json));
    // No object element may be left inside the box beside the audio element.
    QCOMPARE(first.value(QStringLiteral("objects")).toInt(), 0);
    // The file the page names is found and read.
    QCOMPARE(first.value(QStringLiteral("error")).toInt(), 0);
    QVERIFY2(first.value(QStringLiteral("ready")).toInt() >= 1, qPrintable(json));
    // 4000 samples at 8000 a second last 0.5 seconds; a hundredth is allowed for rounding.
    QVERIFY2(qAbs(first.value(QStringLiteral("duration")).toDouble() - 0.5) < 0.01, qPrintable(json));

    const QJsonObject second = result.value(QStringLiteral("s2")).toObject();
    QVERIFY2(!second.isEmpty(), qPrintable(json));
    // getAttribute() returns null for an absent attribute, so this asks for no src at all, not for
    // an empty one.
    QVERIFY(second.value(QStringLiteral("src")).isNull());
    QVERIFY(!second.value(QStringLiteral("loop")).toBool());
    QVERIFY(!second.value(QStringLiteral("autoplay")).toBool());
    QCOMPARE(second.value(QStringLiteral("volume")).toDouble(), 0.0);
    // With the bar hidden the audio element has no controls, yet its box must keep the full size
    // set above.
    QVERIFY(!second.value(QStringLiteral("controls")).toBool());
    QCOMPARE(second.value(QStringLiteral("box")).toArray(), (QJsonArray{400, 50, 150, 40}));
}

QV_TEST_MAIN(TestSoundInBrowser)
#include "tst_SoundInBrowser.moc"
