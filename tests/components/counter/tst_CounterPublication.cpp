/*
 * Checks what a published page with visit counters contains and how a browser lays it out. Each
 * test builds a site of one page, puts counters made by counter() on it and hands it to
 * savePublish(), which returns the published root. The checks on index.html come first and need no
 * browser; those on layout and scripts follow through writeProbe() and runProbe(), and are skipped
 * where no headless browser is found. The service list is written before publishing, as the image
 * addresses on the page come from it.
 */
#include "support/ComponentFixture.h"

#include "support/CounterServices.h"

#include "components/counter/VrenkDataCounter.h"
#include "model/WebLibraries.h"

#include <QTemporaryDir>
#include <QImage>
#include <QJsonArray>
#include <QtTest>

// Pages with visit counters saved, read again, published to the FTP test server and run in a
// real browser: the service's image from a counter server on 127.0.0.1, or the user's HTML.
class TestCounterPublication : public QObject
{
    Q_OBJECT

private slots:
    void serviceImage();
    void userHtmlWithoutService();

private:
    // Saves the page, checks that it reads back the same, and publishes the site; the published root.
    QString savePublish(ComponentSite &site, WebPageData *home);
    static VrenkDataCounter *counter(const QString &unid, const QRect &rect, bool shadow);
};

// The aspect is fixed to B, which the expected addresses rely on (".../site1/B.png"). The object
// is made with new and reaches the page when the caller appends it to components().
VrenkDataCounter *TestCounterPublication::counter(const QString &unid, const QRect &rect, bool shadow)
{
    auto *data = new VrenkDataCounter;
    data->unid = unid;
    data->geometry.pos = rect.topLeft();
    data->geometry.size = rect.size();
    data->background.has_shadow = shadow;
    data->counter_data.setAspectCode(QStringLiteral("B"));
    return data;
}

// An empty string stands for failure, with the reason in the log: QVERIFY returns without a value
// and so cannot be used in a function that returns a QString. Callers have to test the result
// before they read files below it.
QString TestCounterPublication::savePublish(ComponentSite &site, WebPageData *home)
{
    QString error;
    // The read-back check comes first, so that a page which does not survive saving is reported as
    // such and not as a publishing error.
    if (!site.saveAndReopen(home, &error)) {
        qWarning("%s", qPrintable(error));
        return QString();
    }
    // The site's scripts go with the page, so that it runs as published.
    site.project.webLibraries()->update();
    if (!site.publish(&error)) {
        qWarning("%s", qPrintable(error));
        return QString();
    }
    return site.publishedRoot();
}

void TestCounterPublication::serviceImage()
{
    CounterServices services;
    QVERIFY(services.linkBuildData());
    // The counter server runs beside the browser, in its own process.
    QTemporaryDir served;
    // The folders follow the publication address below: ($key_site) becomes site1 and
    // ($counter_aspect) becomes B, so the browser asks for count/site1/B.png.
    QVERIFY(QDir().mkpath(served.filePath(QStringLiteral("count/site1"))));
    QImage served88(88, 31, QImage::Format_RGB32);
    served88.fill(Qt::red);
    QVERIFY(served88.save(served.filePath(QStringLiteral("count/site1/B.png"))));
    LocalHttpServer images(served.path());
    QVERIFY(images.start());
    const QString imageBase = images.url(QStringLiteral("count")).toString();
    // The preview address differs from the publication address, which points at the image server,
    // so a page published with the wrong one of the two fails. The & in the query is there to test
    // the escaping.
    QVERIFY(services.writeOne(QStringLiteral("custom"), QStringLiteral("A;B"), QStringLiteral("http://127.0.0.1:1/p"),
                              imageBase + QStringLiteral("/($key_site)/($counter_aspect).png?u=($login)&x=1")));

    ComponentSite site(1);
    QVERIFY(site.publishable());
    QVERIFY(site.writeImage(QStringLiteral("tile.png"), QSize(10, 10), Qt::blue));
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    // The counters differ in size, position and shadow. c2 is larger than the 88 x 31 image, so
    // its image has to be stretched to 120 x 40.
    VrenkDataCounter *plain = counter(QStringLiteral("c1"), QRect(40, 50, 88, 31), false);
    plain->background.setImage(QStringLiteral("tile.png"));
    home->components().append(plain);
    home->components().append(counter(QStringLiteral("c2"), QRect(40, 150, 120, 40), true));
    const QString root = savePublish(site, home);
    QVERIFY(!root.isEmpty());

    const QByteArray page = fileBytes(root + QStringLiteral("index.html"));
    // In the src attribute the & of the query is escaped, and ($login) has become the user of the
    // FTP server.
    const QByteArray address = imageBase.toLatin1() + "/site1/B.png?u=" + site.ftp->user.toLatin1() + "&amp;x=1";
    // Without a shadow the image starts at 0,0 of its block, with one at 6,6; width and height
    // stay those of the counter in both cases.
    QVERIFY2(page.contains("<img border=0 style=\"position:absolute;top:0px;left:0px;width:88px;height:31px;\"  src=\""
                           + address + "\">"),
             page.constData());
    QVERIFY2(page.contains("<img border=0 style=\"position:absolute;top:6px;left:6px;width:120px;height:40px;\"  src=\""
                           + address + "\">"),
             page.constData());
    // The background image travels with the page.
    const QRegularExpressionMatch background =
        QRegularExpression(QStringLiteral("KX_bg\\('canvas-c1',[^\\]]*,'([^'?]+)[^']*'\\]")).match(QString::fromUtf8(page));
    // The pattern takes the last quoted string before the closing bracket of the KX_bg call for
    // canvas-c1 and stops at a question mark, so the captured path can be looked up among the
    // published files.
    QVERIFY2(background.hasMatch(), page.constData());
    QVERIFY(filesUnder(root).contains(background.captured(1)));

    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // An image that failed to load also counts as complete, so the probe reports the natural size
    // too: a broken image would not give 88 x 31.
    writeProbe(root, {QStringLiteral("index.html")}, QStringLiteral(R"(
var d=frame(0).document;
function box(e){var r=e.getBoundingClientRect();return [r.left,r.top,r.width,r.height]}
var imgs=[d.querySelector('#kx-id-c1 img'),d.querySelector('#kx-id-c2 img')];
var blocks=[d.getElementById('kx-id-c1'),d.getElementById('kx-id-c2')];
when(function(){return imgs[0].complete&&imgs[1].complete},function(){
  done({c1:box(imgs[0]),c2:box(imgs[1]),natural:[imgs[0].naturalWidth,imgs[0].naturalHeight],
        b1:box(blocks[0]),b2:box(blocks[1])});
});
)"));
    const QJsonObject result = runProbe(root);
    QVERIFY(!result.isEmpty());
    // Served only by the counter server: loaded from there.
    QCOMPARE(result.value(QStringLiteral("natural")).toArray(), (QJsonArray{88, 31}));
    // The image covers each counter's own rectangle: the whole block without a shadow, the block
    // less the shadow's margin with one; the page may be centred in the window.
    const QJsonArray c1 = result.value(QStringLiteral("c1")).toArray();
    const QJsonArray c2 = result.value(QStringLiteral("c2")).toArray();
    QCOMPARE(result.value(QStringLiteral("b1")).toArray(), c1);
    const QJsonArray b2 = result.value(QStringLiteral("b2")).toArray();
    // Taking 6 off the position and adding 12 to the size puts the margin back on both sides: an
    // image of 120 x 40 must sit in a block of 132 x 52.
    QCOMPARE((QJsonArray{c2[0].toDouble() - 6, c2[1].toDouble() - 6, c2[2].toDouble() + 12, c2[3].toDouble() + 12}), b2);
    // Only the distance between the two images is compared, so the centring drops out: both start
    // at x 40, and y differs by 150 - 50 = 100.
    QCOMPARE((QJsonArray{c2[0].toDouble() - c1[0].toDouble(), c2[1].toDouble() - c1[1].toDouble()}), (QJsonArray{0, 100}));
    QCOMPARE((QJsonArray{c1[2], c1[3], c2[2], c2[3]}), (QJsonArray{88, 31, 120, 40}));
}

void TestCounterPublication::userHtmlWithoutService()
{
    CounterServices services;
    QVERIFY(services.linkBuildData());
    // The list offers a service to another host only, so the counter falls back to its own HTML.
    QVERIFY(services.writeOne(QStringLiteral("lumenhost"), QStringLiteral("A"), QStringLiteral("p"), QStringLiteral("q")));
    ComponentSite site(1);
    QVERIFY(site.publishable());
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    VrenkDataCounter *data = counter(QStringLiteral("c1"), QRect(40, 50, 88, 31), false);
    // The text holds 6*7 and no 42, so 42 can only come from a script that ran. $vrenk.LANG is
    // replaced by nothing here, which leaves ":42".
    data->html = QStringLiteral("<span id=\"visits\"></span>"
                                "<script>document.getElementById('visits').textContent='$vrenk.LANG:'+(6*7);</script>");
    home->components().append(data);
    const QString root = savePublish(site, home);
    QVERIFY(!root.isEmpty());
    const QByteArray page = fileBytes(root + QStringLiteral("index.html"));
    QVERIFY(!page.contains("<img border=0"));

    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");
    // inBlock looks for the span below the counter's own element, so HTML written elsewhere on the
    // page would fail.
    writeProbe(root, {QStringLiteral("index.html")}, QStringLiteral(R"(
var d=frame(0).document;
done({text:d.getElementById('visits').textContent,inBlock:!!d.querySelector('#kx-id-c1 #visits')});
)"));
    const QJsonObject result = runProbe(root);
    QVERIFY(!result.isEmpty());
    QVERIFY(result.value(QStringLiteral("inBlock")).toBool());
    QCOMPARE(result.value(QStringLiteral("text")).toString(), QStringLiteral(":42"));
}

// The class is declared in this .cpp file, so the moc output is included after it.
QV_TEST_MAIN(TestCounterPublication)
#include "tst_CounterPublication.moc"
