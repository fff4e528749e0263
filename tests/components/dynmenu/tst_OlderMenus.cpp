/*
 * Checks that a menu stored in the older page format is read and converted into a current menu
 * record. Each test builds the old element as text, reads it into a WebCompDynamicMenuData with
 * fromString, calls convertToCurrent and compares the fields of the result. Reading has to come
 * first, since the conversion works from what the old record holds. One test covers a fully
 * described menu with two languages, a data-driven one covers the orientation keys, and the last
 * covers an element that stores no heights.
 */
#include "legacy/OlderPages.h"
#include "legacy/OlderRecords.h"

#include "components/dynmenu/MenuGraphics.h"
#include "components/dynmenu/VrenkDataDynMenu.h"
#include "components/dynmenu/VrenkLanguageDataDynMenu.h"
#include "components/dynmenu/WebCompDynamicMenuData.h"

#include <QtTest>

#include <memory>

// Menus of the older page format converted to menus.
class TestOlderMenus : public QObject
{
    Q_OBJECT

private slots:
    void menu();
    void menuOrientation_data();
    void menuOrientation();
    void menuHeightsMeasuredWhenMissing();
};

void TestOlderMenus::menu()
{
    // The border size, the green border and the red gradient colour are each looked up again after
    // the conversion. The two heights go into the tree through its placeholder, 18 for the root
    // level and 15 for submenus.
    const QString members = QStringLiteral("<bg_properties><border_size val=\"2\"/><border_color><col val=\"00ff00\"/>"
                                           "</border_color><gradient><col1><col val=\"ff0000\"/></col1></gradient>"
                                           "</bg_properties>")
                            + menuLanguages
                            + menuTree.arg(QStringLiteral("<height_rootmenu val=\"18\"/><height_submenu val=\"15\"/>"));
    WebCompDynamicMenuData old;
    QVERIFY(old.fromString(older(QStringLiteral("WebCompDynamicMenuData"), QRect(10, 20, 200, 30), members),
                           QStringLiteral("OBJECT")));
    // The converted object belongs to the caller, so the unique_ptr frees it. A result of another
    // type makes the cast give null, which the next check catches before anything is dereferenced.
    std::unique_ptr<VrenkDataDynMenu> menu(dynamic_cast<VrenkDataDynMenu *>(old.convertToCurrent(2.5)));
    QVERIFY(menu);
    QCOMPARE(menu->geometry.pos, QPoint(10, 20));
    QCOMPARE(menu->geometry.size, QSize(200, 30));
    // The border of 2 comes off on both sides: 200 - 2 * 2 = 196 and 30 - 2 * 2 = 26.
    QCOMPARE(menu->geometry.size_kp_ratio, QSize(196, 26));
    QVERIFY(!menu->geometry.kp_ratio);
    // The plain background colour is cleared, the border colour kept.
    QCOMPARE(menu->background.gradient.col1.plainColor().alpha(), 0);
    QVERIFY(!menu->background.gradient.col1.isDynamic());
    QCOMPARE(menu->background.border_color.plainColor(), QColor(0, 255, 0));

    const MenuItemList &items = menu->menu_data.childs();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(0).data().link().url(), QStringLiteral("http://one.example/"));
    QCOMPARE(items.at(1).childs().size(), 2);
    QCOMPARE(items.at(1).childs().at(1).data().link().url(), QStringLiteral("B.wpml"));
    QVERIFY(!items.at(2).hasChilds());
    // Comparing the trees as XML also covers the items and members that are not checked one by one
    // above.
    QCOMPARE(xmlOf(menu->menu_data), xmlOf(old.menu_data));
    QCOMPARE(menu->menu_graphics.root_style.text_style.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(menu->menu_graphics.height_rootmenu, 18);
    QCOMPARE(menu->menu_graphics.height_submenu, 15);
    // The look keys the element lacked are those of a new menu.
    MenuGraphics defaults;
    QCOMPARE(xmlOf(menu->menu_graphics.submenu_style), xmlOf(defaults.submenu_style));
    QCOMPARE(xmlOf(menu->menu_graphics.gradient_bg_main_menu), xmlOf(defaults.gradient_bg_main_menu));
    QCOMPARE(menu->menu_graphics.menu_orientation, 0);

    QCOMPARE(menu->lang_datas.count(), 2);
    // The records are taken by position, so the test also fixes their order: English first, then
    // French.
    const auto *english = dynamic_cast<VrenkLanguageDataDynMenu *>(menu->lang_datas.items().at(0));
    const auto *french = dynamic_cast<VrenkLanguageDataDynMenu *>(menu->lang_datas.items().at(1));
    QVERIFY(english && french);
    QCOMPARE(english->lang, QStringLiteral("en"));
    QCOMPARE(french->lang, QStringLiteral("fr"));
    // The labels of both records go into one list, so a single comparison checks the number, order
    // and text of all six.
    QStringList labels;
    for (const auto *record : {english, french})
        for (const MenuItemLabelData &label : record->labels())
            labels << label.label();
    QCOMPARE(labels.join(QLatin1Char(',')), QStringLiteral("One,Two,Three,Un,Deux,Trois"));
    QCOMPARE(english->labels().at(0).rootWidth(), 40);
    QVERIFY(english->labels().at(2).isHidden());
    QCOMPARE(french->labels().at(1).subWidth(), 77);
    // The English and French numbers differ, so a mix-up between the two records would show.
    QCOMPARE(english->subExtWidth(), 120);
    QCOMPARE(english->indexVisibleTopmenu(), 2);
    QCOMPARE(french->subExtWidth(), 90);
    QCOMPARE(french->indexVisibleTopmenu(), 1);
}

void TestOlderMenus::menuOrientation_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("orientation");
    QTest::newRow("true") << "<orientation val=\"true\"/>" << 1;
    QTest::newRow("1") << "<orientation val=\"1\"/>" << 1;
    QTest::newRow("false") << "<orientation val=\"false\"/>" << 0;
    // The old key alone would give 1; the expected 0 shows that menu_orientation decides when both
    // are stored.
    QTest::newRow("newer key wins") << "<orientation val=\"true\"/><menu_orientation val=\"0\"/>" << 0;
}

void TestOlderMenus::menuOrientation()
{
    QFETCH(QString, keys);
    QFETCH(int, orientation);
    WebCompDynamicMenuData old;
    QVERIFY(old.fromString(older(QStringLiteral("WebCompDynamicMenuData"), QRect(), menuTree.arg(keys)),
                           QStringLiteral("OBJECT")));
    std::unique_ptr<VrenkDataDynMenu> menu(dynamic_cast<VrenkDataDynMenu *>(old.convertToCurrent(2.5)));
    QVERIFY(menu);
    QCOMPARE(menu->menu_graphics.menu_orientation, orientation);
}

void TestOlderMenus::menuHeightsMeasuredWhenMissing()
{
    WebCompDynamicMenuData old;
    // The empty argument leaves out both height keys, so the conversion has to supply the heights
    // itself.
    QVERIFY(old.fromString(older(QStringLiteral("WebCompDynamicMenuData"), QRect(0, 0, 300, 40), menuTree.arg(QString())),
                           QStringLiteral("OBJECT")));
    std::unique_ptr<VrenkDataDynMenu> menu(dynamic_cast<VrenkDataDynMenu *>(old.convertToCurrent(2.5)));
    QVERIFY(menu);
    // Measuring a copy with the same styles gives the expected heights, so no pixel numbers that
    // depend on the installed fonts are written down here.
    MenuGraphics measured = menu->menu_graphics;
    measured.measureHeights();
    // The two levels must differ, or swapped heights would still pass the comparisons below.
    QVERIFY(measured.height_rootmenu > measured.height_submenu); // 30 points against the default 10
    QCOMPARE(menu->menu_graphics.height_rootmenu, measured.height_rootmenu);
    QCOMPARE(menu->menu_graphics.height_submenu, measured.height_submenu);
}

// The class has Q_OBJECT but is declared in this source file, so its moc output is included here,
// after the declaration.
QV_TEST_MAIN(TestOlderMenus)
#include "tst_OlderMenus.moc"
