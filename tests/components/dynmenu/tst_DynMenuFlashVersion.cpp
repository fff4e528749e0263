/*
 * Checks the text a dynamic menu adds to a page's Flash-version data and the labels it adds to the
 * page's hidden text. The usual path is to build an item tree in a MenuSite, copy its labels into
 * the en record with collectLabels, set widths and the last visible root on that record, and
 * write. The widths are set by position in the record, so the labels must be collected first.
 * Expected item blocks come from item(), nested the way the tree is.
 */
#include "MenuSite.h"
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"

#include <QtTest>

namespace {

// The lines from the first item object on: the look block before it is the same for every menu.
QString itemLines(const QString &text)
{
    // Without the tag, look is -1 and the newline search starts at the last character, so a text
    // ending in a newline gives an empty string, which no expected value here equals.
    const int look = text.indexOf(QLatin1String("<sub_menu_border_color"));
    const int start = text.indexOf(QLatin1Char('\n'), look) + 1;
    return text.mid(start);
}

// Closes an item and also the menu's own object, so a full expected text has one more of these
// than it has items.
const QString kEnd = QStringLiteral("</object>\n");

// Sub-items go in through inner, after the item's own width and before its end tag. The label is
// inserted as given, without escaping.
QString item(const QString &label, int width, const QString &inner = QString())
{
    return QLatin1String("<object class='WebCompItemMenuData'>\n<label v=\"") + label
           + QLatin1String("\"/>\n<menu_width v=\"") + QString::number(width) + QLatin1String("\"/>\n") + inner
           + kEnd;
}

} // namespace

// The dynamic menu in the Flash-version data of a page: look, items, external menu, hidden text.
class TestDynMenuFlashVersion : public QObject
{
    Q_OBJECT

private slots:
    void workedExample();
    void outputDisabled();
    void emptyTree();
    void visibleItems_data();
    void visibleItems();
    void ampersands();
    void deepNesting();
};

// With 0 as the last visible root, X stays in the bar at width 61 and Y moves to the external menu
// at width 90. That is why the text closes an item, then external_menu, then the menu object. Only
// X has a link, so the hidden text wraps X alone in an anchor.
void TestDynMenuFlashVersion::workedExample()
{
    MenuSite menu;
    fillXYZ(menu.data);
    VrenkLanguageDataDynMenu *en = menu.en();
    en->labels()[0].setRootWidth(61);
    en->labels()[1].setSubWidth(140);
    en->setSubExtWidth(90);
    en->setIndexVisibleTopmenu(0);
    const QString text = menu.write();
    compareWithGolden(text, QStringLiteral("flash_xyz.xml"));
    QVERIFY(text.startsWith(QLatin1String("<object class='WebCompDynamicMenuData'>\n")));
    QVERIFY(text.endsWith(QLatin1String("</object>\n</external_menu>\n</object>\n")));
    QVERIFY(menu.hidden().startsWith(QLatin1String(" <a href=\"")));
    QVERIFY2(menu.hidden().endsWith(QLatin1String("\">X</a> Y Z")), qPrintable(menu.hidden()));
    QVERIFY2(menu.hidden().contains(QLatin1String("contact"), Qt::CaseInsensitive), qPrintable(menu.hidden()));
}

void TestDynMenuFlashVersion::outputDisabled()
{
    MenuSite menu;
    fillXYZ(menu.data);
    menu.context.setOutputEnabled(false);
    const int records = menu.data.lang_datas.items().size();
    menu.data.writeFlashVersion(&menu.context, 3);
    QVERIFY(menu.context.getDataText().isEmpty());
    QVERIFY(menu.hidden().isEmpty());
    // No record is made for a language the menu has never been edited in.
    menu.context.setLanguages(QStringLiteral("de"), QStringLiteral("de"));
    // getLanguageData makes a record that is not there yet, so the count is read from lang_datas
    // directly; asking for "de" here would itself add one.
    menu.data.writeFlashVersion(&menu.context, 3);
    QCOMPARE(menu.data.lang_datas.items().size(), records);
}

// Without items the look block is still written, followed only by the menu's own end tag.
void TestDynMenuFlashVersion::emptyTree()
{
    MenuSite menu;
    const QString text = menu.write();
    QCOMPARE(itemLines(text), kEnd);
    QVERIFY(text.contains(QLatin1String("<text_normal_style_root ")));
    QVERIFY(!text.contains(QLatin1String("external_menu")));
    QVERIFY(menu.hidden().isEmpty());
    // The language is now a record of the menu, saved with the page.
    QCOMPARE(menu.data.lang_datas.items().size(), 1);
}

// With -1 both roots go to the external menu and take the record's width of 77 instead of their
// own 51 and 52. An index of 5 with two roots gives the same text as 1.
void TestDynMenuFlashVersion::visibleItems_data()
{
    QTest::addColumn<int>("lastVisible");
    QTest::addColumn<QString>("expected");
    const QString a = QStringLiteral("A");
    const QString b = QStringLiteral("B");
    QTest::newRow("none visible") << -1
                                  << QString(QLatin1String("<external_menu class='WebCompItemMenuData'>\n")
                                             + item(a, 77) + item(b, 77) + QLatin1String("</external_menu>\n") + kEnd);
    QTest::newRow("all visible") << 1 << QString(item(a, 51) + item(b, 52) + kEnd);
    QTest::newRow("beyond the last") << 5 << QString(item(a, 51) + item(b, 52) + kEnd);
}

void TestDynMenuFlashVersion::visibleItems()
{
    QFETCH(int, lastVisible);
    MenuSite menu;
    menu.data.menu_data.addChild(menuItem(QStringLiteral("A")));
    menu.data.menu_data.addChild(menuItem(QStringLiteral("B")));
    menu.data.menu_data.collectLabels(menu.en());
    menu.en()->labels()[0].setRootWidth(51);
    menu.en()->labels()[1].setRootWidth(52);
    menu.en()->setSubExtWidth(77);
    menu.en()->setIndexVisibleTopmenu(lastVisible);
    QTEST(itemLines(menu.write()), "expected");
    QCOMPARE(menu.hidden(), QStringLiteral(" A B"));
}

// Labels in the data are escaped twice: & becomes &#38;, whose own & is escaped again to give
// &#38;#38;. One round of XML decoding therefore still leaves &#38;.
void TestDynMenuFlashVersion::ampersands()
{
    MenuSite menu;
    WebCompItemMenuData linked = menuItem(QStringLiteral("Tea & cakes"));
    linked.data().link().setExternalUrl(QStringLiteral("http://example.com/?a=1&b=\"2\""));
    menu.data.menu_data.addChild(linked);
    menu.data.menu_data.addChild(menuItem(QStringLiteral("Salt&Pepper")));
    menu.data.menu_data.collectLabels(menu.en());
    menu.en()->setIndexVisibleTopmenu(1);
    const QString text = menu.write();
    QVERIFY2(text.contains(QLatin1String("<label v=\"Tea &#38;#38; cakes\"/>")), qPrintable(itemLines(text)));
    QVERIFY(text.contains(QLatin1String("<label v=\"Salt&#38;#38;Pepper\"/>")));
    // Once in the hidden text; the URL's own characters are escaped for the attribute.
    QCOMPARE(menu.hidden(), QStringLiteral(" <a href=\"http://example.com/?a=1&amp;b=%222%22\">Tea &#38; cakes</a>"
                                           " Salt&#38;Pepper"));
}

// A nested item's width is the sub width of its parent: M takes 130 from R, and L takes 150 from
// M. Only R uses its root width, 60.
void TestDynMenuFlashVersion::deepNesting()
{
    MenuSite menu;
    WebCompItemMenuData root = menuItem(QStringLiteral("R"));
    WebCompItemMenuData middle = menuItem(QStringLiteral("M"));
    middle.addChild(menuItem(QStringLiteral("L")));
    root.addChild(middle);
    menu.data.menu_data.addChild(root);
    menu.data.menu_data.collectLabels(menu.en());
    menu.en()->labels()[0].setRootWidth(60);
    menu.en()->labels()[0].setSubWidth(130);
    menu.en()->labels()[1].setSubWidth(150);
    menu.en()->labels()[2].setMaxVisible(0);
    menu.en()->setIndexVisibleTopmenu(0);
    QCOMPARE(itemLines(menu.write()), item(QStringLiteral("R"), 60, item(QStringLiteral("M"), 130, item(QStringLiteral("L"), 150))) + kEnd);
}

QV_TEST_MAIN(TestDynMenuFlashVersion)
#include "tst_DynMenuFlashVersion.moc"
