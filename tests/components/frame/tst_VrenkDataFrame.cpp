/*
 * Tests the frame component alone, without generating a whole site: creation by class name, the
 * page file element and its defaults, copying, the derived frame name, the HTML written for both
 * versions, and the visitors that collect or clear its link. Most tests start from FrameSite,
 * which couples a ready frame with a generation context, change one or two properties, and compare
 * the resulting text exactly. The visitor test instead puts a copy of that frame on the home page,
 * and its steps share one link object, so their order matters.
 */
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"
#include "support/SiteFixture.h"

#include "components/frame/VrenkDataFrame.h"
#include "components/frame/VrenkModuleFrame.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"

#include <QtTest>

namespace {

// The component's element as a page file holds it.
// A 300 x 200 frame "news" at (10, 20) on the home page of a two-language site, generated for "en".
struct FrameSite
{
    // The number selects the site's renderings: the tests use 1 for HTML alone, 2 for the Flash
    // output and 3 for a site with both.
    explicit FrameSite(int renderings = 1)
        : site(renderings)
    {
        context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
        data.unid = QStringLiteral("f1");
        data.comp_desc = QStringLiteral("news");
        data.geometry.pos = QPoint(10, 20);
        data.setSize(QSize(300, 200));
    }
    // Returns the link inside the frame's data, so changes made through it show in the next
    // output.
    HyperLink &link() { return *data.frame_data.getLink(); }
    // The types used in these tests are 0 for no link, 1 for a page, 2 for a typed address and 4
    // for a project file.
    void setLink(int type, const QString &url)
    {
        link().setLinkType(type);
        link().setUrl(url);
    }

    // Members are initialized in the order of declaration, and the context receives a pointer into
    // the site, so site has to stay above context.
    SiteFixture site;
    GenerationContext context{&site.state, QStringLiteral("Home.wpml")};
    VrenkDataFrame data;
};

// Without a link the SRC attribute is left out altogether, not written empty.
const QString kNoSource = QStringLiteral("<IFRAME  name=\"frm-news\" FRAMEBORDER=\"0\" WIDTH=\"300\" HEIGHT=\"200\" "
                                         "scrolling=\"auto\"></IFRAME>");

// Inserts the address as given, so callers must pass it already encoded, for example with %20 for
// a blank.
QString withSource(const QString &address)
{
    return QStringLiteral("<IFRAME  name=\"frm-news\" FRAMEBORDER=\"0\" WIDTH=\"300\" HEIGHT=\"200\" SRC=\"")
           + address + QStringLiteral("\" scrolling=\"auto\"></IFRAME>");
}

} // namespace

class TestVrenkDataFrame : public QObject
{
    Q_OBJECT

private slots:
    void newFrame();
    void pageFileMatchesGolden();
    void missingElementsReadAsDefaults();
    void copyIsIndependent();
    void frameName_data();
    void frameName();

    void iframe_data();
    void iframe();
    void variablesFollowThePass();
    void typedTextStaysInsideTheAttributes();
    void htmlVersionBlock();
    void flashVersionLayerOnOneLine();
    void disabledOutputWritesNothing();

    void visitorsReachTheLink();
};

void TestVrenkDataFrame::newFrame()
{
    // Goes through the factory by class name instead of calling the constructor, so the test also
    // fails if the class cannot be created from its name.
    QScopedPointer<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataFrame")));
    auto *data = dynamic_cast<VrenkDataFrame *>(made.data());
    QVERIFY(data);
    QCOMPARE(data->className(), QStringLiteral("VrenkDataFrame"));
    QCOMPARE(data->geometry.size, QSize(100, 100));
    QVERIFY(!data->frame_data.getLink()->isDefined());
    QVERIFY(data->comp_desc.isEmpty());
    QVERIFY(data->enabled_preview);
    QVERIFY(!data->hasContent());
    QVERIFY(data->isHtmlOverlay());
    QVERIFY(!data->hasBackground());
    // The module arrives as a raw pointer that the test must delete; the scoped pointer does so
    // even when a later check returns early.
    QScopedPointer<WysiwygModuleGeneric> module(data->createModule());
    auto *frame = qobject_cast<VrenkModuleFrame *>(module.data());
    QVERIFY(frame);
    QVERIFY(frame->hasCanvasWidget());
    QVERIFY(!frame->isRotatable());
    QCOMPARE(frame->getInspectorNames(), (QStringList{"InspectorFrame_general", "InspectorGeometry"}));
    QCOMPARE(frame->getInspectorTitle(), QStringLiteral("Frame properties"));
}

void TestVrenkDataFrame::pageFileMatchesGolden()
{
    FrameSite frame;
    // The ampersand here and the quotes and angle brackets in the description below are special in
    // XML, so they must be escaped on writing and restored on reading.
    frame.setLink(2, QStringLiteral("http://example.com/a?b=1&c=2"));
    frame.link().setFrameTarget(QStringLiteral("frm-x"));
    frame.data.comp_desc = QStringLiteral("My \"news\" <frame>");
    // Preview is on by default, so only a stored false can show after reading that the element was
    // used.
    frame.data.enabled_preview = false;
    frame.data.hidden_langs = QStringList{QStringLiteral("de")};
    frame.data.text_vector = true;
    // Never stored for a frame, whatever the record holds.
    frame.data.background.has_shadow = true;
    const QString text = pageElement(frame.data);
    compareWithGolden(text, QStringLiteral("frame_element.xml"));
    QVERIFY(!text.contains(QLatin1String("background")));

    // Starts from a frame read without members, so whatever it holds afterwards comes from the
    // text or from the defaults.
    QScopedPointer<VrenkDataFrame> back(readElement<VrenkDataFrame>(QString()));
    QVERIFY(back);
    QVERIFY(back->fromString(text, QStringLiteral("OBJECT")));
    QCOMPARE(back->comp_desc, frame.data.comp_desc);
    QVERIFY(!back->enabled_preview);
    QCOMPARE(back->frame_data.getLink()->url(), QStringLiteral("http://example.com/a?b=1&c=2"));
    QCOMPARE(back->frame_data.getLink()->frameTarget(), QStringLiteral("frm-x"));
    // Writing the frame again must give the same text, which also covers stored properties not
    // compared one by one above, such as the hidden languages.
    QCOMPARE(pageElement(*back), text);
}

void TestVrenkDataFrame::missingElementsReadAsDefaults()
{
    // Without its own elements, and with a frame_data that holds no link.
    for (const QString &members : {QStringLiteral("<unid val=\"a1\"/>"),
                                   QStringLiteral("<frame_data/><unid val=\"a1\"/>")}) {
        QScopedPointer<VrenkDataFrame> data(readElement<VrenkDataFrame>(members));
        QVERIFY(data);
        QCOMPARE(data->unid, QStringLiteral("a1"));
        QVERIFY(data->comp_desc.isEmpty());
        QVERIFY(!data->frame_data.getLink()->isDefined());
        QVERIFY(!data->hasContent());
        QVERIFY(data->enabled_preview);
    }
    // Both spellings are read: 1 counts as true and the word false as false. Since true is also
    // the default, the second case is the one that shows the value being read.
    QScopedPointer<VrenkDataFrame> off(readElement<VrenkDataFrame>(QStringLiteral("<enabled_preview val=\"1\"/>")));
    QVERIFY(off && off->enabled_preview);
    off.reset(readElement<VrenkDataFrame>(QStringLiteral("<enabled_preview val=\"false\"/>")));
    QVERIFY(off && !off->enabled_preview);
}

void TestVrenkDataFrame::copyIsIndependent()
{
    FrameSite frame;
    frame.setLink(1, QStringLiteral("Contact.wpml"));
    frame.link().setAnchor(QStringLiteral("abc"));
    frame.link().setOpening(1);
    frame.link().setTargetLanguage(QStringLiteral("de"));
    frame.link().setFrameTarget(QStringLiteral("frm-x"));
    frame.data.enabled_preview = false;
    const QString before = pageElement(frame.data);
    // Copying from null must change nothing and still return the object itself.
    QCOMPARE(frame.data.copyFrom(nullptr), &frame.data);
    QCOMPARE(pageElement(frame.data), before);

    VrenkDataFrame copy;
    QCOMPARE(copy.copyFrom(&frame.data), &copy);
    QCOMPARE(pageElement(copy), before);
    // The link sits behind a pointer. If the copy shared it, these two changes would reach the
    // original and the checks below would fail.
    copy.frame_data.getLink()->setUrl(QStringLiteral("Home.wpml"));
    copy.frame_data.getLink()->setAnchor(QString());
    QCOMPARE(frame.link().url(), QStringLiteral("Contact.wpml"));
    QCOMPARE(frame.link().anchor(), QStringLiteral("abc"));

    // clone() returns the base type, and the caller deletes the result; the cast proves that the
    // clone is still a frame.
    QScopedPointer<XmlMapping> clone(frame.data.clone());
    auto *cloned = dynamic_cast<VrenkDataFrame *>(clone.data());
    QVERIFY(cloned);
    QCOMPARE(pageElement(*cloned), before);
}

void TestVrenkDataFrame::frameName_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("name");
    // Outer blanks are trimmed first, then each inner blank and each hash becomes an underscore.
    // The blank and the hash before the 1 therefore give two underscores: My_frame__1.
    QTest::newRow("blanks and hash") << "  My frame #1 " << "frm-My_frame__1";
    QTest::newRow("empty: the unid") << "" << "frm-f1";
    QTest::newRow("Latin-1 letters stay") << "Caf\u00e9" << "frm-Caf\u00e9";
    // Each letter outside Latin-1 turns into one question mark, so two letters give two.
    QTest::newRow("Greek letters") << "\u03b1\u03b2" << "frm-??";
    QTest::newRow("Japanese letters") << "\u65e5\u672c" << "frm-??";
    // A tab between letters is not treated like a blank and passes through unchanged.
    QTest::newRow("tab stays") << "a\tb" << "frm-a\tb";
}

void TestVrenkDataFrame::frameName()
{
    QFETCH(QString, description);
    QFETCH(QString, name);
    FrameSite frame;
    frame.data.comp_desc = description;
    QCOMPARE(frame.data.getFrameName(), name);
}

// ---- Output ----

void TestVrenkDataFrame::iframe_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("preview");
    // html1 and html2 are the results expected for the version numbers 1 and 2 passed to
    // getIFrameHtml().
    QTest::addColumn<QString>("html1");
    QTest::addColumn<QString>("html2");
    QTest::newRow("no link") << 0 << "" << false << kNoSource << kNoSource;
    QTest::newRow("address") << 2 << "http://example.com/a b" << false << withSource("http://example.com/a%20b")
                             << withSource("http://example.com/a%20b");
    // Only page links differ between the versions: Contact.wpml becomes vrenk_Contact_m.html in
    // version 1 and vrenk_Contact.html in version 2.
    QTest::newRow("page") << 1 << "Contact.wpml" << false << withSource("vrenk_Contact_m.html")
                          << withSource("vrenk_Contact.html");
    QTest::newRow("file, published") << 4 << "docs/a.pdf" << false << withSource("tessaline_files/docs/a.pdf")
                                     << withSource("tessaline_files/docs/a.pdf");
    // In a preview the same file is addressed through ../resources/ instead of relative to the
    // published page.
    QTest::newRow("file, preview") << 4 << "docs/a.pdf" << true << withSource("../resources/tessaline_files/docs/a.pdf")
                                   << withSource("../resources/tessaline_files/docs/a.pdf");
}

void TestVrenkDataFrame::iframe()
{
    QFETCH(int, type);
    QFETCH(QString, url);
    QFETCH(bool, preview);
    QFETCH(QString, html1);
    QFETCH(QString, html2);
    // A Flash site with an HTML version: pages have a file in both versions.
    FrameSite frame(3);
    frame.setLink(type, url);
    frame.site.request.Preview = preview;
    QCOMPARE(frame.data.hasContent(), type != 0);
    QCOMPARE(frame.data.getIFrameHtml(&frame.context, 1), html1);
    QCOMPARE(frame.data.getIFrameHtml(&frame.context, 2), html2);
}

void TestVrenkDataFrame::variablesFollowThePass()
{
    FrameSite frame;
    // The variable stays in the stored link and is replaced at output. After the context alone
    // changes, the same frame gives /de/ where it gave /en/, which would fail if the first call
    // had overwritten the link.
    frame.setLink(2, QStringLiteral("http://example.com/$vrenk.LANG/index.html"));
    QCOMPARE(frame.data.getIFrameHtml(&frame.context, 1), withSource("http://example.com/en/index.html"));
    frame.context.setLanguages(QStringLiteral("de"), QStringLiteral("de"));
    QCOMPARE(frame.data.getIFrameHtml(&frame.context, 1), withSource("http://example.com/de/index.html"));
}

void TestVrenkDataFrame::typedTextStaysInsideTheAttributes()
{
    FrameSite frame;
    frame.data.comp_desc = QStringLiteral("a\"b<c&");
    // The name links target is the raw one; the element carries it escaped.
    QCOMPARE(frame.data.getFrameName(), QStringLiteral("frm-a\"b<c&"));
    frame.setLink(2, QStringLiteral("http://example.com/?q=\"x\"&y=<z>"));
    const QString html = frame.data.getIFrameHtml(&frame.context, 1);
    QVERIFY2(html.startsWith(QLatin1String("<IFRAME  name=\"frm-a&quot;b&lt;c&amp;\" FRAMEBORDER")), qPrintable(html));
    // Six attributes (name, FRAMEBORDER, WIDTH, HEIGHT, SRC and scrolling) with two quotes each
    // make 12, and the opening and closing tags make two angle brackets. A typed quote or bracket
    // left unescaped would raise these counts.
    QCOMPARE(html.count(QLatin1Char('"')), 12);
    QCOMPARE(html.count(QLatin1Char('<')), 2);
}

void TestVrenkDataFrame::htmlVersionBlock()
{
    FrameSite frame;
    frame.setLink(2, QStringLiteral("http://example.com/"));
    // The second argument becomes the block's z-index. Position and unid go on the surrounding
    // div, while the IFRAME inside carries only the size.
    frame.data.writeHtmlVersion(&frame.context, 5);
    QCOMPARE(frame.context.getHtmlVersionText(),
             QStringLiteral("<div id=\"kx-id-f1\" style=\"position:absolute;z-index:5;left:10px;top:20px;"
                            "width:300px;height:200px;\">")
                 + withSource("http://example.com/") + QStringLiteral("</div>\n"));
}

void TestVrenkDataFrame::flashVersionLayerOnOneLine()
{
    FrameSite frame(2);
    // With direct writing off, the output stays in the page buffer, where the test can read it.
    // The Flash layer differs from the HTML block in its html- id prefix, the place of z-index and
    // the \r\n ending.
    frame.context.setDirectWrite(false);
    frame.setLink(2, QStringLiteral("http://example.com/"));
    frame.data.writeFlashVersion(&frame.context, 7);
    QCOMPARE(frame.context.getPageBuffer(),
             QStringLiteral("<div id=\"html-f1\" style=\"position:absolute;left:10px;top:20px;width:300px;"
                            "height:200px;z-index:7;\">")
                 + withSource("http://example.com/") + QStringLiteral("</div>\r\n"));
    // The frame is only an HTML layer: no record in the page's data file.
    QVERIFY(frame.context.getDataText().isEmpty());
    QVERIFY(frame.context.getHtmlVersionText().isEmpty());
}

void TestVrenkDataFrame::disabledOutputWritesNothing()
{
    FrameSite frame(2);
    frame.context.setDirectWrite(false);
    frame.setLink(2, QStringLiteral("http://example.com/"));
    // Switched off only after the link is set, so the empty results come from the switch and not
    // from a frame without content.
    frame.context.setOutputEnabled(false);
    QVERIFY(frame.data.getIFrameHtml(&frame.context, 1).isEmpty());
    frame.data.writeHtmlVersion(&frame.context, 5);
    frame.data.writeFlashVersion(&frame.context, 5);
    QVERIFY(frame.context.getHtmlVersionText().isEmpty());
    QVERIFY(frame.context.getPageBuffer().isEmpty());
    QVERIFY(frame.context.getDataText().isEmpty());
}

// ---- Site passes ----

void TestVrenkDataFrame::visitorsReachTheLink()
{
    FrameSite frame;
    WebPageData *home = frame.site.project.getPage(QStringLiteral("Home.wpml"));
    // The page's list takes this raw pointer, and the test keeps using it to change and inspect
    // the link between the passes.
    auto *page = new VrenkDataFrame;
    page->copyFrom(&frame.data);
    page->frame_data.getLink()->setLinkType(1);
    page->frame_data.getLink()->setUrl(QStringLiteral("Contact.wpml"));
    home->components().append(page);

    // A page linked only from the frame counts as linked.
    SiteVisitor referenced(9);
    home->acceptVisitor(&referenced);
    QVERIFY2(referenced.collectedNames().contains(QStringLiteral("Contact.wpml")),
             qPrintable(referenced.collectedNames().join(QLatin1Char(','))));
    // Pass 5 answers which pages hold a given link. The target must be set before the visit, and
    // the result names the page containing the frame, not the page it links to.
    SiteVisitor linking(5);
    linking.setTargetLink(page->frame_data.getLink());
    home->acceptVisitor(&linking);
    QCOMPARE(linking.collectedNames(), QStringList{"Home.wpml"});

    // Removing another page keeps the link; removing the linked page clears it in the component.
    SiteVisitor removeOther;
    removeOther.initPageLinkRemoval(QStringLiteral("Model.wtml"));
    home->acceptVisitor(&removeOther);
    QCOMPARE(page->frame_data.getLink()->url(), QStringLiteral("Contact.wpml"));
    SiteVisitor removeContact;
    removeContact.initPageLinkRemoval(QStringLiteral("Contact.wpml"));
    // Visits the component directly rather than through its page; result() then tells that a link
    // was removed.
    page->acceptVisitor(&removeContact);
    QVERIFY(removeContact.result());
    QVERIFY(!page->frame_data.getLink()->isDefined());

    // A linked file is collected for publication and found where used.
    page->frame_data.getLink()->setLinkType(4);
    page->frame_data.getLink()->setUrl(QStringLiteral("docs/a.pdf"));
    SiteVisitor files(10);
    home->acceptVisitor(&files);
    QCOMPARE(files.collectedNames(), QStringList{"docs/a.pdf"});
    // A separate link with equal type and address must match too, so the search cannot rest on
    // comparing pointers.
    HyperLink wanted;
    wanted.setLinkType(4);
    wanted.setUrl(QStringLiteral("docs/a.pdf"));
    SiteVisitor whereUsed(5);
    whereUsed.setTargetLink(&wanted);
    home->acceptVisitor(&whereUsed);
    QCOMPARE(whereUsed.collectedNames(), QStringList{"Home.wpml"});

    // "No link" is handed over too: the reset pass sees it.
    page->frame_data.getLink()->clear();
    // Visiting an undefined link must leave it undefined.
    SiteVisitor reset(13);
    page->acceptVisitor(&reset);
    QVERIFY(!page->frame_data.getLink()->isDefined());
}

// Since the test class is declared in a source file, the moc output has to be included here, or
// its meta-object would be undefined when linking.
QV_TEST_MAIN(TestVrenkDataFrame)
#include "tst_VrenkDataFrame.moc"
