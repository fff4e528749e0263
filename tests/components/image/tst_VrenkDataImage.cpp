/*
 * Tests the image component's record from its stored XML to its two outputs, the HTML block with
 * its onload script and the Flash data record. The record tests compare XML text; the output tests
 * fill a record, usually the one in ImageSite, call a write method and compare what the generation
 * context has collected. For HTML they pin down which form is chosen: a plain img element, a
 * canvas that script composes in the page, or a bare stretched img for an animated GIF. Many
 * comparisons are on the exact text, so a different order of attributes or a changed space already
 * fails them.
 */
#include "ImageSite.h"
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"

#include "components/image/VrenkDataImage.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"

#include <QtTest>

namespace {

// The component's element as a page file holds it.
const char *const divPlain120 = "<div id=\"kx-id-u1\" style=\"position:absolute;z-index:5;left:10px;top:20px;"
                                "width:120px;height:80px;\">";

} // namespace

// A slot ending in _data fills the table for the slot of the same name, which Qt Test then runs
// once per row.
class TestVrenkDataImage : public QObject
{
    Q_OBJECT

private slots:
    void pageFileMatchesGolden();
    void olderEffectKeys_data();
    void olderEffectKeys();
    void tooltipKey();
    void newImage();
    void gifAndOverlay_data();
    void gifAndOverlay();
    void imageRect();
    void copyAndVisit();

    void htmlPlain_data();
    void htmlPlain();
    void htmlForm_data();
    void htmlForm();
    void pictureReplacedBeforeTheNextRun();
    void htmlCanvas();
    void htmlShadow();
    void htmlReflection();
    void reflectionPlacement_data();
    void reflectionPlacement();
    void htmlAnimatedGif();
    void disabledOutputRegisters();
    void unsafeRefReadsNothing();

    void flashRecord_data();
    void flashRecord();
    void flashOverlay_data();
    void flashOverlay();
};

void TestVrenkDataImage::pageFileMatchesGolden()
{
    VrenkDataImage data;
    data.unid = QStringLiteral("i1");
    data.geometry.pos = QPoint(10, 20);
    data.background.border_size = 2;
    data.has_animated_gif = true;
    data.type_effect = EffectReflection;
    data.roll_over.img = ImageReference(QStringLiteral("photos/a.gif"));
    data.roll_over.opacity = 70;
    // The ampersand and the quotes make the stored text depend on correct escaping.
    data.getLanguageData(QStringLiteral("en"))->tooltip = QStringLiteral("A & \"B\"");
    const QString text = pageElement(data);
    // With the variable set, the golden file is overwritten with the current output just before
    // the comparison, which then passes whatever the output is. The changed file itself has to be
    // checked by eye.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN"))
        writeFileBytes(testData(QStringLiteral("image_element.xml")), text.toUtf8());
    QV_COMPARE_TEXT(text, QString::fromUtf8(fileBytes(testData(QStringLiteral("image_element.xml")))));

    // Starts from a record read without members and fills it from the text; writing it again must
    // give the same element.
    QScopedPointer<VrenkDataImage> back(readElement<VrenkDataImage>(QString()));
    QVERIFY(back->fromString(text, QStringLiteral("OBJECT")));
    QCOMPARE(pageElement(*back), text);
}

void TestVrenkDataImage::olderEffectKeys_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<int>("effect");
    // The three keys for one effect have a fixed rank: has_shadow beats reflect, and reflect beats
    // type_effect.
    const QString shadow = QStringLiteral("<background><has_shadow val=\"true\"/></background>");
    QTest::newRow("reflect 1 over none") << "<type_effect val=\"0\"/><reflect val=\"1\"/>" << 2;
    // reflect wins even when it is 0: the stored reflection 2 becomes 0, no effect.
    QTest::newRow("reflect 0 over reflection") << "<type_effect val=\"2\"/><reflect val=\"0\"/>" << 0;
    QTest::newRow("no reflect") << "<type_effect val=\"2\"/>" << 2;
    QTest::newRow("shadow") << shadow + "<type_effect val=\"0\"/>" << 1;
    // All three keys at once: type_effect says 0 and reflect asks for 2, but the shadow decides
    // and the result is 1.
    QTest::newRow("shadow over reflect 1") << shadow + "<type_effect val=\"0\"/><reflect val=\"1\"/>" << 1;
}

void TestVrenkDataImage::olderEffectKeys()
{
    QFETCH(QString, members);
    QScopedPointer<VrenkDataImage> data(readElement<VrenkDataImage>(members));
    QVERIFY(data);
    QTEST(data->type_effect, "effect");
    // The shadow flag has moved into type_effect and is cleared, so the effect is held in one
    // place only.
    QVERIFY(!data->background.has_shadow);
    const QString written = pageElement(*data);
    // Saving drops the reflect key for good, while has_shadow is still written, as false. A file
    // read and saved once therefore depends on type_effect alone.
    QVERIFY(!written.contains(QLatin1String("reflect")));
    QVERIFY(written.contains(QLatin1String("<has_shadow val=\"false\"/>")));
}

void TestVrenkDataImage::tooltipKey()
{
    // The key in page files is spelled toolip, and that is the one read and written. A record with
    // the key tooltip loads without its tip, so changing the spelling in the code would lose the
    // tips of stored pages.
    QScopedPointer<VrenkDataImage> data(readElement<VrenkDataImage>(QStringLiteral(
        "<lang_datas><OBJECT type=\"VrenkLanguageDataImage\"><lang val=\"en\"/><toolip val=\"kept\"/></OBJECT>"
        "<OBJECT type=\"VrenkLanguageDataImage\"><lang val=\"fr\"/><tooltip val=\"ignored\"/></OBJECT></lang_datas>")));
    QVERIFY(data);
    QCOMPARE(data->getLanguageData(QStringLiteral("en"))->tooltip, QStringLiteral("kept"));
    QCOMPARE(data->getLanguageData(QStringLiteral("fr"))->tooltip, QString());
    QVERIFY(pageElement(*data).contains(QLatin1String("<toolip val=\"kept\"/>")));
    // A missing language gets an empty record of the image kind.
    QCOMPARE(data->getLanguageData(QStringLiteral("de"))->className(), QStringLiteral("VrenkLanguageDataImage"));
    // Two records were read and the lookup of de added the third: asking for a language changes
    // the list.
    QCOMPARE(data->lang_datas.items().size(), 3);
}

void TestVrenkDataImage::newImage()
{
    // Creates the record by its class name, as reading an element with a type attribute requires;
    // the scoped pointer owns the result.
    QScopedPointer<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataImage")));
    auto *data = dynamic_cast<VrenkDataImage *>(made.data());
    QVERIFY(data);
    QCOMPARE(data->className(), QStringLiteral("VrenkDataImage"));
    // The values a fresh image starts with: 100 x 100, ratio kept, no effect, no link, opacity 100
    // and a unid of its own.
    QCOMPARE(data->geometry.size, QSize(100, 100));
    QVERIFY(data->geometry.kp_ratio);
    QCOMPARE(data->type_effect, int(EffectNone));
    QVERIFY(!data->link.isDefined());
    QCOMPARE(data->roll_over.opacity, 100);
    QVERIFY(!data->unid.isEmpty());
    QVERIFY(!data->hasContent());
    // A roll-over picture alone already counts as content, without a main picture.
    data->roll_over.img_over = ImageReference(QStringLiteral("over.png"));
    QVERIFY(data->hasContent());
}

void TestVrenkDataImage::gifAndOverlay_data()
{
    QTest::addColumn<QString>("img");
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("animated");
    QTest::addColumn<bool>("gif");
    QTest::addColumn<bool>("overlay");
    // The ending is compared without regard to case. Only a GIF that is also marked as animated
    // becomes an HTML overlay.
    QTest::newRow("upper-case GIF, animated") << "a/B.GIF" << "" << true << true << true;
    QTest::newRow("gif, not animated") << "b.gif" << "" << false << true << false;
    // The main picture decides alone: a GIF as roll-over does not make the image a GIF, and the
    // animated flag then has no effect.
    QTest::newRow("only the roll-over is a gif") << "b.png" << "c.gif" << true << false << false;
}

void TestVrenkDataImage::gifAndOverlay()
{
    QFETCH(QString, img);
    QFETCH(QString, over);
    QFETCH(bool, animated);
    VrenkDataImage data;
    data.roll_over.img = ImageReference(img);
    data.roll_over.img_over = ImageReference(over);
    data.has_animated_gif = animated;
    QTEST(data.isGifImage(), "gif");
    QTEST(data.isHtmlOverlay(), "overlay");
}

void TestVrenkDataImage::imageRect()
{
    VrenkDataImage data;
    data.setSize(QSize(100, 80));
    // QRect built from two points includes both corners, so 100 x 80 ends at (99, 79).
    QCOMPARE(data.getImageRect(), QRect(QPoint(0, 0), QPoint(99, 79)));
    data.background.border_size = 5;
    // The border comes off every side: 5 to 94 is 90 px wide and 5 to 74 is 70 px high, which is
    // 100 x 80 less twice 5.
    QCOMPARE(data.getImageRect(), QRect(QPoint(5, 5), QPoint(94, 74)));
}

void TestVrenkDataImage::copyAndVisit()
{
    ImageSite site;
    site.data.roll_over.img_over = published(QStringLiteral("alpha.png"));
    site.data.type_effect = EffectShadow;
    const QString before = pageElement(site.data);
    // Copying from null returns the record itself and leaves its content as it was.
    QCOMPARE(site.data.copyFrom(nullptr), &site.data);
    QCOMPARE(pageElement(site.data), before);

    // The clone belongs to the caller, hence the scoped pointer; it must write the same XML as its
    // source, including the effect and both pictures.
    QScopedPointer<XmlMapping> copy(site.data.clone());
    QCOMPARE(pageElement(*static_cast<VrenkDataImage *>(copy.data())), before);

    SiteVisitor collector(1);
    site.data.acceptVisitor(&collector);
    // The main picture is reported before the roll-over picture, and nothing else in this record
    // counts as a resource.
    QCOMPARE(collector.resourceList().size(), 2);
    QCOMPARE(collector.resourceList()[0].getRef(), QStringLiteral("photo.jpg"));
    QCOMPARE(collector.resourceList()[1].getRef(), QStringLiteral("alpha.png"));
}

// ---- HTML version ----

void TestVrenkDataImage::htmlPlain_data()
{
    QTest::addColumn<QString>("variant");
    QTest::addColumn<QString>("body");
    QTest::newRow("plain") << "" << "<img style=\"border:0;width:120px;height:80px;\" alt=\"\" title=\"Tip\" "
                                    "src=\"img/photo.jpg\" >";
    // The opacity is written twice, as a filter with 50 and as a CSS value of 0.5. At 100, as in
    // the row above, neither appears.
    QTest::newRow("opacity 50")
        << "opacity" << "<img style=\"border:0;width:120px;height:80px;filter:alpha(opacity=50);opacity:0.5;\" alt=\"\" "
                        "title=\"Tip\" src=\"img/photo.jpg\" >";
    // The border is taken from the picture's size: 100 less twice 3 is 94, and 50 less twice 3 is
    // 44.
    QTest::newRow("border 3 on 100x50")
        << "border" << "<img style=\"border:0;border-color:#102030;border-width:3px;border-style:solid;width:94px;"
                       "height:44px;\" alt=\"\" title=\"Tip\" src=\"img/photo.jpg\" >";
    // The first handler passes the roll-over picture's path, the second passes false to bring the
    // main picture back.
    QTest::newRow("roll-over") << "over"
                               << "<img style=\"border:0;width:120px;height:80px;\" alt=\"\" title=\"Tip\" "
                                  "src=\"img/photo.jpg\" onmouseover=\"javascript:KX_over_img_html(this,'img/opaque.png',"
                                  "true)\" onmouseout=\"javascript:KX_over_img_html(this,false,false)\" >";
    // The expected body contains the link's href, which needs a site, so it is put together in the
    // test itself.
    QTest::newRow("link with roll-over") << "link" << "";
}

void TestVrenkDataImage::htmlPlain()
{
    QFETCH(QString, variant);
    QFETCH(QString, body);
    ImageSite site;
    QString div = QString::fromLatin1(divPlain120);
    if (variant == QLatin1String("opacity"))
        site.data.roll_over.opacity = 50;
    if (variant == QLatin1String("border")) {
        site.data.setSize(QSize(100, 50));
        site.data.background.border_size = 3;
        site.data.background.border_color.setColor(QColor(0x10, 0x20, 0x30));
        // Only the picture inside shrinks for the border; the surrounding div keeps the full 100 x
        // 50.
        div.replace(QLatin1String("width:120px;height:80px;"), QLatin1String("width:100px;height:50px;"));
    }
    if (variant == QLatin1String("over") || variant == QLatin1String("link"))
        site.data.roll_over.img_over = published(QStringLiteral("opaque.png"));
    if (variant == QLatin1String("link")) {
        site.webLink();
        // The handlers move to the link, which encloses the picture.
        body = QLatin1String("<a ") + site.href()
               + QLatin1String(" onmouseover=\"javascript:KX_over_img_html(this,'img/opaque.png',true)\" "
                               "onmouseout=\"javascript:KX_over_img_html(this,false,false)\" >"
                               "<img style=\"border:0;width:120px;height:80px;\" alt=\"\" title=\"Tip\" "
                               "src=\"img/photo.jpg\" ></a>");
        // The expected body was built with href() itself, so this separate check makes sure that
        // the helper returns a real link and not an empty string.
        QVERIFY(site.href().startsWith(QLatin1String("href=\"http://example.com/\" ")));
    }
    // The second argument comes out as the z-index of the div.
    site.data.writeHtmlVersion(&site.context, 5);
    QCOMPARE(site.html(), div + body + QLatin1String("</div>\n"));
    // A plain picture needs no drawing call, so the onload script has only the line that declares
    // the component.
    QCOMPARE(site.onload(), QStringLiteral("KX_declare(\"kx-id-u1\");\n"));
}

void TestVrenkDataImage::htmlForm_data()
{
    QTest::addColumn<QString>("img");
    QTest::addColumn<QString>("over");
    QTest::addColumn<int>("corner");
    QTest::addColumn<int>("effect");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<bool>("canvas");
    // The form depends on whether the pictures need composing. Both PNGs are opaque here, so a
    // plain img will do.
    QTest::newRow("opaque PNG") << "opaque.png" << "opaque.png" << 0 << 0 << 0 << false;
    // The folder holds no missing.png. A PNG that cannot be read counts as one without
    // transparency and stays a plain img.
    QTest::newRow("unreadable PNG") << "missing.png" << "" << 0 << 0 << 0 << false;
    QTest::newRow("PNG with alpha") << "alpha.png" << "" << 0 << 0 << 0 << true;
    // Transparency in either picture is enough: the JPEG is opaque, but the roll-over PNG is not.
    QTest::newRow("roll-over PNG with alpha") << "photo.jpg" << "alpha.png" << 0 << 0 << 0 << true;
    QTest::newRow("PNG with alpha, name in capitals") << "shade.PNG" << "" << 0 << 0 << 0 << true;
    QTest::newRow("grey PNG") << "grey.png" << "" << 0 << 0 << 0 << false;
    // For a palette picture the colour table decides: with two opaque colours it stays plain, and
    // with one transparent entry, as in the next row, it needs the canvas.
    QTest::newRow("opaque palette PNG") << "palette.png" << "" << 0 << 0 << 0 << false;
    QTest::newRow("palette PNG with a transparent colour") << "clear-palette.png" << "" << 0 << 0 << 0 << true;
    // A GIF that is not animated goes to the canvas on its ending alone; the folder holds no such
    // file.
    QTest::newRow("GIF not animated") << "still.GIF" << "" << 0 << 0 << 0 << true;
    // From here on the picture is an opaque JPEG, and the effect, the rotation or the rounded
    // corner alone calls for the canvas.
    QTest::newRow("shadow") << "photo.jpg" << "" << 0 << 1 << 0 << true;
    QTest::newRow("reflection") << "photo.jpg" << "" << 0 << 2 << 0 << true;
    QTest::newRow("rotation") << "photo.jpg" << "" << 0 << 0 << 10 << true;
    QTest::newRow("corner") << "photo.jpg" << "" << 4 << 0 << 0 << true;
}

void TestVrenkDataImage::htmlForm()
{
    QFETCH(QString, img);
    QFETCH(QString, over);
    QFETCH(int, corner);
    QFETCH(int, effect);
    QFETCH(int, rotation);
    QFETCH(bool, canvas);
    ImageSite site;
    site.data.roll_over.img = published(img);
    // published() with an empty name would still give the publication img/, so without a roll-over
    // the record keeps its own empty reference.
    if (!over.isEmpty())
        site.data.roll_over.img_over = published(over);
    site.data.background.corner_size = corner;
    site.data.type_effect = effect;
    site.data.geometry.rot = rotation;
    site.data.writeHtmlVersion(&site.context, 5);
    // The canvas in the markup and the drawing call in the onload script must come together, since
    // one without the other shows nothing.
    QCOMPARE(site.html().contains(QLatin1String("KX_canvas(\"kx-id-u1-canvas\"")), canvas);
    QCOMPARE(site.onload().contains(QLatin1String("KX_img('kx-id-u1',")), canvas);
    // The canvas form has an img too, a hidden one whose style goes on with display:none, so this
    // text matches only the plain form.
    QCOMPARE(site.html().contains(QLatin1String("<img style=\"border:0;width:120px")), !canvas);
}

void TestVrenkDataImage::pictureReplacedBeforeTheNextRun()
{
    ImageSite site;
    QImage opaque(8, 8, QImage::Format_RGB32);
    opaque.fill(Qt::red);
    QVERIFY(site.writeImage(QStringLiteral("swap.png"), opaque));
    site.data.roll_over.img = published(QStringLiteral("swap.png"));
    site.data.writeHtmlVersion(&site.context, 5);
    // The opaque picture is written as a plain img. This first run also gives the generator the
    // chance to remember what it found out about the file.
    QVERIFY(!site.html().contains(QLatin1String("KX_canvas(")));

    // The next run reads the picture again: now it has to be composed in the page.
    QImage alpha(8, 8, QImage::Format_ARGB32);
    // The same file name now holds a half-transparent picture.
    alpha.fill(QColor(0, 0, 255, 100));
    QVERIFY(site.writeImage(QStringLiteral("swap.png"), alpha));
    // The second run has a state and a context of its own, on top of the same generation. What the
    // first run learned about swap.png must not be carried over into it.
    GenerationState nextRun(&site.site.generation);
    GenerationContext context(&nextRun, QStringLiteral("Home"));
    context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
    site.data.writeHtmlVersion(&context, 5);
    QVERIFY(context.getHtmlVersionText().contains(QLatin1String("KX_canvas(\"kx-id-u1-canvas\"")));
}

void TestVrenkDataImage::htmlCanvas()
{
    ImageSite site;
    site.data.setSize(QSize(100, 50));
    site.data.background.border_size = 3;
    site.data.background.border_color.setColor(QColor(0x10, 0x20, 0x30));
    site.data.background.corner_size = 80; // inner 94 x 44: at most 22
    site.data.roll_over.img_over = published(QStringLiteral("alpha.png"));
    site.data.roll_over.opacity = 50;
    site.data.writeHtmlVersion(&site.context, 5);
    // Three layers are expected: a hidden img that loads the picture, a transparent span over the
    // whole area with the tip and the mouse handlers, and the canvas. The opacity of 50 is put on
    // the div around the canvas, so the one setting covers picture and border together.
    QCOMPARE(site.html(),
             QStringLiteral("<div id=\"kx-id-u1\" style=\"position:absolute;z-index:5;left:10px;top:20px;width:100px;"
                            "height:50px;\"><img id='kx-id-u1-cache' style=\"border:0;display:none;\" "
                            "src=\"img/photo.jpg\" alt=\"\" ><span title=\"Tip\" style=\"position:absolute;left:0px;"
                            "top:0px;z-index:100;width:100%;height:100%;background-color:#ff0000;opacity:0;"
                            "filter:alpha(opacity=0);\" onmouseover=\"KX_over_img('kx-id-u1',true)\" "
                            "onmouseout=\"KX_over_img('kx-id-u1',false)\" ></span><div style=\"position:absolute;"
                            "filter:alpha(opacity=50);opacity:0.5;\" >\n<script type=\"text/javascript\">\n"
                            "KX_canvas(\"kx-id-u1-canvas\",100,50)\n</script>\n</div></div>\n"));
    // The call gets the full size of 100 x 50, the corner of 22 and the border of 3. Each
    // picture's path carries its modification id as a query, so a changed picture gets a new URL.
    // The last value is -1 as there is no reflection.
    QCOMPARE(site.onload(), QStringLiteral("KX_declare(\"kx-id-u1\");\nKX_img('kx-id-u1',100,50,22,3,'#102030',"
                                           "['img/photo.jpg?t=m-photo','img/alpha.png?t=m-alpha'],false,0,-1)\n"));

    // With a link, a transparent link layer carries the tip and the handlers.
    ImageSite linked;
    // Without a border the limit is half the shorter side: 60 / 2 is 30, so the corner of 80 is
    // cut to 30.
    linked.data.setSize(QSize(100, 60));
    linked.data.background.corner_size = 80;
    linked.webLink();
    linked.data.writeHtmlVersion(&linked.context, 5);
    QVERIFY2(linked.html().contains(QLatin1String("<a ") + linked.href()
                                    + QLatin1String(" style=\"position:absolute;left:0px;top:0px;z-index:200;"
                                                    "width:100%;height:100%;\" title=\"Tip\" ></a><img id=")),
             qPrintable(linked.html()));
    // The link layer takes the place of the span, so tip and handlers are not written twice.
    QVERIFY(!linked.html().contains(QLatin1String("<span")));
    QVERIFY2(linked.onload().contains(QLatin1String("KX_img('kx-id-u1',100,60,30,0,")), qPrintable(linked.onload()));
}

void TestVrenkDataImage::htmlShadow()
{
    ImageSite site;
    site.data.type_effect = EffectShadow;
    site.data.writeHtmlVersion(&site.context, 5);
    const QString html = site.html();
    // The component's div keeps its place; the canvas reaches 6 px beyond it on every side.
    QVERIFY2(html.startsWith(QLatin1String(divPlain120)), qPrintable(html));
    // The canvas grows by 6 px on every side: 120 + 12 is 132 and 80 + 12 is 92. The offset of -6
    // keeps the picture itself in place.
    QVERIFY(html.contains(QLatin1String("<div style=\"position:absolute;left:-6px;top:-6px;\" >\n<script "
                                        "type=\"text/javascript\">\nKX_canvas(\"kx-id-u1-canvas\",132,92)\n")));
    // The drawing call still gets the picture's own 120 x 80, and the true after the pictures
    // stands for the shadow. Without a border colour the colour is a bare #, and without a
    // roll-over the second path is empty.
    QVERIFY2(site.onload().endsWith(QLatin1String(",120,80,0,0,'#',['img/photo.jpg?t=m-photo',''],true,0,-1)\n")),
             qPrintable(site.onload()));
}

void TestVrenkDataImage::htmlReflection()
{
    ImageSite site;
    site.data.setSize(QSize(100, 50));
    site.data.type_effect = EffectReflection;
    site.data.writeHtmlVersion(&site.context, 5);
    const QString html = site.html();
    // Cuts off the component's own block: the first closing div followed by a line break ends it,
    // and that text is 7 characters long.
    const QString reflection = html.mid(html.indexOf(QLatin1String("</div>\n")) + 7);
    // The mirrored div starts at (110, 120) and is turned by 180 degrees about that corner, so it
    // covers x 10 to 110 and y 70 to 120, right below the picture. The matrix filter repeats the
    // same turn, with -1 as the cosine and almost 0 as the sine.
    QCOMPARE(reflection,
             QStringLiteral("<div id=\"kx-id-u1-reflex-\" style=\"position:absolute;z-index:5;-webkit-transform:"
                            "rotate(180deg);-moz-transform:rotate(180deg);-webkit-transform-origin:0 0;"
                            "-moz-transform-origin:top left;left:110px;top:120px;width:100px;height:50px;"
                            "filter:progid:DXImageTransform.Microsoft.Matrix(SizingMethod='auto expand',"
                            "FilterType='bilinear',M11=-1,M12=-1.22465e-16,M21=1.22465e-16,M22=-1);\">"
                            "<div style=\"position:absolute;width:100%;height:100%;\"><script type=\"text/javascript\">\n"
                            "KX_canvas(\"kx-id-u1-canvas-reflex\",100,50)\n</script>\n</div></div>"));
    // The last value of the drawing call is 2, the edge that the placement gives for rotation 0.
    // The offset (10, 70) is the top left corner of the mirrored area: 20 + 50 is 70.
    QCOMPARE(site.onload(), QStringLiteral("KX_declare(\"kx-id-u1\");\nKX_img('kx-id-u1',100,50,0,0,'#',"
                                           "['img/photo.jpg?t=m-photo',''],false,0,2)\n"
                                           "KX_div_offset('kx-id-u1-reflex-',10,70);\n"));
}

void TestVrenkDataImage::reflectionPlacement_data()
{
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("edge");
    // In every row the angle is 180 less the rotation. The origin is the corner about which the
    // mirrored div is turned, and the edge is the number passed on to the drawing call.
    QTest::newRow("0") << 0 << QPoint(110, 120) << 180 << 2;
    // Turned by 90 degrees about (60, 120), the 100 x 50 div covers x 10 to 60 and y 120 to 220.
    // That is the area below a picture standing upright from y 20 to 120.
    QTest::newRow("90") << 90 << QPoint(60, 120) << 90 << 1;
    QTest::newRow("180") << 180 << QPoint(10, 70) << 0 << 0;
    // The same upright area as for 90, reached from its lower left corner with a turn the other
    // way.
    QTest::newRow("270") << 270 << QPoint(10, 220) << -90 << 3;
    // At 45 degrees the box around the picture is 106 px wide and high, from (100 + 50) times
    // 0.707. The mirrored area starts at y 20 + 106 = 126, and the turned div reaches 35 px above
    // its origin, which puts that at 161; its x is 10 + 106 = 116.
    QTest::newRow("45") << 45 << QPoint(116, 161) << 135 << 1;
}

void TestVrenkDataImage::reflectionPlacement()
{
    QFETCH(int, rotation);
    const ReflectionPlacement placement =
        VrenkDataImage::computeReflectionPlacement(QRect(10, 20, 100, 50), rotation);
    QTEST(placement.origin, "origin");
    QTEST(placement.angle, "angle");
    QTEST(placement.edge, "edge");
}

void TestVrenkDataImage::htmlAnimatedGif()
{
    ImageSite site;
    // The record gets a roll-over, opacity, reflection, corner and border on purpose. For an
    // animated GIF all of them are left out of the HTML, and only the size, the tip and the link
    // remain.
    site.data.roll_over.img = published(QStringLiteral("anim.gif"));
    site.data.roll_over.img_over = published(QStringLiteral("alpha.png"));
    site.data.has_animated_gif = true;
    site.data.roll_over.opacity = 50;
    site.data.type_effect = EffectReflection;
    site.data.background.corner_size = 10;
    site.data.background.border_size = 4;
    site.data.getLanguageData(QStringLiteral("en"))->tooltip = QStringLiteral("a b");
    site.webLink();
    site.data.writeHtmlVersion(&site.context, 5);
    // The picture fills its div with 100 percent instead of a size in pixels, as no border has to
    // be taken off.
    QCOMPARE(site.html(), QString::fromLatin1(divPlain120) + QLatin1String("<a ") + site.href()
                              + QLatin1String("><img style=\"border:0;width:100%;height:100%;\" alt=\"\" "
                                              "title=\"a b\" src=\"img/anim.gif\"></a>\n</div>\n"));
    // No KX_img call: a GIF drawn to a canvas by script would not play.
    QCOMPARE(site.onload(), QStringLiteral("KX_declare(\"kx-id-u1\");\n"));
}

void TestVrenkDataImage::disabledOutputRegisters()
{
    ImageSite site;
    site.data.roll_over.img_over = published(QStringLiteral("alpha.png"));
    // With the output off, both write methods must leave the markup, the onload script and the
    // data text empty.
    site.context.setOutputEnabled(false);
    site.data.writeHtmlVersion(&site.context, 5);
    site.data.writeFlashVersion(&site.context, 5);
    QVERIFY(site.html().isEmpty());
    QVERIFY(site.onload().isEmpty());
    QVERIFY(site.context.getDataText().isEmpty());
    // Both pictures are still entered in the list of generated files, so a run that writes no text
    // knows which files the component uses.
    const QStringList files = site.site.generation.getGeneratedFiles();
    QVERIFY2(files.contains(QStringLiteral("img/photo.jpg")) && files.contains(QStringLiteral("img/alpha.png")),
             qPrintable(files.join(QLatin1Char(','))));
}

void TestVrenkDataImage::unsafeRefReadsNothing()
{
    ImageSite site;
    // One reference climbs out of the image folder and the other starts at the root. Both are
    // treated as no picture at all.
    QScopedPointer<VrenkDataImage> data(readElement<VrenkDataImage>(QStringLiteral(
        "<roll_over><img><ref val=\"../x.png\"/><synchro_publication val=\"../x.png\"/></img>"
        "<img_over><ref val=\"/etc/passwd\"/></img_over></roll_over>")));
    QVERIFY(data);
    QVERIFY(!data->hasContent());
    data->writeHtmlVersion(&site.context, 5);
    // No file is listed for the component, and the img is still written but with an empty source,
    // so the stored publication path is not used either.
    QVERIFY(site.site.generation.getGeneratedFiles().isEmpty());
    QVERIFY(site.html().contains(QLatin1String("src=\"\"")));
}

// ---- Flash version ----

void TestVrenkDataImage::flashRecord_data()
{
    QTest::addColumn<bool>("withLink");
    QTest::addColumn<bool>("animatedPng");
    QTest::newRow("plain") << false << false;
    QTest::newRow("with link") << true << false;
    // The flag without a GIF changes nothing: the PNG takes the same way as the other rows, as a
    // full data record.
    QTest::newRow("PNG marked animated") << false << true;
}

void TestVrenkDataImage::flashRecord()
{
    QFETCH(bool, withLink);
    QFETCH(bool, animatedPng);
    ImageSite site;
    site.context.setDirectWrite(false);
    site.data.roll_over.img_over = published(QStringLiteral("alpha.png"));
    site.data.roll_over.opacity = 60;
    site.data.type_effect = EffectShadow;
    site.data.getLanguageData(QStringLiteral("en"))->tooltip = QStringLiteral("A & \"B\"");
    if (animatedPng) {
        site.data.roll_over.img = published(QStringLiteral("opaque.png"));
        site.data.has_animated_gif = true;
    }
    if (withLink)
        site.webLink();
    site.data.writeFlashVersion(&site.context, 5);
    const QString text = site.context.getDataText();
    // The record opens with the z value from the second argument and the component's unid.
    QVERIFY2(text.startsWith(QLatin1String("<object class='WebCompImageData'>\n<z v=\"5\"/>\n<unid v=\"u1\"/>\n")),
             qPrintable(text));
    // The members between the unid and bg_img are left out of the comparison.
    const QString tail = text.mid(text.indexOf(QLatin1String("<bg_img ")));
    // The tip is escaped with numeric entities, 38 for the ampersand and 34 for the quote. The
    // order of the members is part of the expected text.
    const QString expected =
        QLatin1String("<type_effect v=\"1\"/>\n<img_tooltip v=\"A &#38; &#34;B&#34;\"/>\n<normal_img v=\"img/")
        + QLatin1String(animatedPng ? "opaque.png" : "photo.jpg") + QLatin1String("\"/>\n<over_img v=\"img/alpha.png\"/>\n");
    QVERIFY2(tail.contains(expected), qPrintable(tail));
    const int over = tail.indexOf(QLatin1String("<over_img "));
    const int opacity = tail.indexOf(QLatin1String("<opacity v=\"60\"/>\n</object>\n"));
    QVERIFY(opacity > over);
    // Dropping the first line removes the over_img member itself and leaves what stands between it
    // and the opacity. That is empty without a link and holds the link's members with one, so the
    // opacity comes last in both cases.
    const QString between = tail.mid(over, opacity - over).section(QLatin1Char('\n'), 1);
    QCOMPARE(between.isEmpty(), !withLink);
    if (withLink)
        QVERIFY2(between.contains(QLatin1String("example.com")), qPrintable(between));
    QVERIFY(text.endsWith(QLatin1String("<opacity v=\"60\"/>\n</object>\n")));
    // An image that the Flash record describes in full puts no HTML into the page buffer.
    QVERIFY(site.context.getPageBuffer().isEmpty());
}

void TestVrenkDataImage::flashOverlay_data()
{
    QTest::addColumn<bool>("withLink");
    QTest::newRow("no link") << false;
    QTest::newRow("link") << true;
}

void TestVrenkDataImage::flashOverlay()
{
    QFETCH(bool, withLink);
    ImageSite site;
    site.context.setDirectWrite(false);
    site.data.roll_over.img = published(QStringLiteral("anim.gif"));
    site.data.has_animated_gif = true;
    site.data.getLanguageData(QStringLiteral("en"))->tooltip = QStringLiteral("a <b>");
    if (withLink)
        site.webLink();
    site.data.writeFlashVersion(&site.context, 5);
    // An animated GIF is split in two: the data text still gets a record for the component, while
    // the picture itself goes as HTML into the page buffer.
    const QString record = site.context.getDataText();
    QVERIFY(record.startsWith(QLatin1String("<object class='WebCompImageData'>\n")));
    QVERIFY2(record.endsWith(QLatin1String("<text_vect v=\"0\"/>\n</object>\n")), qPrintable(record));
    // In this overlay the tip's spaces become &nbsp; and its angle brackets numeric entities,
    // whereas the HTML version writes a space as it is.
    const QString img = QStringLiteral("<img style=\"border:0;width:100%;height:100%;\" alt=\"\" "
                                       "title=\"a&nbsp;&#60;b&#62;\" src=\"img/anim.gif\">");
    // The overlay's div has its own id prefix, html-, and takes position, size and z-index from
    // the component, so that it lies where the component is.
    const QString div = QStringLiteral("<div id=\"html-u1\" style=\"position:absolute;left:10px;top:20px;width:120px;"
                                       "height:80px;z-index:5;\">");
    // The link uses the blank-target form of the href, unlike the HTML version. Lines end in a
    // carriage return and line feed here, and with a link there is one more such break before the
    // closing div.
    const QString expected = withLink ? div + QLatin1String("<a ") + site.data.link.hrefWithBlankTarget(&site.context)
                                            + QLatin1Char('>') + img + QLatin1String("</a>\r\n</div>\r\n")
                                      : div + img + QLatin1String("</div>\r\n");
    QCOMPARE(site.context.getPageBuffer(), expected);
}

QV_TEST_MAIN(TestVrenkDataImage)
#include "tst_VrenkDataImage.moc"
