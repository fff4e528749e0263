#include "ShopEditorDialogs.h"
#include "support/ModalAnswers.h"

#include "inspector/VrenkLinkDialog.h"
#include "shop/MarketOptions.h"
#include "shop/UIMarketPaymentFormEditor.h"
#include "shop/UIMarketPaymentFormScriptEditor.h"
#include "values/HyperLink.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"

#include <QtTest>

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using Values = QMap<int, QVariant>;

// The shop's own payment form: its code must not be empty, its linked files come back as value 1.
class TestUIMarketPaymentFormEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void script_data();
    void script();
    void cancelAfterRefusedOk();
    void links();

private:
    int answer(QDialog *dialog);

    QStringList headlines;
    QString scriptAnswer;
    QString scriptHelp;
    QList<HyperLink> linkAnswers;
};

void TestUIMarketPaymentFormEditor::initTestCase()
{
    HyperLink::registerMetaTypes();
}

int TestUIMarketPaymentFormEditor::answer(QDialog *dialog)
{
    if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
        headlines << box->mainText();
        [&] {
            QCOMPARE(box->windowTitle(), QString());
            QCOMPARE(box->infoText(), QString());
        }();
        return QDialogButtonBox::Ok;
    }
    if (auto *link = qobject_cast<VrenkLinkDialog *>(dialog)) {
        const HyperLink chosen = linkAnswers.isEmpty() ? HyperLink() : linkAnswers.takeFirst();
        QMetaObject::invokeMethod(link, "onValueChanged", Qt::DirectConnection, Q_ARG(HyperLink, chosen));
        return QDialog::Accepted;
    }
    if (auto *editor = qobject_cast<UIMarketPaymentFormScriptEditor *>(dialog)) {
        scriptHelp = child<QPlainTextEdit>(editor, "edit_script_help")->toPlainText();
        child<QPlainTextEdit>(editor, "pteScript")->setPlainText(scriptAnswer);
        return QDialog::Accepted;
    }
    return QDialog::Rejected;
}

void TestUIMarketPaymentFormEditor::script_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("accepted");

    const QString none = QStringLiteral("<not edited>");
    QTest::newRow("no key") << Values() << none << "" << false;
    QTest::newRow("empty script") << Values{{0, QString()}} << none << "" << false;
    QTest::newRow("blanks typed") << Values{{0, QStringLiteral("<form/>")}} << " \n\t\n " << "" << false;
    QTest::newRow("framed by blank lines")
        << Values() << "\n\n  <form>\n    <input name='card'>\n  </form>\n\n" << "<form>\n    <input name='card'>\n  </form>"
        << true;
    QTest::newRow("kept") << Values{{0, QStringLiteral("<form/>")}} << none << "<form/>" << true;
}

void TestUIMarketPaymentFormEditor::script()
{
    QFETCH(Values, values);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(bool, accepted);

    ModalAnswers answers([this](QDialog *d) { return answer(d); });
    headlines.clear();
    scriptAnswer = typed;
    MarketOptions options;
    options.custom_payment_form_script_attached_files[2] = fileLink(QStringLiteral("logo.png"));
    UIMarketPaymentFormEditor dialog(QStringLiteral("Edit payment form"), &values, &options, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit payment form"));
    if (typed != QLatin1String("<not edited>")) {
        QTest::mouseClick(child<QPushButton>(&dialog, "pbEditPaymentFormScript"), Qt::LeftButton);
        // The editor's suggestions come from the shop settings it was given.
        QVERIFY(scriptHelp.contains(QStringLiteral("<IMG SRC=\"tessaline_files/logo.png\"")));
    }
    QCOMPARE(dialog.values().value(0).toString(), stored);
    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    QCOMPARE(headlines, accepted ? QStringList() : QStringList{QStringLiteral("The script can't be empty.")});
    QCOMPARE(dialog.values().value(0).toString(), stored);
    QVERIFY(dialog.values().value(1).canConvert<QList<HyperLink>>());
    QCOMPARE(dialog.values().value(1).value<QList<HyperLink>>(), QList<HyperLink>());
}

void TestUIMarketPaymentFormEditor::cancelAfterRefusedOk()
{
    ModalAnswers answers([this](QDialog *d) { return answer(d); });
    headlines.clear();
    const Values values;
    MarketOptions options;
    UIMarketPaymentFormEditor dialog(QString(), &values, &options, nullptr);
    QSignalSpy accepted(&dialog, &QDialog::accepted);
    clickButton(&dialog, QDialogButtonBox::Ok);
    clickButton(&dialog, QDialogButtonBox::Cancel);
    QCOMPARE(headlines.size(), 1);
    QCOMPARE(accepted.count(), 0);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(values.isEmpty());
}

void TestUIMarketPaymentFormEditor::links()
{
    ModalAnswers answers([this](QDialog *d) { return answer(d); });
    const HyperLink logo = fileLink(QStringLiteral("img/logo.png"));
    const HyperLink css = fileLink(QStringLiteral("pay.css"));
    const Values values{{0, QStringLiteral("<form/>")},
                        {1, QVariant::fromValue(QList<HyperLink>{logo, HyperLink(), logo, css})}};
    MarketOptions options;
    UIMarketPaymentFormEditor dialog(QString(), &values, &options, nullptr);
    auto *list = child<QListWidget>(&dialog, "lwPaymentFormScriptLinks");
    auto *add = child<QAbstractButton>(&dialog, "sbAddPaymentFormScriptLink");
    auto *remove = child<QAbstractButton>(&dialog, "sbRemovePaymentFormScriptLink");
    auto *edit = child<QAbstractButton>(&dialog, "sbEditPaymentFormScriptLink");
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->item(1)->text(), QStringLiteral("No link defined"));
    QVERIFY(add->isEnabled());
    QVERIFY(!remove->isEnabled());
    QVERIFY(!edit->isEnabled());

    linkAnswers = {css};
    add->click();
    QCOMPARE(list->count(), 5);
    QCOMPARE(list->currentRow(), 4);
    QVERIFY(!add->isEnabled());
    QVERIFY(remove->isEnabled());

    list->setCurrentRow(0);
    remove->click();
    QVERIFY(add->isEnabled());
    list->setCurrentRow(1);
    linkAnswers = {css};
    edit->click();

    clickButton(&dialog, QDialogButtonBox::Ok);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QList<HyperLink> expected{HyperLink(), css, css, css};
    QCOMPARE(dialog.values().value(1).value<QList<HyperLink>>(), expected);
}

QV_TEST_MAIN(TestUIMarketPaymentFormEditor)
#include "tst_UIMarketPaymentFormEditor.moc"
