/*
 * Drives the product editor through the sheet's edit button and checks what reaches the shop data,
 * the list rows and the undo count. Each test fills a shop, then hands edit() a script that plays
 * the user inside the dialog and returns its result code. A ModalRunner handler installed there
 * runs the script when the editor opens and answers message boxes from a queue. The test then
 * reads the outcome through shops and row(), once the dialog has closed.
 */
#include "shop/ShopSheetsSite.h"

#include "shop/MarketItemEditDlg.h"
#include "shop/MarketListView.h"
#include "ui_MarketItemEditDlgClass.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <functional>

// The product editor opened from the shop's general sheet: moving between products, the save
// question, and every save written into the list and the shop as one undo step.
class TestMarketItemEditDlgSaving : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void neighbourButtons_data();
    void neighbourButtons();
    void savingWhileMoving_data();
    void savingWhileMoving();
    void fieldsSaved();
    void removedValueLeavesEveryLanguage_data();
    void removedValueLeavesEveryLanguage();

private:
    // Opens the editor on that row of the bound shop; the script acts in it and returns its result.
    void edit(int row, const std::function<int(MarketItemEditDlg *)> &script);
    // The cast is unchecked, so the sheet's top-level items must be MarketListViewItem objects.
    // sheet is set by edit(), so this can be used only after edit() has run.
    MarketListViewItem *row(int r) const
    {
        return static_cast<MarketListViewItem *>(sheet->treeview_items->topLevelItem(r));
    }

    ShopSheetsSite shops;
    WysiwygComponent *shop = nullptr;
    InspectorMarketPlace_general *sheet = nullptr;
    // Answers of the save question, in order; each question asked is recorded.
    QList<QDialogButtonBox::StandardButton> answers;
    QStringList questions;
};

void TestMarketItemEditDlgSaving::init()
{
    shops.setUp();
    // MarketOptions is one shared instance, so the value is set again before each test rather than
    // inherited from an earlier one.
    MarketOptions::instance()->weight_type = 0;
    answers.clear();
    questions.clear();
}

void TestMarketItemEditDlgSaving::cleanup()
{
    // Goes first: the handler captures this and keeps a copy of the script, whose references point
    // at locals of a test function that has already returned.
    ModalRunner::setDialogHandler({});
    sheet = nullptr;
    shop = nullptr;
    shops.tearDown();
}

void TestMarketItemEditDlgSaving::edit(int r, const std::function<int(MarketItemEditDlg *)> &script)
{
    // The shop is selected before general() is called, and the check after it makes sure the sheet
    // has shop data before its list is used.
    shops.select({shop});
    sheet = shops.general();
    QVERIFY(sheet && sheet->shopData());
    // Must be in place before the click, which opens the editor and runs the script; callers
    // compare the values the script filled in as soon as edit() returns. The same handler also
    // receives message boxes raised while the script is running.
    ModalRunner::setDialogHandler([this, script](QDialog *dialog) {
        if (auto *editor = qobject_cast<MarketItemEditDlg *>(dialog))
            return script(editor);
        auto *box = qobject_cast<StylizedMessageBox *>(dialog);
        if (!box || answers.isEmpty())
            return int(QDialogButtonBox::NoButton);
        QPushButton *yes = box->buttonBox()->button(QDialogButtonBox::Yes);
        questions << box->windowTitle() + QLatin1Char('|') + box->mainText() + QLatin1Char('|') + box->infoText()
                         + (yes && yes->isDefault() ? QStringLiteral("|Yes default") : QString())
                         + (box->buttonBox()->button(QDialogButtonBox::Cancel) ? QStringLiteral("|Cancel") : QString());
        const QDialogButtonBox::StandardButton answer = answers.takeFirst();
        // A null button, as for NoButton, means nothing is clicked and the box ends with the bare
        // result code.
        if (QPushButton *button = box->buttonBox()->button(answer))
            button->click();
        return int(answer);
    });
    // Leaves exactly one row selected, so the edit button has a single product to open.
    sheet->treeview_items->clearSelection();
    sheet->treeview_items->topLevelItem(r)->setSelected(true);
    QTest::mouseClick(sheet->editButton, Qt::LeftButton);
}

void TestMarketItemEditDlgSaving::neighbourButtons_data()
{
    QTest::addColumn<int>("products");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("previous");
    QTest::addColumn<bool>("next");
    // A neighbour button is enabled when a product exists on that side: row 1 of 3 has both, row 0
    // of 1 has neither.
    QTest::newRow("only product") << 1 << 0 << false << false;
    QTest::newRow("first") << 3 << 0 << false << true;
    QTest::newRow("middle") << 3 << 1 << true << true;
    QTest::newRow("last") << 3 << 2 << true << false;
}

void TestMarketItemEditDlgSaving::neighbourButtons()
{
    QFETCH(int, products);
    // This local hides the member function row() for the rest of the test.
    QFETCH(int, row);
    QFETCH(bool, previous);
    QFETCH(bool, next);

    shop = shops.insertShopTitled(QStringList{"Chair", "Table", "Lamp"}.mid(0, products));
    QString shown;
    // The start values are the opposite of what is expected, so the comparisons fail if the script
    // never runs.
    bool previousEnabled = !previous;
    bool nextEnabled = !next;
    edit(row, [&](MarketItemEditDlg *dialog) {
        previousEnabled = dialog->form()->bt_previous->isEnabled();
        nextEnabled = dialog->form()->bt_next->isEnabled();
        shown = dialog->form()->edit_title->text();
        // Nothing edited: moving asks nothing.
        dialog->form()->bt_next->click();
        // click() does nothing on a disabled button, so on the last product next is ignored and
        // previous moves to row 1, while from the middle the two clicks lead back to row 1.
        dialog->form()->bt_previous->click();
        return int(QDialog::Accepted);
    });
    QCOMPARE(previousEnabled, previous);
    QCOMPARE(nextEnabled, next);
    QCOMPARE(shown, QStringList({"Chair", "Table", "Lamp"}).at(row));
    QVERIFY(questions.isEmpty());
    // Accepting an editor in which nothing changed must not add an undo step.
    QCOMPARE(shops.undoCount(), 0);
}

void TestMarketItemEditDlgSaving::savingWhileMoving_data()
{
    QTest::addColumn<QDialogButtonBox::StandardButton>("answer");
    // QtTest requires a streamed value to have exactly the type of its column, which is why the
    // rows cast the dialog codes to int.
    QTest::addColumn<int>("close");
    QTest::addColumn<bool>("editAgain");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<int>("steps");
    // Cancelling drops "Table 2", typed after the move, but not "Chair 2", which the answer Yes
    // had already saved.
    QTest::newRow("yes, then cancel") << QDialogButtonBox::Yes << int(QDialog::Rejected) << true
                                      << QStringList{"Chair 2", "Table", "Lamp"} << 1;
    // Two saves are two changes of the same shop, which the page's undo history joins into one step.
    QTest::newRow("yes, then ok") << QDialogButtonBox::Yes << int(QDialog::Accepted) << true
                                  << QStringList{"Chair 2", "Table 2", "Lamp"} << 1;
    QTest::newRow("yes, then ok unchanged") << QDialogButtonBox::Yes << int(QDialog::Accepted) << false
                                            << QStringList{"Chair 2", "Table", "Lamp"} << 1;
    QTest::newRow("no") << QDialogButtonBox::No << int(QDialog::Accepted) << false
                        << QStringList{"Chair", "Table", "Lamp"} << 0;
    // Ending the question without a button has the same outcome as No: the edit is dropped, and
    // accepting afterwards saves nothing.
    QTest::newRow("question closed") << QDialogButtonBox::NoButton << int(QDialog::Accepted) << false
                                     << QStringList{"Chair", "Table", "Lamp"} << 0;
}

// Edits the first product, moves on with one answer queued, edits the second product if the row
// says so, then closes the editor with the row's result code.
void TestMarketItemEditDlgSaving::savingWhileMoving()
{
    QFETCH(QDialogButtonBox::StandardButton, answer);
    QFETCH(int, close);
    QFETCH(bool, editAgain);
    QFETCH(QStringList, titles);
    QFETCH(int, steps);

    shop = shops.insertShopTitled({"Chair", "Table", "Lamp"});
    const QString criticalId = shops.live(shop)->criticalIdModif();
    answers << answer;
    bool modifiedAfterMove = true;
    edit(0, [&](MarketItemEditDlg *dialog) {
        dialog->form()->edit_title->setText(QStringLiteral("Chair 2"));
        QTest::mouseClick(dialog->form()->bt_next, Qt::LeftButton);
        modifiedAfterMove = dialog->isModified();
        if (editAgain)
            dialog->form()->edit_title->setText(QStringLiteral("Table 2"));
        return close;
    });

    // The joined text also fixes the buttons: Yes is the default, and the absence of a "|Cancel"
    // suffix means that the box offers no Cancel.
    QCOMPARE(questions, QStringList{"Save datas...|Datas have changed, do you want to save them ?|If you click 'No' "
                                    "the changes will be lost.|Yes default"});
    // The flag starts as true, so this fails if the script never ran. After the move the editor
    // must count as unmodified, whatever the answer was.
    QVERIFY(!modifiedAfterMove);
    QCOMPARE(shops.titles(shop, QStringLiteral("en")), titles);
    QStringList listed;
    for (int r = 0; r < 3; ++r)
        listed << row(r)->text(0);
    QCOMPARE(listed, titles);
    QCOMPARE(shops.undoCount(), steps);
    // insertShopTitled() gives German titles made of "de-" and the English title; editing the
    // English ones must leave them alone.
    QCOMPARE(shops.titles(shop, QStringLiteral("de")), (QStringList{"de-Chair", "de-Table", "de-Lamp"}));
    // A change of titles must leave the critical id as it was before the edit.
    QCOMPARE(shops.live(shop)->criticalIdModif(), criticalId);

    // For "yes, then ok" a single undo takes back both "Chair 2" and "Table 2"; with 0 steps the
    // loop does not run.
    for (int i = 0; i < steps; ++i)
        shops.scene()->undoStack.undo();
    QCOMPARE(shops.titles(shop, QStringLiteral("en")), (QStringList{"Chair", "Table", "Lamp"}));
}

void TestMarketItemEditDlgSaving::fieldsSaved()
{
    // Products and their texts are kept in separate lists matched by index, so each language gets
    // one entry for the one product.
    shop = shops.insertShop([](VrenkDataMarketPlace &data) {
        VrenkDataMarketPlaceItem product;
        product.price = 12.3456;
        product.weight = 1.005;
        data.market_items.items.append(product);
        MarketItemLanguageData texts;
        texts.title = QStringLiteral("Chair");
        data.languageData(QStringLiteral("en"))->items.append(texts);
        texts.title = QStringLiteral("Stuhl");
        data.languageData(QStringLiteral("de"))->items.append(texts);
    });
    QString priceShown;
    edit(0, [&](MarketItemEditDlg *dialog) {
        Ui_MarketItemEditDlgClass *ui = dialog->form();
        priceShown = ui->edit_price->text();
        // The title and subtitle keep their surrounding spaces when saved, while the code "  B7 "
        // is stored as "B7".
        ui->edit_title->setText(QStringLiteral(" Armchair "));
        ui->edit_title_2->setText(QStringLiteral(" oak "));
        ui->edit_code_product->setText(QStringLiteral("  B7 "));
        ui->cbUnavailableItem->setChecked(true);
        return int(QDialog::Accepted);
    });
    QCOMPARE(priceShown, QStringLiteral("12.35 $"));
    const VrenkDataMarketPlaceItem &saved = shops.live(shop)->market_items.items.at(0);
    // The script did not touch the price, yet saving writes back the two-decimal value of the
    // field, so 12.3456 becomes 12.35.
    QCOMPARE(saved.price, 12.35);
    QCOMPARE(saved.code_product, QStringLiteral("B7"));
    QVERIFY(saved.item_unavailable);
    const MarketItemLanguageData english = shops.live(shop)->languageData(QStringLiteral("en"))->items.at(0);
    QCOMPARE(english.title, QStringLiteral(" Armchair "));
    QCOMPARE(english.sub_title, QStringLiteral(" oak "));
    QCOMPARE(shops.titles(shop, QStringLiteral("de")), QStringList{QStringLiteral("Stuhl")});
    QCOMPARE(row(0)->text(0), QStringLiteral(" Armchair "));
    // An unavailable product shows X in the second column instead of its price.
    QCOMPARE(row(0)->text(1), QStringLiteral("X"));
    QCOMPARE(shops.undoCount(), 1);
}

void TestMarketItemEditDlgSaving::removedValueLeavesEveryLanguage_data()
{
    QTest::addColumn<int>("close");
    QTest::newRow("saved") << int(QDialog::Accepted);
    QTest::newRow("cancelled") << int(QDialog::Rejected);
}

void TestMarketItemEditDlgSaving::removedValueLeavesEveryLanguage()
{
    QFETCH(int, close);

    shop = shops.insertShop([](VrenkDataMarketPlace &data) {
        VrenkDataMarketPlaceItem product;
        product.nb_option_0_vals = 3;
        // The number before the first slash is the index of a value in option 0, so "1/-1/-1=6" is
        // the price of Green, which is Gruen in German.
        product.option_custom_prices = QStringList{"0/-1/-1=5", "1/-1/-1=6", "2/-1/-1=7"};
        data.market_items.items.append(product);
        MarketItemLanguageData texts;
        texts.options_0 = QStringList{"Red", "Green", "Blue"};
        data.languageData(QStringLiteral("en"))->items.append(texts);
        // The German values stand in the same order as the English ones, because a value is
        // removed by position.
        texts.options_0 = QStringList{"Rot", "Gruen", "Blau"};
        data.languageData(QStringLiteral("de"))->items.append(texts);
    });
    edit(0, [&](MarketItemEditDlg *dialog) {
        dialog->form()->lwOption1->setCurrentRow(1);
        // The removal acts on the current row of lwOption1, so row 1 has to be made current first.
        dialog->optionButton(0, 1)->click();
        return close;
    });

    const bool saved = close == QDialog::Accepted;
    // Removing index 1 drops its price and shifts the index after it down: "2/-1/-1=7" turns into
    // "1/-1/-1=7", so Blue keeps its price of 7.
    const QStringList prices = saved ? QStringList{"0/-1/-1=5", "1/-1/-1=7"}
                                     : QStringList{"0/-1/-1=5", "1/-1/-1=6", "2/-1/-1=7"};
    const QStringList english = saved ? QStringList{"Red", "Blue"} : QStringList{"Red", "Green", "Blue"};
    const QStringList german = saved ? QStringList{"Rot", "Blau"} : QStringList{"Rot", "Gruen", "Blau"};
    VrenkDataMarketPlace *data = shops.live(shop);
    QCOMPARE(data->market_items.items.at(0).nb_option_0_vals, saved ? 2 : 3);
    QCOMPARE(data->market_items.items.at(0).option_custom_prices, prices);
    QCOMPARE(data->languageData(QStringLiteral("en"))->items.at(0).options_0, english);
    QCOMPARE(data->languageData(QStringLiteral("de"))->items.at(0).options_0, german);
    // The count, the prices and both language lists change together in one undo step; a cancelled
    // editor leaves the undo history untouched.
    QCOMPARE(shops.undoCount(), saved ? 1 : 0);
}

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file.
QV_TEST_MAIN(TestMarketItemEditDlgSaving)
#include "tst_MarketItemEditDlgSaving.moc"
