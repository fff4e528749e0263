/*
 * Runs the shop options dialog over temporary sites whose stored settings each test chooses, then
 * reads the outcome from the widgets, the dialog's working copy, the shared MarketOptions object
 * or the bytes of the file. A Site writes its settings first and then becomes the current project,
 * so it has to exist before the dialog built over it. Dialogs opened on top go to answer(), which
 * logs them and replies from fields the test sets before its click. The folder for default
 * settings is shared by the whole run, and the default file in it is removed before each test.
 */
#include "support/ModalAnswers.h"

#include "app/ApplicationSettings.h"
#include "app/HelpAccess.h"
#include "inspector/VrenkLinkDialog.h"
#include "model/WebProject.h"
#include "shop/MarketOptions.h"
#include "shop/ProgressiveValuesEditor.h"
#include "shop/UIExtraShippingEdit.h"
#include "shop/UIMarketOptions.h"
#include "shop/UIMarketPaymentOptions.h"
#include "shop/UITVAOptions.h"
#include "util/CountryMessages.h"
#include "util/Translations.h"
#include "values/HyperLink.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QtTest>

#include <QScopeGuard>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

#include <functional>
#include <memory>

namespace {

using Steps = ProgressiveValuePairList;

// A site with its own folder, open in the program; its shop settings file written from the
// given changes to new settings, or absent.
struct Site
{
    // Deleted together with the Site, along with whatever the dialog saved in it.
    QTemporaryDir folder;
    WebProject project;

    // Without a function no settings file is written and the dialog starts from new settings. An
    // empty function still writes one, holding the preset address below.
    explicit Site(const std::function<void(MarketOptions &)> &settings = {})
    {
        project.projectContext().setRootPath(folder.path() + QLatin1Char('/'));
        if (settings) {
            MarketOptions options;
            // A valid address keeps OK from being refused in tests about other things. It is set
            // before the callback runs, so a test can replace it.
            options.email_market_notification = QStringLiteral("orders@example.org");
            settings(options);
            options.saveToFile(settingsPath(), QStringLiteral("MarketOptions"));
        }
        // The project becomes current after the file is complete, so settings read for it from
        // here on come from the finished file.
        WebProject::setCurrentProject(&project);
    }
    // Leaves no current project rather than bringing back an earlier one. With two sites alive the
    // later one is current, and destroying either clears it.
    ~Site() { WebProject::setCurrentProject(nullptr); }
    QString settingsPath() const { return folder.filePath(QStringLiteral("market_settings.xml")); }
    // A missing file gives the same empty result as an empty one.
    QByteArray bytes() const
    {
        QFile file(settingsPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Ends the whole run with the widget's name when nothing matches. A null pointer would instead
// crash in the caller without saying which widget was missing.
template<typename T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no child %s", name);
    return found;
}

QListWidget *list(QObject *dialog, const char *name)
{
    return child<QListWidget>(dialog, name);
}

// Gives what the user sees, in row order, so the result depends on the language. Use codes() where
// the stored keys matter.
QStringList texts(QListWidget *widget)
{
    QStringList result;
    for (int row = 0; row < widget->count(); ++row)
        result << widget->item(row)->text();
    return result;
}

// The keys live in each item's UserRole data and do not change with the language.
QStringList codes(QListWidget *widget)
{
    QStringList result;
    for (int row = 0; row < widget->count(); ++row)
        result << widget->item(row)->data(Qt::UserRole).toString();
    return result;
}

QListWidgetItem *itemWithCode(QListWidget *widget, const QString &code)
{
    for (int row = 0; row < widget->count(); ++row) {
        if (widget->item(row)->data(Qt::UserRole).toString() == code)
            return widget->item(row);
    }
    qFatal("no row %s", qPrintable(code));
    // Not reached, since qFatal ends the program; it is here for the compiler.
    return nullptr;
}

// Selects item by item in the order given. That order matters: several tests expect the first
// selected item to lead.
void selectCodes(QListWidget *widget, const QStringList &wanted)
{
    widget->clearSelection();
    for (const QString &code : wanted)
        itemWithCode(widget, code)->setSelected(true);
}

// Works for push buttons, radio buttons and check boxes alike. A disabled button ignores click(),
// so a test that relies on the effect also relies on the button being enabled.
void click(QObject *dialog, const char *name)
{
    child<QAbstractButton>(dialog, name)->click();
}

// A dialog's result starts as Rejected, so a refused OK that leaves the dialog open gives false,
// just as a cancelled one would.
bool ok(UIMarketOptions &dialog)
{
    child<QDialogButtonBox>(&dialog, "dbbButtons")->button(QDialogButtonBox::Ok)->click();
    return dialog.result() == QDialog::Accepted;
}

void chooseCurrency(UIMarketOptions &dialog, const QString &code)
{
    auto *combo = child<QComboBox>(&dialog, "cbUsedCurrency");
    const int index = combo->findData(code);
    // A failed check here leaves this helper but not the test that called it, which goes on with
    // the old currency.
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    // Setting the index in code does not emit activated, which Qt keeps for choices made by the
    // user, so it is emitted by hand.
    emit combo->activated(index);
}

// A key that is not in the list changes nothing. Setting the state an item already has is no
// change either and sends no signal.
void setChecked(UIMarketOptions &dialog, const QString &key, bool checked)
{
    QListWidget *payments = list(&dialog, "lwAcceptedPayment");
    for (int row = 0; row < payments->count(); ++row) {
        if (payments->item(row)->data(Qt::UserRole).toString() == key)
            payments->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

// Gives an empty array for a missing file, so callers check for that before comparing.
QByteArray golden(const char *name)
{
    QFile file(QStringLiteral(QV_TEST_DATA "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The first line that differs, so a failing golden comparison says where.
QString firstDifference(const QByteArray &actual, const QByteArray &expected)
{
    const QList<QByteArray> a = actual.split('\n');
    const QList<QByteArray> e = expected.split('\n');
    for (qsizetype i = 0; i < qMax(a.size(), e.size()); ++i) {
        if (a.value(i) != e.value(i))
            return QStringLiteral("line %1: got \"%2\", expected \"%3\"")
                .arg(i + 1)
                .arg(QString::fromUtf8(a.value(i)), QString::fromUtf8(e.value(i)));
    }
    return QString();
}

} // namespace

// The shop options dialog over a site's settings: every tab filled from the file, edited, and
// written back by OK; Cancel and refusals leave the site as it was.
class TestUIMarketOptions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opening();
    void deleteKeys();
    void paymentList_data();
    void paymentList();
    void paypalWarning_data();
    void paypalWarning();
    void emptyCurrency();
    void editingPaymentType();
    void saleConditionLink();
    void countries();
    void movingPriorityCountries();
    void orderForm();
    void orderFormButtons();
    void shippingRows_data();
    void shippingRows();
    void shippingNumbers();
    void shippingMixedSelection();
    void taxes();
    void taxEditing();
    void refusedNotification();
    void paypalCartSkipsNotification();
    void okWritesEverything();
    void cancelLeavesFile();
    void unwritable();
    void unreadableFileKept();
    void unknownStoredValuesKept();
    void defaultsAcrossSites();
    void help();
    void frenchTexts();
    void grabTabs();

private:
    // The texts of one message box, copied because the box may be gone when the test looks at
    // them.
    struct Message {
        QString title, main, info;
    };
    int answer(QDialog *dialog);

    // Stands in for the user's data folder, so saved default settings land here. It lives for the
    // whole run, not for one test.
    QTemporaryDir dataFolder;
    // Held by pointer so that it can be set up in init() and dropped in cleanup() around each
    // test.
    std::unique_ptr<ModalAnswers> answers;
    QList<Message> messages;
    // The button pressed in message boxes that have it; others get OK.
    QDialogButtonBox::StandardButton questionAnswer = QDialogButtonBox::No;
    // Titles of all the dialogs that reached answer(), message boxes included, in the order they
    // opened.
    QStringList opened;
    int paymentTypeShown = -1;
    // -2 means that the tax dialog has not been seen, since -1 is a real answer: no row selected.
    int tvaRowShown = -2;
    // A negative value leaves the row as the tax dialog opened it.
    int tvaRowAnswer = -1;
    double tvaRateAnswer = 0;
    // What the shipping editor held when it opened, kept apart from shippingAnswer, which replaces
    // it.
    Steps shippingShown;
    Steps shippingAnswer;
    // An undefined link stands for cancelling the link dialog.
    HyperLink linkAnswer;
};

void TestUIMarketOptions::initTestCase()
{
    QVERIFY(dataFolder.isValid());
    // Without this the default settings would be read from and written to the data folder of
    // whoever runs the tests.
    ApplicationSettings::instance()->setCustomDataFolder(dataFolder.path());
    Translations::setCurrentLanguage(QStringLiteral("en"));
}

// Resets the log, the question answer and the default file. The link, tax and shipping answers
// keep their values from earlier tests, so a test that depends on them sets them itself.
void TestUIMarketOptions::init()
{
    messages.clear();
    opened.clear();
    questionAnswer = QDialogButtonBox::No;
    answers = std::make_unique<ModalAnswers>([this](QDialog *dialog) { return answer(dialog); });
    // The button that loads defaults is enabled when this file exists, so tests start without it.
    QFile::remove(UIMarketOptions::defaultOptionsPath());
}

void TestUIMarketOptions::cleanup()
{
    // Dropped before the next init() builds another. Assigning over a live one would create the
    // new object before destroying the old.
    answers.reset();
}

// Plays the user for each dialog opened during a test: records what was shown, applies the
// prepared answer and returns the result code. The kinds are told apart by casting, and a kind
// without a branch is cancelled.
int TestUIMarketOptions::answer(QDialog *dialog)
{
    // Logged before the kind is known, so a test counting opened dialogs also notices ones it did
    // not expect.
    opened << dialog->windowTitle();
    if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
        messages.append({box->windowTitle(), box->mainText(), box->infoText()});
        // A box without the wanted button gives null here. That is how a plain notice with just OK
        // is closed even while questionAnswer is No.
        QPushButton *button = box->buttonBox()->button(questionAnswer);
        if (!button)
            button = box->buttonBox()->button(QDialogButtonBox::Ok);
        // The click comes first because the box reports the button that was pressed.
        button->click();
        return box->clickedStandardButton();
    }
    if (auto *link = qobject_cast<VrenkLinkDialog *>(dialog)) {
        if (!linkAnswer.isDefined())
            return QDialog::Rejected;
        // The slot is called by name through the meta-object, and the direct connection makes it
        // finish before the dialog is accepted.
        QMetaObject::invokeMethod(link, "onValueChanged", Qt::DirectConnection, Q_ARG(HyperLink, linkAnswer));
        return QDialog::Accepted;
    }
    if (qobject_cast<UIMarketPaymentOptions *>(dialog)) {
        // Notes which page was opened and then cancels, so editing a payment type changes none of
        // its settings here.
        paymentTypeShown = child<QStackedWidget>(dialog, "swPages")->currentIndex();
        return QDialog::Rejected;
    }
    if (auto *tva = qobject_cast<UITVAOptions *>(dialog)) {
        auto *types = child<QListWidget>(tva, "lwTypes");
        // Read before the answer is applied; otherwise the row recorded would be the test's own.
        tvaRowShown = types->currentRow();
        if (tvaRowAnswer >= 0)
            types->setCurrentRow(tvaRowAnswer);
        // The rate is filled in whatever row is chosen, so tests also cover a rate standing next
        // to a type that does not use it.
        child<QDoubleSpinBox>(tva, "dsbPersoTVA")->setValue(tvaRateAnswer);
        return QDialog::Accepted;
    }
    if (qobject_cast<UIExtraShippingEdit *>(dialog)) {
        auto *editor = dialog->findChild<ProgressiveValuesEditor *>();
        // The starting table has to be taken before setValues replaces it.
        shippingShown = editor->values();
        editor->setValues(shippingAnswer);
        return QDialog::Accepted;
    }
    return QDialog::Rejected;
}

void TestUIMarketOptions::opening()
{
    Site site;
    UIMarketOptions dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Market Options"));
    QCOMPARE(dialog.minimumSize(), QSize(719, 542));
    QCOMPARE(dialog.maximumSize(), QSize(719, 542));
    QCOMPARE(child<QTabWidget>(&dialog, "twPages")->currentIndex(), 0);

    auto *currencies = child<QComboBox>(&dialog, "cbUsedCurrency");
    QCOMPARE(currencies->count(), 22);
    QStringList shown;
    for (int i = 0; i < currencies->count(); ++i)
        shown << currencies->itemText(i);
    QStringList sorted = shown;
    // Plain string order, so the list is expected sorted by the names shown and not by code.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(shown, sorted);
    QCOMPARE(currencies->itemText(currencies->findData(QStringLiteral("SEK"))), QStringLiteral("Swedish krona (SEK)"));
    QCOMPARE(currencies->itemText(currencies->findData(QStringLiteral("BRL"))), QStringLiteral("Brazilian real (BRL)"));
    QVERIFY(currencies->findData(QStringLiteral("XPF")) >= 0);

    // These buttons act on a selected row, and nothing is selected when the dialog opens.
    for (const char *name : {"sbAcceptedPaymentEdit", "sbAcceptedPaymentUp", "sbAcceptedPaymentDown", "pbEditTVA",
                             "pbEditShipping", "pbDefaultCountry", "sbPCPriorityAdd", "sbPCPreferredAdd",
                             "sbPCPriorityRemove", "sbPCPriorityUp", "sbPCPriorityDown", "sbPCPreferredRemove",
                             "sbFormEntryAdd", "sbFormEntryRemove"})
        QVERIFY2(!child<QWidget>(&dialog, name)->isEnabled(), name);
    // Disabled because init() removed the default settings file.
    QVERIFY(!child<QPushButton>(&dialog, "pbLoadDefault")->isEnabled());
    QVERIFY(child<QRadioButton>(&dialog, "rbShippingPrice")->isChecked());
    QVERIFY(child<QRadioButton>(&dialog, "rbNoTVA")->isChecked());
    QVERIFY(messages.isEmpty());

    MarketOptions defaults = dialog.workingCopy();
    QVERIFY(defaults.saveToFile(UIMarketOptions::defaultOptionsPath(), QStringLiteral("MarketOptions")));
    // The file was written without the first dialog's knowledge, so a newly built dialog is used
    // to see its effect.
    UIMarketOptions again;
    QVERIFY(child<QPushButton>(&again, "pbLoadDefault")->isEnabled());
}

// The full country list ignores the delete keys, while the two chosen lists lose their selected
// rows, by Delete in one and by Backspace in the other.
void TestUIMarketOptions::deleteKeys()
{
    Site site([](MarketOptions &o) { o.preferred_countries = {"DE", "IT"}; });
    UIMarketOptions dialog;
    dialog.show();
    // A widget gets keyboard focus only in an active window, so key handling is tested after this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&dialog, 30000));
    // The country lists are on this page, and a widget on a hidden page cannot take focus.
    child<QTabWidget>(&dialog, "twPages")->setCurrentIndex(1);

    QListWidget *all = list(&dialog, "lwPCAll");
    selectCodes(all, {"ES"});
    all->setFocus();
    QTest::keyClick(all, Qt::Key_Delete);
    QCOMPARE(all->count(), CountryMessages::countryCodes().size());

    QListWidget *priority = list(&dialog, "lwPCPriority");
    // The priority list was not set for this site, so it holds the default FR, US, CA; without US
    // it is FR, CA.
    selectCodes(priority, {"US"});
    priority->setFocus();
    QTest::keyClick(priority, Qt::Key_Delete);
    QCOMPARE(codes(priority), QStringList({"FR", "CA"}));

    QListWidget *preferred = list(&dialog, "lwPCPreferred");
    selectCodes(preferred, {"IT"});
    preferred->setFocus();
    QTest::keyClick(preferred, Qt::Key_Backspace);
    QCOMPARE(codes(preferred), QStringList({"DE"}));
    dialog.reject();
}

// Stored types come first, in their stored order, and the rest follow unchecked in the fixed order
// check, bank transfer, PayPal, credit card.
void TestUIMarketOptions::paymentList_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QStringList>("checked");

    QTest::newRow("none") << QStringList() << QStringList({"Check", "Bank transfer", "Credit card via PayPal", "Credit card"})
                          << QStringList();
    QTest::newRow("paypal, check") << QStringList({"paypal", "check"})
                                   << QStringList({"Credit card via PayPal", "Check", "Bank transfer", "Credit card"})
                                   << QStringList({"paypal", "check"});
    QTest::newRow("custom") << QStringList({"custom"})
                            << QStringList({"Credit card", "Check", "Bank transfer", "Credit card via PayPal"})
                            << QStringList({"custom"});
    // "cash" is not a known type and gets no row, and the second "wire" adds nothing, so one
    // checked row is left.
    QTest::newRow("unknown and twice") << QStringList({"wire", "cash", "wire"})
                                       << QStringList({"Bank transfer", "Check", "Credit card via PayPal", "Credit card"})
                                       << QStringList({"wire"});
}

void TestUIMarketOptions::paymentList()
{
    QFETCH(QStringList, stored);
    QFETCH(QStringList, rows);
    QFETCH(QStringList, checked);
    Site site([&](MarketOptions &o) { o.list_type_payment = stored; });
    UIMarketOptions dialog;
    QCOMPARE(texts(list(&dialog, "lwAcceptedPayment")), rows);
    // Compared as keys, in row order, because these are what gets stored.
    QCOMPARE(dialog.checkedPaymentTypes(), checked);
}

void TestUIMarketOptions::paypalWarning_data()
{
    QTest::addColumn<QStringList>("payments");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("warning");

    // The placeholder takes the currency's symbol where there is one, "R$" for BRL, and the code
    // itself for XPF.
    const QString sentence = QStringLiteral("Paypal Payment is not available for currency %1");
    QTest::newRow("BRL") << QStringList({"paypal"}) << "BRL" << sentence.arg(QStringLiteral("R$"));
    QTest::newRow("XPF") << QStringList({"paypal", "check"}) << "XPF" << sentence.arg(QStringLiteral("XPF"));
    QTest::newRow("EUR") << QStringList({"paypal"}) << "EUR" << QString();
    QTest::newRow("SEK") << QStringList({"paypal"}) << "SEK" << QString();
    QTest::newRow("BRL without PayPal") << QStringList({"check"}) << "BRL" << QString();
}

void TestUIMarketOptions::paypalWarning()
{
    QFETCH(QStringList, payments);
    QFETCH(QString, chosen);
    QFETCH(QString, warning);
    Site site([&](MarketOptions &o) {
        o.list_type_payment = payments;
        o.currency_code = QStringLiteral("EUR");
    });
    UIMarketOptions dialog;
    auto *label = child<QLabel>(&dialog, "label_paypal_not_available_wit_currency");
    // The dialog is not shown here, so isVisible() would be false for all of its widgets;
    // isHidden() tells whether the label itself was hidden.
    QVERIFY(label->isHidden());
    chooseCurrency(dialog, chosen);
    QCOMPARE(!label->isHidden(), !warning.isEmpty());
    if (!warning.isEmpty())
        QCOMPARE(label->text(), warning);

    // Checking a type again judges the currency shown, which is the one that will be stored.
    setChecked(dialog, QStringLiteral("check"), false);
    // Unchecking first makes this a real change in each data row, whether or not "check" was
    // stored as accepted.
    setChecked(dialog, QStringLiteral("check"), true);
    QCOMPARE(!label->isHidden(), !warning.isEmpty());
    // Without PayPal among the accepted types the warning goes away whatever the currency.
    setChecked(dialog, QStringLiteral("paypal"), false);
    QVERIFY(label->isHidden());
}

void TestUIMarketOptions::emptyCurrency()
{
    Site site([](MarketOptions &o) { o.currency_code.clear(); });
    UIMarketOptions dialog;
    // The working copy already has a code although OK was not pressed, so the empty value is
    // filled in while the dialog opens. Either of two codes is accepted, and the combo box must
    // agree with it.
    const QString code = dialog.workingCopy().currency_code;
    QVERIFY(code == QLatin1String("EUR") || code == QLatin1String("USD"));
    QCOMPARE(child<QComboBox>(&dialog, "cbUsedCurrency")->currentData().toString(), code);
}

void TestUIMarketOptions::editingPaymentType()
{
    Site site([](MarketOptions &o) { o.list_type_payment = {"check"}; });
    UIMarketOptions dialog;
    QListWidget *payments = list(&dialog, "lwAcceptedPayment");
    // "check" is stored and comes first, then bank transfer and PayPal, which puts the credit card
    // in row 3.
    QListWidgetItem *card = payments->item(3);
    QCOMPARE(card->text(), QStringLiteral("Credit card"));
    // Stands in for a double click or Enter on the row.
    emit payments->itemActivated(card);
    QCOMPARE(opened, QStringList({"Credit card"}));
    QCOMPARE(paymentTypeShown, 3);
    // Opening a type's settings does not accept the type.
    QCOMPARE(card->checkState(), Qt::Unchecked);

    // Buttons follow the selection: the first row cannot go up, the last cannot go down.
    payments->setCurrentRow(0);
    QVERIFY(child<QWidget>(&dialog, "sbAcceptedPaymentEdit")->isEnabled());
    QVERIFY(!child<QWidget>(&dialog, "sbAcceptedPaymentUp")->isEnabled());
    QVERIFY(child<QWidget>(&dialog, "sbAcceptedPaymentDown")->isEnabled());
    click(&dialog, "sbAcceptedPaymentDown");
    QCOMPARE(payments->item(1)->text(), QStringLiteral("Check"));
    click(&dialog, "sbAcceptedPaymentEdit");
    QCOMPARE(opened.last(), QStringLiteral("Check"));
    // The page goes with the type and not with the row: the check now stands in row 1 and still
    // opens page 0.
    QCOMPARE(paymentTypeShown, 0);
}

void TestUIMarketOptions::saleConditionLink()
{
    // The empty callback still writes a file with a valid notification address, which OK needs
    // further down.
    Site site([](MarketOptions &) {});
    UIMarketOptions dialog;
    auto *label = child<QLabel>(&dialog, "lSaleConditionLinkInfos");
    // The text for "no link" is taken from the label instead of being written out, so the test
    // does not depend on its wording.
    const QString none = label->text();
    QVERIFY(!none.isEmpty());

    // Cancelled: nothing changes.
    linkAnswer = HyperLink();
    click(&dialog, "pbEditSaleConditionLink");
    QCOMPARE(label->text(), none);
    QVERIFY(!dialog.workingCopy().link_sale_condition.isDefined());

    linkAnswer.setLinkType(2);
    linkAnswer.setUrl(QStringLiteral("https://example.org/terms"));
    click(&dialog, "pbEditSaleConditionLink");
    // The label has to match what the link itself gives as display text for this project.
    QCOMPARE(label->text(), linkAnswer.displayText(&site.project, false));
    QVERIFY(label->text() != none);
    QVERIFY(ok(dialog));
    // The shared object is asked, not the dialog, to prove that the link reached the stored
    // settings.
    QCOMPARE(MarketOptions::instance(&site.project)->link_sale_condition.url(),
             QStringLiteral("https://example.org/terms"));

    // Cancelling the dialog forgets a link chosen in it.
    UIMarketOptions again;
    // The link type stays as set above; just the address changes.
    linkAnswer.setUrl(QStringLiteral("https://example.org/other"));
    click(&again, "pbEditSaleConditionLink");
    child<QDialogButtonBox>(&again, "dbbButtons")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(MarketOptions::instance(&site.project)->link_sale_condition.url(),
             QStringLiteral("https://example.org/terms"));
}

void TestUIMarketOptions::countries()
{
    Site site([](MarketOptions &o) { o.preferred_countries = {"ZZ"}; });
    UIMarketOptions dialog;
    QListWidget *all = list(&dialog, "lwPCAll");
    QListWidget *priority = list(&dialog, "lwPCPriority");
    QListWidget *preferred = list(&dialog, "lwPCPreferred");
    // Only the preferred list was set for this site, so the priority list is the default one.
    QCOMPARE(codes(priority), QStringList({"FR", "US", "CA"}));
    QCOMPARE(child<QLabel>(&dialog, "lDefaultCountry")->text(), QStringLiteral("Default selected country: None"));
    QVERIFY(!child<QWidget>(&dialog, "pbResetDefaultCountry")->isEnabled());
    // A code the table does not know is listed by itself and kept.
    QCOMPARE(texts(preferred), QStringList({"ZZ"}));

    // Several at once, in selection order; one already there is not added twice.
    all->clearSelection();
    // IT is selected before BE to show that the new rows follow the order of selection.
    itemWithCode(all, "IT")->setSelected(true);
    itemWithCode(all, "US")->setSelected(true);
    itemWithCode(all, "BE")->setSelected(true);
    QVERIFY(child<QWidget>(&dialog, "sbPCPriorityAdd")->isEnabled());
    // US is already in the list and is skipped, so FR, US, CA gains just IT and BE.
    click(&dialog, "sbPCPriorityAdd");
    QCOMPARE(codes(priority), QStringList({"FR", "US", "CA", "IT", "BE"}));

    // In both lists, offered once, in the priority part.
    selectCodes(all, {"BE", "DE"});
    click(&dialog, "sbPCPreferredAdd");
    // The priority codes keep their order. Of the preferred ones BE is left out as a repeat, and
    // DE comes before ZZ although ZZ was there first.
    QCOMPARE(dialog.offeredCountries(), QStringList({"FR", "US", "CA", "IT", "BE", "DE", "ZZ"}));
    // Seven codes are offered, but the tax list has six rows.
    QCOMPARE(list(&dialog, "lwTVACountries")->count(), 6);

    selectCodes(all, {"DE"});
    click(&dialog, "pbDefaultCountry");
    QCOMPARE(child<QLabel>(&dialog, "lDefaultCountry")->text(),
             QStringLiteral("Default selected country: <b>%1</b>")
                 .arg(CountryMessages::countryNameFromTable(QStringLiteral("DE"), QStringLiteral("en"))));
    QVERIFY(child<QWidget>(&dialog, "pbResetDefaultCountry")->isEnabled());

    QVERIFY(ok(dialog));
    MarketOptions *stored = MarketOptions::instance(&site.project);
    // Storing keeps BE in both lists; the repeat is taken out when the offer is put together, not
    // here.
    QCOMPARE(stored->priority_countries, QStringList({"FR", "US", "CA", "IT", "BE"}));
    QCOMPARE(stored->preferred_countries, QStringList({"ZZ", "BE", "DE"}));
    QCOMPARE(stored->default_selected_country, QStringLiteral("DE"));
}

void TestUIMarketOptions::movingPriorityCountries()
{
    Site site([](MarketOptions &o) { o.priority_countries = {"FR", "US", "CA", "DE"}; });
    UIMarketOptions dialog;
    QListWidget *priority = list(&dialog, "lwPCPriority");
    // The first and the last row are selected together, which blocks a move in both directions.
    selectCodes(priority, {"FR", "DE"});
    QVERIFY(!child<QWidget>(&dialog, "sbPCPriorityUp")->isEnabled());
    QVERIFY(!child<QWidget>(&dialog, "sbPCPriorityDown")->isEnabled());
    // Nothing moves when a selected row is already at the end.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "onPCPriorityDown"));
    QCOMPARE(codes(priority), QStringList({"FR", "US", "CA", "DE"}));

    selectCodes(priority, {"FR", "US"});
    click(&dialog, "sbPCPriorityDown");
    // The two rows move as a block past one neighbour: FR, US, CA, DE becomes CA, FR, US, DE.
    QCOMPARE(codes(priority), QStringList({"CA", "FR", "US", "DE"}));
    // The working copy follows each move at once, without waiting for OK.
    QCOMPARE(dialog.workingCopy().priority_countries, QStringList({"CA", "FR", "US", "DE"}));
    QList<int> rows;
    for (QListWidgetItem *item : priority->selectedItems())
        rows << priority->row(item);
    // selectedItems() promises no particular order, so the rows are sorted before the comparison.
    std::sort(rows.begin(), rows.end());
    // The selection travels with the moved rows, so a second click would move the same countries
    // again.
    QCOMPARE(rows, QList<int>({1, 2}));
    QVERIFY(child<QWidget>(&dialog, "sbPCPriorityUp")->isEnabled());

    click(&dialog, "sbPCPriorityRemove");
    QCOMPARE(codes(priority), QStringList({"CA", "DE"}));
    QVERIFY(priority->selectedItems().isEmpty());
    QVERIFY(!child<QWidget>(&dialog, "sbPCPriorityRemove")->isEnabled());
}

void TestUIMarketOptions::orderForm()
{
    Site site([](MarketOptions &o) {
        // The stored lists are deliberately uneven: "nickname" is no known field, and "lastname"
        // is in neither list.
        o.list_form_fields = {"email", "company", "nickname"};
        o.list_mandatory_form_fields = {"firstname", "email", "nickname"};
    });
    UIMarketOptions dialog;
    QListWidget *included = list(&dialog, "lwFormEntries");
    QListWidget *optional = list(&dialog, "lwOptionalFormEntries");
    // First and last name are on the form without being stored in it, "nickname" is dropped, and
    // the fields stand in their fixed order, not in the stored one.
    QCOMPARE(codes(included), QStringList({"firstname", "lastname", "company", "email"}));
    QCOMPARE(codes(optional), QStringList({"tva", "fiscal_code", "address", "phone", "fax", "comment"}));
    // Fixed fields are grey, wherever they stand.
    QCOMPARE(optional->item(2)->foreground().color(), QColor(Qt::gray));
    QCOMPARE(included->item(2)->foreground().style(), Qt::NoBrush);

    selectCodes(optional, {"phone"});
    click(&dialog, "sbFormEntryAdd");
    // Phone lands between company and email, at its fixed place, instead of at the end.
    QCOMPARE(codes(included), QStringList({"firstname", "lastname", "company", "phone", "email"}));
    selectCodes(included, {"phone"});
    child<QCheckBox>(&dialog, "cbMandatoryFormEntry")->click();
    selectCodes(included, {"company"});
    // The check box shows the state of the selected field, so it changes when company is selected
    // after phone.
    QVERIFY(!child<QCheckBox>(&dialog, "cbMandatoryFormEntry")->isChecked());

    QVERIFY(ok(dialog));
    QCOMPARE(dialog.workingCopy().list_form_fields,
             QStringList({"firstname", "lastname", "company", "phone", "email"}));
    // The mandatory fields come out in form order, with phone added and the unknown "nickname"
    // gone.
    QCOMPARE(dialog.workingCopy().list_mandatory_form_fields, QStringList({"firstname", "phone", "email"}));
}

void TestUIMarketOptions::orderFormButtons()
{
    Site site;
    UIMarketOptions dialog;
    QListWidget *included = list(&dialog, "lwFormEntries");
    QListWidget *optional = list(&dialog, "lwOptionalFormEntries");
    auto *mandatory = child<QCheckBox>(&dialog, "cbMandatoryFormEntry");
    QWidget *remove = child<QWidget>(&dialog, "sbFormEntryRemove");
    // The fields of new settings.
    QCOMPARE(codes(included), QStringList({"firstname", "lastname", "address", "email"}));
    QVERIFY(!mandatory->isEnabled());

    // The address can neither be taken out nor made optional; the box shows its state but is
    // locked.
    selectCodes(included, {"address"});
    QVERIFY(!remove->isEnabled());
    QVERIFY(!mandatory->isEnabled());
    QVERIFY(mandatory->isChecked());
    // A first name has to stay on the form too, but whether it is mandatory can be changed.
    selectCodes(included, {"firstname"});
    QVERIFY(!remove->isEnabled());
    QVERIFY(mandatory->isEnabled());

    // Made mandatory, taken out and put back: no longer mandatory.
    selectCodes(optional, {"phone"});
    click(&dialog, "sbFormEntryAdd");
    QCOMPARE(codes(included), QStringList({"firstname", "lastname", "address", "phone", "email"}));
    selectCodes(included, {"phone"});
    QVERIFY(remove->isEnabled());
    mandatory->click();
    click(&dialog, "sbFormEntryRemove");
    // Phone returns to its fixed place between fiscal_code and fax.
    QCOMPARE(codes(optional), QStringList({"company", "tva", "fiscal_code", "phone", "fax", "comment"}));
    selectCodes(optional, {"phone"});
    click(&dialog, "sbFormEntryAdd");
    selectCodes(included, {"phone"});
    // Taking a field out clears its mandatory mark, so putting it back starts it as optional.
    QVERIFY(!mandatory->isChecked());
}

// An entry lists country codes joined by "|", then "=", then steps of threshold=amount separated
// by ":". So "FR|BE=0=5:100=0" means that both countries pay 5 above 0 and nothing above 100.
void TestUIMarketOptions::shippingRows_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<int>("weightType");
    QTest::addColumn<QStringList>("rows");

    const QString france = CountryMessages::countryNameFromTable(QStringLiteral("FR"), QStringLiteral("en"));
    const QString belgium = CountryMessages::countryNameFromTable(QStringLiteral("BE"), QStringLiteral("en"));
    // Rows are sorted by country name, which puts Belgium before France although FR comes first in
    // the priority list.
    QTest::newRow("shared by price") << 1 << QStringList({"FR|BE=0=5:100=0"}) << "EUR" << 0
                                     << QStringList({belgium + " (>0 \u20ac = 5 \u20ac ; >100 \u20ac = 0 \u20ac)",
                                                     france + " (>0 \u20ac = 5 \u20ac ; >100 \u20ac = 0 \u20ac)"});
    // By weight the threshold carries the weight unit, while the amount stays in the currency.
    QTest::newRow("by weight in Kg") << 2 << QStringList({"FR=0=5:10=9"}) << "EUR" << 0
                                     << QStringList({belgium, france + " (>0 kg = 5 \u20ac ; >10 kg = 9 \u20ac)"});
    QTest::newRow("by weight in Lb") << 2 << QStringList({"FR=0=5:10=9"}) << "EUR" << 1
                                     << QStringList({belgium, france + " (>0 lb = 5 \u20ac ; >10 lb = 9 \u20ac)"});
    // Two steps are written out in the row; a third one shortens the text to "(*)".
    QTest::newRow("three steps") << 1 << QStringList({"FR=0=5:10=9:20=1"}) << "EUR" << 0
                                 << QStringList({belgium, france + " (*)"});
    // The second entry for a country replaces the first as a whole: the step 0=5 is gone and not
    // merged with 1=2.
    QTest::newRow("later entry wins") << 1 << QStringList({"FR=0=5", "FR=1=2"}) << "EUR" << 0
                                      << QStringList({belgium, france + " (>1 \u20ac = 2 \u20ac)"});
    QTest::newRow("price tables hidden by weight") << 2 << QStringList() << "EUR" << 0
                                                   << QStringList({belgium, france});
}

void TestUIMarketOptions::shippingRows()
{
    QFETCH(int, mode);
    QFETCH(QStringList, entries);
    QFETCH(QString, currency);
    QFETCH(int, weightType);
    QFETCH(QStringList, rows);
    Site site([&](MarketOptions &o) {
        o.priority_countries = {"FR", "BE"};
        // The mode also decides which stored list takes the entries: the price list for 1, the
        // weight list otherwise.
        o.shipping_mode = mode;
        o.currency_code = currency;
        o.weight_type = weightType;
        (mode == 1 ? o.shipping_extra_countries : o.shipping_extra_weight_countries) = entries;
    });
    UIMarketOptions dialog;
    // Modes count from 1 and pages from 0.
    QCOMPARE(child<QStackedWidget>(&dialog, "swShipping")->currentIndex(), mode - 1);
    QCOMPARE(texts(list(&dialog, "lwShippingCountries")), rows);
}

// Covers odd stored numbers and entries, and a unit change that must leave the numbers alone.
void TestUIMarketOptions::shippingNumbers()
{
    Site site([](MarketOptions &o) {
        o.priority_countries = {"FR", "BE", "DE"};
        o.shipping_mode = 2;
        // "DE=" names a country without a step, so there is nothing to keep for it when saving.
        o.shipping_extra_countries = {"FR|BE=0=5:100=0", "DE="};
        o.shipping_extra_weight_countries = {"DE=0=1"};
        o.shipping_price = {"=5", "1000000=12345.67"};
    });
    UIMarketOptions dialog;
    // Switching the unit renames it without converting a number.
    QListWidget *rows = list(&dialog, "lwShippingCountries");
    // Sorted by name, row 2 is Germany, the one country here with a weight table.
    const QString before = rows->item(2)->text();
    QVERIFY(before.contains(QLatin1String(">0 kg = 1 ")));
    child<QComboBox>(&dialog, "cbWeightType")->setCurrentIndex(1);
    QCOMPARE(rows->item(2)->text(), QString(before).replace(QStringLiteral("kg"), QStringLiteral("lb")));
    QCOMPARE(child<ProgressiveValuesEditor>(&dialog, "pveShippingWeight")->displayTexts().moreUnit,
             QStringLiteral("lb"));

    // The empty part before "=" in "=5" is skipped, so 5 becomes the threshold and the missing
    // amount becomes 0.
    QCOMPARE(child<ProgressiveValuesEditor>(&dialog, "pveShippingPrice")->values(),
             Steps({{5, 0}, {1000000, 12345.67}}));
    QVERIFY(ok(dialog));
    const MarketOptions &stored = dialog.workingCopy();
    QCOMPARE(stored.shipping_mode, 2);
    QCOMPARE(stored.weight_type, 1);
    // The price tables survive a save made in weight mode. The codes of a shared table are sorted,
    // so FR|BE is written as BE|FR, and the entry without steps is gone.
    QCOMPARE(stored.shipping_extra_countries, QStringList({"BE|FR=0=5:100=0"}));
    QCOMPARE(stored.shipping_extra_weight_countries, QStringList({"DE=0=1"}));
    // Numbers are written with six significant digits: 12345.67 becomes 12345.7 and 1000000
    // becomes 1e+06. Comparing with the exact input would fail.
    QCOMPARE(stored.shipping_price, QStringList({"5=0", "1e+06=12345.7"}));
    QVERIFY(stored.shipping_weight.isEmpty());
}

void TestUIMarketOptions::shippingMixedSelection()
{
    Site site([](MarketOptions &o) {
        o.priority_countries = {"FR", "BE"};
        o.shipping_mode = 1;
        o.use_extra_shipping = true;
        o.shipping_extra_countries = {"BE=0=5"};
    });
    UIMarketOptions dialog;
    QListWidget *rows = list(&dialog, "lwShippingCountries");
    // France has no table and Belgium has one, so the selection is mixed and has to be confirmed.
    selectCodes(rows, {"FR", "BE"});
    QVERIFY(child<QWidget>(&dialog, "pbEditShipping")->isEnabled());
    shippingAnswer = Steps({{0, 7}});

    questionAnswer = QDialogButtonBox::No;
    click(&dialog, "pbEditShipping");
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Need Confirmation..."));
    // After No the question is the one dialog opened; the editor never appeared.
    QCOMPARE(opened.size(), 1);

    questionAnswer = QDialogButtonBox::Yes;
    click(&dialog, "pbEditShipping");
    // One question from the first click, then a question and the editor from the second.
    QCOMPARE(opened.size(), 3);
    // France, selected first, gives the table the editor starts from.
    QVERIFY(shippingShown.isEmpty());
    QVERIFY(ok(dialog));
    // Both countries now have equal tables and are written as one shared entry.
    QCOMPARE(dialog.workingCopy().shipping_extra_countries, QStringList({"BE|FR=0=7"}));
    QVERIFY(dialog.workingCopy().use_extra_shipping);
}

void TestUIMarketOptions::taxes()
{
    Site site([](MarketOptions &o) {
        o.priority_countries = {"FR", "DE", "IT", "CH"};
        // Type 1 is a country's own rate from the list below, 2 the default tax and 0 no tax, as
        // the row texts further down show.
        o.tva_type = {"DE|FR=1", "IT=2", "CH=0"};
        // ES has a rate but no type, which makes it a leftover entry.
        o.tva = {"DE=19.6", "FR=5.5", "ES=7"};
        o.global_tva_type = 2;
    });
    UIMarketOptions dialog;
    QVERIFY(child<QRadioButton>(&dialog, "rbTVAInFinalPrice")->isChecked());
    QListWidget *rows = list(&dialog, "lwTVACountries");
    auto name = [](const char *code) {
        return CountryMessages::countryNameFromTable(QLatin1String(code), QStringLiteral("en"));
    };
    QCOMPARE(itemWithCode(rows, "DE")->text(), name("DE") + QStringLiteral(" (19.6%)"));
    QCOMPARE(itemWithCode(rows, "FR")->text(), name("FR") + QStringLiteral(" (5.5%)"));
    QCOMPARE(itemWithCode(rows, "IT")->text(), name("IT") + QStringLiteral(" (Default Taxe)"));
    // A country without tax shows its bare name, with nothing in brackets.
    QCOMPARE(itemWithCode(rows, "CH")->text(), name("CH"));

    child<QRadioButton>(&dialog, "rbTVAInPrice")->click();
    QVERIFY(ok(dialog));
    // A rate without a type (ES) is dropped.
    QCOMPARE(dialog.workingCopy().tva_type, QStringList({"DE|FR=1", "IT=2"}));
    // Different rates stay separate entries, and here 5.5 comes before 19.6 although the file had
    // DE first.
    QCOMPARE(dialog.workingCopy().tva, QStringList({"FR=5.5", "DE=19.6"}));
    QCOMPARE(dialog.workingCopy().global_tva_type, 1);
}

void TestUIMarketOptions::taxEditing()
{
    Site site([](MarketOptions &o) {
        o.priority_countries = {"FR", "DE", "IT", "CH"};
        o.tva_type = {"DE=1", "IT=2"};
        o.tva = {"DE=19.6"};
    });
    UIMarketOptions dialog;
    QListWidget *rows = list(&dialog, "lwTVACountries");

    // Same settings: no question.
    selectCodes(rows, {"FR", "CH"});
    tvaRowAnswer = 1;
    tvaRateAnswer = 19.6;
    click(&dialog, "pbEditTVA");
    QVERIFY(messages.isEmpty());
    // Row 0 stands for no tax, and row 1, chosen above, gives both countries their own rate of
    // 19.6.
    QCOMPARE(tvaRowShown, 0);

    // The default tax opens on no row and comes back as the default tax.
    selectCodes(rows, {"IT"});
    // A negative answer leaves the row untouched, so accepting must not turn the default tax into
    // something else.
    tvaRowAnswer = -1;
    click(&dialog, "pbEditTVA");
    QCOMPARE(tvaRowShown, -1);

    // Mixed: No keeps both, Yes gives both the first one's new setting.
    selectCodes(rows, {"IT", "CH"});
    questionAnswer = QDialogButtonBox::No;
    click(&dialog, "pbEditTVA");
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.last().main,
             QStringLiteral("One or more selected countries have not the same properties, continue anyway ?"));
    questionAnswer = QDialogButtonBox::Yes;
    // Selected again so that IT is the first of the two once more.
    selectCodes(rows, {"IT", "CH"});
    // Row 0 takes the tax away from both, so IT and CH disappear from the lists saved below.
    tvaRowAnswer = 0;
    click(&dialog, "pbEditTVA");
    QCOMPARE(messages.size(), 2);

    QVERIFY(ok(dialog));
    QCOMPARE(dialog.workingCopy().tva_type, QStringList({"DE|FR=1"}));
    // France was given 19.6, the rate Germany already had, so the two share one entry. The rate
    // typed along with "no tax" for IT and CH is not stored.
    QCOMPARE(dialog.workingCopy().tva, QStringList({"DE|FR=19.6"}));
}

void TestUIMarketOptions::refusedNotification()
{
    Site site([](MarketOptions &o) {
        o.list_type_payment = {"custom"};
        o.email_market_notification = QStringLiteral("shop@example.org");
    });
    // Kept to prove that a refused OK does not touch the file.
    const QByteArray before = site.bytes();
    UIMarketOptions dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, 30000));
    auto *email = child<QLineEdit>(&dialog, "leEmailMarketNotification");
    email->setText(QStringLiteral("not an address"));
    QVERIFY(!ok(dialog));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("Notification Email..."));
    QCOMPARE(messages.first().main, QStringLiteral("The notification email address is not valid."));
    QCOMPARE(messages.first().info, QStringLiteral("Please fill correctly the notification email address."));
    // Focus may return to the field only after the message is closed and events have run, hence
    // the long retry.
    QTRY_VERIFY_WITH_TIMEOUT(email->hasFocus(), 30000);
    QVERIFY(dialog.isVisible());
    // The refused text stays in the field and does not enter the working copy.
    QCOMPARE(dialog.workingCopy().email_market_notification, QStringLiteral("shop@example.org"));
    QCOMPARE(site.bytes(), before);

    email->setText(QStringLiteral("orders@example.org"));
    // The same dialog can be accepted once the address is corrected.
    QVERIFY(ok(dialog));
    QCOMPARE(MarketOptions::instance(&site.project)->email_market_notification, QStringLiteral("orders@example.org"));
}

void TestUIMarketOptions::paypalCartSkipsNotification()
{
    Site site([](MarketOptions &o) {
        o.list_type_payment = {"paypal"};
        o.email_paypal_account = QStringLiteral("pay@example.org");
        o.use_native_paypal_cart = true;
    });
    UIMarketOptions dialog;
    // The text is no valid address, but with PayPal's own cart as the only way to pay it is stored
    // unchecked.
    child<QLineEdit>(&dialog, "leEmailMarketNotification")->setText(QStringLiteral("typed as is"));
    QVERIFY(ok(dialog));
    QVERIFY(messages.isEmpty());
    QCOMPARE(MarketOptions::instance(&site.project)->email_market_notification, QStringLiteral("typed as is"));

    // With a second accepted type the same text is refused.
    Site other([](MarketOptions &o) {
        o.list_type_payment = {"paypal", "custom"};
        o.email_paypal_account = QStringLiteral("pay@example.org");
    });
    // Built after the second site became current, so it works on that site's settings. Besides
    // accepting a second type, that site leaves use_native_paypal_cart at its default.
    UIMarketOptions second;
    child<QLineEdit>(&second, "leEmailMarketNotification")->setText(QStringLiteral("typed as is"));
    QVERIFY(!ok(second));
    QCOMPARE(messages.size(), 1);
}

// Opens a file with settings for all parts of the shop and presses OK without an edit. The result
// is compared byte by byte, so order, number format and packing all count.
void TestUIMarketOptions::okWritesEverything()
{
    Site site([](MarketOptions &o) {
        o.list_type_payment = {"wire", "check"};
        o.seller_address = QStringLiteral("1 Main Street");
        o.bank_account_informations = QStringLiteral("IBAN 1234");
        o.bank_script = QStringLiteral("<?php ?>");
        // Slots 1 and 3 are filled and 0 and 2 left empty, to see how gaps are stored.
        o.bank_script_attached_files[1].setLinkType(4);
        o.bank_script_attached_files[1].setUrl(QStringLiteral("pay.php"));
        o.bank_script_attached_files[3].setLinkType(4);
        o.bank_script_attached_files[3].setUrl(QStringLiteral("check.php"));
        o.email_market_notification = QStringLiteral("orders@example.org");
        o.send_copy_email_to_buyer = true;
        o.currency_code = QStringLiteral("CHF");
        o.weight_type = 1;
        o.priority_countries = {"CH", "FR"};
        o.preferred_countries = {"DE"};
        o.default_selected_country = QStringLiteral("CH");
        o.tva_type = {"CH=1", "FR=2"};
        o.tva = {"CH=7.7"};
        o.global_tva_type = 1;
        o.shipping_mode = 2;
        o.use_progressive_shipping = true;
        o.use_extra_shipping = true;
        o.shipping_price = {"0=5"};
        // Stored out of order on purpose; the steps are expected back sorted by threshold, 0
        // before 10.
        o.shipping_weight = {"10=4.5", "0=9"};
        o.shipping_extra_countries = {"DE=0=8"};
        o.shipping_extra_weight_countries = {"FR|CH=0=3:5=6"};
        o.list_form_fields = {"company", "address", "email", "comment"};
        o.list_mandatory_form_fields = {"firstname", "lastname", "address", "email"};
        o.use_promo_codes = true;
        o.list_promotional_codes = {"WELCOME=10%", "FIVE=5"};
        o.use_custom_payment_form_script = true;
        o.custom_ayment_form_script = QStringLiteral("<form></form>");
        o.custom_payment_form_script_attached_files[2].setLinkType(4);
        o.custom_payment_form_script_attached_files[2].setUrl(QStringLiteral("form.php"));
    });
    UIMarketOptions dialog;
    QVERIFY(ok(dialog));
    QVERIFY(messages.isEmpty());
    const QByteArray expected = golden("market_options_dialog.xml");
    // A golden file that cannot be read comes back empty, and this says so before the comparison
    // does.
    QVERIFY(!expected.isEmpty());
    QVERIFY2(site.bytes() == expected, qPrintable(firstDifference(site.bytes(), expected)));
    // The shared object read what was written.
    MarketOptions *shared = MarketOptions::instance(&site.project);
    QCOMPARE(shared->shipping_weight, QStringList({"0=9", "10=4.5"}));
    // The attached files close up on saving: slots 1 and 3 come back as 0 and 1, and slot 3 is
    // empty.
    QCOMPARE(shared->bank_script_attached_files[0].url(), QStringLiteral("pay.php"));
    QCOMPARE(shared->bank_script_attached_files[1].url(), QStringLiteral("check.php"));
    QVERIFY(!shared->bank_script_attached_files[3].isDefined());
}

void TestUIMarketOptions::cancelLeavesFile()
{
    Site site([](MarketOptions &o) { o.currency_code = QStringLiteral("GBP"); });
    const QByteArray before = site.bytes();
    UIMarketOptions dialog;
    // Two edits of different kinds, a choice in a box and an added country, so Cancel has
    // something to discard.
    chooseCurrency(dialog, QStringLiteral("JPY"));
    list(&dialog, "lwPCAll")->item(0)->setSelected(true);
    click(&dialog, "sbPCPriorityAdd");
    child<QDialogButtonBox>(&dialog, "dbbButtons")->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(site.bytes(), before);
    // The shared object must not have picked up the edits either.
    QCOMPARE(MarketOptions::instance(&site.project)->currency_code, QStringLiteral("GBP"));
}

void TestUIMarketOptions::unwritable()
{
    {
        Site site;
        UIMarketOptions dialog;
        // A folder under the file's name makes opening it for writing fail without depending on
        // permissions. It is made after the dialog is built, so the dialog opened as for a site
        // without settings.
        QVERIFY(QDir(site.folder.path()).mkdir(QStringLiteral("market_settings.xml")));
        // A valid address, so that the save is what fails and not the address check.
        child<QLineEdit>(&dialog, "leEmailMarketNotification")->setText(QStringLiteral("orders@example.org"));
        dialog.show();
        QVERIFY(!ok(dialog));
        QVERIFY(dialog.isVisible());
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().main,
                 QStringLiteral("The shop settings could not be saved to %1.").arg(site.settingsPath()));
    }
    messages.clear();
    // The site above is gone and has left no current project, so the path in the message is the
    // bare file name.
    UIMarketOptions withoutSite;
    child<QLineEdit>(&withoutSite, "leEmailMarketNotification")->setText(QStringLiteral("orders@example.org"));
    QVERIFY(!ok(withoutSite));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().main, QStringLiteral("The shop settings could not be saved to market_settings.xml."));
}

// A settings file cut short holds the seller's address, payments and taxes in its first part:
// neither the opening check, nor OK, nor Cancel writes defaults over it.
void TestUIMarketOptions::unreadableFileKept()
{
    Site site([](MarketOptions &o) {
        o.seller_address = QStringLiteral("1 Market Street");
        o.list_type_payment = QStringList{QStringLiteral("check")};
        o.tva = QStringList{QStringLiteral("FR=19.6")};
    });
    QByteArray bytes = site.bytes();
    // Half of the file is cut off, which leaves its XML unfinished.
    bytes.chop(bytes.size() / 2);
    {
        QFile file(site.settingsPath());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    const QString named = QStringLiteral("The shop settings file %1 cannot be read.").arg(site.settingsPath());

    // The check reports the file and returns false, so a caller can decide not to open the dialog
    // at all.
    QVERIFY(!UIMarketOptions::checkSettingsFile(nullptr));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().main, named);
    QVERIFY(!messages.first().info.isEmpty());

    for (const QDialogButtonBox::StandardButton button : {QDialogButtonBox::Ok, QDialogButtonBox::Cancel}) {
        messages.clear();
        UIMarketOptions dialog;
        dialog.show();
        // Typed for both buttons: OK then gets past the address check and meets the unreadable
        // file, and Cancel has an edit to discard.
        child<QLineEdit>(&dialog, "leEmailMarketNotification")->setText(QStringLiteral("orders@example.org"));
        child<QDialogButtonBox>(&dialog, "dbbButtons")->button(button)->click();
        // Holds for OK as well, because a dialog that was never accepted still has its initial
        // result. The visibility check below shows that OK left it open.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(messages.size(), button == QDialogButtonBox::Ok ? 1 : 0);
        if (button == QDialogButtonBox::Ok) {
            QCOMPARE(messages.first().main, named);
            QVERIFY(dialog.isVisible());
        }
        QCOMPARE(site.bytes(), bytes);
    }
    // Nor does the shared object's own save.
    MarketOptions::instance(&site.project)->seller_address = QStringLiteral("changed");
    QVERIFY(!MarketOptions::save());
    QCOMPARE(site.bytes(), bytes);
}

void TestUIMarketOptions::unknownStoredValuesKept()
{
    Site site([](MarketOptions &o) {
        o.currency_code = QStringLiteral("XYZ");
        o.weight_type = 5;
        o.global_tva_type = 7;
    });
    UIMarketOptions dialog;
    // -1 means that nothing is selected: the unknown value is not replaced by the first choice.
    QCOMPARE(child<QComboBox>(&dialog, "cbUsedCurrency")->currentIndex(), -1);
    QCOMPARE(child<QComboBox>(&dialog, "cbWeightType")->currentIndex(), -1);
    QVERIFY(ok(dialog));
    const MarketOptions &stored = dialog.workingCopy();
    // Saving with nothing selected keeps the stored value instead of writing an index of -1.
    QCOMPARE(stored.currency_code, QStringLiteral("XYZ"));
    QCOMPARE(stored.weight_type, 5);
    QCOMPARE(stored.global_tva_type, 7);
    QCOMPARE(stored.shipping_mode, 1);
}

// Saves one site's settings as default, loads them in another, and then tries to load after the
// file has gone.
void TestUIMarketOptions::defaultsAcrossSites()
{
    {
        // Lives in its own block, so it is no longer the current project when the second site is
        // created.
        Site a([](MarketOptions &o) {
            o.currency_code = QStringLiteral("CAD");
            o.list_type_payment = {"custom"};
            o.email_market_notification = QStringLiteral("a@example.org");
            o.priority_countries = {"CA"};
            o.list_promotional_codes = {"A=1"};
        });
        UIMarketOptions dialog;
        auto *load = child<QPushButton>(&dialog, "pbLoadDefault");
        QVERIFY(!load->isEnabled());
        click(&dialog, "pbSaveDefault");
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.first().title, QStringLiteral("Save as default..."));
        QCOMPARE(messages.first().main, QStringLiteral("You succesfully save your default settings."));
        // Saving enables loading in the same dialog, without opening it again.
        QVERIFY(load->isEnabled());
        QVERIFY(QFileInfo::exists(dataFolder.filePath(QStringLiteral("market_settings.xml"))));
        // Still 0, so saving defaults does not close or accept the dialog.
        QCOMPARE(dialog.result(), 0);
    }
    messages.clear();
    Site b([](MarketOptions &o) { o.currency_code = QStringLiteral("EUR"); });
    const QByteArray before = b.bytes();
    {
        UIMarketOptions dialog;
        QVERIFY(child<QPushButton>(&dialog, "pbLoadDefault")->isEnabled());
        // Loading fills the dialog's fields only; the second site's file changes on OK, and here
        // Cancel follows.
        click(&dialog, "pbLoadDefault");
        QVERIFY(messages.isEmpty());
        QCOMPARE(child<QComboBox>(&dialog, "cbUsedCurrency")->currentData().toString(), QStringLiteral("CAD"));
        QCOMPARE(child<QLineEdit>(&dialog, "leEmailMarketNotification")->text(), QStringLiteral("a@example.org"));
        QCOMPARE(codes(list(&dialog, "lwPCPriority")), QStringList({"CA"}));
        QCOMPARE(dialog.checkedPaymentTypes(), QStringList({"custom"}));
        child<QDialogButtonBox>(&dialog, "dbbButtons")->button(QDialogButtonBox::Cancel)->click();
    }
    QCOMPARE(b.bytes(), before);

    UIMarketOptions dialog;
    // Removed while the dialog is open, so its load button is still enabled and the click meets a
    // missing file.
    QVERIFY(QFile::remove(UIMarketOptions::defaultOptionsPath()));
    click(&dialog, "pbLoadDefault");
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages.first().title, QStringLiteral("No default options..."));
    // The failed load leaves the values shown as they were.
    QCOMPARE(child<QComboBox>(&dialog, "cbUsedCurrency")->currentData().toString(), QStringLiteral("EUR"));
}

void TestUIMarketOptions::help()
{
    Site site;
    QStringList topics;
    // Catches the topic in place of a help window. The handler refers to a local list, so it is
    // taken down before the test ends.
    const HelpTopicHandler previous = setHelpTopicHandler([&](const QString &topic) {
        topics << topic;
        return true;
    });
    UIMarketOptions dialog;
    child<QTabWidget>(&dialog, "twPages")->setCurrentIndex(3);
    child<QDialogButtonBox>(&dialog, "dbbButtons")->button(QDialogButtonBox::Help)->click();
    setHelpTopicHandler(previous);
    QCOMPARE(topics, QStringList({"ebusiness"}));
    // Asking for help leaves the dialog open and undecided.
    QCOMPARE(dialog.result(), 0);
}

void TestUIMarketOptions::frenchTexts()
{
    QVERIFY(Translations::loadTranslations(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_"),
                                           {QStringLiteral("fr")}));
    QVERIFY(Translations::setCurrentLanguage(QStringLiteral("fr")));
    // cleanup() in this class does not touch the language, and a failed check returns at once, so
    // a guard brings English back on each way out.
    auto restore = qScopeGuard([] { Translations::setCurrentLanguage(QStringLiteral("en")); });

    Site site([](MarketOptions &o) { o.list_type_payment = {"check"}; });
    UIMarketOptions dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options de la boutique"));
    QCOMPARE(child<QTabWidget>(&dialog, "twPages")->tabText(4), QStringLiteral("Formulaire de paiement"));
    QCOMPARE(list(&dialog, "lwAcceptedPayment")->item(0)->text(), QString::fromUtf8("Chèque"));
    QCOMPARE(texts(list(&dialog, "lwFormEntries")),
             QStringList({QString::fromUtf8("Prénom"), "Nom", "Adresse", "E-mail"}));
    QCOMPARE(child<QLabel>(&dialog, "lDefaultCountry")->text(),
             QString::fromUtf8("Pays sélectionné par défaut : Aucun"));
    // Every currency by its French name, its code beside it.
    auto *currencies = child<QComboBox>(&dialog, "cbUsedCurrency");
    QCOMPARE(currencies->itemText(currencies->findData(QStringLiteral("CHF"))), QStringLiteral("Franc suisse (CHF)"));
    QCOMPARE(currencies->itemText(currencies->findData(QStringLiteral("BRL"))),
             QString::fromUtf8("Réal brésilien (BRL)"));
    // The code in brackets has to be the item's own data, so a name paired with the wrong currency
    // fails here.
    for (int i = 0; i < currencies->count(); ++i)
        QVERIFY2(currencies->itemText(i).endsWith(QLatin1Char('(') + currencies->itemData(i).toString() + QLatin1Char(')')),
                 qPrintable(currencies->itemText(i)));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, 30000));
    // Pictures go to the folder named by QV_GRAB_DIR, or to the temporary folder when it is not
    // set.
    dialog.grab().save(QStringLiteral("%1/market_options_fr_0.png").arg(qEnvironmentVariable("QV_GRAB_DIR", QDir::tempPath())));
    UITVAOptions tva(TVAEntry{});
    QCOMPARE(tva.windowTitle(), QStringLiteral("Modifier la TVA"));
}

void TestUIMarketOptions::grabTabs()
{
    Site site([](MarketOptions &o) {
        o.list_type_payment = {"paypal", "check"};
        // BRL together with PayPal brings up the currency warning, so the first picture shows it.
        o.currency_code = QStringLiteral("BRL");
        o.priority_countries = {"FR", "BE"};
        o.preferred_countries = {"DE"};
        o.default_selected_country = QStringLiteral("FR");
        o.shipping_mode = 1;
        o.use_progressive_shipping = true;
        o.use_extra_shipping = true;
        o.shipping_price = {"0=5", "100=0"};
        o.shipping_extra_countries = {"FR|BE=0=5:100=0"};
        o.tva_type = {"FR=1", "BE=2"};
        o.tva = {"FR=19.6"};
        o.global_tva_type = 1;
        o.use_promo_codes = true;
    });
    UIMarketOptions dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, 30000));
    auto *pages = child<QTabWidget>(&dialog, "twPages");
    const QString folder = qEnvironmentVariable("QV_GRAB_DIR", QDir::tempPath());
    for (int index = 0; index < pages->count(); ++index) {
        pages->setCurrentIndex(index);
        const QImage image = dialog.grab().toImage();
        // The dialog has a fixed size, so each page must give the same image. The image is
        // measured in device pixels, so this expects a display scale of 1.
        QCOMPARE(image.size(), QSize(719, 542));
        image.save(QStringLiteral("%1/market_options_%2.png").arg(folder).arg(index));
    }
}

QV_TEST_MAIN(TestUIMarketOptions)
#include "tst_UIMarketOptions.moc"
