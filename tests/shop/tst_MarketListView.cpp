/*
 * Exercises MarketListView and its MarketListViewItem rows directly, without a shop or a sheet
 * around them. init() builds a new two-column view before each test; rows are created with the
 * view as parent, and setMarketItem() gives them their product, texts and column contents. Signals
 * are counted with spies, while moves are checked by reading the titles, the selection and the
 * current row back from the view.
 */
#include "shop/MarketListView.h"
#include "shop/MarketOptions.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

// The shop sheet's product list: what a row shows, the texts it keeps per language, the keys
// and double clicks it reports and how it moves the selected rows.
class TestMarketListView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void columns_data();
    void columns();
    void textsByLanguage();
    void keysAndDoubleClicks();
    void moves_data();
    void moves();

private:
    // A list of rows titled by their first position.
    void fill(int rows);
    QStringList titles() const;
    QList<int> selectedRows() const;

    std::unique_ptr<MarketListView> view;
};

void TestMarketListView::init()
{
    // The prices expected in columns() end in "$", so the shared options must hold USD before a
    // row is filled.
    MarketOptions::instance()->setCurrencyCode(QStringLiteral("USD"));
    // Assigning a new view deletes the one of the previous test together with its rows.
    view = std::make_unique<MarketListView>();
    view->setColumnCount(2);
    // moves() needs several rows selected at once.
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view->resize(300, 200);
}

void TestMarketListView::fill(int rows)
{
    for (int i = 0; i < rows; ++i) {
        MarketItemLanguageData texts;
        texts.title = QString::number(i);
        // Passing the view as parent appends the row and gives the view ownership of it, so
        // nothing here deletes it.
        auto *row = new MarketListViewItem(view.get());
        row->setMarketItem(VrenkDataMarketPlaceItem(), QStringLiteral("en"), texts);
    }
}

QStringList TestMarketListView::titles() const
{
    QStringList list;
    for (int r = 0; r < view->topLevelItemCount(); ++r)
        list << view->topLevelItem(r)->text(0);
    return list;
}

// Rows are visited from the top, so the lists compared with this must be in ascending order.
QList<int> TestMarketListView::selectedRows() const
{
    QList<int> rows;
    for (int r = 0; r < view->topLevelItemCount(); ++r) {
        if (view->topLevelItem(r)->isSelected())
            rows << r;
    }
    return rows;
}

void TestMarketListView::columns_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("code");
    QTest::addColumn<double>("price");
    QTest::addColumn<bool>("unavailable");
    QTest::addColumn<QString>("column0");
    QTest::addColumn<QString>("column1");
    QTest::newRow("title wins over code") << "Chair" << "A12" << 12.5 << false << "Chair" << "12.50 $";
    QTest::newRow("code in brackets") << "" << "A12" << 0.0 << false << "[A12]" << "0.00 $";
    QTest::newRow("neither") << "" << "" << 3.0 << false << "Untitled Item" << "3.00 $";
    QTest::newRow("unavailable") << "Lamp" << "" << 12.5 << true << "Lamp" << "X";
    // A large price is written without a thousands separator or an exponent.
    QTest::newRow("price shown whole") << "Sofa" << "" << 12345.67 << false << "Sofa" << "12345.67 $";
}

void TestMarketListView::columns()
{
    QFETCH(QString, title);
    QFETCH(QString, code);
    QFETCH(double, price);
    QFETCH(bool, unavailable);
    QFETCH(QString, column0);
    QFETCH(QString, column1);
    VrenkDataMarketPlaceItem product;
    product.code_product = code;
    product.price = price;
    product.item_unavailable = unavailable;
    MarketItemLanguageData texts;
    texts.title = title;
    auto *row = new MarketListViewItem(view.get());
    QCOMPARE(view->topLevelItemCount(), 1);
    // A row stays blank until setMarketItem() is called.
    QCOMPARE(row->text(0), QString());
    row->setMarketItem(product, QStringLiteral("en"), texts);
    QCOMPARE(row->text(0), column0);
    QCOMPARE(row->text(1), column1);
    QCOMPARE(row->marketItem.code_product, code);
    QCOMPARE(row->languageData(QStringLiteral("en")).title, title);
}

void TestMarketListView::textsByLanguage()
{
    // Lives on the stack, so it is destroyed before the view; a tree item takes itself out of its
    // view when destroyed, so it is not deleted twice.
    MarketListViewItem row(view.get());
    MarketItemLanguageData texts;
    texts.title = QStringLiteral("none");
    texts.options_1 = QStringList{QStringLiteral("S"), QStringLiteral("M")};
    row.setLanguageData(QString(), texts);
    QCOMPARE(row.languageData(QString()).title, QStringLiteral("none"));
    // What was stored under QString() is found under "#" as well, so both keys lead to the same
    // texts.
    QCOMPARE(row.languageData(QStringLiteral("#")).options_1, texts.options_1);

    texts.title = QStringLiteral("replaced");
    row.setLanguageData(QString(), texts);
    QCOMPARE(row.languageData(QString()).title, QStringLiteral("replaced"));

    // Asking for a language that was never set gives empty texts, not those of another language.
    const MarketItemLanguageData never = row.languageData(QStringLiteral("de"));
    QVERIFY(never.title.isEmpty());
    QVERIFY(never.options_0.isEmpty() && never.options_1.isEmpty() && never.options_2.isEmpty());
}

void TestMarketListView::keysAndDoubleClicks()
{
    fill(3);
    view->show();
    // The view has to be on screen before rows and columns have the positions that the mouse
    // events below aim at.
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    QSignalSpy returns(view.get(), &MarketListView::sig_keyReturn);
    QSignalSpy doubles(view.get(), &MarketListView::sig_keyDoubleClic);
    QSignalSpy deletes(view.get(), &MarketListView::sig_keyDelete);

    QVERIFY(view->selectedItems().isEmpty());
    // Return is reported even with nothing selected, whereas the keypad's Enter leaves the count
    // at 1.
    QTest::keyClick(view.get(), Qt::Key_Return);
    QCOMPARE(returns.count(), 1);
    QTest::keyClick(view.get(), Qt::Key_Enter);
    QCOMPARE(returns.count(), 1);
    // With nothing selected, Delete neither sends its signal nor removes a row.
    QTest::keyClick(view.get(), Qt::Key_Delete);
    QCOMPARE(deletes.count(), 0);
    QCOMPARE(view->topLevelItemCount(), 3);

    view->setCurrentItem(view->topLevelItem(0));
    // Keys the list does not report must still reach the tree view, so Down moves from row 0 to
    // row 1.
    QTest::keyClick(view.get(), Qt::Key_Down);
    QCOMPARE(view->currentItem(), view->topLevelItem(1));

    const QRect second = view->visualItemRect(view->topLevelItem(1));
    // The point lies in the second column, so a double click must count there too and not just on
    // the title.
    const QPoint inColumn1(view->header()->sectionViewportPosition(1) + 5, second.center().y());
    // A double click as the mouse makes it: press and release, then the second press.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, inColumn1);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, inColumn1);
    QCOMPARE(doubles.count(), 1);
    // Below the last row: no product was hit.
    const QPoint below(5, view->viewport()->height() - 3);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, below);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, below);
    QCOMPARE(doubles.count(), 1);
}

void TestMarketListView::moves_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QList<int>>("selectedAfter");
    QTest::addColumn<int>("current");
    // Moving row 2 up gives 0 2 1 3, then row 3 gives 0 2 3 1, so the block stays together. The
    // current row ends on the topmost moved one.
    QTest::newRow("up 2 and 3 of 4") << 4 << QList<int>{2, 3} << true << QStringList{"0", "2", "3", "1"}
                                     << QList<int>{1, 2} << 1;
    // Rows that are not adjacent each move by one place and keep the gap between them.
    QTest::newRow("up 1 and 3 of 5") << 5 << QList<int>{1, 3} << true << QStringList{"1", "0", "3", "2", "4"}
                                     << QList<int>{0, 2} << 0;
    // Taken from the bottom, row 2 goes down first, giving 0 1 3 2, then row 1, giving 0 3 1 2.
    // Here the current row ends on the lowest moved one.
    QTest::newRow("down 1 and 2 of 4") << 4 << QList<int>{1, 2} << false << QStringList{"0", "3", "1", "2"}
                                       << QList<int>{2, 3} << 3;
    // One selected row already at the top stops the whole move, so row 2 stays although it has
    // room above.
    QTest::newRow("up refused at the top") << 4 << QList<int>{0, 2} << true << QStringList{"0", "1", "2", "3"}
                                           << QList<int>{0, 2} << 2;
    QTest::newRow("down refused at the bottom") << 4 << QList<int>{1, 3} << false << QStringList{"0", "1", "2", "3"}
                                                << QList<int>{1, 3} << 3;
    // No row was made current, and indexOfTopLevelItem() returns -1 for a null item.
    QTest::newRow("nothing selected") << 3 << QList<int>{} << true << QStringList{"0", "1", "2"} << QList<int>{}
                                      << -1;
}

void TestMarketListView::moves()
{
    QFETCH(int, rows);
    QFETCH(QList<int>, selected);
    QFETCH(bool, up);
    QFETCH(QStringList, order);
    QFETCH(QList<int>, selectedAfter);
    QFETCH(int, current);
    fill(rows);
    for (int r : selected) {
        // The Select flag adds the row to the selection instead of replacing it, and the last one
        // set stays current, such as row 2 for {0, 2}.
        view->setCurrentItem(view->topLevelItem(r), 0, QItemSelectionModel::Select);
    }
    if (up)
        view->upCurrentMarketItem();
    else
        view->downCurrentMarketItem();
    QCOMPARE(titles(), order);
    QCOMPARE(selectedRows(), selectedAfter);
    QCOMPARE(view->indexOfTopLevelItem(view->currentItem()), current);
}

QV_TEST_MAIN(TestMarketListView)
#include "tst_MarketListView.moc"
