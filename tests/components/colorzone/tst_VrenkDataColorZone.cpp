/*
 * Checks the colour zone's record without a page view: its XML form, creation by class name,
 * copying, Flash and HTML output, and the passes that visit a site. Most tests start from a
 * ZoneSite, adjust its data and compare the text produced with a golden file or with the string
 * constants below. HTML output arrives in two places, the block's markup and the start-up script,
 * and both have to be checked. The expected strings depend on the position and size that ZoneSite
 * sets, so a change there has to be carried over here.
 */
#include "ZoneSite.h"
#include "support/FileBytes.h"

#include "components/colorzone/VrenkDataColorZone.h"
#include "components/colorzone/VrenkModuleColorZone.h"
#include "records/XmlMappingStream.h"
#include "references/ResourceUsageIndex.h"
#include "references/SiteVisitor.h"

#include <QtTest>

namespace {

// Link type 1 makes the url the name of a page of the site, where a web address is set through
// setExternalUrl.
void pageLink(HyperLink &link, const QString &page)
{
    link.setLinkType(1);
    link.setUrl(page);
}

// The position and size are ZoneSite's, and the z-index is the 5 that the HTML tests pass to
// writeHtmlVersion. It fits an unrotated zone only, because a rotation adds transform styles to
// the tag.
const QString kBlock = QStringLiteral("<div id=\"kx-id-z1\" style=\"position:absolute;z-index:5;left:10px;top:20px;"
                                      "width:150px;height:100px;\">");
const QString kCanvas = QStringLiteral("<div style=\"position:absolute;left:0px;top:0px;\"><script "
                                       "type=\"text/javascript\">\nKX_canvas(\"canvas-z1\",150,100)\n</script>\n</div>");
// Expected only inside an anchor. It fills the whole block and has a z-index of 100, so it lies
// over the canvas and takes the click.
const QString kCover = QStringLiteral("<span style=\"position:absolute;z-index:100;left:0px;top:0px;width:100%;"
                                      "height:100%;\"></span>");

} // namespace

class TestVrenkDataColorZone : public QObject
{
    Q_OBJECT

private slots:
    void pageFileMatchesGolden();
    void missingLinkReadsNoLink();
    void newZone();
    void copyFrom();

    void flashRecord_data();
    void flashRecord();
    void htmlBlock_data();
    void htmlBlock();
    void rotatedWithLink();
    void disabledOutputRegistersOnly();

    void visitors();
};

// Gives many fields a value other than the usual one, so that a field lost in writing or reading
// changes the text.
void TestVrenkDataColorZone::pageFileMatchesGolden()
{
    ZoneSite site;
    site.withImage();
    pageLink(site.data.link, QStringLiteral("Contact.wpml"));
    site.data.geometry.rot = 15;
    site.data.hidden_langs = QStringList{QStringLiteral("de")};
    site.data.text_vector = true;
    site.data.background.has_shadow = true;
    const QString text = pageElement(site.data);
    compareWithGolden(text, QStringLiteral("zone_element.xml"));

    // The reading side starts from an empty element, so what it holds afterwards comes from the
    // text.
    QScopedPointer<VrenkDataColorZone> back(readElement<VrenkDataColorZone>(QString()));
    QVERIFY(back);
    QVERIFY(back->fromString(text, QStringLiteral("OBJECT")));
    QCOMPARE(back->link.url(), QStringLiteral("Contact.wpml"));
    QCOMPARE(back->background.bg_image.getRef(), QStringLiteral("tile.png"));
    // Writing the record again compares all the written fields at once; the two checks before it
    // only make a failure easier to place.
    QCOMPARE(pageElement(*back), text);
}

// An element without a link entry has to read as a zone without a link, and writing it again adds
// the entry with an empty url and type 0.
void TestVrenkDataColorZone::missingLinkReadsNoLink()
{
    QScopedPointer<VrenkDataColorZone> data(
        readElement<VrenkDataColorZone>(QStringLiteral("<background><corner_size val=\"9\"/></background><unid val=\"a1\"/>")));
    QVERIFY(data);
    QVERIFY(!data->link.isDefined());
    QCOMPARE(data->background.corner_size, 9);
    QCOMPARE(data->unid, QStringLiteral("a1"));
    QVERIFY(data->lang_datas.items().isEmpty());
    QVERIFY(pageElement(*data).contains(QLatin1String("<link>\n    <url val=\"\"/>\n    <type val=\"0\"/>")));
}

void TestVrenkDataColorZone::newZone()
{
    // The scoped pointer keeps ownership of the new record; data is only a typed view of it and is
    // null if the name produced another class.
    QScopedPointer<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataColorZone")));
    auto *data = dynamic_cast<VrenkDataColorZone *>(made.data());
    QVERIFY(data);
    QCOMPARE(data->className(), QStringLiteral("VrenkDataColorZone"));
    QVERIFY(!data->unid.isEmpty());
    QVERIFY(!data->link.isDefined());
    QVERIFY(data->hasBackground());
    QVERIFY(data->hasContent());
    QVERIFY(!data->isHtmlOverlay());
    QScopedPointer<WysiwygModuleGeneric> module(data->createModule());
    QVERIFY(qobject_cast<VrenkModuleColorZone *>(module.data()));
    QVERIFY(module->isRotatable());
    QCOMPARE(module->getInspectorNames(),
             (QStringList{"InspectorBackground", "InspectorHyperlink", "InspectorGeometry"}));
    QCOMPARE(module->getInspectorTitle(), QStringLiteral("Color zone properties"));
}

void TestVrenkDataColorZone::copyFrom()
{
    ZoneSite site;
    site.withImage();
    site.webLink();
    site.data.setPageKey(site.site.project.getPage(QStringLiteral("Home.wpml")));
    const QString before = pageElement(site.data);
    // Copying from null has to return the zone itself and change nothing.
    QCOMPARE(site.data.copyFrom(nullptr), &site.data);
    QCOMPARE(pageElement(site.data), before);

    VrenkDataColorZone other;
    // Two zones start with different ids, which gives the id check after the copy its meaning: the
    // copy takes over the id of its source.
    QVERIFY(other.unid != site.data.unid);
    QCOMPARE(other.copyFrom(&site.data), &other);
    QCOMPARE(other.unid, QStringLiteral("z1"));
    QCOMPARE(other.link.url(), QStringLiteral("http://example.com/a?b=1&c=2"));
    QCOMPARE(other.getPageKey(), QStringLiteral("Home.wpml"));
    QCOMPARE(pageElement(other), before);
    // Another kind leaves the zone as it is.
    VrenkDataGeneric generic;
    other.copyFrom(&generic);
    QCOMPARE(pageElement(other), before);
}

// ---- Flash version ----

void TestVrenkDataColorZone::flashRecord_data()
{
    QTest::addColumn<bool>("withLink");
    QTest::addColumn<QString>("golden");
    QTest::newRow("no link") << false << "flash_plain.xml";
    QTest::newRow("link") << true << "flash_link.xml";
}

// Shadow, opacity, a quarter turn and an image are all set, so the golden files cover the
// background's optional parts as well as the link.
void TestVrenkDataColorZone::flashRecord()
{
    QFETCH(bool, withLink);
    QFETCH(QString, golden);
    ZoneSite site;
    // With direct writing off, the record's text is collected in the context, where getDataText
    // reads it.
    site.context.setDirectWrite(false);
    site.withImage();
    site.data.background.has_shadow = true;
    site.data.background.setOpacity(80);
    site.data.geometry.rot = 90;
    if (withLink)
        site.webLink();
    site.data.writeFlashVersion(&site.context, 7);
    const QString text = site.context.getDataText();
    compareWithGolden(text, golden);
    // The link record follows the background's gradient and closes the object.
    const int link = text.indexOf(QLatin1String("<link"));
    // indexOf gives -1 when there is no link record, so this one comparison serves both rows.
    QCOMPARE(link >= 0, withLink);
    if (withLink)
        QVERIFY(link > text.indexOf(QLatin1String("</grad>")));
    // The Flash version must not leave anything in the HTML output.
    QVERIFY(site.html().isEmpty());
}

// ---- HTML version ----

void TestVrenkDataColorZone::htmlBlock_data()
{
    QTest::addColumn<bool>("withLink");
    QTest::addColumn<bool>("opensNewWindow");
    QTest::newRow("no link") << false << false;
    QTest::newRow("link") << true << false;
    QTest::newRow("link in a new window") << true << true;
}

// Builds the expected block from the outside in: the block's tag, the anchor with its cover, the
// canvas, then the closing tags in reverse. Without a link this shrinks to the block's tag, the
// canvas and one closing tag. The comparison is exact, so stray blanks and line breaks count too.
void TestVrenkDataColorZone::htmlBlock()
{
    QFETCH(bool, withLink);
    QFETCH(bool, opensNewWindow);
    ZoneSite site;
    if (withLink)
        site.webLink();
    if (opensNewWindow)
        site.data.link.setOpening(1);
    site.data.writeHtmlVersion(&site.context, 5);

    QString expected = kBlock;
    if (withLink)
        expected += QLatin1String("<a ") + site.href() + QLatin1String(" style='cursor:pointer;'>") + kCover;
    expected += kCanvas;
    if (withLink)
        expected += QLatin1String("</a>\n");
    expected += QLatin1String("</div>\n");
    QCOMPARE(site.html(), expected);
    // The zone has to be declared before its background is drawn. The arguments come from the
    // record's own method, so this proves where they are placed but not their values.
    QCOMPARE(site.onload(), QStringLiteral("KX_declare(\"kx-id-z1\");\nKX_bg(")
                                + site.data.getCanvasBackgroundArgs(&site.context, site.data.getRect())
                                + QLatin1String(")\n"));
    // Fixes the values themselves: 150 x 100 is the size, 5 the corner, 2 the border and #102030
    // the border colour of ZoneSite.
    QVERIFY2(site.onload().contains(QLatin1String("KX_bg('canvas-z1',150,100,5,2,'#102030',['")), qPrintable(site.onload()));
    if (withLink) {
        // The ampersand of the address is escaped in the attribute.
        QCOMPARE(site.href(), QLatin1String("href=\"http://example.com/a?b=1&amp;c=2\" ")
                                  + QLatin1String(opensNewWindow ? "target=\"_blank\" " : ""));
    }
}

// A turned zone gets a second, invisible span after the canvas, while the cover stays first in the
// anchor. The order matters in the markup, so the whole run from anchor to closing tags is
// compared as one string.
void TestVrenkDataColorZone::rotatedWithLink()
{
    ZoneSite site;
    site.webLink();
    site.data.geometry.rot = 30;
    site.data.writeHtmlVersion(&site.context, 5);
    const QString html = site.html();
    const QString invisible = QStringLiteral("<span style=\"position:absolute;left:0px;top:0px;z-index:100;width:100%;"
                                             "height:100%;opacity:0;filter:alpha(opacity=0);\"></span>");
    const QString anchor = QLatin1String("<a ") + site.href() + QLatin1String(" style='cursor:pointer;'>");
    // The leading quote and bracket end the block's tag, which shows that the anchor follows it
    // directly.
    QVERIFY2(html.contains(QLatin1String("\">") + anchor + kCover + kCanvas + invisible + QLatin1String("</a>\n</div>\n")),
             qPrintable(html));
    QVERIFY(html.startsWith(QLatin1String("<div id=\"kx-id-z1\" style=\"position:absolute;z-index:5;-webkit-transform:"
                                          "rotate(30deg);")));
    QVERIFY(site.onload().contains(QLatin1String("KX_div_offset('kx-id-z1',")));
    // The last argument of the offset call is the angle, 30, and nothing may be written to the
    // script after it.
    QVERIFY(site.onload().endsWith(QLatin1String(",false,30)\n")));

    // Without a link the rotated zone still gets its invisible span, and no anchor.
    ZoneSite plain;
    plain.data.geometry.rot = 30;
    plain.data.writeHtmlVersion(&plain.context, 5);
    QVERIFY(plain.html().contains(kCanvas + invisible + QLatin1String("</div>\n")));
    QVERIFY(!plain.html().contains(QLatin1String("<a ")));
}

// With output switched off, both writers run but may leave no text in the four places checked.
// They still have to register the background image under its published name, because the list of
// generated files is filled on this path too.
void TestVrenkDataColorZone::disabledOutputRegistersOnly()
{
    ZoneSite site;
    site.withImage();
    site.webLink();
    site.context.setDirectWrite(false);
    site.context.setOutputEnabled(false);
    site.data.writeHtmlVersion(&site.context, 5);
    site.data.writeFlashVersion(&site.context, 5);
    QVERIFY(site.html().isEmpty());
    QVERIFY(site.onload().isEmpty());
    QVERIFY(site.context.getDataText().isEmpty());
    QVERIFY(site.context.getPageBuffer().isEmpty());
    QVERIFY2(site.site.generation.getGeneratedFiles().contains(QStringLiteral("img/tile.png")),
             qPrintable(site.site.generation.getGeneratedFiles().join(QLatin1Char(','))));
}

// ---- Site passes ----

void TestVrenkDataColorZone::visitors()
{
    ZoneSite site;
    site.withImage();
    WebPageData *home = site.site.project.getPage(QStringLiteral("Home.wpml"));
    auto *zone = new VrenkDataColorZone;
    // The copy brings the image reference along; the link is set afterwards, because copying would
    // replace it.
    zone->copyFrom(&site.data);
    pageLink(zone->link, QStringLiteral("Contact.wpml"));
    home->components().append(zone);

    // The page counts as referring to the linked page.
    PageReference contact(QStringLiteral("Contact.wpml"));
    // The visitor's number selects the pass. Pass 5 collects the pages that refer to the target,
    // while pass 9 below collects the pages that the visited component refers to.
    SiteVisitor whereUsed(5);
    whereUsed.setTarget(&contact);
    home->acceptVisitor(&whereUsed);
    QCOMPARE(whereUsed.collectedNames(), QStringList{QStringLiteral("Home.wpml")});
    SiteVisitor referenced(9);
    zone->acceptVisitor(&referenced);
    QCOMPARE(referenced.collectedNames(), QStringList{QStringLiteral("Contact.wpml")});

    // Its background image is in use by the page.
    ResourceUsageIndex index;
    index.addPage(home);
    QVERIFY(index.isUsed(QStringLiteral("tile.png")));
    QVERIFY(index.pageImages().value(QStringLiteral("Home.wpml")).contains(QStringLiteral("tile.png")));

    // Links to another page stay when a page is removed; links to it go.
    SiteVisitor removeOther;
    // No link here leads to Model.wtml, so this pass must report false and keep the link. It has
    // to run before the pass for Contact.wpml, which clears the link.
    removeOther.initPageLinkRemoval(QStringLiteral("Model.wtml"));
    zone->acceptVisitor(&removeOther);
    QVERIFY(!removeOther.result());
    QCOMPARE(zone->link.url(), QStringLiteral("Contact.wpml"));
    SiteVisitor removeContact;
    removeContact.initPageLinkRemoval(QStringLiteral("Contact.wpml"));
    zone->acceptVisitor(&removeContact);
    // The result is true only when the pass has removed something, as the two visitors show
    // together.
    QVERIFY(removeContact.result());
    QVERIFY(!zone->link.isDefined());
}

QV_TEST_MAIN(TestVrenkDataColorZone)
#include "tst_VrenkDataColorZone.moc"
