/*
 * Writes four image components into one page, has a headless browser load it from a local HTTP
 * server and compares the measured boxes and styles with the values set on the records. All four
 * write to the same generation context, so site.html() returns their blocks one after the other. A
 * script in the page measures the elements once the load event has fired and leaves the numbers as
 * JSON in a pre element, from which the test takes its result object.
 */
#include "ImageSite.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

// The image block of a generated page, laid out by a real browser.
class TestImageInBrowser : public QObject
{
    Q_OBJECT

private slots:
    void layout();
};

void TestImageInBrowser::layout()
{
    // Comes before any other work, so a machine without a browser reports a skip instead of a
    // failure.
    if (HeadlessBrowser::program().isEmpty())
        QSKIP("no headless Chromium installed");

    ImageSite site;
    VrenkDataImage &plain = site.data;
    // The border comes off the picture's own size: 120 x 80 less 3 px on each side leaves 114 x
    // 74, and the browser's box with the border is 120 x 80 again.
    plain.background.border_size = 3;
    plain.background.border_color.setColor(QColor(0x10, 0x20, 0x30));
    plain.writeHtmlVersion(&site.context, 5);

    VrenkDataImage faded;
    // The unid ends up in the element id, here kx-id-u2, by which the page script finds the block,
    // so the four must differ.
    faded.unid = QStringLiteral("u2");
    faded.geometry.pos = QPoint(200, 20);
    faded.roll_over.img = published(QStringLiteral("photo.jpg"));
    faded.roll_over.opacity = 50;
    faded.writeHtmlVersion(&site.context, 6);

    VrenkDataImage linked;
    linked.unid = QStringLiteral("u3");
    linked.geometry.pos = QPoint(350, 20);
    linked.roll_over.img = published(QStringLiteral("photo.jpg"));
    linked.link.fromString(QStringLiteral("<link><url val=\"http://example.com/\"/><type val=\"2\"/></link>"),
                           QStringLiteral("link"));
    linked.writeHtmlVersion(&site.context, 7);

    VrenkDataImage mirrored;
    mirrored.unid = QStringLiteral("u4");
    mirrored.geometry.pos = QPoint(10, 200);
    mirrored.setSize(QSize(100, 50));
    mirrored.roll_over.img = published(QStringLiteral("photo.jpg"));
    // The reflected div gets its origin at (110, 300) and is turned by 180 degrees about it, so
    // its box covers x 10 to 110 and y 250 to 300.
    mirrored.type_effect = EffectReflection;
    mirrored.writeHtmlVersion(&site.context, 8);

    QTemporaryDir folder;
    QVERIFY(QDir().mkpath(folder.path() + QLatin1String("/img")));
    // published() makes the source img/photo.jpg, relative to page.html, so the copy has to lie in
    // an img folder beside the page.
    QVERIFY(QFile::copy(site.site.project.projectContext().imagesPath() + QLatin1String("photo.jpg"),
                        folder.path() + QLatin1String("/img/photo.jpg")));
    const QString page =
        QLatin1String("<!DOCTYPE html><html><head><meta charset=\"utf-8\"></head><body style=\"margin:0\">")
        + site.html() + QLatin1String(R"(<pre id="out"></pre><script>
window.addEventListener('load', function () {
  const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; };
  const img = (id) => document.getElementById(id).querySelector('img');
  const out = {
    plainDiv: box(document.getElementById('kx-id-u1')),
    plainImg: box(img('kx-id-u1')),
    decoded: img('kx-id-u1').complete && img('kx-id-u1').naturalWidth,
    opacity: getComputedStyle(img('kx-id-u2')).opacity,
    linkParent: img('kx-id-u3').parentElement.tagName,
    reflection: box(document.getElementById('kx-id-u4-reflex-'))
  };
  document.getElementById('out').textContent = JSON.stringify(out);
});
</script></body></html>)");
    QFile file(folder.path() + QLatin1String("/page.html"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(page.toUtf8());
    // Closing flushes the text to disk before the server reads it.
    file.close();

    LocalHttpServer server(folder.path());
    QVERIFY(server.start());
    const ComponentSite::ProbeRun run = ComponentSite::ProbeRun::load(server.url(QStringLiteral("page.html")), 0);
    QVERIFY2(run.failureWithoutSiteScripts().isEmpty(), qPrintable(run.failureWithoutSiteScripts()));
    const QJsonObject result = run.object();
    // A key that is absent gives an empty array and so a rectangle of zeros, which fails the
    // comparison instead of stopping the test.
    const auto rect = [&result](const char *key) {
        const QJsonArray box = result.value(QLatin1String(key)).toArray();
        return QRectF(box.at(0).toDouble(), box.at(1).toDouble(), box.at(2).toDouble(), box.at(3).toDouble());
    };
    QCOMPARE(rect("plainDiv"), QRectF(10, 20, 120, 80));
    // The border is drawn inside the component's rectangle.
    QCOMPARE(rect("plainImg"), QRectF(10, 20, 120, 80));
    // 8 is the natural width of the fixture's 8 x 8 JPEG; a picture that did not load gives 0
    // here.
    QCOMPARE(result.value(QStringLiteral("decoded")).toInt(), 8);
    QCOMPARE(result.value(QStringLiteral("opacity")).toString(), QStringLiteral("0.5"));
    QCOMPARE(result.value(QStringLiteral("linkParent")).toString(), QStringLiteral("A"));
    // The band of the picture's height right below it.
    QCOMPARE(rect("reflection"), QRectF(10, 250, 100, 50));
}

QV_TEST_MAIN(TestImageInBrowser)
#include "tst_ImageInBrowser.moc"
