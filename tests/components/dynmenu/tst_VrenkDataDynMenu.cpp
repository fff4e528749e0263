/*
 * Exercises the dynamic menu record without a page view: its XML form, labels per language,
 * copies, styles and the passes that visit it. Many tests fill a menu with fillXYZ, whose items X,
 * Y and Z, with Z below Y, give the shape that the expected lists and indexes rely on. The tree
 * and the language records hold labels separately: applyLabels copies them from a record to the
 * tree and collectLabels copies them back, both in pre-order. Whole records are compared as
 * pageElement text. For a site pass, the visitor is set up first, then handed to acceptVisitor,
 * and its results are read afterwards.
 */
#include "MenuSamples.h"
#include "support/ComponentRecords.h"
#include "support/FileBytes.h"
#include "support/SiteFixture.h"

#include "components/dynmenu/VrenkModuleDynMenu.h"
#include "generation/GlyphCollector.h"
#include "generation/SearchWordCollector.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"
#include "generation/FontUsage.h"

#include <QtTest>

namespace {

// Wraps the members in an OBJECT element of the given type and reads it into a new instance made
// by the factory. Returns null when the instance is not a T or the text cannot be read. The caller
// owns the result; the tests keep it in a QScopedPointer.
template <class T>
T *readRecord(const QString &type, const QString &members)
{
    const QString text = QLatin1String("<OBJECT type=\"") + type + QLatin1String("\">") + members
                         + QLatin1String("</OBJECT>");
    auto *data = dynamic_cast<T *>(XmlMapping::createInstance(type));
    // The record is deleted here because the caller gets only null and could not free it.
    if (data && !data->fromString(text, QStringLiteral("OBJECT"))) {
        delete data;
        return nullptr;
    }
    return data;
}

// Names of the direct child elements of the first element called parent.
QStringList childNames(const QString &xml, const QString &parent)
{
    QDomDocument doc;
    XmlMapping::parseDocument(xml.toUtf8(), &doc);
    QDomElement element = doc.documentElement();
    // The document element is tried first because elementsByTagName searches descendants and does
    // not return the element it is called on. An unknown parent ends as a null element, which has
    // no children, so the list stays empty.
    if (element.tagName() != parent)
        element = doc.documentElement().elementsByTagName(parent).item(0).toElement();
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        names.append(child.tagName());
    return names;
}

// Writes each font usage as key:glyphs and joins them with a bar, for example
// arial_1_0:XYZ|arial_1_1:XYZ, so that one string comparison covers the fonts, their glyphs and
// their order. A collector without usages gives an empty string.
QString glyphsOf(const GlyphCollector &collector)
{
    QStringList out;
    for (const FontUsage &usage : collector.fontUsages())
        out.append(usage.key() + QLatin1Char(':') + usage.glyphs());
    return out.join(QLatin1Char('|'));
}

} // namespace

// The dynamic menu's records: page file, per-language labels, copies, look and site passes.
class TestVrenkDataDynMenu : public QObject
{
    Q_OBJECT

private slots:
    void pageFileMatchesGolden();
    void newComponent();
    void readingTree_data();
    void readingTree();
    void oldOrientation_data();
    void oldOrientation();

    void languageRecords();
    void applyAndCollect_data();
    void applyAndCollect();
    void labelText();
    void visibleLabel_data();
    void visibleLabel();
    void copiesAreIndependent();
    void stateFlashFormat();

    void glyphs_data();
    void glyphs();
    void searchWords();
    void linksOfEveryItem();
};

// Writes a filled menu, compares the text with the golden file, then reads that text into a fresh
// record and writes it again. Equal text both times shows that reading loses nothing of what was
// written.
void TestVrenkDataDynMenu::pageFileMatchesGolden()
{
    VrenkDataDynMenu menu;
    menu.unid = QStringLiteral("m1");
    menu.geometry.pos = QPoint(10, 20);
    menu.setSize(QSize(200, 30));
    fillXYZ(menu);
    // fillXYZ has already put the labels X, Y and Z into the English record. Indexing labels()
    // below depends on that, with 0 for X, 1 for Y and 2 for Z.
    VrenkLanguageDataDynMenu *en = menu.getLanguageData(QStringLiteral("en"));
    en->labels()[0].setRootWidth(50);
    en->labels()[0].setSubWidth(120);
    en->labels()[1].setMaxVisible(4);
    en->labels()[2].setHidden(true);
    en->setSubExtWidth(77);
    en->setIndexVisibleTopmenu(0);
    const QString text = pageElement(menu);
    compareWithGolden(text, QStringLiteral("menu_element.xml"));

    // These lists spell out the order of the elements, so a failure here points to the element
    // that moved or went missing.
    QCOMPARE(childNames(text, QStringLiteral("OBJECT")),
             (QStringList{"geometry", "lang_datas", "background", "menu_data", "menu_graphics", "unid",
                          "hidden_langs", "text_vector"}));
    QCOMPARE(childNames(text, QStringLiteral("menu_graphics")),
             (QStringList{"root_style", "submenu_style", "color_separator", "menu_orientation", "height_rootmenu",
                          "height_submenu", "gradient_bg_main_menu", "main_menu_border_color",
                          "main_menu_corner_size", "gradient_bg_sub_menu", "sub_menu_border_color",
                          "sub_menu_corner_size", "sub_menu_has_shadow"}));
    QCOMPARE(childNames(text, QStringLiteral("root_style")), (QStringList{"text_style", "over_style", "active_style"}));
    // A label record and an item as they are stored.
    QVERIFY(text.contains(QLatin1String("<OBJECT>\n          <label val=\"X\"/>\n"
                                        "          <sub_width val=\"120\"/>\n"
                                        "          <root_width val=\"50\"/>\n"
                                        "          <max_visible val=\"0\"/>\n"
                                        "          <hidden val=\"false\"/>\n")));
    // The old key is still understood when reading, as oldOrientation shows, but only
    // menu_orientation is written.
    QVERIFY(!text.contains(QLatin1String("<orientation")));

    // An empty member list gives a record without items or labels, so what is found in it later
    // comes from the text read next.
    QScopedPointer<VrenkDataDynMenu> back(readRecord<VrenkDataDynMenu>(QStringLiteral("VrenkDataDynMenu"), QString()));
    QVERIFY(back);
    QVERIFY(back->fromString(text, QStringLiteral("OBJECT")));
    QCOMPARE(pageElement(*back), text);
    QCOMPARE(back->menu_data.childs().size(), 2);
    QCOMPARE(back->menu_data.childs().at(1).childs().size(), 1);
    QCOMPARE(back->menu_data.childs().at(0).data().link().url(), QStringLiteral("Contact.wpml"));
    QCOMPARE(labelsOf(back->getLanguageData(QStringLiteral("en"))), (QStringList{"X", "Y", "Z"}));
}

void TestVrenkDataDynMenu::newComponent()
{
    // The scoped pointer owns the instance through its base type. The menu pointer is just a typed
    // view of the same object and must not be deleted.
    QScopedPointer<XmlMapping> made(XmlMapping::createInstance(QStringLiteral("VrenkDataDynMenu")));
    auto *menu = dynamic_cast<VrenkDataDynMenu *>(made.data());
    QVERIFY(menu);
    QCOMPARE(menu->className(), QStringLiteral("VrenkDataDynMenu"));
    QCOMPARE(menu->geometry.size, QSize(100, 100));
    QVERIFY(menu->menu_data.childs().isEmpty());
    QVERIFY(!menu->hasBackground());
    QVERIFY(!menu->isHtmlOverlay());
    // An empty tree still writes its list.
    QVERIFY(pageElement(*menu).contains(QLatin1String("<menu_data>\n    <childs>\n    </childs>\n  </menu_data>")));
    // The module is a separate object that the caller has to delete, hence its own scoped pointer.
    QScopedPointer<WysiwygModuleGeneric> module(menu->createModule());
    QVERIFY(qobject_cast<VrenkModuleDynMenu *>(module.data()));
    QVERIFY(!module->isRotatable());
    QCOMPARE(module->getInspectorNames(),
             (QStringList{"InspectorDynMenu_general", "InspectorDynMenu_design", "InspectorGeometry"}));
    QScopedPointer<XmlMapping> record(XmlMapping::createInstance(QStringLiteral("VrenkLanguageDataDynMenu")));
    QCOMPARE(record->className(), QStringLiteral("VrenkLanguageDataDynMenu"));
}

void TestVrenkDataDynMenu::readingTree_data()
{
    QTest::addColumn<QString>("menuData");
    QTest::addColumn<int>("roots");
    QTest::addColumn<int>("firstChilds");
    // A firstChilds of -1 means there is no first item to look into; readingTree then skips that
    // check.
    QTest::newRow("no childs element") << QString() << 0 << -1;
    QTest::newRow("empty list") << QStringLiteral("<childs/>") << 0 << -1;
    // The names of the elements do not matter, only their nesting: item, OBJECT and x count as
    // three roots, and a and b as the two children of the first.
    QTest::newRow("other element names")
        << QStringLiteral("<childs><item><childs><a/><b/></childs></item><OBJECT/><x/></childs>") << 3 << 2;
}

void TestVrenkDataDynMenu::readingTree()
{
    QFETCH(QString, menuData);
    QFETCH(int, roots);
    QFETCH(int, firstChilds);
    // Reading into a menu that has items keeps only the document's.
    VrenkDataDynMenu menu;
    fillXYZ(menu);
    // The menu now has three roots, X, Y and W. If reading appended to them, the last row would
    // give 6 roots instead of 3 and the empty rows 3 instead of 0.
    menu.menu_data.addChild(menuItem(QStringLiteral("W")));
    QVERIFY(menu.fromString(QLatin1String("<OBJECT type=\"VrenkDataDynMenu\"><menu_data>") + menuData
                                + QLatin1String("</menu_data></OBJECT>"),
                            QStringLiteral("OBJECT")));
    QCOMPARE(menu.menu_data.childs().size(), roots);
    if (firstChilds >= 0)
        QCOMPARE(menu.menu_data.childs().at(0).childs().size(), firstChilds);
}

void TestVrenkDataDynMenu::oldOrientation_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<bool>("vertical");
    QTest::newRow("true") << QStringLiteral("<orientation val=\"true\"/>") << 1 << true;
    QTest::newRow("1 then menu_orientation 0")
        << QStringLiteral("<orientation val=\"1\"/><menu_orientation val=\"0\"/>") << 0 << false;
    // The text is neither true nor 1, so it reads as 0, although the graphics start out at 1.
    QTest::newRow("other value") << QStringLiteral("<orientation val=\"yes\"/>") << 0 << false;
    QTest::newRow("empty keeps") << QStringLiteral("<orientation val=\"\"/>") << 1 << true;
    // The number is kept as read, but isVertical does not take every non-zero value for vertical.
    QTest::newRow("2 is not vertical") << QStringLiteral("<menu_orientation val=\"2\"/>") << 2 << false;
}

// Reads each row into a bare MenuGraphics under a root element named g, since the orientation
// needs no menu around it.
void TestVrenkDataDynMenu::oldOrientation()
{
    QFETCH(QString, members);
    QFETCH(int, orientation);
    QFETCH(bool, vertical);
    MenuGraphics graphics;
    // The "empty" row starts from a vertical menu: an empty old value leaves it.
    graphics.menu_orientation = 1;
    // The old element is looked for after the separator colour, whatever the document order.
    QVERIFY(graphics.fromString(QLatin1String("<g>") + members + QLatin1String("</g>"), QStringLiteral("g")));
    QCOMPARE(graphics.menu_orientation, orientation);
    QCOMPARE(graphics.isVertical(), vertical);
    QVERIFY(!graphics.toString(QStringLiteral("g")).contains(QLatin1String("<orientation")));
}

// getLanguageData adds a record for a code it does not know and returns the same record on later
// calls. The pointers are compared to tell a found record from a new one.
void TestVrenkDataDynMenu::languageRecords()
{
    VrenkDataDynMenu menu;
    VrenkLanguageDataDynMenu *en = menu.getLanguageData(QStringLiteral("en"));
    QVERIFY(en);
    QCOMPARE(menu.getLanguageData(QStringLiteral("en")), en);
    QCOMPARE(menu.lang_datas.items().size(), 1);
    // Codes are matched with their case, so EN gets a record of its own beside en.
    VrenkLanguageDataDynMenu *upper = menu.getLanguageData(QStringLiteral("EN"));
    QVERIFY(upper != en);
    QCOMPARE(upper->lang, QStringLiteral("EN"));
    // A null string and an empty string lead to the same record, which makes three in all: en, EN
    // and the one without a code.
    VrenkLanguageDataDynMenu *none = menu.getLanguageData(QString());
    QVERIFY(none != en && none != upper);
    QCOMPARE(menu.getLanguageData(QStringLiteral("")), none);
    QCOMPARE(menu.lang_datas.items().size(), 3);
    QVERIFY(none->labels().isEmpty());
    QCOMPARE(none->subExtWidth(), 0);
    QCOMPARE(none->indexVisibleTopmenu(), 0);

    // Missing values read as 0, a missing list as no labels.
    QScopedPointer<VrenkLanguageDataDynMenu> read(readRecord<VrenkLanguageDataDynMenu>(
        QStringLiteral("VrenkLanguageDataDynMenu"), QStringLiteral("<lang val=\"fr\"/><index_visible_topmenu val=\"-1\"/>")));
    QVERIFY(read);
    QCOMPARE(read->lang, QStringLiteral("fr"));
    QCOMPARE(read->subExtWidth(), 0);
    // The negative index is kept as stored and not raised to 0.
    QCOMPARE(read->indexVisibleTopmenu(), -1);
    QVERIFY(read->labels().isEmpty());
}

// The menu has three items, so three labels come back whatever was stored: a single label is
// followed by two empty ones, and of five the last two are dropped.
void TestVrenkDataDynMenu::applyAndCollect_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("collected");
    QTest::newRow("one each") << QStringList{"a", "b", "c"} << QStringList{"a", "b", "c"};
    QTest::newRow("short list") << QStringList{"a"} << QStringList{"a", "", ""};
    QTest::newRow("long list") << QStringList{"a", "b", "c", "d", "e"} << QStringList{"a", "b", "c"};
}

void TestVrenkDataDynMenu::applyAndCollect()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, collected);
    VrenkDataDynMenu menu;
    // Only the German record gets labels here. The English one starts empty and takes the labels
    // of the row.
    fillXYZ(menu, QStringLiteral("de"));
    VrenkLanguageDataDynMenu *en = menu.getLanguageData(QStringLiteral("en"));
    for (const QString &text : stored) {
        MenuItemLabelData label(text);
        // The width marks a label that came from the record, so it can be told apart from one the
        // tree filled in itself.
        label.setRootWidth(9);
        en->appendLabel(label);
    }
    menu.menu_data.applyLabels(en);
    // Pre-order: X, Y, then Y's sub-item Z.
    QCOMPARE(menu.menu_data.childs().at(1).childs().at(0).labelData().label(), collected.at(2));
    // Z is the third item in pre-order. With three or more stored labels it takes the third one
    // and its width of 9; with a single one it ends up with an empty label and width 0.
    QCOMPARE(menu.menu_data.childs().at(1).childs().at(0).labelData().rootWidth(), stored.size() > 2 ? 9 : 0);
    // Collecting replaces the list of the record instead of adding to it, which is how surplus
    // labels such as d and e disappear.
    menu.menu_data.collectLabels(en);
    QCOMPARE(labelsOf(en), collected);
    // The other language keeps its labels.
    QCOMPARE(labelsOf(menu.getLanguageData(QStringLiteral("de"))), (QStringList{"X", "Y", "Z"}));
    // Both calls must accept a null record; the test has nothing to compare, it only has to get
    // past them.
    menu.menu_data.applyLabels(nullptr);
    menu.menu_data.collectLabels(nullptr);
}

void TestVrenkDataDynMenu::labelText()
{
    MenuItemLabelData label;
    // setLabel drops the line feeds but keeps the carriage return and the trailing space. The
    // constructor, checked after it, takes its text unchanged, line feed included.
    label.setLabel(QStringLiteral("Our\nshop\r\n "));
    QCOMPARE(label.label(), QStringLiteral("Ourshop\r "));
    QCOMPARE(MenuItemLabelData(QStringLiteral("a\nb")).label(), QStringLiteral("a\nb"));
    label.setHidden(true);
    label.setMaxVisible(3);
    label.setRootWidth(5);
    label.setSubWidth(6);
    label.reset();
    QVERIFY(!label.isHidden());
    // One sum covers the three numbers: it was 3 + 5 + 6 = 14 before the reset and must be 0 after
    // it.
    QCOMPARE(label.maxVisible() + label.rootWidth() + label.subWidth(), 0);
}

// A limit of 0 or less shows the whole label. A positive limit keeps that many characters, so 4
// turns Products into Prod, while 20 is more than its 8 letters and cuts nothing.
void TestVrenkDataDynMenu::visibleLabel_data()
{
    QTest::addColumn<int>("maxVisible");
    QTest::addColumn<QString>("visible");
    QTest::newRow("-1 whole") << -1 << "Products";
    QTest::newRow("0 whole") << 0 << "Products";
    QTest::newRow("4 cut") << 4 << "Prod";
    QTest::newRow("longer than the label") << 20 << "Products";
}

void TestVrenkDataDynMenu::visibleLabel()
{
    QFETCH(int, maxVisible);
    MenuItemLabelData label(QStringLiteral("Products"));
    label.setMaxVisible(maxVisible);
    // QTEST fetches the expected value from the named column itself, so there is no QFETCH for it.
    QTEST(label.visibleLabel(), "visible");
}

// Takes the page text of the source as a reference, changes the copies and checks that the text
// has stayed the same.
void TestVrenkDataDynMenu::copiesAreIndependent()
{
    VrenkDataDynMenu menu;
    fillXYZ(menu);
    const QString before = pageElement(menu);

    // A copied tree changes alone.
    MenuItemTree tree = menu.menu_data;
    // One change adds a child below Y and the other edits the link of Z, so nodes shared at either
    // depth would show up in the original.
    tree.childs()[1].addChild(menuItem(QStringLiteral("new")));
    tree.childs()[1].childs()[0].data().link().setUrl(QStringLiteral("Other.wpml"));
    QCOMPARE(menu.menu_data.childs().at(1).childs().size(), 1);
    QCOMPARE(pageElement(menu), before);

    // Copying from null leaves the menu as it is and returns the menu itself.
    QCOMPARE(menu.copyFrom(nullptr), &menu);
    QVERIFY(menu.copyFrom(nullptr) == &menu);
    QCOMPARE(pageElement(menu), before);

    VrenkDataDynMenu copy;
    QCOMPARE(copy.copyFrom(&menu), &copy);
    QCOMPARE(pageElement(copy), before);
    // The tree, a language record and the graphics are changed once each, since each of them could
    // be shared by a copy that is not deep. The record pointers are compared as well.
    copy.menu_data.childs()[0].data().link().setUrl(QStringLiteral("Home.wpml"));
    copy.getLanguageData(QStringLiteral("en"))->labels()[0].setLabel(QStringLiteral("changed"));
    copy.menu_graphics.menu_orientation = 1;
    QVERIFY(copy.getLanguageData(QStringLiteral("en")) != menu.getLanguageData(QStringLiteral("en")));
    QCOMPARE(pageElement(menu), before);

    // Another kind changes nothing.
    const QString copied = pageElement(copy);
    VrenkDataGeneric generic;
    QCOMPARE(copy.copyFrom(&generic), &copy);
    QCOMPARE(pageElement(copy), copied);
}

// A state is expected to look like the text style of its level with the text and background
// colours of the state put in. The expected formats are built by hand in that way and compared
// with stateFlashFormat.
void TestVrenkDataDynMenu::stateFlashFormat()
{
    MenuGraphics graphics;
    const MenuLevelStyle &root = graphics.root_style;
    const MenuLevelStyle &sub = graphics.submenu_style;
    // Works on a copy of the text style. The colours set on it are those a new menu has for its
    // over state: white on #eb8015 in the root level and, further down, white on #888ea1 in
    // submenus.
    TextStyle rootOver = root.text_style;
    rootOver.setColor(VrenkColor(QColor(QStringLiteral("#ffffff"))));
    rootOver.setBackgroundColor(VrenkColor(QColor(QStringLiteral("#eb8015"))));
    QCOMPARE(root.stateFlashFormat(root.over_style), rootOver.toFlashFormat());
    TextStyle subOver = sub.text_style;
    subOver.setColor(VrenkColor(QColor(QStringLiteral("#ffffff"))));
    subOver.setBackgroundColor(VrenkColor(QColor(QStringLiteral("#888ea1"))));
    QCOMPARE(sub.stateFlashFormat(sub.over_style), subOver.toFlashFormat());
    // If the over state looked like plain text, the check of the disabled state below would pass
    // without proving anything.
    QVERIFY(sub.stateFlashFormat(sub.over_style) != sub.textFlashFormat());
    // A disabled state shows the text style; an underlining state underlines it.
    HyperlinkStyle disabled = sub.over_style;
    disabled.setEnabled(false);
    QCOMPARE(sub.stateFlashFormat(disabled), sub.textFlashFormat());
    HyperlinkStyle underline = sub.over_style;
    underline.setUnderlined(true);
    // subOver still carries the over colours, so underlining is the only difference from the
    // format compared earlier.
    subOver.setUnderline(true);
    QCOMPARE(sub.stateFlashFormat(underline), subOver.toFlashFormat());
    QVERIFY(graphics.hasSeparatorColor());
    // A default-constructed colour counts as no separator colour.
    graphics.color_separator = VrenkColor();
    QVERIFY(!graphics.hasSeparatorColor());
}

void TestVrenkDataDynMenu::glyphs_data()
{
    QTest::addColumn<bool>("vector");
    QTest::addColumn<QString>("expected");
    QTest::newRow("vector text") << true << "arial_1_0:XYZ";
    QTest::newRow("plain text") << false << "";
}

void TestVrenkDataDynMenu::glyphs()
{
    QFETCH(bool, vector);
    VrenkDataDynMenu menu;
    fillXYZ(menu);
    menu.text_vector = vector;
    // Both levels are bold Arial: one font, the labels registered under it.
    menu.menu_graphics.submenu_style.text_style.setItalic(vector);
    // The visitor needs its collector before it reaches the menu, as glyphs are added during the
    // visit.
    SiteVisitor visitor;
    GlyphCollector glyphCollector;
    visitor.initGlyphCollection(&glyphCollector);
    menu.acceptVisitor(&visitor);
    QFETCH(QString, expected);
    // The data row names only the root font. With vector text the submenu style is italic and so a
    // font of its own, and all three labels are expected under both: arial_1_0:XYZ|arial_1_1:XYZ.
    // Without vector text nothing is collected.
    if (vector)
        expected += QLatin1String("|arial_1_1:XYZ");
    QCOMPARE(glyphsOf(glyphCollector), expected);
}

void TestVrenkDataDynMenu::searchWords()
{
    VrenkDataDynMenu menu;
    menu.menu_data.addChild(menuItem(QStringLiteral("Garden tools")));
    menu.menu_data.addChild(menuItem(QStringLiteral("Our shop")));
    // Words are gathered per language, so the labels must first go from the tree into a record.
    // Only a French record is made, which is why fr is the only language reported.
    menu.menu_data.collectLabels(menu.getLanguageData(QStringLiteral("fr")));
    SiteVisitor visitor;
    SearchWordCollector wordCollector;
    visitor.initSearchWordCollection(&wordCollector);
    menu.acceptVisitor(&visitor);
    QCOMPARE(wordCollector.languages(), QStringList{QStringLiteral("fr")});
    const QStringList words = wordCollector.countedWords(QStringLiteral("fr"));
    // The words are joined and searched without regard to case, so the test does not depend on how
    // the collector writes them.
    for (const char *word : {"garden", "tools", "shop"})
        QVERIFY2(words.join(QLatin1Char(' ')).contains(QLatin1String(word), Qt::CaseInsensitive),
                 qPrintable(words.join(QLatin1Char(' '))));
    // Our stands in a label as well, but must not be counted as a word.
    QVERIFY(!words.contains(QStringLiteral("our"), Qt::CaseInsensitive));
}

void TestVrenkDataDynMenu::linksOfEveryItem()
{
    VrenkDataDynMenu menu;
    fillXYZ(menu);
    // Z lies one level below Y, so its link is found only if the visitor goes down into the
    // children.
    WebCompItemMenuData &z = menu.menu_data.childs()[1].childs()[0];
    z.data().link().setLinkType(1);
    z.data().link().setUrl(QStringLiteral("Deep.wpml"));
    SiteVisitor referenced(9);
    menu.acceptVisitor(&referenced);
    // X comes before Z in the tree, and Y adds no name of its own.
    QCOMPARE(referenced.collectedNames(), (QStringList{"Contact.wpml", "Deep.wpml"}));
    // Removing the deep page clears the sub-item's link only.
    SiteVisitor removal;
    removal.initPageLinkRemoval(QStringLiteral("Deep.wpml"));
    menu.acceptVisitor(&removal);
    // The result is true because a link to the removed page was found.
    QVERIFY(removal.result());
    QVERIFY(!menu.menu_data.childs().at(1).childs().at(0).data().link().isDefined());
    QCOMPARE(menu.menu_data.childs().at(0).data().link().url(), QStringLiteral("Contact.wpml"));
}

QV_TEST_MAIN(TestVrenkDataDynMenu)
#include "tst_VrenkDataDynMenu.moc"
