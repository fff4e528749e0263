/*
 * Checks the HTML a dynamic menu writes into a page: its block with the root table, the
 * KX_declare_menu call, and the sub-menu arrays in the cells' mouse handlers. goldenBlock
 * generates a whole page of a site and compares the menu's part with stored files. The other tests
 * write through DirectMenu and look at single members, cells or handler texts. In both cases the
 * labels and widths used are those of the language record, so a change to the item tree must be
 * followed by collectLabels before writing.
 */
#include "MenuPage.h"

#include "support/ComponentFixture.h"

#include <QtTest>

namespace {

// Holds one expected text for each row of goldenBlock, named after the row's tag.
const QString kGolden = QStringLiteral(QV_TEST_DATA "/html/");

// The menu's block and its declaration, as the page writer placed them in the page, one a line.
QString menuTexts(const QString &page)
{
    // The end is searched from the block's start, so a table earlier in the page cannot match. If
    // a part is missing, the placeholder text is returned, which fails the check for a leading
    // "<div id=" in goldenBlock.
    const QLatin1String blockEnd("</table></div>");
    const qsizetype start = page.indexOf(QLatin1String("<div id=\"kx-id-m1\""));
    const qsizetype end = page.indexOf(blockEnd, start);
    const qsizetype declaration = page.indexOf(QLatin1String("KX_declare_menu("));
    if (start < 0 || end < 0 || declaration < 0)
        return QStringLiteral("<no menu block>");
    const qsizetype lineEnd = page.indexOf(QLatin1Char('\n'), declaration);
    QString texts = page.mid(start, end + blockEnd.size() - start) + QLatin1Char('\n')
                    + page.mid(declaration, lineEnd - declaration).trimmed() + QLatin1Char('\n');
    // Keeps the comparison independent of the line endings the page was written with.
    texts.remove(QLatin1Char('\r'));
    return texts;
}

// A menu written straight through a context of an HTML site, without a page around it.
struct DirectMenu : ComponentOutput<VrenkDataDynMenu>
{
    DirectMenu()
        : ComponentOutput(QStringLiteral("Home"), QStringLiteral("m1"), QPoint(10, 20), QSize(200, 24))
    {
        context.setDirectWrite(false);
    }
    void write() { data.writeHtmlVersion(&context, 3); }
    // The value of one member of the declaration.
    QString member(const QString &key)
    {
        // The key must follow { or a comma, so a name that merely ends in it does not match. The
        // quoted and bracketed forms are tried before the bare one, which would cut [26,26,26] off
        // at its first comma. A quoted value ends at the first apostrophe, even an escaped one,
        // and a missing key gives an empty string.
        const QRegularExpression pattern(QStringLiteral("[{,]") + key + QStringLiteral(":('[^']*'|\\[[^\\]]*\\]|[^,}]*)"));
        return pattern.match(onload()).captured(1);
    }
    QStringList cells()
    {
        // A cell is found only if it stands on one line, has attributes, and has no bare > within
        // them, since the start tag is taken to end at the first one.
        QStringList out;
        const QRegularExpression pattern(QStringLiteral("<td [^>]*>.*?</td>"));
        for (auto it = pattern.globalMatch(html()); it.hasNext();)
            out.append(it.next().captured(0));
        return out;
    }
};

} // namespace

// The dynamic menu in the HTML version of pages: canvas block, declaration, root table and
// the sub-menu arrays its handlers carry.
class TestDynMenuHtmlVersion : public QObject
{
    Q_OBJECT

private slots:
    void goldenBlock_data();
    void goldenBlock();
    void outputDisabled();
    void freshLanguageRecord_data();
    void freshLanguageRecord();
    void allRootsInOverflow();
    void noRoots_data();
    void noRoots();
    void visibleMainBorder();
    void subMenuArrays();
    void escapedHandlerTexts();
    void verticalAnchors();
};

// Makes 2 x 2 x 2 x 3 = 24 rows. The row name is also the golden file's name, for example
// vertical_nosep_overflow_left, so renaming a row means renaming its file.
void TestDynMenuHtmlVersion::goldenBlock_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<bool>("separator");
    QTest::addColumn<bool>("overflow");
    QTest::addColumn<int>("alignment");
    const QList<QPair<QString, int>> alignments = {{"left", 1}, {"center", 4}, {"right", 2}};
    for (const bool vertical : {false, true})
        for (const bool separator : {true, false})
            for (const bool overflow : {false, true})
                for (const auto &align : alignments) {
                    const QString name = QStringLiteral("%1_%2_%3_%4")
                                             .arg(vertical ? "vertical" : "horizontal", separator ? "sep" : "nosep",
                                                  overflow ? "overflow" : "all", align.first);
                    QTest::newRow(qPrintable(name)) << vertical << separator << overflow << align.second;
                }
}

void TestDynMenuHtmlVersion::goldenBlock()
{
    QFETCH(bool, vertical);
    QFETCH(bool, separator);
    QFETCH(bool, overflow);
    QFETCH(int, alignment);
    ComponentSite site(1);
    WebPageData *home = site.newPage(QStringLiteral("Home.wpml"), QStringLiteral("P1"));
    // The fixture tree links to Contact.wpml from both Chairs and Contact, so the site gets a page
    // of that name before Home is generated.
    site.newPage(QStringLiteral("Contact.wpml"), QStringLiteral("P2"));
    // Each shape leaves room for all four roots: the widths 40, 60, 50 and 45 add up to 195 of
    // 300, and rows of 18 + 6 = 24 take 96 of 100.
    const QRect rect = vertical ? QRect(20, 30, 120, 100) : QRect(20, 30, 300, 24);
    addFixtureMenu(home, rect, MenuLook{vertical, separator, overflow, alignment});
    QVERIFY(!site.generate(home));
    const QString texts = menuTexts(QString::fromUtf8(site.generated()));

    const QString golden = kGolden + QString::fromLatin1(QTest::currentDataTag()) + QStringLiteral(".txt");
    QV_COMPARE_GOLDEN(texts.toUtf8(), golden);
    // Catches the placeholder of menuTexts even if a golden file should contain it.
    QVERIFY2(texts.startsWith(QLatin1String("<div id=")), qPrintable(texts));
}

// The tree is labelled in "de" so that no "en" record exists beforehand. The last check goes
// through the base class with false, because the menu's own getLanguageData would create the
// record it is looking for.
void TestDynMenuHtmlVersion::outputDisabled()
{
    DirectMenu menu;
    fillXYZ(menu.data, QStringLiteral("de"));
    menu.context.setOutputEnabled(false);
    menu.write();
    QVERIFY(menu.html().isEmpty());
    QVERIFY(menu.onload().isEmpty());
    QVERIFY(!menu.data.ComponentDataBase::getLanguageData(QStringLiteral("en"), false,
                                                          QStringLiteral("VrenkLanguageDataDynMenu")));
}

// A new record has root widths of 0, so the declared size is 0 + 6 = 6. The cell's own width is 6
// when centred, but 4 when aligned left or right. Only the first root is visible in a new record,
// so three roots need the overflow menu and one does not.
void TestDynMenuHtmlVersion::freshLanguageRecord_data()
{
    QTest::addColumn<int>("roots");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<QString>("extend");
    QTest::newRow("one root, centred") << 1 << 4 << 6 << "false";
    QTest::newRow("one root, left") << 1 << 1 << 4 << "false";
    QTest::newRow("one root, right") << 1 << 2 << 4 << "false";
    QTest::newRow("three roots, centred") << 3 << 4 << 6 << "true";
}

void TestDynMenuHtmlVersion::freshLanguageRecord()
{
    QFETCH(int, roots);
    QFETCH(int, alignment);
    QFETCH(int, cellWidth);
    QFETCH(QString, extend);
    DirectMenu menu;
    for (int i = 0; i < roots; ++i)
        menu.data.menu_data.addChild(menuItem(QStringLiteral("R%1").arg(i)));
    menu.data.menu_graphics.root_style.text_style.setAlignment(alignment);
    menu.data.menu_graphics.color_separator.setColor(QColor(0, 0, 0, 0));
    menu.write();

    QVERIFY(menu.data.ComponentDataBase::getLanguageData(QStringLiteral("en"), false,
                                                         QStringLiteral("VrenkLanguageDataDynMenu")));
    const QStringList cells = menu.cells();
    // One cell for the visible root, and the last cell, which is written after the roots in every
    // layout and carries the overflow menu if there is one.
    QCOMPARE(cells.size(), 2);
    QVERIFY2(cells.first().contains(QStringLiteral("width:%1px;").arg(cellWidth)), qPrintable(cells.first()));
    // The cell holds no text: the new record's labels are empty.
    QVERIFY2(cells.first().endsWith(QLatin1String("></td>")), qPrintable(cells.first()));
    QCOMPARE(menu.member(QStringLiteral("root_sizes")), QStringLiteral("[6]"));
    QCOMPARE(menu.member(QStringLiteral("root_extend")), extend);
}

void TestDynMenuHtmlVersion::allRootsInOverflow()
{
    DirectMenu menu;
    fillXYZ(menu.data);
    menu.data.menu_data.addChild(menuItem(QStringLiteral("W")));
    // W was added after fillXYZ had filled the record, so the labels are collected again to
    // include it.
    menu.data.menu_data.collectLabels(menu.data.getLanguageData(QStringLiteral("en")));
    menu.data.getLanguageData(QStringLiteral("en"))->setIndexVisibleTopmenu(-1);
    menu.write();
    QCOMPARE(menu.member(QStringLiteral("root_sizes")), QStringLiteral("[]"));
    QCOMPARE(menu.member(QStringLiteral("root_extend")), QStringLiteral("true"));
    const QStringList cells = menu.cells();
    QCOMPARE(cells.size(), 1);
    // The overflow cell carries all three roots, Y with its sub-item, below the left end of the bar
    // (one pixel taller for its default visible border).
    QVERIFY2(cells.first().startsWith(QLatin1String(
                 "<td onmouseout=\"KX_dynmenu_onmouseout(this)\" onmouseover=\"KX_dynmenu_onmouseover(this,'canvas-m1',"
                 "[[['X','vrenk_Contact.html','',0]],[['Y','','',0],[[['Z','','',0]]]],[['W','','',0]],0],{x:10,y:44})\" "
                 "style=\"\">&nbsp;</td>")),
             qPrintable(cells.first()));
}

// The expected text is the end of the table. The vertical one starts with the > of the tag before
// it, so its only row must follow that tag directly.
void TestDynMenuHtmlVersion::noRoots_data()
{
    QTest::addColumn<bool>("vertical");
    QTest::addColumn<QString>("table");
    QTest::newRow("horizontal") << false << "<tr><td style=\"\">&nbsp;</td></table>";
    QTest::newRow("vertical") << true << "><tr><td style=\"\">&nbsp;</td></tr></table>";
}

// The last visible index is -1, as in allRootsInOverflow, but with no roots there is nothing to
// overflow: root_extend is false, and the remaining cell gets no mouse handlers.
void TestDynMenuHtmlVersion::noRoots()
{
    QFETCH(bool, vertical);
    QFETCH(QString, table);
    DirectMenu menu;
    menu.data.menu_graphics.menu_orientation = vertical ? 1 : 0;
    menu.data.getLanguageData(QStringLiteral("en"))->setIndexVisibleTopmenu(-1);
    menu.write();
    QCOMPARE(menu.member(QStringLiteral("root_extend")), QStringLiteral("false"));
    QCOMPARE(menu.member(QStringLiteral("root_sizes")), QStringLiteral("[]"));
    QVERIFY2(menu.html().endsWith(table + QLatin1String("</div>\n")), qPrintable(menu.html()));
    QVERIFY(!menu.html().contains(QLatin1String("onmouse")));
}

// A visible border adds one pixel to the canvas in both directions, to the declared width, and to
// the panel's top. Each pass starts with a new menu, so nothing written by the first pass reaches
// the second.
void TestDynMenuHtmlVersion::visibleMainBorder()
{
    for (const bool border : {false, true}) {
        DirectMenu menu;
        fillXYZ(menu.data);
        menu.data.menu_graphics.main_menu_border_color.setColor(border ? QColor(0, 0, 0) : QColor(0, 0, 0, 0));
        // Both roots stay in the bar, so Y has a cell of its own. Its panel opens at x 16: the
        // bar's left edge at 10 plus the 6 pixels of X, whose root width is 0.
        menu.data.getLanguageData(QStringLiteral("en"))->setIndexVisibleTopmenu(1);
        menu.context.setOrigin(QPoint(0, 100));
        menu.write();
        QCOMPARE(menu.member(QStringLiteral("root_border")), border ? QStringLiteral("1") : QStringLiteral("0"));
        const QString canvas = border ? QStringLiteral("KX_canvas(\"canvas-m1\",201,25)")
                                      : QStringLiteral("KX_canvas(\"canvas-m1\",200,24)");
        QVERIFY2(menu.html().contains(canvas), qPrintable(menu.html()));
        QCOMPARE(menu.member(QStringLiteral("root_lx")), border ? QStringLiteral("201") : QStringLiteral("200"));
        // Y's panel opens under the bar's bottom edge, in page coordinates: 100 + 20 + 23 (+ 1).
        QVERIFY2(menu.html().contains(border ? QLatin1String("{x:16,y:144}") : QLatin1String("{x:16,y:143}")),
                 qPrintable(menu.html()));
    }
}

// Texts in the arrays stand between apostrophes inside an HTML attribute, so a label's apostrophe
// becomes &lsquo;, its spaces &nbsp;, and <, > and & numeric references. The third value of an
// entry is the target: empty for _self, and _blank for the item with opening 1 and no frame.
void TestDynMenuHtmlVersion::subMenuArrays()
{
    DirectMenu menu;
    WebCompItemMenuData root = menuItem(QStringLiteral("Root's"));
    root.addChild(menuItem(QStringLiteral("Home")));
    root.addChild(linkedItem(QStringLiteral("Tom's page"), 2, QStringLiteral("http://127.0.0.1:1/t"), 0,
                             QStringLiteral("_self")));
    root.addChild(linkedItem(QStringLiteral("<b>&"), 2, QStringLiteral("http://127.0.0.1:1/?a=1&b=2"), 1));
    menu.data.menu_data.addChild(root);
    VrenkLanguageDataDynMenu *record = menu.data.getLanguageData(QStringLiteral("en"));
    menu.data.menu_data.collectLabels(record);
    menu.data.menu_data.childs()[0].labelData().setRootWidth(40);
    // The width was set on the tree's item, so it has to be copied to the record, from which the
    // write takes it.
    menu.data.menu_data.collectLabels(record);
    menu.write();
    const QString html = menu.html();
    QVERIFY2(html.contains(QLatin1String(
                 "[[['Home','','',0]],[['Tom&lsquo;s&nbsp;page','http://127.0.0.1:1/t','',0]],"
                 "[['&#60;b&#62;&#38;','http://127.0.0.1:1/?a=1&amp;b=2','_blank',0]],0]")),
             qPrintable(html));
    // The root cell keeps its apostrophe.
    QVERIFY2(html.contains(QLatin1String(">Root's</td>")), qPrintable(html));
}

// These texts pass through two layers, a script string within an HTML attribute, and each layer
// needs its own escapes.
void TestDynMenuHtmlVersion::escapedHandlerTexts()
{
    DirectMenu menu;
    WebCompItemMenuData root = menuItem(QStringLiteral("R"));
    root.addChild(linkedItem(QStringLiteral("ends in \\"), 4, QStringLiteral("it's \"x\".pdf"), 1,
                             QStringLiteral("frame'\"x")));
    menu.data.menu_data.addChild(root);
    menu.data.menu_data.collectLabels(menu.data.getLanguageData(QStringLiteral("en")));
    menu.data.menu_graphics.submenu_style.text_style.setFamily(QStringLiteral("O'Neil Sans"));
    menu.write();
    // The label's final backslash is doubled, or it would escape the closing apostrophe. The file
    // name is percent-encoded behind its folder. In the frame name the apostrophe gets a backslash
    // for the script and the quote becomes &quot; for the attribute. The named frame is used
    // although opening is 1.
    QVERIFY2(menu.html().contains(QLatin1String("[['ends&nbsp;in&nbsp;\\\\','tessaline_files/it%27s%20%22x%22.pdf',"
                                                "'frame\\'&quot;x',0]]")),
             qPrintable(menu.html()));
    // Read from the whole declaration because member() would stop at the escaped apostrophe. The
    // match runs on into the next key to show that the string ends where it should.
    QVERIFY2(menu.onload().contains(QLatin1String("font-family:O\\'Neil Sans,O\\'NeilSans,sans-serif;',sub_align_text:")),
             qPrintable(menu.onload()));
}

// Row heights are the set heights plus 6: 20 gives 26 for roots and 9 gives 15 for sub-items. The
// third root is a copy of Y, so two roots with a sub-item can be compared at different rows.
void TestDynMenuHtmlVersion::verticalAnchors()
{
    DirectMenu menu;
    fillXYZ(menu.data);
    menu.data.menu_data.addChild(menu.data.menu_data.childs().at(1));
    menu.data.menu_data.collectLabels(menu.data.getLanguageData(QStringLiteral("en")));
    // Index 2 is the last of the three roots, so nothing overflows and the fourth cell is the
    // closing one.
    menu.data.getLanguageData(QStringLiteral("en"))->setIndexVisibleTopmenu(2);
    menu.data.menu_graphics.menu_orientation = 1;
    menu.data.menu_graphics.main_menu_border_color.setColor(QColor(0, 0, 0, 0));
    menu.data.menu_graphics.height_rootmenu = 20;
    menu.data.menu_graphics.height_submenu = 9;
    menu.data.setSize(QSize(120, 200));
    menu.context.setOrigin(QPoint(0, 50));
    menu.write();
    QCOMPARE(menu.member(QStringLiteral("root_sizes")), QStringLiteral("[26,26,26]"));
    QCOMPARE(menu.member(QStringLiteral("sub_menu_height")), QStringLiteral("15"));
    const QStringList cells = menu.cells();
    QCOMPARE(cells.size(), 4);
    // Roots 1 and 2 open at the bar's right edge, level with their own rows.
    QVERIFY2(cells.at(1).contains(QLatin1String("{x:129,y:96})")), qPrintable(cells.at(1)));
    // x is the bar's left 10 plus its width 120, less 1, which is 129. y is the origin 50 plus the
    // bar's top 20 plus the rows above: 70 + 26 = 96 for root 1 and 70 + 52 = 122 for root 2.
    QVERIFY2(cells.at(2).contains(QLatin1String("{x:129,y:122})")), qPrintable(cells.at(2)));
    QVERIFY2(cells.at(1).contains(QLatin1String("height:26px;")), qPrintable(cells.at(1)));
}

QV_TEST_MAIN(TestDynMenuHtmlVersion)
#include "tst_DynMenuHtmlVersion.moc"
