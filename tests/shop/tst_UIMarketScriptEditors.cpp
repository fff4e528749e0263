#include "ShopEditorDialogs.h"
#include "support/ModalAnswers.h"

#include "shop/MarketOptions.h"
#include "shop/UIMarketBankScriptEditor.h"
#include "shop/UIMarketPaymentFormScriptEditor.h"
#include "values/HyperLink.h"
#include "widgets/ModalRunner.h"

#include <QtTest>

#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>

// The shop's two code editors: their help texts, the text handed back and the form code reset.
class TestUIMarketScriptEditors : public QObject
{
    Q_OBJECT

private slots:
    void helpText_data();
    void helpText();
    void editorsKeepTheirText();
    void okAndCancel();
    void reset_data();
    void reset();
};

namespace {

QString golden(const QString &name)
{
    QFile file(QStringLiteral(QV_TEST_DATA "/script_help/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("missing golden file ") + name;
    return QString::fromUtf8(file.readAll());
}

} // namespace

void TestUIMarketScriptEditors::helpText_data()
{
    QTest::addColumn<bool>("form");
    QTest::addColumn<QStringList>("urls");
    QTest::addColumn<QString>("goldenFile");
    QTest::newRow("bank, no link") << false << QStringList{"", "", "", "", ""} << "bank_no_link.txt";
    // Index 0 is a link without its type: only defined links count.
    QTest::newRow("bank, second and fourth")
        << false << QStringList{"", " pay.php ", "", "lib/util.php", ""} << "bank_second_fourth.txt";
    QTest::newRow("bank, defined without url") << false << QStringList{"", "", "", "", "<empty>"}
                                               << "bank_empty_url.txt";
    QTest::newRow("form, no link") << true << QStringList{"", "", "", "", ""} << "form_no_link.txt";
    QTest::newRow("form, php image other")
        << true << QStringList{"PAY.PHP", "Logo.Png", "notes.txt", "", ""} << "form_suffixes.txt";
}

void TestUIMarketScriptEditors::helpText()
{
    QFETCH(bool, form);
    QFETCH(QStringList, urls);
    QFETCH(QString, goldenFile);

    MarketOptions options;
    HyperLink *links = form ? options.custom_payment_form_script_attached_files : options.bank_script_attached_files;
    // The other group of links must not leak into this editor's help.
    HyperLink *others = form ? options.bank_script_attached_files : options.custom_payment_form_script_attached_files;
    for (int i = 0; i < MarketOptions::attachedFileSlots; ++i) {
        others[i] = fileLink(QStringLiteral("other%1.php").arg(i));
        if (urls.at(i) == QLatin1String("<empty>"))
            links[i] = fileLink(QString());
        else if (!urls.at(i).isEmpty())
            links[i] = fileLink(urls.at(i));
        else
            links[i].setUrl(QStringLiteral("ignored.php"));
    }
    std::unique_ptr<QDialog> editor;
    if (form)
        editor = std::make_unique<UIMarketPaymentFormScriptEditor>(QString(), &options, nullptr);
    else
        editor = std::make_unique<UIMarketBankScriptEditor>(QString(), &options, nullptr);
    auto *help = child<QPlainTextEdit>(editor.get(), "edit_script_help");
    QVERIFY(help->isReadOnly());
    QCOMPARE(help->toPlainText(), golden(goldenFile));
}

void TestUIMarketScriptEditors::editorsKeepTheirText()
{
    const QString text = QStringLiteral("\n  <?php echo $kx_market_total_price; ?>  \n\n");
    MarketOptions options;
    UIMarketBankScriptEditor bank(text, &options, nullptr);
    QCOMPARE(bank.script(), text);
    UIMarketPaymentFormScriptEditor form(text, &options, nullptr);
    QCOMPARE(form.script(), text);
    child<QPlainTextEdit>(&form, "pteScript")->setPlainText(QStringLiteral(" typed "));
    QCOMPARE(form.script(), QStringLiteral(" typed "));
    QVERIFY(!child<QPlainTextEdit>(&form, "pteScript")->isReadOnly());

    // The help pane starts as a narrow strip above the code and can be folded away.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *splitter = child<QSplitter>(&form, "splitter");
    QVERIFY(splitter->isCollapsible(0));
    QVERIFY(splitter->sizes().at(0) < splitter->sizes().at(1) / 5);
}

void TestUIMarketScriptEditors::okAndCancel()
{
    MarketOptions options;
    for (const bool ok : {true, false}) {
        UIMarketBankScriptEditor bank(QString(), &options, nullptr);
        UIMarketPaymentFormScriptEditor form(QString(), &options, nullptr);
        for (QDialog *editor : {static_cast<QDialog *>(&bank), static_cast<QDialog *>(&form)}) {
            auto *buttons = child<QDialogButtonBox>(editor, "dbbButtons");
            QSignalSpy finished(editor, &QDialog::finished);
            buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            QCOMPARE(finished.count(), 1);
            QCOMPARE(editor->result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        }
    }
}

void TestUIMarketScriptEditors::reset_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("templateBytes");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("expected");

    const QByteArray tpl("<form>caf\xE9</form>\n");
    const QString loaded = QStringLiteral("<form>caf\u00e9</form>\n");
    QTest::newRow("blanks only: loaded unasked") << " \n\n  " << "" << tpl << false << loaded;
    QTest::newRow("code, ok") << "<p>mine</p>" << "ok" << tpl << true << loaded;
    QTest::newRow("code, cancel") << "<p>mine</p>" << "cancel" << tpl << true << "<p>mine</p>";
    QTest::newRow("code, escape") << "<p>mine</p>" << "escape" << tpl << true << "<p>mine</p>";
    QTest::newRow("zero byte cuts") << "" << "" << QByteArray("<b>kept</b>\0<i>lost</i>", 23) << false
                                    << "<b>kept</b>";
    QTest::newRow("no template: silent") << "" << "" << QByteArray() << false << "";
    QTest::newRow("no template after ok") << "<p>mine</p>" << "ok" << QByteArray() << true << "<p>mine</p>";
}

void TestUIMarketScriptEditors::reset()
{
    QFETCH(QString, code);
    QFETCH(QString, answer);
    QFETCH(QByteArray, templateBytes);
    QFETCH(bool, asked);
    QFETCH(QString, expected);

    // The template is found relative to the working folder.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString previousFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder.path()));
    auto restore = qScopeGuard([&] { QDir::setCurrent(previousFolder); });
    if (!templateBytes.isNull()) {
        QVERIFY(QDir().mkpath(QStringLiteral("datas/resources_project/market_print_form/templates")));
        QFile file(QStringLiteral("datas/resources_project/market_print_form/templates/market_global_form.html"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(templateBytes);
    }

    int questions = 0;
    ModalAnswers answers([&](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box)
            return int(QDialog::Rejected);
        ++questions;
        [&] {
            QCOMPARE(box->windowTitle(), QString());
            QCOMPARE(box->text(), QStringLiteral("Do you confirm reset form code ?"));
            QCOMPARE(box->standardButtons(), QMessageBox::Ok | QMessageBox::Cancel);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Cancel));
        }();
        if (answer == QLatin1String("ok"))
            return int(QMessageBox::Ok);
        if (answer == QLatin1String("cancel"))
            return int(QMessageBox::Cancel);
        box->show();
        QTest::keyClick(box, Qt::Key_Escape);
        return int(box->standardButton(box->clickedButton()));
    });

    MarketOptions options;
    UIMarketPaymentFormScriptEditor editor(code, &options, nullptr);
    QTest::mouseClick(child<QPushButton>(&editor, "bt_reset_code"), Qt::LeftButton);
    QCOMPARE(questions, asked ? 1 : 0);
    QCOMPARE(editor.script(), expected);
}

QV_TEST_MAIN(TestUIMarketScriptEditors)
#include "tst_UIMarketScriptEditors.moc"
