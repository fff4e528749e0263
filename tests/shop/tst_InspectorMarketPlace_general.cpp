/*
 * Exercises the shop's general sheet, where the products of one shop are listed, added, removed
 * and moved. A test binds the sheet by selecting a shop, picks rows, then clicks a button or
 * presses a key, and compares three views of the result: the rows shown, the texts stored per
 * language and the undo history. Texts and products are matched by position, so most of the checks
 * ask whether the languages moved along with the products. The settings button opens modal
 * dialogs, which a handler answers in place of the user. The handler, the fixture and the sheet
 * pointer are reset after each test.
 */
#include "shop/ShopSheetsSite.h"

#include "shop/MarketListView.h"
#include "shop/UIMarketOptions.h"
#include "theme/WebSiteGlobalSettings.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"
#include "ui_inspect_marketplace_generalClass.h"

#include <QHeaderView>
#include <QLayout>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QtTest>

// The shop's general sheet bound to shops on the page canvas: its form, the list it fills, the
// buttons and keys, the product operations with their undo steps and the shop options button.
class TestInspectorMarketPlace_general : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formAsBuilt();
    void fillsTheList();
    // Qt Test calls the function with the _data suffix first and then runs the test of the same
    // name once per row.
    void buttonsFollowTheSelection_data();
    void buttonsFollowTheSelection();
    void keysActOnlyWithTheListFocused();
    void operations_data();
    void operations();
    void removingNothingChangesNothing();
    void listFollowsUndoAndRedo();
    void settingsButton_data();
    void settingsButton();
    void settingsButtonWithUnreadableSettings();
    void unboundSheetDoesNothing();

private:
    // Selects the shop and returns the general sheet, or null when it holds no shop afterwards.
    InspectorMarketPlace_general *bind(WysiwygComponent *item);
    // The first column from top to bottom, that is the titles as displayed, including the
    // replacements for missing ones.
    QStringList listTitles() const;
    QList<int> selectedRows() const;
    // Makes exactly these rows selected, whatever was selected before; an empty list leaves none.
    void selectRows(const QList<int> &rows);

    ShopSheetsSite shops;
    // Set by bind(), not owned, and used by the list helpers without a null check, so bind() has
    // to succeed before they are called.
    InspectorMarketPlace_general *sheet = nullptr;
};

void TestInspectorMarketPlace_general::init()
{
    shops.setUp();
}

void TestInspectorMarketPlace_general::cleanup()
{
    // The handlers set in the tests hold references to local variables. Left installed, one would
    // use them after its test had returned.
    ModalRunner::setDialogHandler({});
    sheet = nullptr;
    shops.tearDown();
}

InspectorMarketPlace_general *TestInspectorMarketPlace_general::bind(WysiwygComponent *item)
{
    shops.select({item});
    sheet = shops.general();
    return sheet && sheet->shopData() ? sheet : nullptr;
}

QStringList TestInspectorMarketPlace_general::listTitles() const
{
    QStringList list;
    for (int r = 0; r < sheet->treeview_items->topLevelItemCount(); ++r)
        list << sheet->treeview_items->topLevelItem(r)->text(0);
    return list;
}

QList<int> TestInspectorMarketPlace_general::selectedRows() const
{
    QList<int> rows;
    for (int r = 0; r < sheet->treeview_items->topLevelItemCount(); ++r) {
        if (sheet->treeview_items->topLevelItem(r)->isSelected())
            rows << r;
    }
    return rows;
}

void TestInspectorMarketPlace_general::selectRows(const QList<int> &rows)
{
    // Select only adds a row, so the old selection has to go first. For {1, 3} both rows end up
    // selected and 3 is the current one, because each call also moves the current item.
    sheet->treeview_items->clearSelection();
    for (int r : rows)
        sheet->treeview_items->setCurrentItem(sheet->treeview_items->topLevelItem(r), 0,
                                              QItemSelectionModel::Select);
}

void TestInspectorMarketPlace_general::formAsBuilt()
{
    // A sheet that has never seen a shop: the values are those of the form alone.
    InspectorMarketPlace_general built;
    QCOMPARE(built.objectName(), QStringLiteral("inspect_marketplace_generalClass"));
    QCOMPARE(built.windowTitle(), QStringLiteral("inspect_marketplace_generalClass"));
    QCOMPARE(built.size(), QSize(223, 512));
    QCOMPARE(built.getIconName(), QStringLiteral("market_general.png"));
    QCOMPARE(built.getPreferredHeight(), 455);
    // One shop at a time: this is the sheet that is withdrawn when several are selected.
    QVERIFY(!built.acceptsMultipleSelection());

    QLayout *top = built.layout();
    QCOMPARE(top->objectName(), QStringLiteral("verticalLayout"));
    QCOMPARE(top->spacing(), 0);
    QCOMPARE(top->contentsMargins(), QMargins());
    // The positions in the layouts are checked, so a widget inserted before these would fail here
    // even if it looked right.
    QLayout *settingsRow = top->itemAt(0)->layout();
    QCOMPARE(settingsRow->objectName(), QStringLiteral("horizontalLayout_2"));
    QCOMPARE(settingsRow->itemAt(0)->widget(), built.pbSettings);
    QVERIFY(settingsRow->itemAt(1)->spacerItem());
    QLayout *listRow = top->itemAt(1)->layout();
    QCOMPARE(listRow->objectName(), QStringLiteral("horizontalLayout"));
    QCOMPARE(listRow->spacing(), 0);
    QCOMPARE(listRow->itemAt(0)->widget(), built.treeview_items);
    QCOMPARE(listRow->itemAt(1)->widget(), built.grp_button_treview);

    QCOMPARE(built.pbSettings->text(), QStringLiteral("Market Settings"));
    QVERIFY(!built.pbSettings->isFlat());
    QCOMPARE(built.pbSettings->font().pixelSize(), 11);

    MarketListView *list = built.treeview_items;
    QCOMPARE(list->objectName(), QStringLiteral("treeview_items"));
    QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(list->indentation(), 0);
    QVERIFY(!list->rootIsDecorated());
    QVERIFY(list->uniformRowHeights());
    QVERIFY(!list->isHeaderHidden());
    QCOMPARE(list->columnCount(), 2);
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("Articles"));
    QCOMPARE(list->headerItem()->text(1), QStringLiteral("Prices"));
    QCOMPARE(list->font().pixelSize(), 11);

    StylizedGroupButton *group = built.grp_button_treview;
    QCOMPARE(group->minimumWidth(), 35);
    QCOMPARE(group->barOrientation(), Qt::Vertical);
    QCOMPARE(group->barAlignment(), Qt::AlignRight | Qt::AlignTop);
    // The order in the bar is add, remove, edit, up, down, which is not the order of the tooltip
    // list below.
    QCOMPARE(group->buttonList(), QList<StylizedButton *>({built.addButton, built.removeButton, built.editButton,
                                                           built.upButton, built.downButton}));
    const QList<QPair<StylizedButton *, QString>> tips = {
        {built.addButton, "Add item(s)"},     {built.removeButton, "Remove item(s)"},
        {built.upButton, "Move item(s) up"}, {built.downButton, "Move item(s) down"},
        {built.editButton, "Item properties"}};
    for (const auto &tip : tips) {
        QCOMPARE(tip.first->toolTip(), tip.second);
        QVERIFY(!tip.first->icon().isNull());
        // Nothing is selected, so only adding makes sense: the other four buttons must start
        // disabled.
        QCOMPARE(tip.first->isEnabled(), tip.first == built.addButton);
    }
}

void TestInspectorMarketPlace_general::fillsTheList()
{
    WysiwygComponent *shop = shops.insertShop([](VrenkDataMarketPlace &data) {
        // One product for each way a row gets its caption: the title if there is one, else the
        // product code in brackets, else a fixed text. Chair, A12 and the empty pair give the
        // three captions expected below.
        const QList<QPair<QString, QString>> products = {{"Chair", ""}, {"", "A12"}, {"", ""}};
        for (const auto &product : products) {
            VrenkDataMarketPlaceItem item;
            item.code_product = product.second;
            data.market_items.items.append(item);
            MarketItemLanguageData texts;
            texts.title = product.first;
            data.languageData(QStringLiteral("en"))->items.append(texts);
        }
        data.market_items.items[0].price = 12.5;
        data.market_items.items[1].price = 0;
        data.market_items.items[2].price = 7;
        // This product has a price of 7 but is unavailable, so its row shows X, while the row's
        // own data keeps the 7.
        data.market_items.items[2].item_unavailable = true;
    });
    QVERIFY(shop);
    // With false the record is only looked up, not created. It must be missing here, otherwise the
    // check after binding would prove nothing.
    QVERIFY(!shops.live(shop)->languageData(QStringLiteral("de"), false));
    QVERIFY(bind(shop));
    QCOMPARE(listTitles(), QStringList({"Chair", "[A12]", "Untitled Item"}));
    QStringList prices;
    for (int r = 0; r < 3; ++r)
        prices << sheet->treeview_items->topLevelItem(r)->text(1);
    // Prices have two decimals and the currency sign. Zero is shown as a price and is not treated
    // as missing.
    QCOMPARE(prices, QStringList({"12.50 $", "0.00 $", "X"}));
    QVERIFY(sheet->treeview_items->selectedItems().isEmpty());

    // The missing language gets its empty record, outside the undo history.
    VrenkLanguageDataMarketPlace *german = sheet->shopData()->languageData(QStringLiteral("de"), false);
    QVERIFY(german);
    QVERIFY(german->items.isEmpty());
    QCOMPARE(shops.undoCount(), 0);
    auto *row = static_cast<MarketListViewItem *>(sheet->treeview_items->topLevelItem(2));
    // The German record has no entries at all, yet the row must answer with an empty title for its
    // product.
    QVERIFY(row->languageData(QStringLiteral("de")).title.isEmpty());
    QCOMPARE(row->marketItem.price, 7.0);
}

void TestInspectorMarketPlace_general::buttonsFollowTheSelection_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("removeAndEdit");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    // Up is off as soon as row 0 is selected and down as soon as the last row, here 2, is. With
    // all three selected neither is possible, while remove and edit need just one row.
    QTest::newRow("none") << QList<int>{} << false << false << false;
    QTest::newRow("first alone") << QList<int>{0} << true << false << true;
    QTest::newRow("middle") << QList<int>{1} << true << true << true;
    QTest::newRow("last alone") << QList<int>{2} << true << true << false;
    QTest::newRow("all") << QList<int>{0, 1, 2} << true << false << false;
}

void TestInspectorMarketPlace_general::buttonsFollowTheSelection()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, removeAndEdit);
    QFETCH(bool, up);
    QFETCH(bool, down);
    QVERIFY(bind(shops.insertShopTitled({"A", "B", "C"})));
    // Row 1 enables all the buttons first. The row named none then really has to switch them off,
    // instead of finding them disabled from the start.
    selectRows({1});
    selectRows(rows);
    QCOMPARE(sheet->removeButton->isEnabled(), removeAndEdit);
    QCOMPARE(sheet->editButton->isEnabled(), removeAndEdit);
    QCOMPARE(sheet->upButton->isEnabled(), up);
    QCOMPARE(sheet->downButton->isEnabled(), down);
    QVERIFY(sheet->addButton->isEnabled());
}

void TestInspectorMarketPlace_general::keysActOnlyWithTheListFocused()
{
    // Four products, because two are removed by single keys and the two left over are needed to
    // show that select all takes more than one.
    WysiwygComponent *shop = shops.insertShopTitled({"A", "B", "C", "D"});
    QVERIFY(bind(shop));
    MarketListView *list = sheet->treeview_items;
    // The list has no focus yet, so the sheet must decline the key by returning false and leave
    // its rows alone.
    QVERIFY(!sheet->processKeySequence(QKeySequence(QKeySequence::SelectAll)));
    QVERIFY(list->selectedItems().isEmpty());
    selectRows({0});
    // A row is selected this time, so only the missing focus can be the reason for declining.
    QVERIFY(!sheet->processKeySequence(QKeySequence(QKeySequence::Delete)));

    // The keys are shortcuts of the list alone: elsewhere they are the canvas's.
    const QList<QShortcut *> shortcuts = list->findChildren<QShortcut *>();
    QCOMPARE(shortcuts.size(), 2);
    for (QShortcut *shortcut : shortcuts)
        QCOMPARE(shortcut->context(), Qt::WidgetShortcut);

    QWidget *window = list->window();
    window->show();
    window->activateWindow();
    // A widget gets the keyboard focus only in an active window, so the test waits for that before
    // it sets the focus.
    QVERIFY(QTest::qWaitForWindowActive(window));
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(shops.titles(shop, "en"), QStringList({"B", "C", "D"}));
    // After A is removed the selection lies on row 0 again, which is now B. This lets Backspace
    // remove B with no new choice of rows.
    QCOMPARE(selectedRows(), QList<int>({0}));
    QTest::keyClick(list, Qt::Key_Backspace);
    QCOMPARE(shops.titles(shop, "en"), QStringList({"C", "D"}));

    // Having the focus is not enough: a key the sheet has no use for is still declined.
    QVERIFY(!sheet->processKeySequence(QKeySequence(Qt::Key_F2)));
    QVERIFY(sheet->processKeySequence(QKeySequence(QKeySequence::SelectAll)));
    QCOMPARE(selectedRows(), QList<int>({0, 1}));
    // The same key that was declined above is taken now, and both remaining products go at once.
    QVERIFY(sheet->processKeySequence(QKeySequence(QKeySequence::Delete)));
    QCOMPARE(shops.titles(shop, "en"), QStringList());
    QCOMPARE(listTitles(), QStringList());
}

void TestInspectorMarketPlace_general::operations_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("operation");
    // The English titles expected in the shop and in the list alike.
    QTest::addColumn<QStringList>("after");
    // German titles carry the prefix de-, so a text that stayed behind while its product moved
    // would show.
    QTest::addColumn<QStringList>("germanAfter");
    QTest::addColumn<QList<int>>("selectedAfter");
    // The row expected to be current; -1 means that it is not checked.
    QTest::addColumn<int>("current");

    // The number in a new title is the count after adding, so the first product becomes New item
    // 1. German gets an empty text for it, which keeps one entry per product.
    QTest::newRow("add to an empty list") << QStringList() << QList<int>{} << "add" << QStringList{"New item 1"}
                                          << QStringList{""} << QList<int>{} << -1;
    // The fifth product is called New item 5 even though that title exists already: the number
    // comes from the count alone. The selection stays on row 1 and does not jump to the new
    // product.
    QTest::newRow("add after four, title taken")
        << QStringList{"A", "B", "C", "New item 5"} << QList<int>{1} << "add"
        << QStringList{"A", "B", "C", "New item 5", "New item 5"}
        << QStringList{"de-A", "de-B", "de-C", "de-New item 5", ""} << QList<int>{1} << 1;
    QTest::newRow("remove row 0 of three") << QStringList{"A", "B", "C"} << QList<int>{0} << "remove"
                                           << QStringList{"B", "C"} << QStringList{"de-B", "de-C"} << QList<int>{0}
                                           << -1;
    // Taking rows 1 and 2 out of A, B, C, D leaves A and D and selects row 0, the row before the
    // gap.
    QTest::newRow("remove rows 1 and 2 of four") << QStringList{"A", "B", "C", "D"} << QList<int>{1, 2} << "remove"
                                                 << QStringList{"A", "D"} << QStringList{"de-A", "de-D"}
                                                 << QList<int>{0} << -1;
    QTest::newRow("remove every row") << QStringList{"A", "B"} << QList<int>{0, 1} << "remove" << QStringList()
                                      << QStringList() << QList<int>{} << -1;
    // Each selected row changes places with the one above it: B passes A, D passes C, and the
    // selection follows to rows 0 and 2. The current row becomes 0, although row 3 was current
    // before.
    QTest::newRow("up rows 1 and 3 of five")
        << QStringList{"A", "B", "C", "D", "E"} << QList<int>{1, 3} << "up" << QStringList{"B", "A", "D", "C", "E"}
        << QStringList{"de-B", "de-A", "de-D", "de-C", "de-E"} << QList<int>{0, 2} << 0;
    QTest::newRow("down row 0 of three") << QStringList{"A", "B", "C"} << QList<int>{0} << "down"
                                         << QStringList{"B", "A", "C"} << QStringList{"de-B", "de-A", "de-C"}
                                         << QList<int>{1} << 1;
}

void TestInspectorMarketPlace_general::operations()
{
    QFETCH(QStringList, before);
    QFETCH(QList<int>, selected);
    QFETCH(QString, operation);
    QFETCH(QStringList, after);
    QFETCH(QStringList, germanAfter);
    QFETCH(QList<int>, selectedAfter);
    QFETCH(int, current);
    WysiwygComponent *shop = shops.insertShopTitled(before);
    QVERIFY(bind(shop));
    selectRows(selected);
    // This identifier has to change with the operation and come back with the undo, so it is read
    // before the click.
    const QString idBefore = shops.live(shop)->criticalIdModif();
    const QStringList germanBefore = shops.titles(shop, "de");
    const QStringList elsewhere = shops.titles(shop, "fr");
    const QStringList codesBefore = shops.codes(shop);

    // Any name other than add, remove or up presses the down button, so a misspelled operation in
    // a new row would test moving down.
    StylizedButton *button = operation == QLatin1String("add")      ? sheet->addButton
                             : operation == QLatin1String("remove") ? sheet->removeButton
                             : operation == QLatin1String("up")     ? sheet->upButton
                                                                    : sheet->downButton;
    // A click on a disabled button does nothing; checked here, a wrong state is reported as such
    // and not as an unchanged list.
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);

    // The products and the texts of all languages change together in a single step, so one undo
    // has to bring back everything compared at the end.
    QCOMPARE(shops.undoCount(), 1);
    QCOMPARE(listTitles(), after);
    QCOMPARE(shops.titles(shop, "en"), after);
    QCOMPARE(shops.titles(shop, "de"), germanAfter);
    QCOMPARE(shops.live(shop)->market_items.size(), after.size());
    // A language that the site does not list keeps its texts.
    QCOMPARE(shops.titles(shop, "fr"), elsewhere);
    QVERIFY(shops.live(shop)->criticalIdModif() != idBefore);
    QCOMPARE(selectedRows(), selectedAfter);
    if (current >= 0)
        QCOMPARE(sheet->treeview_items->indexOfTopLevelItem(sheet->treeview_items->currentItem()), current);

    shops.scene()->undo();
    QCOMPARE(shops.titles(shop, "en"), before);
    QCOMPARE(shops.titles(shop, "de"), germanBefore);
    QCOMPARE(shops.codes(shop), codesBefore);
    QCOMPARE(shops.live(shop)->criticalIdModif(), idBefore);
}

void TestInspectorMarketPlace_general::removingNothingChangesNothing()
{
    WysiwygComponent *shop = shops.insertShopTitled({"A", "B"});
    QVERIFY(bind(shop));
    const QString id = shops.live(shop)->criticalIdModif();
    // The slot is called by name because its button is disabled without a selection and a click
    // could not reach it. The call returns false if no such slot can be invoked, which fails the
    // test.
    QVERIFY(QMetaObject::invokeMethod(sheet, "removeMarketItem"));
    QCOMPARE(shops.undoCount(), 0);
    QCOMPARE(shops.live(shop)->criticalIdModif(), id);
    QCOMPARE(listTitles(), QStringList({"A", "B"}));
}

void TestInspectorMarketPlace_general::listFollowsUndoAndRedo()
{
    WysiwygComponent *shop = shops.insertShopTitled({"A", "B", "C"});
    QVERIFY(bind(shop));
    // The new product is the fourth and gets its number from the count: New item 4.
    QTest::mouseClick(sheet->addButton, Qt::LeftButton);
    QCOMPARE(listTitles(), QStringList({"A", "B", "C", "New item 4"}));
    // The history moved while the sheet stays bound: the list shows the shop as it is now.
    shops.scene()->undoStack.undo();
    QVERIFY(sheet->shopData());
    QCOMPARE(listTitles(), QStringList({"A", "B", "C"}));
    shops.scene()->undoStack.redo();
    QCOMPARE(listTitles(), QStringList({"A", "B", "C", "New item 4"}));
    // Back to three products, so row 2 below is C. Moved up it gives A, C, B; a list still showing
    // the redone state would work from four.
    shops.scene()->undoStack.undo();
    // An operation after the undo starts from the undone list.
    selectRows({2});
    QTest::mouseClick(sheet->upButton, Qt::LeftButton);
    QCOMPARE(shops.titles(shop, "en"), QStringList({"A", "C", "B"}));
    QCOMPARE(shops.titles(shop, "de"), QStringList({"de-A", "de-C", "de-B"}));
}

void TestInspectorMarketPlace_general::settingsButton_data()
{
    QTest::addColumn<bool>("project");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("marked");
    // Only an accepted dialog with a project may mark anything. The last row also has the
    // accepting answer, so the missing project alone must prevent the change.
    QTest::newRow("accepted") << true << int(QDialog::Accepted) << true;
    QTest::newRow("rejected") << true << int(QDialog::Rejected) << false;
    QTest::newRow("no project") << false << int(QDialog::Accepted) << false;
}

void TestInspectorMarketPlace_general::settingsButton()
{
    QFETCH(bool, project);
    QFETCH(int, answer);
    QFETCH(bool, marked);
    QVERIFY(bind(shops.insertShopTitled({"A"})));
    WebProject *site = shops.site.project.get();
    VersionedData *printForm = site->findGeneratedFile(QStringLiteral("market_print_form_php"));
    QVERIFY(printForm);
    const QString settingsId = site->siteGlobalSettings()->modificationId();
    const QString formId = printForm->modificationId();
    QSignalSpy saved(site, &WebProject::sig_project_saved);
    int asked = 0;
    ModalRunner::setDialogHandler([&](QDialog *dialog) {
        // Counts every dialog, because the row without a project expects that none is opened at
        // all.
        ++asked;
        // The answer is given only to the options dialog with the sheet's view as parent. Any
        // other gets -1, which is neither accepted nor rejected.
        return qobject_cast<UIMarketOptions *>(dialog) && dialog->parentWidget() == sheet->getView() ? answer : -1;
    });
    if (!project)
        WebProject::setCurrentProject(nullptr);
    QTest::mouseClick(sheet->pbSettings, Qt::LeftButton);
    // The project is made current again right after the click, before the checks, so a failing
    // comparison cannot leave the site without it.
    WebProject::setCurrentProject(site);

    QCOMPARE(asked, project ? 1 : 0);
    // Comparing the difference with the flag tests both directions: accepted must change the
    // identifier, the other two rows must not.
    QCOMPARE(site->siteGlobalSettings()->modificationId() != settingsId, marked);
    // The generated print form depends on the shop options, so it has to be marked as changed
    // together with the site's settings.
    QCOMPARE(printForm->modificationId() != formId, marked);
    QCOMPARE(saved.count(), marked ? 1 : 0);
    QCOMPARE(listTitles(), QStringList({"A"}));
}

// The shop options do not open on a settings file that cannot be read: the user is told which
// file, and nothing is written over it.
void TestInspectorMarketPlace_general::settingsButtonWithUnreadableSettings()
{
    QVERIFY(bind(shops.insertShopTitled({"A"})));
    WebProject *site = shops.site.project.get();
    const QString path = MarketOptions::filePath(site);
    // The text ends in the middle of an attribute value, so no XML parser can read it as a
    // complete document.
    const QByteArray cut = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<MarketOptions>\n  <seller_address val=\"1 Mark";
    {
        // The block closes the file before the click, so that the bytes are on disk when the sheet
        // reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(cut), cut.size());
    }
    QSignalSpy saved(site, &WebProject::sig_project_saved);
    QStringList shown;
    ModalRunner::setDialogHandler([&](QDialog *dialog) {
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        // A dialog of another kind is recorded by its class name, so the comparison below fails
        // with a readable hint of what was opened.
        shown << (box ? box->mainText() : QString::fromLatin1(dialog->metaObject()->className()));
        return box ? int(QDialogButtonBox::Ok) : int(QDialog::Accepted);
    });
    QTest::mouseClick(sheet->pbSettings, Qt::LeftButton);

    // The list has exactly one entry: the message with the path, and no options dialog after it.
    QCOMPARE(shown, QStringList{QStringLiteral("The shop settings file %1 cannot be read.").arg(path)});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The damaged file must be the same byte for byte, so nobody loses what could still be
    // recovered from it.
    QCOMPARE(file.readAll(), cut);
    QCOMPARE(saved.count(), 0);
}

void TestInspectorMarketPlace_general::unboundSheetDoesNothing()
{
    // Never bound to a shop: a click on add and a direct commit both have to end without effect,
    // as neither has data to work on.
    InspectorMarketPlace_general loose;
    QTest::mouseClick(loose.addButton, Qt::LeftButton);
    QCOMPARE(loose.treeview_items->topLevelItemCount(), 0);
    loose.commitMarketItems();

    // Bound to a shop, then to a component of another kind: unbound, the list kept.
    WysiwygComponent *shop = shops.insertShopTitled({"A", "B"});
    QVERIFY(bind(shop));
    // No component at all stands for one of another kind. The sheet lets go of its shop, but its
    // rows stay in place.
    sheet->setModule(nullptr, nullptr);
    QVERIFY(!sheet->shopData());
    QCOMPARE(listTitles(), QStringList({"A", "B"}));
    // The rows still look usable, so this click must not add one to the list or write to the shop
    // that was just released.
    QTest::mouseClick(sheet->addButton, Qt::LeftButton);
    QCOMPARE(listTitles(), QStringList({"A", "B"}));
    QCOMPARE(shops.undoCount(), 0);
}

// The moc output is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
QV_TEST_MAIN(TestInspectorMarketPlace_general)
#include "tst_InspectorMarketPlace_general.moc"
