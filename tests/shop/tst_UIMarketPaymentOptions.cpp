#include "ShopEditorDialogs.h"
#include "support/ModalAnswers.h"

#include "inspector/VrenkLinkDialog.h"
#include "shop/MarketOptions.h"
#include "shop/UIMarketBankScriptEditor.h"
#include "shop/UIMarketPaymentOptions.h"
#include "values/HyperLink.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"

#include <QtTest>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

using Values = QMap<int, QVariant>;

// The details of one payment type: what the dialog shows, what OK stores and refuses, the bank
// script and its linked files, and the check the shop options run over every accepted type.
class TestUIMarketPaymentOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void pageFollowsType_data();
    void pageFollowsType();
    void okStoresEveryPage();
    void ok_data();
    void ok();
    void cancelAfterRefusedOk();
    void bankScript_data();
    void bankScript();
    void linkButtons();
    void linkEntries();
    void check_data();
    void check();

private:
    struct Message {
        QString title, headline, detail;
    };
    // Answers link dialogs with the queued links (a default link for "cancel"), script editors
    // with the queued script, and records message boxes.
    int answer(QDialog *dialog);

    QList<Message> messages;
    QList<HyperLink> linkAnswers;
    QList<bool> linkAccepts;
    QString scriptAnswer;
    bool scriptAccept = true;
    QString scriptShown;
    QString scriptHelp;
    int opened = 0;
};

namespace {

QVariant linkList(const QList<HyperLink> &links)
{
    return QVariant::fromValue(links);
}

} // namespace

void TestUIMarketPaymentOptions::initTestCase()
{
    HyperLink::registerMetaTypes();
}

int TestUIMarketPaymentOptions::answer(QDialog *dialog)
{
    ++opened;
    if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
        messages.append({box->windowTitle(), box->mainText(), box->infoText()});
        return QDialogButtonBox::Ok;
    }
    if (auto *link = qobject_cast<VrenkLinkDialog *>(dialog)) {
        const bool accept = linkAccepts.isEmpty() || linkAccepts.takeFirst();
        const HyperLink chosen = linkAnswers.isEmpty() ? HyperLink() : linkAnswers.takeFirst();
        QMetaObject::invokeMethod(link, "onValueChanged", Qt::DirectConnection, Q_ARG(HyperLink, chosen));
        return accept ? QDialog::Accepted : QDialog::Rejected;
    }
    if (auto *editor = qobject_cast<UIMarketBankScriptEditor *>(dialog)) {
        scriptShown = editor->script();
        scriptHelp = child<QPlainTextEdit>(editor, "edit_script_help")->toPlainText();
        child<QPlainTextEdit>(editor, "pteScript")->setPlainText(scriptAnswer);
        return scriptAccept ? QDialog::Accepted : QDialog::Rejected;
    }
    return QDialog::Rejected;
}

void TestUIMarketPaymentOptions::pageFollowsType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("page");
    QTest::newRow("check") << 0 << "wCheck";
    QTest::newRow("wire") << 1 << "wTransfert";
    QTest::newRow("paypal") << 2 << "wPaypal";
    QTest::newRow("custom") << 3 << "wBankScript";
}

void TestUIMarketPaymentOptions::pageFollowsType()
{
    QFETCH(int, type);
    QFETCH(QString, page);
    const Values values;
    MarketOptions options;
    UIMarketPaymentOptions dialog(QStringLiteral("Check"), type, &values, &options, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Check"));
    QCOMPARE(child<QStackedWidget>(&dialog, "swPages")->currentWidget()->objectName(), page);
    // Samples show the expected shape without becoming the value.
    QCOMPARE(child<QLabel>(&dialog, "label_check_sample")->text(),
             QStringLiteral("FIRST_NAME NAME\nXX STREET\nApartment XX\nZIPCODE TOWN\nCOUNTRY"));
    QCOMPARE(child<QLabel>(&dialog, "label_wire_sample")->text(),
             QStringLiteral("BIC: ZZZZZZZZ\nIBAN: ZZXX XXXX XXXX XXXX XXXX XXXX XXX"));
    auto *address = child<QPlainTextEdit>(&dialog, "pteSellerAddress");
    QCOMPARE(address->toPlainText(), QString());
    QCOMPARE(address->placeholderText(), UIMarketPaymentOptions::sellerAddressSample());
    auto *bank = child<QPlainTextEdit>(&dialog, "pteBankAccountInformations");
    QCOMPARE(bank->toPlainText(), QString());
    QCOMPARE(bank->placeholderText(), UIMarketPaymentOptions::bankAccountSample());
}

void TestUIMarketPaymentOptions::okStoresEveryPage()
{
    ModalAnswers answers([this](QDialog *d) { return answer(d); });
    messages.clear();
    const QList<HyperLink> links{fileLink(QStringLiteral("pay.php")), HyperLink()};
    const Values values{{0, QStringLiteral("  Jo Smith\n\n  1 High   Street \n")},
                        {1, QStringLiteral("BIC: AB\tCD\nIBAN: FR76")},
                        {2, QStringLiteral(" shop@example.com ")},
                        {3, true},
                        {4, QStringLiteral("<?php\n  pay();\n?>")},
                        {5, linkList(links)}};
    MarketOptions options;
    UIMarketPaymentOptions dialog(QStringLiteral("Credit card via PayPal"), 2, &values, &options, nullptr);
    QVERIFY(child<QCheckBox>(&dialog, "cb_use_native_paypal_cart")->isChecked());
    QCOMPARE(child<QLineEdit>(&dialog, "leEmailPaypalAccount")->text(), QStringLiteral(" shop@example.com "));
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(messages.size(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const Values &stored = dialog.values();
    QCOMPARE(stored.value(0).toString(), QStringLiteral("Jo Smith 1 High Street"));
    QCOMPARE(stored.value(1).toString(), QStringLiteral("BIC: AB CD IBAN: FR76"));
    QCOMPARE(stored.value(2).toString(), QStringLiteral("shop@example.com"));
    QCOMPARE(stored.value(3).toBool(), true);
    QCOMPARE(stored.value(4).toString(), QStringLiteral("<?php\n  pay();\n?>"));
    QCOMPARE(stored.value(5).value<QList<HyperLink>>(), links);
    // The caller's map is read, never written.
    QCOMPARE(values.value(0).toString(), QStringLiteral("  Jo Smith\n\n  1 High   Street \n"));
}

void TestUIMarketPaymentOptions::ok_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("bank");
    QTest::addColumn<QString>("paypal");
    QTest::addColumn<QString>("headline");

    const QString fine;
    const QString seller = QStringLiteral("The seller address is invalid for 'Check' payment.");
    const QString account = QStringLiteral("The bank account informations is invalid for 'Transfert' payment.");
    QTest::newRow("check, untouched") << 0 << "" << "" << "" << seller;
    QTest::newRow("check, blanks only") << 0 << " \n \t\n" << "" << "" << seller;
    QTest::newRow("check, filled; paypal unchecked") << 0 << "Jo\nParis" << "" << "not an address" << fine;
    QTest::newRow("wire, untouched") << 1 << "" << "" << "" << account;
    QTest::newRow("wire, filled") << 1 << "" << "IBAN FR76" << "" << fine;
    QTest::newRow("paypal, empty") << 2 << "" << ""
                                   << "" << "The paypal email address can't be empty when using 'Paypal' payment.";
    QTest::newRow("paypal, inner blanks") << 2 << "" << ""
                                          << "shop  @example.com" << "The paypal email address is not valid.";
    QTest::newRow("paypal, framed by blanks") << 2 << "" << "" << "  shop@example.com " << fine;
    QTest::newRow("custom, nothing") << 3 << "" << "" << "" << fine;
}

// Typed as the user would: the page shown decides the check, empty pages elsewhere pass.
void TestUIMarketPaymentOptions::ok()
{
    QFETCH(int, type);
    QFETCH(QString, address);
    QFETCH(QString, bank);
    QFETCH(QString, paypal);
    QFETCH(QString, headline);

    ModalAnswers answers([this](QDialog *d) { return answer(d); });
    messages.clear();
    const Values values;
    MarketOptions options;
    UIMarketPaymentOptions dialog(QString(), type, &values, &options, nullptr);
    child<QPlainTextEdit>(&dialog, "pteSellerAddress")->setPlainText(address);
    child<QPlainTextEdit>(&dialog, "pteBankAccountInformations")->setPlainText(bank);
    child<QLineEdit>(&dialog, "leEmailPaypalAccount")->setText(paypal);
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), headline.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(messages.size(), headline.isEmpty() ? 0 : 1);
    if (!headline.isEmpty())
        QCOMPARE(messages.first().headline, headline);
    QCOMPARE(dialog.values().value(0).toString(), address.simplified());
    QCOMPARE(dialog.values().value(1).toString(), bank.simplified());
}

void TestUIMarketPaymentOptions::cancelAfterRefusedOk()
{
    ModalAnswers answers([this](QDialog *d) { return answer(d); });
    messages.clear();
    const Values values{{2, QStringLiteral("old@example.com")}};
    MarketOptions options;
    UIMarketPaymentOptions dialog(QString(), 2, &values, &options, nullptr);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    child<QLineEdit>(&dialog, "leEmailPaypalAccount")->setText(QStringLiteral("broken"));
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Paypal Email..."));
    clickButton(&dialog, QDialogButtonBox::Cancel);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(values.value(2).toString(), QStringLiteral("old@example.com"));
}

void TestUIMarketPaymentOptions::bankScript_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("stored");
    QTest::newRow("framed, inner lines kept") << "\n\n  <?php\n    pay();\n  ?>  \n" << true << "<?php\n    pay();\n  ?>";
    QTest::newRow("blanks only") << " \n\t\n" << true << "";
    QTest::newRow("cancelled") << "lost" << false << "<?php old(); ?>";
}

void TestUIMarketPaymentOptions::bankScript()
{
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    QFETCH(QString, stored);

    ModalAnswers answers([this](QDialog *d) { return answer(d); });
    opened = 0;
    scriptAnswer = typed;
    scriptAccept = accept;
    const Values values{{4, QStringLiteral("<?php old(); ?>")}, {5, linkList({fileLink(QStringLiteral("listed.php"))})}};
    MarketOptions options;
    options.bank_script_attached_files[0] = fileLink(QStringLiteral("saved.php"));
    UIMarketPaymentOptions dialog(QString(), 3, &values, &options, nullptr);
    QTest::mouseClick(child<QPushButton>(&dialog, "pbEditBankScript"), Qt::LeftButton);
    QCOMPARE(opened, 1);
    QCOMPARE(scriptShown, QStringLiteral("<?php old(); ?>"));
    // Includes offered from the shop settings, not from the entries being edited.
    QVERIFY(scriptHelp.contains(QStringLiteral("include(\"tessaline_files/saved.php\");")));
    QVERIFY(!scriptHelp.contains(QStringLiteral("listed.php")));
    QCOMPARE(dialog.values().value(4).toString(), stored);
    // Only the editor changes the script: OK leaves it as it is.
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.values().value(4).toString(), stored);
}

void TestUIMarketPaymentOptions::linkButtons()
{
    ModalAnswers answers([this](QDialog *d) { return answer(d); });
    QList<HyperLink> five;
    for (int i = 0; i < 5; ++i)
        five << fileLink(QStringLiteral("file%1.php").arg(i));
    const Values values{{5, linkList(five)}};
    MarketOptions options;
    UIMarketPaymentOptions dialog(QString(), 3, &values, &options, nullptr);
    auto *list = child<QListWidget>(&dialog, "lwBankScriptLinks");
    auto *add = child<QAbstractButton>(&dialog, "sbAddBankScriptLink");
    auto *remove = child<QAbstractButton>(&dialog, "sbRemoveBankScriptLink");
    auto *edit = child<QAbstractButton>(&dialog, "sbEditBankScriptLink");
    QCOMPARE(list->count(), 5);
    QVERIFY(!add->isEnabled());
    QVERIFY(!remove->isEnabled());
    QVERIFY(!edit->isEnabled());

    list->item(1)->setSelected(true);
    QVERIFY(remove->isEnabled());
    QVERIFY(edit->isEnabled());
    remove->click();
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(1)->data(Qt::UserRole).value<HyperLink>(), five.at(2));
    QVERIFY(add->isEnabled());
    list->clearSelection();
    QVERIFY(!remove->isEnabled());
    QVERIFY(!edit->isEnabled());

    opened = 0;
    linkAnswers = {fileLink(QStringLiteral("again.php"))};
    add->click();
    QCOMPARE(opened, 1);
    QCOMPARE(list->count(), 5);
    QVERIFY(!add->isEnabled());
    QCOMPARE(list->currentRow(), 4);
}

void TestUIMarketPaymentOptions::linkEntries()
{
    ModalAnswers answers([this](QDialog *d) { return answer(d); });
    const Values values;
    MarketOptions options;
    UIMarketPaymentOptions dialog(QString(), 3, &values, &options, nullptr);
    auto *list = child<QListWidget>(&dialog, "lwBankScriptLinks");
    auto *add = child<QAbstractButton>(&dialog, "sbAddBankScriptLink");
    const HyperLink pay = fileLink(QStringLiteral("pay.php"));
    const HyperLink logo = fileLink(QStringLiteral("img/logo.png"));

    // The same file twice, then "No link": all kept, in order.
    linkAnswers = {pay, pay, HyperLink()};
    add->click();
    add->click();
    add->click();
    // A cancelled link dialog adds nothing.
    linkAccepts = {false};
    linkAnswers = {logo};
    add->click();
    QCOMPARE(list->count(), 3);
    QCOMPARE(list->item(2)->text(), QStringLiteral("No link defined"));
    QCOMPARE(list->item(0)->text(), QStringLiteral("pay.php"));

    // Editing keeps the entry's place; a cancelled edit changes nothing.
    list->setCurrentRow(1);
    linkAnswers = {logo};
    child<QAbstractButton>(&dialog, "sbEditBankScriptLink")->click();
    linkAccepts = {false};
    linkAnswers = {pay};
    list->setCurrentRow(2);
    child<QAbstractButton>(&dialog, "sbEditBankScriptLink")->click();
    linkAccepts.clear();

    clickButton(&dialog, QDialogButtonBox::Ok);
    const QList<HyperLink> expected{pay, logo, HyperLink()};
    QCOMPARE(dialog.values().value(5).value<QList<HyperLink>>(), expected);
    QCOMPARE(list->item(1)->text(), QStringLiteral("img/logo.png"));
}

void TestUIMarketPaymentOptions::check_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QList<int>>("types");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("headline");
    QTest::addColumn<QString>("detail");

    const Values valid{{0, QStringLiteral("Jo, Paris")},
                       {1, QStringLiteral("IBAN FR76")},
                       {2, QStringLiteral("shop@example.com")}};
    const QString type = QStringLiteral("Payment type...");
    QTest::newRow("nothing listed") << Values() << QList<int>() << "" << "" << "";
    QTest::newRow("custom needs nothing") << Values() << QList<int>{3} << "" << "" << "";
    QTest::newRow("all valid") << valid << QList<int>{0, 1, 2, 3} << "" << "" << "";
    QTest::newRow("check") << Values() << QList<int>{0} << type
                           << "The seller address is invalid for 'Check' payment."
                           << "Please fill the seller address.";
    QTest::newRow("wire") << Values() << QList<int>{1} << type
                          << "The bank account informations is invalid for 'Transfert' payment."
                          << "Please fill the bank account informations.";
    QTest::newRow("paypal empty") << Values() << QList<int>{2} << type
                                  << "The paypal email address can't be empty when using 'Paypal' payment."
                                  << "Please fill the paypal email address.";
    QTest::newRow("paypal invalid") << Values{{2, QStringLiteral("shop@")}} << QList<int>{2} << "Paypal Email..."
                                    << "The paypal email address is not valid."
                                    << "Please fill correctly the paypal email address.";
    // Only the first failure is told, in the order of the list.
    QTest::newRow("first failure only") << Values() << QList<int>{1, 0, 2} << type
                                        << "The bank account informations is invalid for 'Transfert' payment."
                                        << "Please fill the bank account informations.";
}

void TestUIMarketPaymentOptions::check()
{
    QFETCH(Values, values);
    QFETCH(QList<int>, types);
    QFETCH(QString, title);
    QFETCH(QString, headline);
    QFETCH(QString, detail);

    ModalAnswers answers([this](QDialog *d) { return answer(d); });
    messages.clear();
    QCOMPARE(UIMarketPaymentOptions::checkPaymentSettings(values, types), headline.isEmpty());
    QCOMPARE(messages.size(), headline.isEmpty() ? 0 : 1);
    if (!headline.isEmpty()) {
        QCOMPARE(messages.first().title, title);
        QCOMPARE(messages.first().headline, headline);
        QCOMPARE(messages.first().detail, detail);
    }
}

QV_TEST_MAIN(TestUIMarketPaymentOptions)
#include "tst_UIMarketPaymentOptions.moc"
