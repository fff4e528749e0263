/*
 * Checks an anchor from creation by class name, through saving to and reading from a page file, to
 * the markup of its HTML and Flash versions. AnchorSite supplies the site, the generation context
 * and a placed anchor; the two writers fill different buffers of that context, which the tests
 * compare as whole texts. The last test puts an anchor and then a frame on the home page to see
 * which of them counts as an HTML overlay.
 */
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"
#include "support/SavedComponent.h"
#include "support/SiteFixture.h"

#include "components/anchor/VrenkDataAnchor.h"
#include "components/anchor/VrenkModuleAnchor.h"
#include "records/XmlMappingStream.h"

#include <QtTest>

namespace {

// An anchor "a1" at (10, 20), 140 x 35, on the home page, generated for "en".
struct AnchorSite
{
    // The count is passed on to the site fixture. Tests that write both the HTML and the Flash
    // version ask for 2.
    explicit AnchorSite(int renderings = 1)
        : site(renderings)
    {
        context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
        context.setDirectWrite(false);
        data.unid = QStringLiteral("a1");
        data.geometry.pos = QPoint(10, 20);
        data.setSize(QSize(140, 35));
    }
    // Declared before the context, which takes the address of its state: members are built in this
    // order and destroyed in reverse, so the state outlives the context.
    SiteFixture site;
    GenerationContext context{&site.state, QStringLiteral("Home.wpml")};
    VrenkDataAnchor data;
};

} // namespace

class TestVrenkDataAnchor : public QObject
{
    Q_OBJECT

private slots:
    void newAnchor();
    void pageFile();
    void output_data();
    void output();
    void disabledOutputWritesNothing();
    void windowModeOfTheFlashMovie();
};

void TestVrenkDataAnchor::newAnchor()
{
    QScopedPointer<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataAnchor")));
    auto *data = dynamic_cast<VrenkDataAnchor *>(made.data());
    QVERIFY(data);
    QCOMPARE(data->className(), QStringLiteral("VrenkDataAnchor"));
    QCOMPARE(data->geometry.size, QSize(100, 30));
    QVERIFY(!data->hasContent());
    QVERIFY(!data->isHtmlOverlay());
    // Copying from null must leave the anchor usable and return the anchor itself.
    QCOMPARE(data->copyFrom(nullptr), data);
    QScopedPointer<WysiwygModuleGeneric> module(data->createModule());
    auto *anchor = qobject_cast<VrenkModuleAnchor *>(module.data());
    QVERIFY(anchor);
    QVERIFY(!anchor->hasCanvasWidget());
    QVERIFY(!anchor->isRotatable());
    QCOMPARE(anchor->getInspectorNames(), (QStringList{"InspectorAnchor_general", "InspectorGeometry"}));
    QCOMPARE(anchor->getInspectorTitle(), QStringLiteral("Anchor properties"));
    data->anchor_name = QStringLiteral("abc");
    QVERIFY(data->hasContent());
}

void TestVrenkDataAnchor::pageFile()
{
    AnchorSite anchor;
    anchor.data.hidden_langs = QStringList{QStringLiteral("de")};
    // Set on purpose, so that the later check for "background" proves that an anchor leaves its
    // background out of the page file even when it has one.
    anchor.data.background.has_shadow = true;
    // An empty name is written too.
    const QString empty = pageElement(anchor.data);
    QVERIFY2(empty.contains(QLatin1String("<anchor_name val=\"\"/>")), qPrintable(empty));
    anchor.data.anchor_name = QStringLiteral("Top-1_x");
    const QString text = pageElement(anchor.data);
    // With QV_WRITE_GOLDEN set, the stored text is replaced before it is compared, so the
    // comparison then reads what was just written. Set it only when the page file format is meant
    // to change.
    if (qEnvironmentVariableIsSet("QV_WRITE_GOLDEN"))
        writeFileBytes(testData(QStringLiteral("anchor_element.xml")), text.toUtf8());
    QV_COMPARE_TEXT(text, QString::fromUtf8(fileBytes(testData(QStringLiteral("anchor_element.xml")))));
    QVERIFY(!text.contains(QLatin1String("background")));

    QScopedPointer<VrenkDataAnchor> back(readElement<VrenkDataAnchor>(QString()));
    QVERIFY(back && back->fromString(text, QStringLiteral("OBJECT")));
    QCOMPARE(back->anchor_name, QStringLiteral("Top-1_x"));
    QCOMPARE(back->geometry.size, QSize(140, 35));
    // Writing the anchor that was read back has to give the same text, which also covers values
    // not compared one by one, such as the hidden languages.
    QCOMPARE(pageElement(*back), text);

    // Without the element the name stays empty.
    QScopedPointer<VrenkDataAnchor> bare(readElement<VrenkDataAnchor>(QStringLiteral("<unid val=\"u\"/>")));
    QVERIFY(bare && bare->anchor_name.isEmpty());
    // With no size in the element, the size of a new anchor stays.
    QCOMPARE(bare->geometry.size, QSize(100, 30));
}

void TestVrenkDataAnchor::output_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("element");
    QTest::newRow("named") << "abc" << "<a name=\"anchor-abc\">&nbsp;</a>";
    // Unlike an anchor of the older format, one without a name still writes its element, with just
    // the "anchor-" prefix.
    QTest::newRow("empty") << "" << "<a name=\"anchor-\">&nbsp;</a>";
    // From a page file, not typed: it cannot break the element.
    QTest::newRow("quote") << "a\"b<" << "<a name=\"anchor-a&quot;b&lt;\">&nbsp;</a>";
}

void TestVrenkDataAnchor::output()
{
    QFETCH(QString, name);
    QFETCH(QString, element);
    AnchorSite anchor(2);
    anchor.data.anchor_name = name;
    // The HTML version goes to its own text, with the id prefix "kx-id-" and a plain line feed at
    // the end.
    anchor.data.writeHtmlVersion(&anchor.context, 4);
    QCOMPARE(anchor.context.getHtmlVersionText(),
             QStringLiteral("<div id=\"kx-id-a1\" style=\"position:absolute;z-index:4;left:10px;top:20px;"
                            "width:140px;height:35px;\">")
                 + element + QStringLiteral("</div>\n"));
    // The Flash version goes to the page buffer instead, with the id prefix "html-", another order
    // of the style entries and a carriage return before the line feed.
    anchor.data.writeFlashVersion(&anchor.context, 4);
    QCOMPARE(anchor.context.getPageBuffer(),
             QStringLiteral("<div id=\"html-a1\" style=\"position:absolute;left:10px;top:20px;width:140px;"
                            "height:35px;z-index:4;\">")
                 + element + QStringLiteral("</div>\r\n"));
    // Neither writer may leave anything in the data text.
    QVERIFY(anchor.context.getDataText().isEmpty());
}

void TestVrenkDataAnchor::disabledOutputWritesNothing()
{
    AnchorSite anchor(2);
    anchor.data.anchor_name = QStringLiteral("abc");
    // Switched off before either writer runs; both have to respect it, each for its own buffer.
    anchor.context.setOutputEnabled(false);
    anchor.data.writeHtmlVersion(&anchor.context, 4);
    anchor.data.writeFlashVersion(&anchor.context, 4);
    QVERIFY(anchor.context.getHtmlVersionText().isEmpty());
    QVERIFY(anchor.context.getPageBuffer().isEmpty());
}

void TestVrenkDataAnchor::windowModeOfTheFlashMovie()
{
    // An anchor is no HTML layer of the movie; a frame is.
    AnchorSite anchor(2);
    WebPageData *home = anchor.site.project.getPage(QStringLiteral("Home.wpml"));
    auto *onPage = new VrenkDataAnchor;
    // The page gets a separate object on the heap, because the fixture's anchor is a plain member
    // that must not end up in the page's list.
    onPage->copyFrom(&anchor.data);
    home->components().append(onPage);
    QVERIFY(!home->hasHtmlOverlay(&anchor.context));
    // release() gives up the smart pointer's ownership, so the frame is not deleted at the end of
    // this statement while the page still lists it. The anchor stays on the page, so the changed
    // answer is due to the frame alone.
    home->components().append(savedComponent(QStringLiteral("VrenkDataFrame")).release());
    QVERIFY(home->hasHtmlOverlay(&anchor.context));
}

QV_TEST_MAIN(TestVrenkDataAnchor)
#include "tst_VrenkDataAnchor.moc"
