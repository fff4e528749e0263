/*
 * Builds four payment dialogs of the shop once, then checks their sizes, child widgets, texts,
 * colours and button behaviour against tables of expected values. The tests share these instances,
 * so a dialog one test has clicked or shown is the same object the next one examines. A handler
 * set in ModalRunner records the dialogs that a click opens and answers them with Rejected, so the
 * tests can read what was opened from a list. The language test builds its own dialogs after
 * switching to French and restores English on leaving.
 */
#include "support/ModalAnswers.h"

#include "shop/MarketOptions.h"
#include "shop/UIMarketBankScriptEditor.h"
#include "shop/UIMarketPaymentFormEditor.h"
#include "shop/UIMarketPaymentFormScriptEditor.h"
#include "shop/UIMarketPaymentOptions.h"
#include "util/Translations.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"

#include <QtTest>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <map>
#include <memory>

// The widgets of the payment dialogs and code editors as their dialogs leave them.
class TestMarketPaymentForms : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase first, cleanupTestCase last and the tests between them in the
    // order declared here. A slot ending in _data fills the table for the test of the same name.
    // dialogs() therefore compares sizes before editButtonsStayLow() and grab() put the shared
    // dialogs on screen.
    void initTestCase();
    void cleanupTestCase();
    void dialogs_data();
    void dialogs();
    void widgets_data();
    void widgets();
    void greyTexts();
    void editButtonsStayLow();
    void buttonsOpenOnce();
    void grab();
    void frenchTexts();

private:
    // Keyed by class name. The tests look dialogs up with at(), which throws on an unknown key
    // instead of inserting a null dialog as operator[] would.
    std::map<QString, std::unique_ptr<QDialog>> dialogs_;
    // The dialogs are given the addresses of this and of the values below, so both must outlive
    // them.
    MarketOptions options;
    QMap<int, QVariant> values;
    ModalRunner::DialogHandler previous;
    // What the handler saw since the last clear(), in order: "title|main text|info text" for a
    // message box, the class name for another dialog.
    QStringList opened;
};

namespace {

// Compared as a whole string with styleSheet(), so a change of spacing or order in a dialog's
// style sheet fails the test even if it looks the same on screen.
const QString smallFont = QStringLiteral("*{font-size:11px;font-weight:normal}");

} // namespace

void TestMarketPaymentForms::initTestCase()
{
    // Set before the dialogs are built, so the handler is already in place for whatever they open.
    // The replaced handler is kept for cleanupTestCase().
    previous = ModalRunner::setDialogHandler([this](QDialog *dialog) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(dialog))
            opened << box->windowTitle() + QLatin1Char('|') + box->mainText() + QLatin1Char('|') + box->infoText();
        else
            opened << QString::fromLatin1(dialog->metaObject()->className());
        // The code that opened the dialog goes on as if the user had cancelled it.
        return int(QDialog::Rejected);
    });
    // The 3 selects the page with the bank script: editButtonsStayLow() needs its button to be
    // visible, which a button on a hidden page of the stack is not.
    dialogs_[QStringLiteral("UIMarketPaymentOptions")] =
        std::make_unique<UIMarketPaymentOptions>(QStringLiteral("Credit card"), 3, &values, &options, nullptr);
    dialogs_[QStringLiteral("UIMarketPaymentFormEditor")] =
        std::make_unique<UIMarketPaymentFormEditor>(QString(), &values, &options, nullptr);
    dialogs_[QStringLiteral("UIMarketBankScriptEditor")] =
        std::make_unique<UIMarketBankScriptEditor>(QStringLiteral("<?php ?>"), &options, nullptr);
    dialogs_[QStringLiteral("UIMarketPaymentFormScriptEditor")] =
        std::make_unique<UIMarketPaymentFormScriptEditor>(QStringLiteral("<form/>"), &options, nullptr);
}

void TestMarketPaymentForms::cleanupTestCase()
{
    // Members are destroyed in reverse order of declaration, so without this the dialogs would go
    // last, after the options and values they were given pointers to.
    dialogs_.clear();
    ModalRunner::setDialogHandler(previous);
}

void TestMarketPaymentForms::dialogs_data()
{
    // The form column must hold a key of dialogs_, and it doubles as the expected object name. The
    // fixed column tells whether the user is kept from resizing the dialog.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("fixed");
    QTest::newRow("payment options") << "UIMarketPaymentOptions" << QSize(593, 412) << true;
    QTest::newRow("payment form") << "UIMarketPaymentFormEditor" << QSize(657, 411) << true;
    QTest::newRow("bank script") << "UIMarketBankScriptEditor" << QSize(664, 557) << false;
    QTest::newRow("form code") << "UIMarketPaymentFormScriptEditor" << QSize(664, 557) << false;
}

void TestMarketPaymentForms::dialogs()
{
    QFETCH(QString, form);
    QFETCH(QSize, size);
    QFETCH(bool, fixed);
    QDialog *dialog = dialogs_.at(form).get();
    QCOMPARE(dialog->objectName(), form);
    QCOMPARE(dialog->size(), size);
    // Equal minimum and maximum sizes are what makes a dialog fixed, so a resizable one must have
    // them differ.
    QCOMPARE(dialog->minimumSize() == dialog->maximumSize(), fixed);
    for (const bool ok : {true, false}) {
        // A new spy for each round, so the count of 1 belongs to this click alone. Accepting or
        // rejecting emits finished even though the dialog was never shown, and the same dialog can
        // then be closed again with the other button.
        QSignalSpy finished(dialog, &QDialog::finished);
        auto *buttons = dialog->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"));
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        if (ok && form == QLatin1String("UIMarketPaymentFormEditor"))
            continue; // refuses an empty script; its own test covers it
        buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(dialog->result(), ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
    }
}

void TestMarketPaymentForms::widgets_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("text");

    // Starts a row named like "UIMarketPaymentOptions/swPages" and fills its first two columns;
    // the caller streams the other four: class, parent, style and text. It returns a pointer
    // because a lambda with a deduced return type would drop the reference and try to copy the
    // row, which Qt Test keeps in its own table.
    const auto row = [](const QString &form, const char *object) {
        return &(QTest::newRow(qPrintable(form + QLatin1Char('/') + QLatin1String(object)))
                 << form << QString::fromLatin1(object));
    };
    const QString opt = QStringLiteral("UIMarketPaymentOptions");
    *row(opt, "swPages") << "QStackedWidget" << opt << QString() << QString();
    *row(opt, "wCheck") << "QWidget" << "swPages" << QString() << QString();
    *row(opt, "lSellerAddress") << "QLabel" << "wCheck" << smallFont << "Seller Address (used for check payments)";
    *row(opt, "pteSellerAddress") << "QPlainTextEdit" << "wCheck" << QString() << QString();
    *row(opt, "lBankAccountInformations") << "QLabel" << "wTransfert" << smallFont
                                          << "Your bank account information (used for wire transfert payment)";
    *row(opt, "pteBankAccountInformations") << "QPlainTextEdit" << "wTransfert" << QString() << QString();
    *row(opt, "lEmailMarket") << "QLabel" << "wPaypal" << smallFont << "Paypal email account";
    *row(opt, "leEmailPaypalAccount") << "QLineEdit" << "wPaypal" << QString() << QString();
    *row(opt, "cb_use_native_paypal_cart") << "QCheckBox" << "wPaypal" << smallFont << "Use native paypal cart";
    *row(opt, "lBankScript") << "QLabel" << "wBankScript" << smallFont << "You can define a custom bank script";
    *row(opt, "label_3") << "QLabel" << "wBankScript" << smallFont
                         << "You can add  php file to include in your bank scripts";
    *row(opt, "sgbBankScript") << "StylizedGroupButton" << "wBankScript" << QString() << QString();
    // The dialog moved its link buttons into the group.
    *row(opt, "sbAddBankScriptLink") << "StylizedButton" << "sgbBankScript" << QString() << QString();
    *row(opt, "sbRemoveBankScriptLink") << "StylizedButton" << "sgbBankScript" << QString() << QString();
    *row(opt, "sbEditBankScriptLink") << "StylizedButton" << "sgbBankScript" << QString() << QString();
    *row(opt, "pbEditBankScript") << "QPushButton" << "wBankScript" << smallFont << "Edit the script";
    *row(opt, "lwBankScriptLinks") << "QListWidget" << "wBankScript" << QString() << QString();

    const QString form = QStringLiteral("UIMarketPaymentFormEditor");
    *row(form, "lPaymentFormScript") << "QLabel" << form << smallFont << "You can define a custom payment form";
    *row(form, "label_3") << "QLabel" << form << smallFont
                          << "You can add resource files to include in your payment form (images ...)";
    *row(form, "pbEditPaymentFormScript") << "QPushButton" << form << smallFont << "Edit payment form";
    *row(form, "sgbPaymentFormScript") << "StylizedGroupButton" << form << QString() << QString();
    *row(form, "sbAddPaymentFormScriptLink") << "StylizedButton" << "sgbPaymentFormScript" << QString() << QString();
    *row(form, "sbRemovePaymentFormScriptLink") << "StylizedButton" << "sgbPaymentFormScript" << QString()
                                                << QString();
    *row(form, "sbEditPaymentFormScriptLink") << "StylizedButton" << "sgbPaymentFormScript" << QString() << QString();
    *row(form, "lwPaymentFormScriptLinks") << "QListWidget" << form << QString() << QString();

    // Both script editors share the same splitter layout, so one loop gives them three rows each,
    // six in all.
    for (const QString editor : {QStringLiteral("UIMarketBankScriptEditor"),
                                 QStringLiteral("UIMarketPaymentFormScriptEditor")}) {
        *row(editor, "splitter") << "QSplitter" << editor << QString() << QString();
        *row(editor, "edit_script_help") << "QPlainTextEdit" << "splitter" << QString() << QString();
        *row(editor, "pteScript") << "PlainTextHighlighter" << "splitter" << QString() << QString();
    }
    const QString code = QStringLiteral("UIMarketPaymentFormScriptEditor");
    *row(code, "bt_reset_code") << "QPushButton" << code << QString() << "Reset form code";
}

void TestMarketPaymentForms::widgets()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(QString, className);
    QFETCH(QString, parent);
    QFETCH(QString, style);
    QFETCH(QString, text);

    // The search goes through all descendants, so a widget is found wherever it was nested; the
    // parent column then pins down its place.
    auto *widget = dialogs_.at(form)->findChild<QWidget *>(object);
    QVERIFY(widget);
    // Compares the exact class, so a plain QPlainTextEdit where PlainTextHighlighter is expected
    // fails, though a cast would accept the reverse.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // styleSheet() returns just what was set on the widget itself. An empty column means it has no
    // sheet of its own, even if an ancestor styles it.
    QCOMPARE(widget->styleSheet(), style);
    QCOMPARE(widget->toolTip(), QString());
    // The text column is compared for labels and buttons alone; for other widgets, such as the
    // line edit, it stays empty and unread.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(label->text(), text);
        QVERIFY(label->wordWrap());
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        QCOMPARE(button->text(), text);
    }
    // The rows expect these buttons to have no text, so without an icon they would appear blank.
    if (auto *kit = qobject_cast<StylizedButton *>(widget))
        QVERIFY(!kit->icon().isNull());
}

void TestMarketPaymentForms::greyTexts()
{
    QDialog *options = dialogs_.at(QStringLiteral("UIMarketPaymentOptions")).get();
    // Active and inactive must match so that the sample texts keep their grey when the window
    // loses focus; the disabled group has its own, darker one.
    for (const char *name : {"label_check_sample", "label_wire_sample"}) {
        const QPalette palette = options->findChild<QLabel *>(QLatin1String(name))->palette();
        QCOMPARE(palette.color(QPalette::Active, QPalette::WindowText), QColor(93, 93, 93));
        QCOMPARE(palette.color(QPalette::Inactive, QPalette::WindowText), QColor(93, 93, 93));
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::WindowText), QColor(69, 69, 69));
    }
    for (const QString editor : {QStringLiteral("UIMarketBankScriptEditor"),
                                 QStringLiteral("UIMarketPaymentFormScriptEditor")}) {
        const QPalette palette =
            dialogs_.at(editor)->findChild<QPlainTextEdit *>(QStringLiteral("edit_script_help"))->palette();
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            // The named colour is wrapped in QColor because QCOMPARE needs the same type on both
            // sides.
            QCOMPARE(palette.color(group, QPalette::Text), QColor(Qt::white));
            QCOMPARE(palette.color(group, QPalette::Base), QColor(Qt::black));
        }
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Text), QColor(69, 69, 69));
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Base), QColor(212, 208, 200));
    }
}

void TestMarketPaymentForms::editButtonsStayLow()
{
    for (const auto &[form, object] :
         {std::pair{QStringLiteral("UIMarketPaymentOptions"), QStringLiteral("pbEditBankScript")},
          std::pair{QStringLiteral("UIMarketPaymentFormEditor"), QStringLiteral("pbEditPaymentFormScript")}}) {
        QDialog *dialog = dialogs_.at(form).get();
        dialog->show();
        // The layout gives the button its final height once the dialog is shown, so the height is
        // read after the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *button = dialog->findChild<QPushButton *>(object);
        QCOMPARE(button->maximumHeight(), 32);
        // True only if all its ancestors are visible too, which rules out a button that stays low
        // merely because its page is hidden.
        QVERIFY(button->isVisible());
        QVERIFY(button->height() <= 32);
        dialog->hide();
    }
}

// Each button reaches its slot once: one click, one dialog.
void TestMarketPaymentForms::buttonsOpenOnce()
{
    // Returns the dialogs opened during one click. A signal connected twice would give two
    // entries, and a disabled button, which click() ignores, would give an empty list; both fail
    // the comparison. The dialogs need not be on screen for this.
    const auto click = [this](const QString &form, const char *object) {
        opened.clear();
        dialogs_.at(form)->findChild<QAbstractButton *>(QLatin1String(object))->click();
        return opened;
    };
    const QString opt = QStringLiteral("UIMarketPaymentOptions");
    const QString form = QStringLiteral("UIMarketPaymentFormEditor");
    QCOMPARE(click(opt, "sbAddBankScriptLink"), QStringList{"VrenkLinkDialog"});
    QCOMPARE(click(opt, "pbEditBankScript"), QStringList{"UIMarketBankScriptEditor"});
    QCOMPARE(click(form, "sbAddPaymentFormScriptLink"), QStringList{"VrenkLinkDialog"});
    QCOMPARE(click(form, "pbEditPaymentFormScript"), QStringList{"UIMarketPaymentFormScriptEditor"});
}

void TestMarketPaymentForms::grab()
{
    // Optional: with the variable unset the dialogs are still rendered and checked for a picture,
    // but nothing is written. When it is set, the folder must exist, since save() does not create
    // it.
    const QString folder = qEnvironmentVariable("QV_GRAB_DIR");
    for (const auto &[name, dialog] : dialogs_) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        const QPixmap picture = dialog->grab();
        QVERIFY(!picture.isNull());
        if (!folder.isEmpty())
            QVERIFY(picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
        dialog->hide();
    }
    // The cheque page: sample beside an empty address.
    UIMarketPaymentOptions check(QStringLiteral("Check"), 0, &values, &options, nullptr);
    // Built separately because the shared payment dialog was made with 3 and shows another page.
    check.show();
    QVERIFY(QTest::qWaitForWindowExposed(&check));
    if (!folder.isEmpty())
        QVERIFY(check.grab().save(folder + QStringLiteral("/UIMarketPaymentOptions_check.png")));
}

void TestMarketPaymentForms::frenchTexts()
{
    QVERIFY(Translations::loadTranslations(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_"),
                                           {QStringLiteral("fr")}));
    QVERIFY(Translations::setCurrentLanguage(QStringLiteral("fr")));
    // A failing QCOMPARE returns from the function at once, so the guard is what brings English
    // back in that case too. It is declared before the dialogs and so runs after they are
    // destroyed.
    auto restore = qScopeGuard([] { Translations::setCurrentLanguage(QStringLiteral("en")); });

    // Built after the switch, so its texts are looked up in French; the shared dialogs were made
    // earlier.
    UIMarketPaymentOptions payment(QString(), 3, &values, &options, nullptr);
    QCOMPARE(payment.findChild<QPushButton *>(QStringLiteral("pbEditBankScript"))->text(),
             QStringLiteral("Modifier le script"));
    QCOMPARE(payment.findChild<QLabel *>(QStringLiteral("label_3"))->text(),
             QString::fromUtf8("Vous pouvez ajouter des fichiers PHP à inclure dans vos scripts bancaires"));
    UIMarketPaymentFormEditor form(QString(), &values, &options, nullptr);
    QCOMPARE(form.findChild<QPushButton *>(QStringLiteral("pbEditPaymentFormScript"))->text(),
             QStringLiteral("Modifier le formulaire de paiement"));
    UIMarketPaymentFormScriptEditor code(QString(), &options, nullptr);
    QCOMPARE(code.findChild<QPushButton *>(QStringLiteral("bt_reset_code"))->text(),
             QString::fromUtf8("Réinitialiser le code du formulaire"));

    opened.clear();
    // "shop@" has nothing after the @, so the check for payment 2 must return false and report it
    // in exactly one message box.
    QVERIFY(!UIMarketPaymentOptions::checkPaymentSettings({{2, QStringLiteral("shop@")}}, {2}));
    QCOMPARE(opened, QStringList{QString::fromUtf8("E-mail PayPal...|L'adresse e-mail PayPal n'est pas valide.|"
                                                   "Veuillez saisir correctement l'adresse e-mail PayPal.")});
    opened.clear();
    // The refusal that dialogs() skips. The recorded entry begins and ends with a bar because this
    // box has neither a title nor an info text.
    form.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(opened, QStringList{QString::fromUtf8("|Le script ne peut pas être vide.|")});
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// the generated code needs its full definition first.
QV_TEST_MAIN(TestMarketPaymentForms)
#include "tst_MarketPaymentForms.moc"
