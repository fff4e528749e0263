/*
 * Drives the product editor dialog through its widgets and checks what it then shows, stores and
 * flags as modified. A typical test builds a product and its texts, hands both to open(), clicks
 * or types in the widgets reached through form(), and reads back workingItem(), workingTexts() and
 * isModified(). Custom prices are strings such as "1/-1/-1=6": the row chosen in each of the three
 * options, with -1 for an option that has no values, then the price. The market options are one
 * shared object, so they are saved once, reset before each test and put back at the end. Modal
 * dialogs are answered by handlers, which have to be installed before the click or key that opens
 * the dialog.
 */
#include "components/common/VrenkLinkWidget.h"
#include "inspector/PickerImageWidget.h"
#include "shop/MarketItemEditDlg.h"
#include "shop/MarketOptions.h"
#include "ui_MarketItemEditDlgClass.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedMessageBox.h"

#include "support/AddressSpaceLimit.h"
#include "support/ModalAnswers.h"

#include <QtTest>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include <limits>
#include <memory>

// A dialog of the bare form whose by-name slot sees the price field's state when it runs.
class FormProbe : public QDialog
{
    Q_OBJECT

public:
    // setupUi() makes the connections written in the form first and connects slots by name last,
    // and Qt calls slots in the order they were connected.
    FormProbe() { form.setupUi(this); }
    Ui_MarketItemEditDlgClass form;
    // One entry per toggle, in the order the toggles happened.
    QList<bool> enabledSeen;

public slots:
    // The name has to keep the pattern on_<object>_<signal>; under another name setupUi() would
    // not connect the slot and enabledSeen would stay empty.
    void on_cbCustomPrice_toggled(bool) { enabledSeen << form.leCustomPrice->isEnabled(); }
};

// The product editor on products given directly: its form, fields, options and custom prices.
class TestMarketItemEditDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void form();
    void formConnectionRunsBeforeTheDialogsSlot();
    void fieldsShown();
    void imageRemoved();
    void moreInfoLink_data();
    void moreInfoLink();

    void optionSequence_data();
    void optionSequence();
    void customPriceCleanUp_data();
    void customPriceCleanUp();
    void removingAValueMovesLaterPrices();
    void firstValueDropsEveryPrice();
    void enteringPrices();
    void uncheckingRemovesThePrice();
    void priceWithoutSequenceIsRefused();
    void labelsFilledAndNamed();
    void damagedValueCounts();
    void refusedLabels_data();
    void refusedLabels();
    void removedLabelLeavesOtherLanguagesToTheSave();

private:
    std::unique_ptr<MarketItemEditDlg> open(const VrenkDataMarketPlaceItem &product,
                                           const MarketItemLanguageData &texts = MarketItemLanguageData());
    // Option 0 holding Red, Green and Blue, priced 5, 6 and 7.
    static VrenkDataMarketPlaceItem colours(MarketItemLanguageData &texts);
    // Works only while the price field is enabled, because a disabled widget ignores key events.
    static void typePrice(MarketItemEditDlg *dialog, const QString &text);

    MarketOptions savedOptions;
};

void TestMarketItemEditDlg::initTestCase()
{
    // Fixes the decimal point for both the texts compared and the keys typed. Widgets take their
    // locale when they are built, so this has to come before the first dialog.
    QLocale::setDefault(QLocale::c());
    // A copy of the object, not of the pointer, so later changes to the shared options leave it
    // alone.
    savedOptions = *MarketOptions::instance();
}

void TestMarketItemEditDlg::cleanupTestCase()
{
    *MarketOptions::instance() = savedOptions;
}

void TestMarketItemEditDlg::init()
{
    // Runs before each data row as well as each test, so the weight type that fieldsShown() leaves
    // at 1 does not reach the next test.
    MarketOptions *options = MarketOptions::instance();
    options->setCurrencyCode(QStringLiteral("USD"));
    options->weight_type = 0;
    // Tests that expect a dialog put their own ModalAnswers in place of this default.
    ModalRunner::setDialogHandler(rejectEveryDialog);
}

std::unique_ptr<MarketItemEditDlg> TestMarketItemEditDlg::open(const VrenkDataMarketPlaceItem &product,
                                                               const MarketItemLanguageData &texts)
{
    // Built without a parent, so the returned pointer is the dialog's only owner.
    auto dialog = std::make_unique<MarketItemEditDlg>(nullptr, QStringLiteral("en"));
    dialog->showProduct(product, texts);
    return dialog;
}

VrenkDataMarketPlaceItem TestMarketItemEditDlg::colours(MarketItemLanguageData &texts)
{
    VrenkDataMarketPlaceItem product;
    // Options 1 and 2 get no values, which is why the keys below carry -1 in their second and
    // third places.
    product.nb_option_0_vals = 3;
    product.option_custom_prices = QStringList{QStringLiteral("0/-1/-1=5"), QStringLiteral("1/-1/-1=6"),
                                               QStringLiteral("2/-1/-1=7")};
    // The labels go out through the parameter; the caller has to hand the same object on to
    // open(), or the dialog would see three values without names.
    texts.options_0 = QStringList{QStringLiteral("Red"), QStringLiteral("Green"), QStringLiteral("Blue")};
    return product;
}

void TestMarketItemEditDlg::typePrice(MarketItemEditDlg *dialog, const QString &text)
{
    QDoubleSpinBox *field = dialog->form()->leCustomPrice;
    // Selecting first makes the typed digits replace the old number instead of being inserted into
    // it.
    field->selectAll();
    QTest::keyClicks(field, text);
    // Return ends the edit; the tests read the stored price only after this key.
    QTest::keyClick(field, Qt::Key_Return);
}

void TestMarketItemEditDlg::form()
{
    MarketItemEditDlg dialog(nullptr, QStringLiteral("en"));
    Ui_MarketItemEditDlgClass *ui = dialog.form();
    QCOMPARE(dialog.objectName(), QStringLiteral("MarketItemEditDlgClass"));
    QCOMPARE(dialog.size(), QSize(703, 461));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit product"));
    QCOMPARE(ui->tabWidget->currentIndex(), 0);
    QCOMPARE(ui->tabWidget->tabText(1), QStringLiteral("Options"));
    QCOMPARE(ui->bt_image_0->geometry(), QRect(10, 15, 140, 140));
    QCOMPARE(ui->edit_code_product->maxLength(), 15);
    for (QDoubleSpinBox *box : {ui->edit_price, ui->leWeight, ui->leCustomPrice}) {
        QCOMPARE(box->minimum(), 0.0);
        QCOMPARE(box->maximum(), 1000000000.0);
        QCOMPARE(box->decimals(), 2);
    }
    // This list stays out of sight but still mirrors the stored prices, and other tests read its
    // rows.
    QVERIFY(ui->lwCustomPrices->isHidden());
    QVERIFY(!ui->leCustomPrice->isEnabled());
    QVERIFY(!ui->cbCustomPrice->isEnabled());
    // Button 0 adds a value, 1 removes the current one and 2 edits its label. With no values there
    // is nothing to remove or edit, so only the first is enabled.
    for (int option = 0; option < 3; ++option) {
        QVERIFY(dialog.optionButton(option, 0)->isEnabled());
        QVERIFY(!dialog.optionButton(option, 1)->isEnabled());
        QVERIFY(!dialog.optionButton(option, 2)->isEnabled());
    }
    QCOMPARE(dialog.optionButton(1, 0)->toolTip(), QStringLiteral("Add a new option"));
    QCOMPARE(ui->sgbOption2->buttonList().size(), 3);
    QVERIFY(!dialog.isModified());

    // Stretched far beyond its size, the fixed parts keep their limits.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The containers are resized directly, so the layouts inside them would stretch their children
    // if the size limits were lost.
    ui->layoutWidget3->resize(681, 200);
    ui->layoutWidget->resize(431, 200);
    ui->bt_image_0->resize(400, 400);
    // Layouts apply a new size through posted events, so the heights are right only after these
    // have run.
    QCoreApplication::processEvents();
    QVERIFY(ui->bt_previous->height() <= 33);
    QVERIFY(ui->bt_next->height() <= 33);
    QVERIFY(ui->pbEditMoreInfoLink->height() <= 32);
    QCOMPARE(ui->bt_image_0->size(), QSize(140, 140));
    // Back to the normal heights, so that the pictures below show the form as a user sees it.
    ui->layoutWidget3->resize(681, 33);
    ui->layoutWidget->resize(431, 32);

    for (int page = 0; page < 2; ++page) {
        // Only the current page of a tab widget is drawn, so each page has to be brought to the
        // front before the grab.
        ui->tabWidget->setCurrentIndex(page);
        const QImage shot = dialog.grab().toImage();
        QVERIFY(!shot.isNull());
        const QString path = QDir::temp().filePath(QStringLiteral("market_item_edit_%1.png").arg(page));
        shot.save(path);
        qInfo() << "grabbed" << path;
    }

    QTest::mouseClick(ui->buttonBox->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TestMarketItemEditDlg::formConnectionRunsBeforeTheDialogsSlot()
{
    FormProbe probe;
    QCOMPARE(probe.objectName(), QStringLiteral("MarketItemEditDlgClass"));
    // The field starts disabled. If the by-name slot ran before the form's own connection, it
    // would see the state before each toggle and the list would be false, true instead of true,
    // false.
    probe.form.cbCustomPrice->setChecked(true);
    probe.form.cbCustomPrice->setChecked(false);
    QCOMPARE(probe.enabledSeen, (QList<bool>{true, false}));
}

void TestMarketItemEditDlg::fieldsShown()
{
    MarketOptions::instance()->weight_type = 0;
    VrenkDataMarketPlaceItem product;
    // Has more decimals than the field keeps: 12.3456 is shown as 12.35, and this rounding must
    // not count as a change.
    product.price = 12.3456;
    product.weight = 2.5;
    product.item_unavailable = true;
    product.code_product = QStringLiteral("A12");
    product.img.setRef(QStringLiteral("chair.png"));
    MarketItemLanguageData texts;
    // The outer spaces are deliberate: the title has to reach the field untrimmed.
    texts.title = QStringLiteral(" Chair ");
    texts.sub_title = QStringLiteral("Oak");
    texts.description = QStringLiteral("Line 1\nLine 2");
    auto dialog = open(product, texts);
    Ui_MarketItemEditDlgClass *ui = dialog->form();

    QCOMPARE(ui->edit_price->text(), QStringLiteral("12.35 $"));
    QCOMPARE(ui->leWeight->text(), QStringLiteral("2.50 kg"));
    QCOMPARE(ui->leCustomPrice->suffix(), QStringLiteral(" $"));
    QVERIFY(ui->cbUnavailableItem->isChecked());
    QCOMPARE(ui->edit_title->text(), QStringLiteral(" Chair "));
    QCOMPARE(ui->edit_title_2->text(), QStringLiteral("Oak"));
    QCOMPARE(ui->pteDescription->toPlainText(), QStringLiteral("Line 1\nLine 2"));
    QCOMPARE(ui->edit_code_product->text(), QStringLiteral("A12"));
    QCOMPARE(ui->bt_image_0->value()->ref(), QStringLiteral("chair.png"));
    // Filling the fields sends the same change signals as editing them, so the flag has to be
    // clear once showProduct() is done.
    QVERIFY(!dialog->isModified());

    // The units are those of the moment the dialog opened.
    MarketOptions::instance()->weight_type = 1;
    QCOMPARE(ui->leWeight->suffix(), QStringLiteral(" kg"));
    // The temporary dialog lives until the end of the whole expression, so the form pointer is
    // still valid when the suffix is read.
    QCOMPARE(MarketItemEditDlg(nullptr, QStringLiteral("en")).form()->leWeight->suffix(), QStringLiteral(" lb"));

    // setText() emits textChanged but not textEdited, so the flag has to follow changes made by
    // code as well as typing.
    ui->edit_title_2->setText(QStringLiteral("Beech"));
    QVERIFY(dialog->isModified());
}

void TestMarketItemEditDlg::imageRemoved()
{
    VrenkDataMarketPlaceItem product;
    product.img.setRef(QStringLiteral("chair.png"));
    auto dialog = open(product);
    QVERIFY(!dialog->isModified());
    dialog->form()->bt_image_0->onRemoveImage();
    // Waits with the event loop running, since the removal may reach the dialog only through a
    // later event.
    QTRY_VERIFY(dialog->isModified());
    QCOMPARE(dialog->workingItem().img.ref(), QString());
}

void TestMarketItemEditDlg::moreInfoLink_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("chosen");
    QTest::newRow("cancelled") << false << "http://example.org/new";
    QTest::newRow("accepted") << true << "http://example.org/new";
    // Accepting counts as a change even when the link stays the same; the test expects
    // isModified() to equal accept in each row.
    QTest::newRow("accepted, same link") << true << "http://example.org/old";
}

void TestMarketItemEditDlg::moreInfoLink()
{
    QFETCH(bool, accept);
    QFETCH(QString, chosen);

    VrenkDataMarketPlaceItem product;
    product.link_more_info.setLinkType(8);
    product.link_more_info.setUrl(QStringLiteral("http://example.org/old"));
    auto dialog = open(product);
    const QString oldLabel = dialog->form()->lMoreInfoLinkInfos->text();
    QVERIFY(oldLabel.contains(QStringLiteral("example.org/old")));

    int mask = 0;
    // Runs while the click below is still inside the modal dialog. It emits the link widget's own
    // signal in place of a user's choice and then closes the dialog with the result of the row.
    ModalAnswers answers([&](QDialog *linkDialog) {
        auto *widget = linkDialog->findChild<VrenkLinkWidget *>();
        // The mask is copied out here because the link dialog is within reach only while it is
        // open; -1 would show that it held no link widget.
        mask = widget ? widget->getAllowedLinkTypes() : -1;
        HyperLink link;
        link.setLinkType(8);
        link.setUrl(chosen);
        emit widget->valueChanged(link);
        return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    QTest::mouseClick(dialog->form()->pbEditMoreInfoLink, Qt::LeftButton);

    QCOMPARE(mask, 45);
    QCOMPARE(dialog->isModified(), accept);
    // After a cancel the old link has to stand, although the widget had already reported the new
    // one.
    QCOMPARE(dialog->workingItem().link_more_info.url(),
             accept ? chosen : QStringLiteral("http://example.org/old"));
    QVERIFY(dialog->form()->lMoreInfoLinkInfos->text().contains(accept ? chosen.mid(7) : oldLabel));
}

void TestMarketItemEditDlg::optionSequence_data()
{
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("sequence");
    // In the selected column -1 means that no row is chosen. Three options without values still
    // give a sequence, made of -1 only.
    QTest::newRow("no values") << QList<int>{0, 0, 0} << QList<int>{-1, -1, -1} << "-1/-1/-1";
    // Option 1 has values but none is chosen, so there is no complete key and the sequence is
    // empty.
    QTest::newRow("second option unselected") << QList<int>{2, 2, 0} << QList<int>{1, -1, -1} << "";
    QTest::newRow("all selected") << QList<int>{2, 3, 0} << QList<int>{1, 0, -1} << "1/0/-1";
    // Eleven values give the rows 0 to 10, so the last index has two digits.
    QTest::newRow("row 10") << QList<int>{1, 1, 11} << QList<int>{0, 0, 10} << "0/0/10";
}

void TestMarketItemEditDlg::optionSequence()
{
    QFETCH(QList<int>, counts);
    QFETCH(QList<int>, selected);
    QFETCH(QString, sequence);

    VrenkDataMarketPlaceItem product;
    product.nb_option_0_vals = counts[0];
    product.nb_option_1_vals = counts[1];
    product.nb_option_2_vals = counts[2];
    // Keys that only a comparison of whole keys tells apart, listed so that the longer comes first.
    product.option_custom_prices = QStringList{QStringLiteral("0/0/10=20"), QStringLiteral("0/0/1=10")};
    auto dialog = open(product);
    Ui_MarketItemEditDlgClass *ui = dialog->form();
    QListWidget *lists[3] = {ui->lwOption1, ui->lwOption2, ui->lwOption3};
    for (int option = 0; option < 3; ++option) {
        if (selected[option] >= 0)
            lists[option]->setCurrentRow(selected[option]);
    }
    QCOMPARE(dialog->currentOptionSequence(), sequence);
    // Of the sequences in the table only this one has a stored price, so only here is the box
    // expected to be checked.
    const bool priced = sequence == QLatin1String("0/0/10");
    const bool anySelected = selected != QList<int>{-1, -1, -1};
    // A non-empty sequence is not enough: "-1/-1/-1" names no value, so the box has to stay
    // disabled for it.
    QCOMPARE(ui->cbCustomPrice->isEnabled(), !sequence.isEmpty() && anySelected);
    QCOMPARE(ui->cbCustomPrice->isChecked(), priced);
    QCOMPARE(ui->leCustomPrice->isEnabled(), priced);
    if (anySelected)
        QCOMPARE(ui->leCustomPrice->cleanText(), priced ? QStringLiteral("20.00") : QString());

    if (counts[2] == 11) {
        // Row 1 asks for the key "0/0/1". A search by prefix would stop at "0/0/10=20" and show
        // 20.00 instead of 10.00.
        lists[2]->setCurrentRow(1);
        QCOMPARE(ui->leCustomPrice->cleanText(), QStringLiteral("10.00"));
    }
    // Moving through the values and reading their prices must not mark the product as modified.
    QVERIFY(!dialog->isModified());
}

void TestMarketItemEditDlg::customPriceCleanUp_data()
{
    QTest::addColumn<QStringList>("entries");
    // The counts are those before the removal, so removing one of three values is tested with 3.
    QTest::addColumn<QList<int>>("counts");
    // Option and row name the value being removed; -1 and -1 mean that nothing is removed and the
    // entries are only checked and sorted.
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("expected");

    const QStringList rgb{"0/-1/-1=5", "1/-1/-1=6", "2/-1/-1=7"};
    // The order is that of the texts, not of the numbers: '1' comes before '2', so row 10 is
    // listed ahead of row 2.
    QTest::newRow("all fit, sorted by code") << QStringList{"2/0/-1=1", "10/0/-1=2"} << QList<int>{11, 1, 0} << -1
                                             << -1 << QStringList{"10/0/-1=2", "2/0/-1=1"};
    // The entry of row 1 goes, and row 2 becomes row 1 and keeps its price 7.
    QTest::newRow("green removed") << rgb << QList<int>{3, 0, 0} << 0 << 1
                                   << QStringList{"0/-1/-1=5", "1/-1/-1=7"};
    // Option 1 now has a value, so a -1 in its place no longer fits and all three entries are
    // dropped.
    QTest::newRow("first value of an option") << rgb << QList<int>{3, 1, 0} << -1 << -1 << QStringList{};
    QTest::newRow("only value removed") << QStringList{"0/-1/-1=5"} << QList<int>{1, 0, 0} << 0 << 0 << QStringList{};
    // With three values the rows are 0 to 2, so 3 is out. -1 is out because option 0 has values,
    // and "2/0/-1" because option 1 has none and must read -1.
    QTest::newRow("index too large or -1 with values")
        << QStringList{"3/-1/-1=1", "-1/-1/-1=2", "2/-1/-1=3", "2/0/-1=4"} << QList<int>{3, 0, 0} << -1 << -1
        << QStringList{"2/-1/-1=3"};
    // "x" counts as row 0, which exists, and the entry keeps its text. "0=2" lacks the other two
    // indices and is dropped.
    QTest::newRow("unreadable index reads as 0") << QStringList{"x/-1/-1=1", "0=2"} << QList<int>{1, 0, 0} << -1 << -1
                                                 << QStringList{"x/-1/-1=1"};
    // 11 becomes 10, 10 becomes 9 and 2 becomes 1, each moved once; a second pass would take 11
    // down to 9. In the result 10 stands before 1 because '0' sorts before '='.
    QTest::newRow("later rows renumbered once past ten")
        << QStringList{"-1/-1/11=b", "-1/-1/10=a", "-1/-1/2=c", "-1/-1/1=gone"} << QList<int>{0, 0, 12} << 2 << 1
        << QStringList{"-1/-1/10=b", "-1/-1/1=c", "-1/-1/9=a"};
    // Once moved down, the entry of row 1 reads just like the removed entry of row 0. Dropping
    // entries by their text would lose it as well.
    QTest::newRow("equal texts after renumbering")
        << QStringList{"0/-1/-1=5", "1/-1/-1=5", "2/-1/-1=5"} << QList<int>{3, 0, 0} << 0 << 0
        << QStringList{"0/-1/-1=5", "1/-1/-1=5"};
    // What stands between the first and the second '=' is carried over as text, so the exponent
    // form is not reformatted and "=x" is cut off.
    QTest::newRow("price text kept as it stands") << QStringList{"1/-1/-1=1.23457e+06=x"} << QList<int>{2, 0, 0} << 0
                                                  << 0 << QStringList{"0/-1/-1=1.23457e+06"};
}

void TestMarketItemEditDlg::customPriceCleanUp()
{
    QFETCH(QStringList, entries);
    QFETCH(QList<int>, counts);
    QFETCH(int, option);
    QFETCH(int, row);
    QFETCH(QStringList, expected);
    const std::array<int, 3> valueCounts{counts[0], counts[1], counts[2]};
    // Called without a dialog: the result depends only on the four arguments.
    QCOMPARE(MarketItemEditDlg::updateCustomPrices(entries, valueCounts, option, row), expected);
}

void TestMarketItemEditDlg::removingAValueMovesLaterPrices()
{
    MarketItemLanguageData texts;
    // The second parameter is a reference, so open() sees the labels that colours() puts into
    // texts while the first argument is worked out.
    auto dialog = open(colours(texts), texts);
    Ui_MarketItemEditDlgClass *ui = dialog->form();
    ui->lwOption1->setCurrentRow(2);
    QCOMPARE(ui->leCustomPrice->cleanText(), QStringLiteral("7.00"));
    // The buttons act on the current row, so Green has to be chosen before the remove button is
    // clicked.
    ui->lwOption1->setCurrentRow(1);
    QVERIFY(dialog->optionButton(0, 1)->isEnabled());
    dialog->optionButton(0, 1)->click();

    // Blue moved from row 2 to row 1, and its price has to move along or the 7 would be lost.
    QCOMPARE(dialog->workingItem().option_custom_prices, (QStringList{"0/-1/-1=5", "1/-1/-1=7"}));
    QCOMPARE(dialog->workingItem().nb_option_0_vals, 2);
    QCOMPARE(dialog->workingTexts().options_0, (QStringList{"Red", "Blue"}));
    QCOMPARE(ui->lwOption1->count(), 2);
    QCOMPARE(ui->lwOption1->item(1)->text(), QStringLiteral("Blue"));
    QCOMPARE(ui->lwCustomPrices->count(), 2);
    QVERIFY(dialog->isModified());

    // Goes by way of row 0 because choosing the row that is already current sends no signal, and
    // the price field would not be read anew.
    ui->lwOption1->setCurrentRow(0);
    ui->lwOption1->setCurrentRow(1);
    QVERIFY(ui->cbCustomPrice->isChecked());
    QCOMPARE(ui->leCustomPrice->cleanText(), QStringLiteral("7.00"));
}

void TestMarketItemEditDlg::firstValueDropsEveryPrice()
{
    MarketItemLanguageData texts;
    auto dialog = open(colours(texts), texts);
    Ui_MarketItemEditDlgClass *ui = dialog->form();
    // The first value of option 1 makes a row there compulsory, while the three stored keys still
    // hold -1 in that place.
    dialog->optionButton(1, 0)->click();

    QCOMPARE(dialog->workingItem().option_custom_prices, QStringList());
    QCOMPARE(dialog->workingItem().nb_option_1_vals, 1);
    QCOMPARE(dialog->workingTexts().options_1, QStringList{QStringLiteral("New option value 1")});
    // The new value becomes the current row, which is why it can be removed at once.
    QCOMPARE(ui->lwOption2->currentRow(), 0);
    QVERIFY(ui->lwOption2->item(0)->flags() & Qt::ItemIsEditable);
    QVERIFY(dialog->optionButton(1, 1)->isEnabled());
    QVERIFY(dialog->isModified());
}

void TestMarketItemEditDlg::enteringPrices()
{
    MarketItemLanguageData texts;
    VrenkDataMarketPlaceItem product = colours(texts);
    product.option_custom_prices = QStringList{QStringLiteral("1/-1/-1=6")};
    auto dialog = open(product, texts);
    Ui_MarketItemEditDlgClass *ui = dialog->form();

    ui->lwOption1->setCurrentRow(0);
    QVERIFY(!ui->cbCustomPrice->isChecked());
    // Checking the box only opens the field; nothing is stored, and nothing counts as changed,
    // until a price is entered.
    ui->cbCustomPrice->setChecked(true);
    QVERIFY(ui->leCustomPrice->isEnabled());
    QVERIFY(!dialog->isModified());
    // Seven digits, one more than Qt's default number format keeps: that would store 12345.7.
    typePrice(dialog.get(), QStringLiteral("12345.67"));
    QCOMPARE(dialog->workingItem().option_custom_prices, (QStringList{"0/-1/-1=12345.67", "1/-1/-1=6"}));
    QVERIFY(dialog->isModified());

    ui->lwOption1->setCurrentRow(1);
    QCOMPARE(ui->leCustomPrice->cleanText(), QStringLiteral("6.00"));
    // Going to another row and back reads the price from the stored text, so this shows that no
    // digit was lost on the way.
    ui->lwOption1->setCurrentRow(0);
    QVERIFY(ui->cbCustomPrice->isChecked());
    QCOMPARE(ui->leCustomPrice->value(), 12345.67);

    // Leaving the field unchanged rewrites the same entry; 0 removes it.
    dialog->showProduct(dialog->workingItem(), dialog->workingTexts());
    ui->lwOption1->setCurrentRow(0);
    // Ends the edit without typing. The entries come out the same, yet the product counts as
    // modified.
    QTest::keyClick(ui->leCustomPrice, Qt::Key_Return);
    QCOMPARE(dialog->workingItem().option_custom_prices, (QStringList{"0/-1/-1=12345.67", "1/-1/-1=6"}));
    QVERIFY(dialog->isModified());
    typePrice(dialog.get(), QStringLiteral("0"));
    QCOMPARE(dialog->workingItem().option_custom_prices, QStringList{QStringLiteral("1/-1/-1=6")});
    // Once the entry is gone the field is blank instead of showing 0.00, so a missing price
    // differs from a price of zero.
    QCOMPARE(ui->leCustomPrice->cleanText(), QString());

    // 0 for a value without a price stores nothing; six digits and fewer read as they always did.
    ui->lwOption1->setCurrentRow(2);
    ui->cbCustomPrice->setChecked(true);
    typePrice(dialog.get(), QStringLiteral("0"));
    QCOMPARE(dialog->workingItem().option_custom_prices, QStringList{QStringLiteral("1/-1/-1=6")});
    typePrice(dialog.get(), QStringLiteral("12.5"));
    // The stored text has no trailing zeros, unlike the field with its two decimals.
    QCOMPARE(dialog->workingItem().option_custom_prices, (QStringList{"1/-1/-1=6", "2/-1/-1=12.5"}));
    QCOMPARE(ui->lwCustomPrices->item(1)->text(), QStringLiteral("2/-1/-1=12.5"));
}

void TestMarketItemEditDlg::uncheckingRemovesThePrice()
{
    MarketItemLanguageData texts;
    auto dialog = open(colours(texts), texts);
    Ui_MarketItemEditDlgClass *ui = dialog->form();
    ui->lwOption1->setCurrentRow(1);
    QVERIFY(ui->cbCustomPrice->isChecked());
    QVERIFY(!dialog->isModified());
    // Takes effect at once, without Return. No value is removed here, so Blue keeps row 2 in its
    // key, unlike after the remove button.
    ui->cbCustomPrice->setChecked(false);
    QCOMPARE(dialog->workingItem().option_custom_prices, (QStringList{"0/-1/-1=5", "2/-1/-1=7"}));
    QCOMPARE(ui->leCustomPrice->cleanText(), QString());
    QVERIFY(!ui->leCustomPrice->isEnabled());
    QVERIFY(dialog->isModified());
}

void TestMarketItemEditDlg::priceWithoutSequenceIsRefused()
{
    VrenkDataMarketPlaceItem product;
    product.nb_option_0_vals = 2;
    product.nb_option_1_vals = 2;
    auto dialog = open(product);
    Ui_MarketItemEditDlgClass *ui = dialog->form();
    // Option 1 has two values and none is chosen, so the sequence stays empty.
    ui->lwOption1->setCurrentRow(0);
    QVERIFY(!ui->cbCustomPrice->isEnabled());
    QCOMPARE(ui->leCustomPrice->cleanText(), QString());

    QStringList shown;
    // Records the texts and buttons of each message box. Comparing the whole list later also shows
    // that exactly one box appeared.
    ModalAnswers answers([&](QDialog *box) {
        auto *message = qobject_cast<StylizedMessageBox *>(box);
        if (message)
            shown << message->windowTitle() << message->mainText() << message->infoText()
                  << QString::number(message->buttonBox()->standardButtons());
        return int(QDialogButtonBox::Ok);
    });
    // The field left empty asks nothing; a price asks.
    QTest::keyClick(ui->leCustomPrice, Qt::Key_Return);
    QVERIFY(shown.isEmpty());
    // Enabled by hand: without a full sequence the dialog keeps the field disabled, and the typed
    // keys would not arrive.
    ui->leCustomPrice->setEnabled(true);
    typePrice(dialog.get(), QStringLiteral("3"));
    QCOMPARE(shown, (QStringList{"Invalid sequence...", "The option sequence is invalid.",
                                 "Please select a value for each option.",
                                 QString::number(int(QDialogButtonBox::Ok))}));
    // The refused price must leave no entry and no trace in the modified flag.
    QCOMPARE(dialog->workingItem().option_custom_prices, QStringList());
    QVERIFY(!dialog->isModified());
}

void TestMarketItemEditDlg::labelsFilledAndNamed()
{
    VrenkDataMarketPlaceItem product;
    // Three values but no labels, so showProduct() has to make up the names.
    product.nb_option_0_vals = 3;
    MarketItemLanguageData texts;
    texts.options_0_title = QStringLiteral("Colour");
    auto dialog = open(product, texts);
    Ui_MarketItemEditDlgClass *ui = dialog->form();
    QCOMPARE(ui->leOption1->text(), QStringLiteral("Colour"));
    // Made-up names count from 0, while the name of an added value counts from 1: the fourth value
    // is "New option value 4".
    QCOMPARE(dialog->workingTexts().options_0, (QStringList{"Option 0", "Option 1", "Option 2"}));
    QCOMPARE(ui->lwOption1->item(2)->text(), QStringLiteral("Option 2"));
    QVERIFY(ui->lwOption1->item(2)->flags() & Qt::ItemIsEditable);
    // Names filled in by the dialog are not an edit by the user.
    QVERIFY(!dialog->isModified());

    dialog->optionButton(0, 0)->click();
    QCOMPARE(ui->lwOption1->item(3)->text(), QStringLiteral("New option value 4"));
    // value() gives an empty string when the index is missing, so a label that was not stored
    // fails the comparison instead of stopping the program.
    QCOMPARE(dialog->workingTexts().options_0.value(3), QStringLiteral("New option value 4"));

    ui->leOption2->setText(QStringLiteral("Size"));
    QCOMPARE(dialog->workingTexts().options_1_title, QStringLiteral("Size"));
    // Shows the options page before the grab.
    ui->tabWidget->setCurrentIndex(1);
    const QString path = QDir::temp().filePath(QStringLiteral("market_item_edit_values.png"));
    QVERIFY(dialog->grab().save(path));
    qInfo() << "grabbed" << path;

    // Labels missing after stored ones are filled; a label stored beyond the count names no value,
    // so the new value shows and stores its own.
    product.nb_option_0_vals = 2;
    texts.options_0 = QStringList{QStringLiteral("Red")};
    dialog->showProduct(product, texts);
    QCOMPARE(dialog->workingTexts().options_0, (QStringList{"Red", "Option 1"}));
    product.nb_option_0_vals = 1;
    texts.options_0 = QStringList{QStringLiteral("Red"), QStringLiteral("Stale")};
    dialog->showProduct(product, texts);
    dialog->optionButton(0, 0)->click();
    // "Stale" has to go before the new label is stored; otherwise the added value would take it
    // over as its name.
    QCOMPARE(dialog->workingTexts().options_0, (QStringList{"Red", "New option value 2"}));
    QCOMPARE(ui->lwOption1->item(1)->text(), QStringLiteral("New option value 2"));
}

// Counts of a damaged page file: each option shows the values its labels name, within the largest
// count a product may have, and adds none past that count.
void TestMarketItemEditDlg::damagedValueCounts()
{
    VrenkDataMarketPlaceItem product;
    // Exactly at the limit, so this count is kept although there are no labels; the two larger
    // ones fall back to the number of labels, 2 and 0.
    product.nb_option_0_vals = VrenkDataMarketPlaceItem::maxOptionValues;
    product.nb_option_1_vals = 2000000000;
    product.nb_option_2_vals = std::numeric_limits<int>::max();
    MarketItemLanguageData texts;
    texts.options_1 = QStringList{QStringLiteral("S"), QStringLiteral("M")};
    // Caps the address space at 1 GiB, so that making up two billion labels would fail at once
    // instead of filling the machine's memory. The cast keeps the shift in 64 bits.
    const AddressSpaceLimit limit(qint64(1) << 30);
    QVERIFY(limit.isSet());
    auto dialog = open(product, texts);
    Ui_MarketItemEditDlgClass *ui = dialog->form();
    QCOMPARE(ui->lwOption1->count(), VrenkDataMarketPlaceItem::maxOptionValues);
    QCOMPARE(ui->lwOption2->count(), 2);
    QCOMPARE(ui->lwOption3->count(), 0);
    QCOMPARE(dialog->workingItem().nb_option_1_vals, 2);
    QCOMPARE(dialog->workingItem().nb_option_2_vals, 0);
    // The counts are corrected in the working copy, but opening such a product does not mark it as
    // modified.
    QVERIFY(!dialog->isModified());

    dialog->optionButton(0, 0)->click();
    QCOMPARE(ui->lwOption1->count(), VrenkDataMarketPlaceItem::maxOptionValues);
    QCOMPARE(dialog->workingItem().nb_option_0_vals, VrenkDataMarketPlaceItem::maxOptionValues);
    // Adding goes on from the corrected count: 2 becomes 3.
    dialog->optionButton(1, 0)->click();
    QCOMPARE(dialog->workingItem().nb_option_1_vals, 3);
}

void TestMarketItemEditDlg::refusedLabels_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    // The stored column is the label expected afterwards; where it differs from the typed text,
    // the edit is refused and "Red" comes back.
    QTest::newRow("renamed") << "Crimson" << "Crimson";
    QTest::newRow("empty") << "" << "Red";
    QTest::newRow("separator") << "Red;Pink" << "Red";
}

void TestMarketItemEditDlg::refusedLabels()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);

    MarketItemLanguageData texts;
    auto dialog = open(colours(texts), texts);
    dialog->form()->tabWidget->setCurrentIndex(1);
    // The label editor is found through the keyboard focus, which only a window on screen can
    // have.
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QListWidget *list = dialog->form()->lwOption1;
    list->setCurrentRow(0);
    // Opens the line editor inside the list, on the current row.
    dialog->optionButton(0, 2)->click();
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("Red"));
    editor->setText(typed);
    QTest::keyClick(editor, Qt::Key_Return);
    // The view closes its editor through the event loop, so both the editor and the focus have to
    // be gone before the label is read.
    QTRY_VERIFY(!list->isPersistentEditorOpen(list->item(0)) && QApplication::focusWidget() != editor);
    QCoreApplication::processEvents();

    QCOMPARE(list->item(0)->text(), stored);
    QCOMPARE(dialog->workingTexts().options_0, (QStringList{stored, "Green", "Blue"}));
    // A refused label must leave the product unmodified, so only the accepted rename sets the
    // flag.
    QCOMPARE(dialog->isModified(), typed == stored);
    // Prices are keyed by row and not by label, so a rename touches none of them.
    QCOMPARE(dialog->workingItem().option_custom_prices.size(), 3);

    // An editor still open when the dialog goes commits into a dialog that still exists.
    dialog->optionButton(0, 2)->click();
    // No Return follows: the dialog is destroyed at the end of the function while the editor still
    // holds this text.
    qobject_cast<QLineEdit *>(QApplication::focusWidget())->setText(QStringLiteral("Late"));
}

void TestMarketItemEditDlg::removedLabelLeavesOtherLanguagesToTheSave()
{
    MarketItemLanguageData other;
    other.options_0 = QStringList{QStringLiteral("Rouge"), QStringLiteral("Vert"), QStringLiteral("Bleu")};
    // The arguments after the texts are the option and the row, so this removes "Vert" and "Bleu"
    // moves up.
    MarketItemEditDlg::removeValueLabel(other, 0, 1);
    QCOMPARE(other.options_0, (QStringList{"Rouge", "Bleu"}));
    // Row 5 does not exist and option 2 has no labels; both calls have to leave the list as it is,
    // since another language may hold fewer labels.
    MarketItemEditDlg::removeValueLabel(other, 0, 5);
    MarketItemEditDlg::removeValueLabel(other, 2, 0);
    QCOMPARE(other.options_0, (QStringList{"Rouge", "Bleu"}));
}

QV_TEST_MAIN(TestMarketItemEditDlg)
#include "tst_MarketItemEditDlg.moc"
