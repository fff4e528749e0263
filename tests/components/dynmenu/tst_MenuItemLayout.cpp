/*
 * Checks how a menu's item tree is measured for a given look and box: the last root item that
 * fits, where a label is cut, and how wide the panels are. Each test builds a tree, has
 * layoutRootItems() write into the items and a language record, and compares the result with
 * widths worked out here from the same fonts. Most limits are thus given in font measures, but the
 * minimum widths need known metrics, so initTestCase() first checks the font.
 */
#include "MenuSamples.h"

#include <QFontMetrics>
#include <QtTest>

namespace {

QFont levelFont(const MenuLevelStyle &level)
{
    QFont font;
    level.text_style.applyToFont(font);
    return font;
}

// Width of a text as the layout measures it: its characters, and the last one once more.
int measuredWidth(const QString &text, const QFont &font)
{
    if (text.isEmpty())
        return 0;
    // Advances are added character by character; the width of the whole string could differ
    // through kerning. For "AB" the result is A + B + B.
    const QFontMetrics metrics(font);
    int width = 0;
    for (const QChar c : text)
        width += metrics.horizontalAdvance(c);
    return width + metrics.horizontalAdvance(text.at(text.size() - 1));
}

// Takes off the repeated last character, which leaves A + B for "AB". The empty case is kept apart
// because back() needs at least one character.
int textWidth(const QString &text, const QFont &font)
{
    return measuredWidth(text, font) - (text.isEmpty() ? 0 : QFontMetrics(font).horizontalAdvance(text.back()));
}

// Sets the row heights from the fonts, as vertical() needs them to work out the pitch of the root
// items.
MenuGraphics lookWithHeights(bool vertical)
{
    MenuGraphics graphics;
    graphics.menu_orientation = vertical ? 1 : 0;
    graphics.height_rootmenu = QFontMetrics(levelFont(graphics.root_style)).height();
    graphics.height_submenu = QFontMetrics(levelFont(graphics.submenu_style)).height();
    return graphics;
}

} // namespace

// Measuring a menu's items for one language: which root items the bar shows, cuts and panel widths.
class TestMenuItemLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void horizontal_data();
    void horizontal();
    void vertical_data();
    void vertical();
    void cutAtIndexFive();
    void subItems();
    void negativeBox();
};

void TestMenuItemLayout::initTestCase()
{
    // QFontInfo tells which font is really used after substitution, where QFont would only repeat
    // the requested name. A failure here makes Qt Test skip the remaining tests.
    QVERIFY2(QFontInfo(levelFont(MenuGraphics().root_style)).family() == QLatin1String("Arial")
                 || QFontInfo(levelFont(MenuGraphics().root_style)).family().contains(QLatin1String("Liberation")),
             "the metric twin of Arial is needed");
}

void TestMenuItemLayout::horizontal_data()
{
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("lastVisible");
    // An index of -1 means that no root item is shown on the bar.
    QTest::newRow("no roots") << QStringList{} << 200 << -1;
    QTest::newRow("all fit") << QStringList{"Home", "News", "Contact"} << 400 << 2;
    QTest::newRow("first label too long") << QStringList{"A rather long first label", "B"} << 90 << -1;
    QTest::newRow("empty label fits") << QStringList{""} << 60 << 0;
    // Short labels take 50; the last item needs 50 after the first's 50 + 7 and its own padding.
    QTest::newRow("no room for the last") << QStringList{"A", "B"} << 57 + 6 + 49 << 0;
    // The first item takes 57 and the last needs 6 + 50, so 113 pixels are enough, while the 112
    // of the row above leave only index 0.
    QTest::newRow("room for the last") << QStringList{"A", "B"} << 57 + 6 + 50 << 1;
}

void TestMenuItemLayout::horizontal()
{
    QFETCH(QStringList, labels);
    QFETCH(int, width);
    QFETCH(int, lastVisible);
    const MenuGraphics graphics = lookWithHeights(false);
    const QFont root = levelFont(graphics.root_style);
    const QFont sub = levelFont(graphics.submenu_style);
    MenuItemTree tree;
    for (const QString &label : labels)
        tree.addChild(menuItem(label));
    VrenkLanguageDataDynMenu record;
    // Set to an odd value beforehand to prove that the layout writes the width: with no external
    // items it must become 0 + 20.
    record.setSubExtWidth(999);
    tree.layoutRootItems(graphics, QSize(width, 30), &record);
    QCOMPARE(record.indexVisibleTopmenu(), lastVisible);

    int external = 0;
    for (int i = 0; i < labels.size(); ++i) {
        const WebCompItemMenuData &item = tree.childs().at(i);
        const MenuItemLabelData &label = item.labelData();
        QCOMPARE(label.subWidth(), 120);
        if (i <= lastVisible) {
            // A limit of -1 means the label is not cut.
            QCOMPARE(label.maxVisible(), -1);
            QCOMPARE(item.itemWidth(), measuredWidth(labels.at(i), root));
            QCOMPARE(label.rootWidth(), qMax(50, measuredWidth(labels.at(i), root)));
        } else {
            // Measured again as an item of the external menu.
            QCOMPARE(label.rootWidth(), 0);
            QCOMPARE(label.maxVisible(), -1);
            QCOMPARE(item.itemWidth(), measuredWidth(labels.at(i), sub));
            // The external panel is as wide as its widest item, so only items past the last
            // visible one count. The fixed 20 is added once, below.
            external = qMax(external, item.itemWidth());
        }
    }
    QCOMPARE(record.subExtWidth(), external + 20);
}

void TestMenuItemLayout::vertical_data()
{
    // Heights as pitches p of the root items (font height + 6) plus pixels.
    QTest::addColumn<int>("items");
    QTest::addColumn<int>("pitches");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("lastVisible");
    QTest::newRow("last item fits exactly") << 1 << 1 << 0 << 0;
    QTest::newRow("one pixel short") << 1 << 1 << -1 << -1;
    // An item with others after it needs 20 pixels more than its own end. With two items, one
    // pitch + 19 shows none; with four, two pitches + 19 still stop at the first, and + 20 reach
    // the second.
    QTest::newRow("others need 20 more") << 2 << 1 << 19 << -1;
    QTest::newRow("others with 20 more") << 3 << 1 << 20 << 0;
    QTest::newRow("second of four") << 4 << 2 << 19 << 0;
    QTest::newRow("second of four, 20 more") << 4 << 2 << 20 << 1;
    QTest::newRow("last of three exactly") << 3 << 3 << 0 << 2;
}

void TestMenuItemLayout::vertical()
{
    QFETCH(int, items);
    QFETCH(int, pitches);
    QFETCH(int, pixels);
    QFETCH(int, lastVisible);
    const MenuGraphics graphics = lookWithHeights(true);
    const int pitch = graphics.height_rootmenu + 6;
    MenuItemTree tree;
    for (int i = 0; i < items; ++i)
        tree.addChild(menuItem(QStringLiteral("Item %1").arg(i)));
    VrenkLanguageDataDynMenu record;
    tree.layoutRootItems(graphics, QSize(150, pitches * pitch + pixels), &record);
    QCOMPARE(record.indexVisibleTopmenu(), lastVisible);
    // With -1 no root item is shown, so there is no root width to compare.
    if (lastVisible >= 0)
        QCOMPARE(tree.childs().at(0).labelData().rootWidth(),
                 qMax(50, measuredWidth(QStringLiteral("Item 0"), levelFont(graphics.root_style))));
}

void TestMenuItemLayout::cutAtIndexFive()
{
    // A vertical menu keeps a label that does not fit, cut where the first character that does not
    // fit ("W", index 6) begins: a single line is cut inside its words.
    const MenuGraphics graphics = lookWithHeights(true);
    const QFont root = levelFont(graphics.root_style);
    MenuItemTree tree;
    tree.addChild(menuItem(QStringLiteral("Hello World")));
    // One pixel less than "Hello W" needs, so W is the first character that does not fit. The 4
    // added to the size below is what the layout takes off the width again.
    const int box = textWidth(QStringLiteral("Hello W"), root) - 1;
    VrenkLanguageDataDynMenu record;
    tree.layoutRootItems(graphics, QSize(box + 4, 100), &record);
    QCOMPARE(record.indexVisibleTopmenu(), 0);
    const WebCompItemMenuData &item = tree.childs().at(0);
    // The cut falls on index 5, the blank before W, which leaves the five characters of "Hello".
    QCOMPARE(item.labelData().maxVisible(), 5);
    QCOMPARE(item.labelData().visibleLabel(), QStringLiteral("Hello"));
    // The blank at index 5 counts, twice.
    QCOMPARE(item.itemWidth(), measuredWidth(QStringLiteral("Hello "), root));
}

void TestMenuItemLayout::subItems()
{
    const MenuGraphics graphics = lookWithHeights(false);
    const QFont sub = levelFont(graphics.submenu_style);
    MenuItemTree tree;
    WebCompItemMenuData parent = menuItem(QStringLiteral("Shop"));
    // Sixty wide letters are more than a panel takes, so this label is cut and the panel is not
    // widened further: Shop's panel stays at 320.
    parent.addChild(menuItem(QString(60, QLatin1Char('W'))));
    WebCompItemMenuData middle = menuItem(QStringLiteral("Garden"));
    middle.addChild(menuItem(QStringLiteral("Seeds")));
    parent.addChild(middle);
    tree.addChild(parent);
    VrenkLanguageDataDynMenu record;
    tree.layoutRootItems(graphics, QSize(400, 30), &record);
    QCOMPARE(record.indexVisibleTopmenu(), 0);
    const WebCompItemMenuData &wide = tree.childs().at(0).childs().at(0);
    QVERIFY(wide.labelData().maxVisible() > 0);
    QVERIFY(wide.labelData().visibleLabel().size() < 60);
    // A root width is kept only for items on the bar; sub-items have 0.
    QCOMPARE(wide.labelData().rootWidth(), 0);
    QCOMPARE(tree.childs().at(0).labelData().subWidth(), 320);
    // A short sub-menu is still 100 wide, plus the arrow; a leaf's panel is 120.
    const WebCompItemMenuData &garden = tree.childs().at(0).childs().at(1);
    // Confirms that the minimum is what decides: if "Seeds" were 100 or wider, the 120 below would
    // come from the text.
    QVERIFY(measuredWidth(QStringLiteral("Seeds"), sub) < 100);
    QCOMPARE(garden.labelData().subWidth(), 120);
    QCOMPARE(garden.childs().at(0).labelData().subWidth(), 120);
    QCOMPARE(garden.childs().at(0).itemWidth(), measuredWidth(QStringLiteral("Seeds"), sub));
}

void TestMenuItemLayout::negativeBox()
{
    const MenuGraphics graphics = lookWithHeights(true);
    MenuItemTree tree;
    WebCompItemMenuData parent = menuItem(QStringLiteral("Shop"));
    parent.addChild(menuItem(QStringLiteral("Seeds")));
    tree.addChild(parent);
    VrenkLanguageDataDynMenu record;
    // A normal layout comes first, so the zeros checked later are the work of measure() and not
    // starting values.
    tree.layoutRootItems(graphics, QSize(400, 100), &record);
    // Taken by reference so that measure() changes the item inside the tree.
    WebCompItemMenuData &item = tree.childs()[0];
    const int seedsWidth = item.childs().at(0).itemWidth();
    QVERIFY(seedsWidth > 0);
    // A width of -1 leaves no room at all: the item's own numbers become 0, but its child keeps
    // the width and panel from the layout before.
    item.measure(tree, graphics, true, -1, 30);
    QCOMPARE(item.labelData().maxVisible(), 0);
    QCOMPARE(item.labelData().rootWidth(), 0);
    QCOMPARE(item.labelData().subWidth(), 0);
    QCOMPARE(item.itemWidth(), 0);
    QCOMPARE(item.childs().at(0).itemWidth(), seedsWidth);
    QCOMPARE(item.childs().at(0).labelData().subWidth(), 120);
}

QV_TEST_MAIN(TestMenuItemLayout)
#include "tst_MenuItemLayout.moc"
