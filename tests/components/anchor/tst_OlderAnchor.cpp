/*
 * Lets an anchor write itself into a buffered generation context and compares the whole page
 * buffer with the expected HTML, for plain, empty and escaped names and with output switched off.
 */
#include "support/SiteFixture.h"

#include "components/anchor/WebCompAnchorData.h"

#include <QtTest>

// The HTML that an anchor of the older page format writes.
class TestOlderAnchor : public QObject
{
    Q_OBJECT

private slots:
    void anchorHtml_data();
    void anchorHtml();
};

void TestOlderAnchor::anchorHtml_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("output");
    QTest::addColumn<QString>("expected");
    // An empty name writes nothing at all, not even the surrounding div.
    QTest::newRow("empty name") << "" << true << "";
    QTest::newRow("named") << "abc" << true
                           << "<div style=\"position:absolute;left:10px;top:20px;width:140px;height:35px;"
                              "z-index:4;\"><a name=\"anchor-abc\">&nbsp;</a></div>";
    // The name ends up inside a quoted attribute, so the quote, the ampersand and both angle
    // brackets have to be written as entities.
    QTest::newRow("escaped") << "a&\"<>" << true
                             << "<div style=\"position:absolute;left:10px;top:20px;width:140px;height:35px;"
                                "z-index:4;\"><a name=\"anchor-a&amp;&quot;&lt;&gt;\">&nbsp;</a></div>";
    QTest::newRow("output disabled") << "abc" << false << "";
}

void TestOlderAnchor::anchorHtml()
{
    QFETCH(QString, name);
    QFETCH(bool, output);
    QFETCH(QString, expected);
    SiteFixture site;
    GenerationContext context{&site.state, QStringLiteral("Home.wpml")};
    context.setDirectWrite(false);
    context.setOutputEnabled(output);
    WebCompAnchorData anchor;
    // QRect takes x, y, width and height, which become left, top, width and height of the div; the
    // 4 passed to writeHtml() becomes its z-index.
    anchor.rect = QRect(10, 20, 140, 35);
    anchor.anchor_name = name;
    anchor.writeHtml(&context, 4);
    QCOMPARE(context.getPageBuffer(), expected);
}

QV_TEST_MAIN(TestOlderAnchor)
#include "tst_OlderAnchor.moc"
