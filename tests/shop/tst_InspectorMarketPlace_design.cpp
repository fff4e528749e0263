/*
 * Drives the shop's design sheet as a user would and compares the outcome with the data stored in
 * the shops. A typical test inserts shops, selects them so that the sheet binds to them, changes a
 * control, and reads the design back through live(). A change is judged by the stored field, by
 * the number of undo steps and by the products' picture sizes, which must equal the layout
 * computed afresh from the changed shop. Sheets created without a shop serve to check the form
 * itself and what it does while unbound. The fixture and the sheet pointer are shared by the tests
 * and renewed around each of them.
 */
#include "shop/ShopSheetsSite.h"

#include "inspector/PickerColorWidget.h"
#include "inspector/PickerGradientWidget.h"
#include "shop/MarketLayout.h"
#include "shop/MarketListView.h"
#include "values/TextStyle.h"
#include "widgets/ColorControlPicker.h"
#include "ui_inspect_marketplace_designClass.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <functional>

// The shop's design sheet, for one or several shops on the page canvas: its form, the fields
// its controls edit, the zone pages, and the products' pictures following each change.
class TestInspectorMarketPlace_design : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after every test function, and for a data-driven
    // one around each row, so no shop or undo step passes from one test to the next.
    void init();
    void cleanup();

    void formAsBuilt();
    void fontEntriesSurviveARebuild();
    void zoneSwitchNeedsABoundShop();
    void choices_data();
    void choices();
    void storedValueWithoutItemBindsUnchanged();
    void severalShops();
    void listedShopTakesTheChange();
    void listedShopOutsideTheChange();
    void listedShopRemovedBeforeTheChange();
    void sheetsInTheInspector();

private:
    // Selects the items and returns the design sheet, or null when there is no sheet or it holds
    // no shop, so callers wrap the call in QVERIFY before they touch the sheet.
    InspectorMarketPlace_design *bind(const QList<WysiwygComponent *> &items);
    // As the user picks an item: the combo box shows it, then reports the choice.
    static void choose(QComboBox *combo, int data);
    // Replaces the whole number in the spin box and confirms it with Enter.
    static void typeValue(QSpinBox *spin, int value);
    // The sizes the layout of the shop, as it is now, gives the products' pictures.
    static QSize thumbnailZone(WysiwygComponent *item);
    // One size for each product, in product order, as stored in the shop; a test compares the list
    // with thumbnailZone() repeated once per product.
    static QList<QSize> thumbnailSizes(WysiwygComponent *item);
    // Inserts a shop with two products, titled A and B in English, so a picture check on it
    // expects two sizes.
    WysiwygComponent *shopOfWidth(int width, int layout = 0);
    // The first shop alone, then the others added to the selection and the first taken out of
    // it: the general sheet, not offered for several shops, still lists the first.
    void moveSelection(WysiwygComponent *from, const QList<WysiwygComponent *> &to);

    ShopSheetsSite shops;
    // Set by bind() and moveSelection(), or directly from shops.design() in one test. It is not
    // owned here and is valid only until tearDown().
    InspectorMarketPlace_design *sheet = nullptr;
};

void TestInspectorMarketPlace_design::init()
{
    shops.setUp();
}

void TestInspectorMarketPlace_design::cleanup()
{
    // The pointer is dropped before the site is torn down, so it cannot outlive the sheet it
    // refers to.
    sheet = nullptr;
    shops.tearDown();
}

InspectorMarketPlace_design *TestInspectorMarketPlace_design::bind(const QList<WysiwygComponent *> &items)
{
    // Selecting comes first, because the selection is what binds the sheet; shopData() below then
    // tells whether that happened.
    shops.select(items);
    sheet = shops.design();
    return sheet && sheet->shopData() ? sheet : nullptr;
}

void TestInspectorMarketPlace_design::choose(QComboBox *combo, int data)
{
    const int row = combo->findData(data);
    // A failed check returns from this helper only; the calling test goes on and its own
    // comparisons still run, although the test is already marked as failed.
    QVERIFY2(row >= 0, qPrintable(combo->objectName()));
    combo->setCurrentIndex(row);
    // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the user, so
    // the signal is sent by hand for a sheet that listens to it.
    emit combo->activated(row);
}

void TestInspectorMarketPlace_design::typeValue(QSpinBox *spin, int value)
{
    // Selecting the old number makes the digits replace it: typing 260 over 50 must give 260, not
    // 50260. The suffix is not part of the selection.
    spin->selectAll();
    QTest::keyClicks(spin, QString::number(value));
    // The two spin boxes have keyboard tracking switched off, so a typed value is reported when
    // Enter confirms it and not digit by digit. This is why a typed width can count as one undo
    // step.
    QTest::keyClick(spin, Qt::Key_Enter);
}

QSize TestInspectorMarketPlace_design::thumbnailZone(WysiwygComponent *item)
{
    MarketLayout layout;
    // The layout is computed at each call from the shop's present data, so a call after a change
    // gives the size that the new design asks for, and never one remembered from before.
    ShopSheetsSite::live(item)->computeLayout(layout);
    return layout.imageRect.size();
}

QList<QSize> TestInspectorMarketPlace_design::thumbnailSizes(WysiwygComponent *item)
{
    QList<QSize> sizes;
    for (const VrenkDataMarketPlaceItem &product : ShopSheetsSite::live(item)->market_items.items)
        sizes << product.img.transformation().size();
    return sizes;
}

WysiwygComponent *TestInspectorMarketPlace_design::shopOfWidth(int width, int layout)
{
    return shops.insertShop([&](VrenkDataMarketPlace &shop) {
        shop.design.prod_width = width;
        shop.design.layout_product_index = layout;
        // Products and texts are matched by position, so every product gets its text record in the
        // same pass; without it the two lists would have different lengths.
        for (const QString &title : {QStringLiteral("A"), QStringLiteral("B")}) {
            shop.market_items.items.append(VrenkDataMarketPlaceItem());
            MarketItemLanguageData texts;
            texts.title = title;
            shop.languageData(QStringLiteral("en"))->items.append(texts);
        }
    });
}

void TestInspectorMarketPlace_design::moveSelection(WysiwygComponent *from, const QList<WysiwygComponent *> &to)
{
    shops.select({from});
    // The others join before the first one leaves, so the selection goes from {a} to {a, b, c} to
    // {b, c} and is never empty on the way. An empty selection in between would be a different
    // case from the one the callers check.
    for (WysiwygComponent *item : to)
        item->setSelected(true);
    from->setSelected(false);
    sheet = shops.design();
}

void TestInspectorMarketPlace_design::formAsBuilt()
{
    // Built without a site or a selection, so the values below are those of the form alone, before
    // any shop has filled it.
    InspectorMarketPlace_design built;
    Ui::inspect_marketplace_designClass &form = *built.form;
    QCOMPARE(built.objectName(), QStringLiteral("inspect_marketplace_designClass"));
    QCOMPARE(built.windowTitle(), QStringLiteral("inspect_marketplace_designClass"));
    QCOMPARE(built.size(), QSize(226, 566));
    QCOMPARE(built.getIconName(), QStringLiteral("market_design.png"));
    QCOMPARE(built.getPreferredHeight(), 570);
    QVERIFY(built.acceptsMultipleSelection());

    // Six product layouts, each an icon without text.
    QCOMPARE(form.cb_layout_index->count(), 6);
    QCOMPARE(form.cb_layout_index->iconSize(), QSize(120, 60));
    // The data of each item equals its row, and this number is what the design stores as its
    // layout index. A reordered list would therefore give existing shops another layout.
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(form.cb_layout_index->itemData(k).toInt(), k);
        QVERIFY(form.cb_layout_index->itemText(k).isEmpty());
        QVERIFY(!form.cb_layout_index->itemIcon(k).isNull());
    }
    // Writes each item as text=data, for example "7 px=7", so that one comparison covers the
    // caption, the stored value and the order.
    auto items = [](QComboBox *combo) {
        QStringList list;
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i) + QLatin1Char('=') + combo->itemData(i).toString();
        return list;
    };
    // Margins run from 0 to 19 pixels, one item per pixel, so row and value are the same number.
    QStringList margins;
    for (int i = 0; i < 20; ++i)
        margins << QStringLiteral("%1 px=%1").arg(i);
    for (QComboBox *combo : {form.bt_prod_global_outer_margin, form.bt_prod_global_inner_margin,
                             form.cb_prod_desc_outer_margin, form.cb_prod_desc_inner_margin,
                             form.cb_prod_image_margin, form.cb_prod_price_outer_margin})
        QCOMPARE(items(combo), margins);
    // Corners share the wording of the margins but stop at 14 pixels, hence the first 15 entries.
    for (QComboBox *combo : {form.cb_prod_desc_corner, form.cb_prod_price_corner, form.cb_prod_global_corner})
        QCOMPARE(items(combo), margins.mid(0, 15));
    // A combo box filled by the shared helper is the reference, so the three size lists must match
    // it item by item. The count is checked on its own, since comparing with the helper would not
    // notice a change inside it.
    QComboBox sizes;
    TextStyle::fillFontSizeCombo(&sizes);
    QCOMPARE(sizes.count(), 27);
    for (QComboBox *combo : {form.cb_size_font_desc, form.cb_size_font_price, form.cb_size_font_card_link})
        QCOMPARE(items(combo), items(&sizes));
    // The number behind each zone name is also the position used for the pages in
    // zoneSwitchNeedsABoundShop().
    QCOMPARE(items(form.cb_stacked_layout),
             QStringList({"Global Layout zone=0", "Description Layout zone=1", "Price Layout zone=2",
                          "Image Layout zone=3"}));
    QCOMPARE(form.cb_stacked_layout->currentIndex(), 0);
    QCOMPARE(form.stacked_layout->currentWidget(), form.page_global);
    QCOMPARE(form.stacked_layout->count(), 4);

    // With keyboard tracking on, a half-typed number that is already in range could reach the
    // shop, for example 150 on the way to 1500.
    for (QSpinBox *spin : {form.cb_product_width, form.cb_product_height}) {
        QCOMPARE(spin->minimum(), 50);
        QCOMPARE(spin->maximum(), 1500);
        QCOMPARE(spin->suffix(), QStringLiteral(" px"));
        QVERIFY(!spin->keyboardTracking());
    }
    for (QGroupBox *box : {form.groupBox, form.groupBox_2, form.groupBox_3}) {
        QVERIFY(box->isFlat());
        QCOMPARE(box->font().pixelSize(), 11);
        QVERIFY(box->font().bold());
    }
    QCOMPARE(form.groupBox_2->title(), QStringLiteral("Product layout management:"));
    QCOMPARE(form.groupBox->geometry(), QRect(0, 155, 241, 291));
    QCOMPARE(form.stacked_layout->geometry(), QRect(10, 53, 201, 241));
    QCOMPARE(form.cb_text_vectorization->geometry(), QRect(0, 530, 226, 31));
    QCOMPARE(form.cb_text_vectorization->text(), QStringLiteral("Active text vectorization"));
    QVERIFY(form.cb_display_card_link->text().isEmpty());
    QCOMPARE(form.label_2->text(), QStringLiteral("Display card link"));
    QVERIFY(form.label_2->wordWrap());
    QCOMPARE(form.cb_size_font_price->maximumSize(), QSize(50, 30));
    QCOMPARE(form.cb_size_font_card_link->maximumSize(), QSize(50, 25));

    // Colour buttons: 20 pixels square, without text.
    const QList<ColorControlPicker *> pickers = {form.bt_prod_col_separator, form.bt_prod_global_col_border,
                                                 form.bt_prod_desc_col_border, form.bt_col_desc_1,
                                                 form.bt_prod_price_col_border, form.bt_col_price,
                                                 form.bt_col_card_link};
    for (ColorControlPicker *picker : pickers) {
        QCOMPARE(picker->minimumSize(), QSize(20, 20));
        QCOMPARE(picker->maximumSize(), QSize(20, 20));
        QVERIFY(picker->text().isEmpty());
    }

    // The 11-pixel style sheets of the controls and captions.
    const QSet<QString> plain = {"groupBox", "groupBox_2", "groupBox_3", "stacked_layout", "page_global",
                                 "page_description", "page_price", "page_image", "cb_layout_index"};
    // These four have the same style without the last semicolon. The comparison is on the exact
    // string, so they need a set of their own.
    const QSet<QString> shorter = {"gradient_bg_prod_global", "gradient_bg_prod_description",
                                   "gradient_bg_prod_price", "cb_text_vectorization"};
    // Only direct children of these widgets are examined. The inner parts of compound controls,
    // such as the line edit of a spin box, have another parent and are left out.
    QSet<QWidget *> containers = {&built, form.groupBox, form.groupBox_2, form.groupBox_3, form.stacked_layout,
                                  form.page_global, form.page_description, form.page_price, form.page_image};
    int checked = 0;
    for (QWidget *widget : built.findChildren<QWidget *>()) {
        // Qt gives the prefix qt_ to widgets it creates for itself; they are not part of the form.
        if (!containers.contains(widget->parentWidget()) || widget->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QString name = widget->objectName();
        // Names in neither set must have the full style with the closing semicolon, so a newly
        // added control is held to that style unless it is listed above.
        const QString expected = plain.contains(name)     ? QString()
                                 : shorter.contains(name) ? QStringLiteral("*{font-size:11px;font-weight:normal}")
                                                          : QStringLiteral("*{font-size:11px;font-weight:normal;}");
        QVERIFY2(widget->styleSheet() == expected, qPrintable(name));
        ++checked;
    }
    // The total shows that the loop really met the controls: a filter that skipped everything
    // would otherwise pass. Adding or removing a control in these containers changes the number.
    QCOMPARE(checked, 61);
}

void TestInspectorMarketPlace_design::fontEntriesSurviveARebuild()
{
    InspectorMarketPlace_design built;
    QFontComboBox *fonts = built.form->cb_font_desc;
    const QStringList families = TextStyle::availableFamilies();
    QVERIFY(!families.isEmpty());
    // Reads the last entries of the combo box, as many as there are available families. With 100
    // entries and 8 families it reads rows 92 to 99.
    auto tail = [&]() {
        QStringList list;
        for (int i = fonts->count() - families.size(); i < fonts->count(); ++i)
            list << fonts->itemText(i);
        return list;
    };
    const int count = fonts->count();
    QCOMPARE(tail(), families);
    // The installed fonts changed: the font combo box lists its own fonts again.
    emit qGuiApp->fontDatabaseChanged();
    // Right after the signal the added families are gone and only the combo box's own fonts
    // remain. They come back later through the event loop, so the next line has to wait for the
    // count.
    QCOMPARE(fonts->count(), count - int(families.size()));
    QTRY_COMPARE(fonts->count(), count);
    QCOMPARE(tail(), families);
    // A further wait gives a second, late refill the chance to run; the unchanged count shows that
    // the families are added once and not twice.
    QTest::qWait(50);
    QCOMPARE(fonts->count(), count);

    // Choosing one of the added entries stores its whole text.
    WysiwygComponent *shop = shopOfWidth(200);
    QVERIFY(bind({shop}));
    QFontComboBox *bound = sheet->form->cb_font_desc;
    // The added families stand at the end, so the last row is the last family. Changing the row is
    // enough here; no activated() signal is sent.
    bound->setCurrentIndex(bound->count() - 1);
    QCOMPARE(shops.live(shop)->design.desc_font_family, families.last());
    QCOMPARE(shops.undoCount(), 1);
}

void TestInspectorMarketPlace_design::zoneSwitchNeedsABoundShop()
{
    InspectorMarketPlace_design loose;
    // Without a shop the combo box moves to the price zone, but the page behind it must stay the
    // global one.
    choose(loose.form->cb_stacked_layout, 2);
    QCOMPARE(loose.form->cb_stacked_layout->currentIndex(), 2);
    QCOMPARE(loose.form->stacked_layout->currentWidget(), loose.form->page_global);

    WysiwygComponent *shop = shopOfWidth(200);
    QVERIFY(bind({shop}));
    // The position in this list is the zone number held by the combo box: 0 global, 1 description,
    // 2 price, 3 image.
    const QList<QWidget *> pages = {sheet->form->page_global, sheet->form->page_description,
                                    sheet->form->page_price, sheet->form->page_image};
    // The order visits all four pages and jumps both ways. It ends on 2, which the check after the
    // second binding depends on.
    for (int zone : {2, 3, 1, 0, 2}) {
        choose(sheet->form->cb_stacked_layout, zone);
        QCOMPARE(sheet->form->stacked_layout->currentWidget(), pages.at(zone));
    }
    // Switching pages changes only the view and must leave nothing to undo.
    QCOMPARE(shops.undoCount(), 0);
    // The chosen zone stays across bindings.
    shops.scene()->clearSelection();
    QVERIFY(bind({shop}));
    QCOMPARE(sheet->form->stacked_layout->currentWidget(), sheet->form->page_price);
}

namespace {

using DesignField = std::function<int(const MarketDesign &)>;

// Maps a combo box's object name to a reader of the design field it should write. A new row in
// choices_data() needs its entry here: for an unknown name value() returns an empty function, and
// calling that throws.
const QMap<QString, DesignField> &designFields()
{
    static const QMap<QString, DesignField> fields = {
        {"cb_prod_desc_corner", [](const MarketDesign &d) { return d.prod_desc_corner; }},
        {"cb_size_font_price", [](const MarketDesign &d) { return d.prod_price_size_text; }},
        {"cb_layout_index", [](const MarketDesign &d) { return d.layout_product_index; }},
        {"bt_prod_global_outer_margin", [](const MarketDesign &d) { return d.prod_global_outer_margin; }},
        {"cb_prod_image_margin", [](const MarketDesign &d) { return d.prod_img_margin; }},
        {"cb_size_font_card_link", [](const MarketDesign &d) { return d.size_link_goto_card; }},
    };
    return fields;
}

} // namespace

void TestInspectorMarketPlace_design::choices_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("value");
    // The expected position of the value in the list. For margins, corners and layouts it equals
    // the value; for text sizes it does not, as 36 stands in row 21 and 48 in row 22.
    QTest::addColumn<int>("row");
    QTest::newRow("description corner") << "cb_prod_desc_corner" << 12 << 12;
    QTest::newRow("price text size 36") << "cb_size_font_price" << 36 << 21;
    QTest::newRow("layout") << "cb_layout_index" << 3 << 3;
    QTest::newRow("outer margin") << "bt_prod_global_outer_margin" << 7 << 7;
    QTest::newRow("image margin") << "cb_prod_image_margin" << 19 << 19;
    QTest::newRow("cart link size") << "cb_size_font_card_link" << 48 << 22;
}

void TestInspectorMarketPlace_design::choices()
{
    QFETCH(QString, combo);
    QFETCH(int, value);
    QFETCH(int, row);
    WysiwygComponent *shop = shopOfWidth(200);
    QVERIFY(bind({shop}));
    // The same string finds the control by object name and its reader in designFields(), so both
    // must be spelled as in the form.
    auto *box = sheet->findChild<QComboBox *>(combo);
    QVERIFY(box);
    QCOMPARE(box->findData(value), row);
    // The whole design is kept as text, so the comparison after the undo also notices a side
    // effect on a field other than the chosen one.
    const QString before = shops.live(shop)->design.toString(QStringLiteral("design"));
    choose(box, value);
    QCOMPARE(designFields().value(combo)(shops.live(shop)->design), value);
    // The manager's step and the write-back of the products make one undo step.
    QCOMPARE(shops.undoCount(), 1);
    // Both products must have the picture size of the changed layout, including for choices such
    // as the cart link size that do not concern the picture directly.
    QCOMPARE(thumbnailSizes(shop), QList<QSize>({thumbnailZone(shop), thumbnailZone(shop)}));
    // One undo has to take back the field together with the pictures; a second step left on the
    // stack would make the count above fail.
    shops.scene()->undoStack.undo();
    QCOMPARE(shops.live(shop)->design.toString(QStringLiteral("design")), before);
    QCOMPARE(shops.titles(shop, "en"), QStringList({"A", "B"}));
}

void TestInspectorMarketPlace_design::storedValueWithoutItemBindsUnchanged()
{
    WysiwygComponent *twelve = shops.insertShop([](VrenkDataMarketPlace &shop) { shop.design.prod_desc_size_text = 12; });
    // The size 30 has no item in the list, unlike the 12 of the first shop.
    WysiwygComponent *thirty = shops.insertShop([](VrenkDataMarketPlace &shop) { shop.design.prod_desc_size_text = 30; });
    QVERIFY(bind({twelve}));
    QComboBox *sizes = sheet->form->cb_size_font_desc;
    QCOMPARE(sizes->currentData().toInt(), 12);
    QVERIFY(bind({thirty}));
    // With no item to show, the combo box keeps the 12 of the shop bound before. What matters is
    // that this leftover is not written back: the shop still holds 30 and there is nothing to
    // undo.
    QCOMPARE(sizes->currentData().toInt(), 12);
    QCOMPARE(shops.live(thirty)->design.prod_desc_size_text, 30);
    QCOMPARE(shops.undoCount(), 0);
}

void TestInspectorMarketPlace_design::severalShops()
{
    // The two shops differ in width, layout, shadow and number of products, so each kind of
    // control meets a mixed value and the picture lists have different lengths.
    WysiwygComponent *first = shops.insertShop([](VrenkDataMarketPlace &shop) {
        shop.design.prod_width = 200;
        shop.design.img_has_shadow = true;
        shop.market_items.items.append(VrenkDataMarketPlaceItem());
    });
    WysiwygComponent *second = shops.insertShop([](VrenkDataMarketPlace &shop) {
        shop.design.prod_width = 300;
        shop.design.layout_product_index = 2;
        shop.design.img_has_shadow = false;
        shop.market_items.items.append(VrenkDataMarketPlaceItem());
        shop.market_items.items.append(VrenkDataMarketPlaceItem());
    });
    QVERIFY(bind({first, second}));
    QVERIFY(!shops.general()->shown);
    QVERIFY(sheet->shown);
    // Widths 200 and 300 have no common value: the spin box falls to its minimum of 50, the layout
    // list shows no row and the check box is half checked. None of these displays may be stored,
    // as the undo count confirms.
    QCOMPARE(sheet->form->cb_product_width->value(), 50);
    QCOMPARE(sheet->form->cb_layout_index->currentIndex(), -1);
    QCOMPARE(sheet->form->cb_img_has_shadow->checkState(), Qt::PartiallyChecked);
    QCOMPARE(shops.undoCount(), 0);

    sheet->show();
    typeValue(sheet->form->cb_product_width, 260);
    QCOMPARE(shops.live(first)->design.prod_width, 260);
    QCOMPARE(shops.live(second)->design.prod_width, 260);
    QCOMPARE(shops.undoCount(), 1);
    // Each shop's pictures take the sizes of its own new layout.
    QVERIFY(thumbnailZone(first) != thumbnailZone(second));
    QCOMPARE(thumbnailSizes(first), QList<QSize>({thumbnailZone(first)}));
    QCOMPARE(thumbnailSizes(second), QList<QSize>({thumbnailZone(second), thumbnailZone(second)}));

    // A click on the half checked box turns it fully on, so the second shop, which had no shadow,
    // gets one as well.
    QTest::mouseClick(sheet->form->cb_img_has_shadow, Qt::LeftButton);
    QVERIFY(shops.live(first)->design.img_has_shadow);
    QVERIFY(shops.live(second)->design.img_has_shadow);
}

void TestInspectorMarketPlace_design::listedShopTakesTheChange()
{
    WysiwygComponent *shop = shopOfWidth(200);
    shops.select({shop});
    InspectorMarketPlace_general *general = shops.general();
    QVERIFY(general->shopData());
    sheet = shops.design();
    // The general sheet is bound to the same shop, so this change has to reach the list of
    // products as well as the stored design.
    choose(sheet->form->cb_layout_index, 4);
    QCOMPARE(shops.live(shop)->design.layout_product_index, 4);
    QCOMPARE(shops.titles(shop, "en"), QStringList({"A", "B"}));
    QCOMPARE(thumbnailSizes(shop), QList<QSize>({thumbnailZone(shop), thumbnailZone(shop)}));
    // The list's rows keep the prepared pictures: the next product change writes them again.
    auto *row = static_cast<MarketListViewItem *>(general->treeview_items->topLevelItem(0));
    QCOMPARE(row->marketItem.img.transformation().size(), thumbnailZone(shop));
    QCOMPARE(shops.undoCount(), 1);
}

void TestInspectorMarketPlace_design::listedShopOutsideTheChange()
{
    WysiwygComponent *listed = shopOfWidth(200);
    WysiwygComponent *second = shopOfWidth(300);
    WysiwygComponent *third = shopOfWidth(400);
    // The listed shop is kept as text in full, so any write to it shows, not just a changed width.
    const QString untouched = shops.live(listed)->toString(QStringLiteral("dump"), true);
    moveSelection(listed, {second, third});
    InspectorMarketPlace_general *general = shops.general();
    QVERIFY(!general->shown);
    QVERIFY(general->shopData());
    // Hidden for two shops, the general sheet still holds the first one; without this state the
    // test would prove nothing.
    QCOMPARE(general->shopData()->unid, shops.live(listed)->unid);
    typeValue(sheet->form->cb_product_width, 250);
    QCOMPARE(shops.live(second)->design.prod_width, 250);
    QCOMPARE(shops.live(third)->design.prod_width, 250);
    QCOMPARE(thumbnailSizes(second), QList<QSize>({thumbnailZone(second), thumbnailZone(second)}));
    // The general sheet still lists the first shop, which no change reached.
    QCOMPARE(shops.live(listed)->toString(QStringLiteral("dump"), true), untouched);
    QCOMPARE(shops.titles(second, "en"), QStringList({"A", "B"}));
    QCOMPARE(shops.undoCount(), 1);
}

void TestInspectorMarketPlace_design::listedShopRemovedBeforeTheChange()
{
    WysiwygComponent *listed = shopOfWidth(200);
    WysiwygComponent *second = shopOfWidth(300);
    WysiwygComponent *third = shopOfWidth(400);
    moveSelection(listed, {second, third});
    InspectorMarketPlace_general *general = shops.general();
    QCOMPARE(general->shopData()->unid, shops.live(listed)->unid);
    // The listed shop goes while the two others stay selected.
    shops.scene()->pushRemoveCommand({listed->getKey()});
    // The general sheet may let go of the removed shop only once events have run, so the check is
    // repeated until it does. The typed width then meets a sheet that no longer lists anything.
    QTRY_VERIFY(!general->shopData());
    typeValue(sheet->form->cb_product_width, 250);
    QCOMPARE(shops.live(second)->design.prod_width, 250);
    QCOMPARE(shops.live(third)->design.prod_width, 250);
    QCOMPARE(thumbnailSizes(third), QList<QSize>({thumbnailZone(third), thumbnailZone(third)}));
}

void TestInspectorMarketPlace_design::sheetsInTheInspector()
{
    WysiwygComponent *first = shopOfWidth(200);
    WysiwygComponent *second = shopOfWidth(300);
    shops.site.window->show();
    shops.select({first});
    WysiwygInspector *inspector = shops.site.view->getInspector();
    InspectorMarketPlace_general *general = shops.general();
    InspectorMarketPlace_design *design = shops.design();
    QVERIFY(general->shown);
    QVERIFY(design->shown);
    // The casts give both entries the same base type, which a braced list in a range loop
    // requires.
    for (WysiwygInspectorSheet *each : {static_cast<WysiwygInspectorSheet *>(general),
                                        static_cast<WysiwygInspectorSheet *>(design)}) {
        QVERIFY(QFile::exists(shops.scene()->resourcesPath + each->getIconName()));
        QVERIFY(!each->button->icon().isNull());
        // isVisibleTo() tells whether the button would show if the inspector did, so it already
        // works before the inspector is shown further down.
        QVERIFY(each->button->isVisibleTo(inspector));
    }
    QCOMPARE(design->button->toolTip(), QStringLiteral("inspect_marketplace_designClass"));
    QCOMPARE(general->button->toolTip(), QStringLiteral("inspect_marketplace_generalClass"));

    // The part of the inspector's height that is not the sheet. It stays the same for both sheets,
    // so going from 455 to 570 must make the inspector 115 pixels taller.
    const int bar = inspector->height() - inspector->getCurrentSheet()->getPreferredHeight();
    inspector->selectSheet(general);
    QCOMPARE(inspector->height(), 455 + bar);
    inspector->show();
    QVERIFY(QTest::qWaitForWindowExposed(inspector));
    const QImage generalPicture = inspector->grab().toImage();
    inspector->selectSheet(design);
    QCOMPARE(inspector->height(), 570 + bar);
    QCOMPARE(inspector->getCurrentSheet(), design);
    const QImage designPicture = inspector->grab().toImage();

    // The two pictures stand side by side: the widths add up and the taller one sets the height.
    // White fills the rest below the shorter one.
    QImage both(generalPicture.width() + designPicture.width(),
                std::max(generalPicture.height(), designPicture.height()), QImage::Format_RGB32);
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawImage(0, 0, generalPicture);
    painter.drawImage(generalPicture.width(), 0, designPicture);
    // Painting has to be finished before the image is saved.
    painter.end();
    const QString folder = QStringLiteral(QV_BUILD_DIR "/tests/grabs");
    // Saving an image does not create missing folders, so the path is made first.
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/shop_sheets.png");
    QVERIFY(both.save(path));
    qInfo("grabbed %s", qPrintable(path));
    // The list shows the products of the shop.
    QCOMPARE(general->treeview_items->topLevelItemCount(), 2);

    // Two shops: the product list is not offered, the design is.
    shops.select({first, second});
    QVERIFY(!general->shown);
    QVERIFY(!general->button->isVisibleTo(inspector));
    QVERIFY(design->shown);
    QVERIFY(design->button->isVisibleTo(inspector));
    // The design sheet was chosen before the selection grew, and it stays current because it is
    // still offered.
    QCOMPARE(inspector->getCurrentSheet(), design);
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it.
QV_TEST_MAIN(TestInspectorMarketPlace_design)
#include "tst_InspectorMarketPlace_design.moc"
