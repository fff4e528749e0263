/*
 * Edits a complete set of shop settings and saves it as one XML file. loadOptions() fills the
 * working copy, the init methods turn it into widgets and lookup maps, and the refresh methods
 * redraw what depends on them. Some edits go into the working copy at once, while others wait in
 * list items, maps or the value maps shared with the sub-dialogs. apply() checks the input,
 * gathers what is waiting and writes the file, and both OK and the save of defaults go through it.
 * Until then no file changes, so Cancel has nothing to undo.
 */
#include "shop/UIMarketOptions.h"

#include "ui_UIMarketOptions.h"

#include "app/ApplicationSettings.h"
#include "app/HelpAccess.h"
#include "inspector/VrenkLinkDialog.h"
#include "model/WebProject.h"
#include "shop/ProgressiveValuesEditor.h"
#include "shop/UIExtraShippingEdit.h"
#include "shop/UIMarketPaymentFormEditor.h"
#include "shop/UIMarketPaymentOptions.h"
#include "shop/UIPromotionalCodesOptions.h"
#include "shop/UITVAOptions.h"
#include "util/CountryMessages.h"
#include "util/Translations.h"
#include "values/HyperLink.h"
#include "widgets/DialogHelpers.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/WidgetHelpers.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpressionValidator>

namespace {

const QString kRootTag = QStringLiteral("MarketOptions");
const QString kSettingsFile = QStringLiteral("market_settings.xml");
// Order-form items keep their key in Qt::UserRole and, in this second slot, whether the buyer must
// fill the field in.
constexpr int kMandatoryRole = Qt::UserRole + 1;
// Internal file, internal page and web address, with the link target shown.
constexpr int kSaleConditionLinkTypes = 45;

// The key is what the settings store and what lookups compare; the text is only the source string
// for the translated label.
struct PaymentType {
    const char *text;
    const char *key;
};
// A row's position is also its type number, which paymentTypeNumber() returns and the payment
// dialog receives: "paypal" is 2. Moving a row therefore changes the numbers passed on, while the
// stored keys stay valid.
const PaymentType kPaymentTypes[] = {
    {QT_TRANSLATE_NOOP("UIMarketOptions", "Check"), "check"},
    {QT_TRANSLATE_NOOP("UIMarketOptions", "Bank transfer"), "wire"},
    {QT_TRANSLATE_NOOP("UIMarketOptions", "Credit card via PayPal"), "paypal"},
    {QT_TRANSLATE_NOOP("UIMarketOptions", "Credit card"), "custom"},
};

// The order-form keys double as the source texts of their display names.
const char *const kFormFieldKeys[] = {
    QT_TRANSLATE_NOOP("UIMarketOptions", "firstname"), QT_TRANSLATE_NOOP("UIMarketOptions", "lastname"),
    QT_TRANSLATE_NOOP("UIMarketOptions", "company"),   QT_TRANSLATE_NOOP("UIMarketOptions", "tva"),
    QT_TRANSLATE_NOOP("UIMarketOptions", "fiscal_code"), QT_TRANSLATE_NOOP("UIMarketOptions", "address"),
    QT_TRANSLATE_NOOP("UIMarketOptions", "phone"),     QT_TRANSLATE_NOOP("UIMarketOptions", "fax"),
    QT_TRANSLATE_NOOP("UIMarketOptions", "email"),     QT_TRANSLATE_NOOP("UIMarketOptions", "comment"),
};

// Gives -1 for a key that is not in the table. The bound 4 is the table's row count and has to
// change with it.
int paymentTypeNumber(const QString &key)
{
    for (int type = 0; type < 4; ++type) {
        if (key == QLatin1String(kPaymentTypes[type].key))
            return type;
    }
    return -1;
}

QString number(double value)
{
    return QString::number(value, 'g', 6);
}

// "100=5" gives threshold 100 and amount 5. value() returns an empty string for a missing part,
// which converts to 0, so "100" alone gives {100, 0}.
QPair<double, double> readStep(const QString &entry)
{
    const QStringList parts = entry.split(QLatin1Char('='), Qt::SkipEmptyParts);
    return {parts.value(0).toDouble(), parts.value(1).toDouble()};
}

// "FR|BE=0=5:100=0": the countries sharing a table, then its steps.
void readExtraShipping(const QStringList &entries, QMap<QString, ProgressiveValuePairList> *map)
{
    // Loading the defaults runs this again on the same map, so countries of the earlier settings
    // have to go first.
    map->clear();
    for (const QString &entry : entries) {
        // Only the first equals sign parts the countries from the steps, since the steps contain
        // that sign too. In "FR|BE=0=5:100=0" the cut is at 5, which leaves "FR|BE" and
        // "0=5:100=0", that is the steps {0, 5} and {100, 0} for both countries.
        const int cut = entry.indexOf(QLatin1Char('='));
        const QStringList codes = (cut < 0 ? entry : entry.left(cut)).split(QLatin1Char('|'), Qt::SkipEmptyParts);
        ProgressiveValuePairList steps;
        // An entry without an equals sign still names its countries, but gives them an empty
        // table.
        if (cut >= 0) {
            for (const QString &step : entry.mid(cut + 1).split(QLatin1Char(':'), Qt::SkipEmptyParts))
                steps.append(readStep(step));
        }
        // insert() replaces, so a country named in two entries ends up with the steps of the later
        // one.
        for (const QString &code : codes)
            map->insert(code, steps);
    }
}

// Reverses readExtraShipping(): the step table itself serves as the map key, so countries with
// equal tables fall into one group. If FR and BE share a table, they make a single entry that
// begins "BE|FR=", as QMap walks its keys in order. The table's toString() must keep to the colon
// and equals form that the reader splits.
QStringList writeExtraShipping(const QMap<QString, ProgressiveValuePairList> &map)
{
    QMap<ProgressiveValuePairList, QStringList> groups;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // Countries without steps are left out of the file; reading treats an absent country the
        // same way, as one with no extra shipping.
        if (!it.value().isEmpty())
            groups[it.value()].append(it.key());
    }
    QStringList entries;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        entries.append(it.value().join(QLatin1Char('|')) + QLatin1Char('=') + it.key().toString());
    return entries;
}

// Here each step is an entry of its own, such as "100=5", unlike the extra shipping entries, which
// hold a whole table. readSteps() is the counterpart.
QStringList writeSteps(const ProgressiveValuePairList &steps)
{
    QStringList entries;
    for (const auto &step : steps)
        entries.append(number(step.first) + QLatin1Char('=') + number(step.second));
    return entries;
}

ProgressiveValuePairList readSteps(const QStringList &entries)
{
    ProgressiveValuePairList steps;
    for (const QString &entry : entries)
        steps.append(readStep(entry));
    return steps;
}

// Reads attachedFileSlots elements, so the array must be that long. Gaps close up: links in slots
// 0 and 2 come out as a list of two.
QList<HyperLink> definedLinks(const HyperLink *links)
{
    QList<HyperLink> defined;
    for (int slot = 0; slot < MarketOptions::attachedFileSlots; ++slot) {
        if (links[slot].isDefined())
            defined.append(links[slot]);
    }
    return defined;
}

// Puts a list from a value map back into the fixed slots. Slots past the end of the list are
// cleared, so an attachment the user removed does not survive from the earlier settings: a list of
// two fills slots 0 and 1 and empties the rest. A value that holds no link list clears them all.
void storeLinks(const QVariant &value, HyperLink *links)
{
    const QList<HyperLink> list = value.value<QList<HyperLink>>();
    for (int slot = 0; slot < MarketOptions::attachedFileSlots; ++slot) {
        if (slot < list.size() && list.at(slot).isDefined())
            links[slot] = list.at(slot);
        else
            links[slot].clear();
    }
}

// The group is the button's parent and so deletes it; the dialog's members only point to it.
StylizedButton *makeListButton(StylizedGroupButton *group, const char *name, const char *icon,
                               const QString &toolTip)
{
    auto *button = new StylizedButton(group);
    button->setObjectName(QLatin1String(name));
    setEmbossedIcon(button, QPixmap(QLatin1String(icon)));
    button->setToolTip(toolTip);
    group->addButton(button);
    return button;
}

} // namespace

UIMarketOptions::UIMarketOptions(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::UIMarketOptions>())
{
    // Comes before loadOptions(), which wraps lists of HyperLink in QVariants.
    HyperLink::registerMetaTypes();
    currentLanguage = Translations::currentLanguage();
    ui->setupUi(this);
    setFixedDialogSize(this);
    setFontPixelSize(ui->gbExtraShipping, 11, false);
    setEmbossedIcon(ui->pbEditShipping, QPixmap(QStringLiteral(":/normal_mac_icones/edit.png")));
    setEmbossedIcon(ui->pbEditTVA, QPixmap(QStringLiteral(":/normal_mac_icones/edit.png")));
    setEmbossedIcon(ui->pbResetDefaultCountry, QPixmap(QStringLiteral(":/normal_mac_icones/remove.png")));

    const QString upTip = tr("Move up selected element");
    const QString downTip = tr("Move down selected element");
    const QString addTip = tr("Add a new element");
    const QString editTip = tr("Edit selected element");
    const QString removeTip = tr("Remove selected element");

    sbAcceptedPaymentEdit = makeListButton(ui->sgbPaymentList, "sbAcceptedPaymentEdit", ":/normal_mac_icones/edit.png",
                                           editTip);
    sbAcceptedPaymentUp = makeListButton(ui->sgbPaymentList, "sbAcceptedPaymentUp", ":/normal_mac_icones/up.png",
                                         upTip);
    sbAcceptedPaymentDown = makeListButton(ui->sgbPaymentList, "sbAcceptedPaymentDown", ":/normal_mac_icones/down.png",
                                           downTip);
    ui->sgbPaymentList->setOrientation(Qt::Vertical);

    // The button ids of both groups are the numbers saved as global_tva_type and shipping_mode, so
    // renumbering them would change the meaning of existing files. The shipping ids also serve as
    // the mode that the shipping methods compare with 1 and 2.
    bgGroupTVA = new QButtonGroup(ui->wTVAMode);
    bgGroupTVA->addButton(ui->rbNoTVA, 0);
    bgGroupTVA->addButton(ui->rbTVAInPrice, 1);
    bgGroupTVA->addButton(ui->rbTVAInFinalPrice, 2);
    bgGroupShipping = new QButtonGroup(ui->gbShipping);
    bgGroupShipping->addButton(ui->rbShippingPrice, 1);
    bgGroupShipping->addButton(ui->rbShippingWeight, 2);

    ProgressiveValuesDisplayTexts priceTexts;
    priceTexts.defaultToolTips = false;
    priceTexts.addToolTip = tr("Add a new shipping price");
    priceTexts.editToolTip = editTip;
    priceTexts.removeToolTip = removeTip;
    priceTexts.defaultMoreLabel = true;
    priceTexts.moreText = tr("price");
    priceTexts.defaultValueLabel = true;
    ui->pveShippingPrice->setDisplayTexts(priceTexts);
    // Starts from the price texts, so only the add tip and the threshold word differ. The units
    // are missing here because they depend on the chosen currency and weight, and the refresh
    // methods fill them in.
    ProgressiveValuesDisplayTexts weightTexts = priceTexts;
    weightTexts.addToolTip = tr("Add a new shipping weight");
    weightTexts.moreText = tr("weight");
    ui->pveShippingWeight->setDisplayTexts(weightTexts);

    sbPCPriorityAdd = makeListButton(ui->sgbPCPriority, "sbPCPriorityAdd", ":/normal_mac_icones/right.png", addTip);
    sbPCPriorityRemove = makeListButton(ui->sgbPCPriority, "sbPCPriorityRemove", ":/normal_mac_icones/left.png",
                                        removeTip);
    ui->sgbPCPriority->setOrientation(Qt::Vertical);
    sbPCPriorityUp = makeListButton(ui->sgbPCPriorityRight, "sbPCPriorityUp", ":/normal_mac_icones/up.png", upTip);
    sbPCPriorityDown = makeListButton(ui->sgbPCPriorityRight, "sbPCPriorityDown", ":/normal_mac_icones/down.png",
                                      downTip);
    ui->sgbPCPriorityRight->setOrientation(Qt::Vertical);
    sbPCPreferredAdd = makeListButton(ui->sgbPCPreferred, "sbPCPreferredAdd", ":/normal_mac_icones/right.png", addTip);
    sbPCPreferredRemove = makeListButton(ui->sgbPCPreferred, "sbPCPreferredRemove", ":/normal_mac_icones/left.png",
                                         removeTip);
    ui->sgbPCPreferred->setOrientation(Qt::Vertical);
    sbFormEntryAdd = makeListButton(ui->sgbFormEntries, "sbFormEntryAdd", ":/normal_mac_icones/right.png", addTip);
    sbFormEntryRemove = makeListButton(ui->sgbFormEntries, "sbFormEntryRemove", ":/normal_mac_icones/left.png",
                                       removeTip);
    ui->sgbFormEntries->setOrientation(Qt::Vertical);

    // idClicked reports click() but not setChecked(), which is why initShipping() clicks the
    // stored mode's button.
    connect(bgGroupShipping, &QButtonGroup::idClicked, this, &UIMarketOptions::bgGroupShipping_buttonClicked);
    connect(ui->lwTVACountries, &QListWidget::itemDoubleClicked, this, &UIMarketOptions::on_pbEditTVA_clicked);
    connect(ui->lwShippingCountries, &QListWidget::itemDoubleClicked, this,
            &UIMarketOptions::on_pbEditShipping_clicked);
    // The currency appears in the country list and in both step editors, hence three refreshes;
    // the weight unit does not touch the price editor and needs two. These signals also fire when
    // code changes the index, so filling the combo can already call the refresh methods while the
    // country lists are empty.
    connect(ui->cbUsedCurrency, &QComboBox::currentIndexChanged, this, &UIMarketOptions::refreshShipping);
    connect(ui->cbUsedCurrency, &QComboBox::currentIndexChanged, this, &UIMarketOptions::refreshShippingPrice);
    connect(ui->cbUsedCurrency, &QComboBox::currentIndexChanged, this, &UIMarketOptions::refreshShippingWeight);
    connect(ui->cbWeightType, &QComboBox::currentIndexChanged, this, &UIMarketOptions::refreshShipping);
    connect(ui->cbWeightType, &QComboBox::currentIndexChanged, this, &UIMarketOptions::refreshShippingWeight);
    // setupUi() has already done its connecting by name when these buttons are made, so they need
    // explicit connections.
    connect(sbAcceptedPaymentEdit, &QAbstractButton::clicked, this, &UIMarketOptions::onAcceptedPaymentEdit);
    connect(sbAcceptedPaymentUp, &QAbstractButton::clicked, this, &UIMarketOptions::onAcceptedPaymentUp);
    connect(sbAcceptedPaymentDown, &QAbstractButton::clicked, this, &UIMarketOptions::onAcceptedPaymentDown);
    connect(sbPCPriorityAdd, &QAbstractButton::clicked, this, &UIMarketOptions::onPCPriorityAdd);
    connect(sbPCPriorityRemove, &QAbstractButton::clicked, this, &UIMarketOptions::onPCPriorityRemove);
    connect(sbPCPriorityUp, &QAbstractButton::clicked, this, &UIMarketOptions::onPCPriorityUp);
    connect(sbPCPriorityDown, &QAbstractButton::clicked, this, &UIMarketOptions::onPCPriorityDown);
    connect(sbPCPreferredAdd, &QAbstractButton::clicked, this, &UIMarketOptions::onPCPreferredAdd);
    connect(sbPCPreferredRemove, &QAbstractButton::clicked, this, &UIMarketOptions::onPCPreferredRemove);
    connect(sbFormEntryAdd, &QAbstractButton::clicked, this, &UIMarketOptions::onFormEntryAdd);
    connect(sbFormEntryRemove, &QAbstractButton::clicked, this, &UIMarketOptions::onFormEntryRemove);
    // itemChanged fires for any item data, so initGeneral() and refreshGeneral() trigger it too
    // while they fill and tick the list. The slot must cope with a half-filled list.
    connect(ui->lwAcceptedPayment, &QListWidget::itemChanged, this, &UIMarketOptions::onTypePaymentChanged);

    fillCurrencies();
    // Activated, not currentIndexChanged: only the user's choice re-evaluates the warning.
    connect(ui->cbUsedCurrency, &QComboBox::activated, this, &UIMarketOptions::onCurrencyChange);

    // A widget shortcut acts only while its own list has the focus, so the same key can serve both
    // lists without ambiguity.
    installDeleteShortcuts(ui->lwPCPriority, this, SLOT(onPCPriorityRemove()), nullptr, Qt::WidgetShortcut);
    installDeleteShortcuts(ui->lwPCPreferred, this, SLOT(onPCPreferredRemove()), nullptr, Qt::WidgetShortcut);

    ui->pbLoadDefault->setEnabled(QFileInfo::exists(defaultOptionsPath()));

    // Has to come last, as it fills the widgets, buttons and currency entries set up above. The
    // empty path stands for the current project.
    loadOptions(QString());
}

// The Ui class is complete only in this file, and unique_ptr needs that to delete it.
UIMarketOptions::~UIMarketOptions() = default;

// Lies in the application's data folder, not in a project, which is what lets one site's defaults
// be loaded into another.
QString UIMarketOptions::defaultOptionsPath()
{
    return QDir::cleanPath(ApplicationSettings::instance()->getDataFolder() + QLatin1Char('/') + kSettingsFile);
}

// An empty reason means the file can be used. Otherwise the user has been told when this returns
// false, so the caller only has to stop.
bool UIMarketOptions::checkSettingsFile(QWidget *parent)
{
    WebProject *project = WebProject::currentProject();
    const QString reason = MarketOptions::reasonFileIsUnreadable(project);
    if (reason.isEmpty())
        return true;
    StylizedMessageBox::information(
        parent, tr("Market Options"),
        tr("The shop settings file %1 cannot be read.").arg(QDir::toNativeSeparators(MarketOptions::filePath(project))),
        reason, tr("It is kept as it is: repair or remove it to change the shop settings."), QDialogButtonBox::Ok,
        QDialogButtonBox::NoButton);
    return false;
}

void UIMarketOptions::fillCurrencies()
{
    currencyNames.insert(QStringLiteral("AUD"), tr("Australian dollar"));
    currencyNames.insert(QStringLiteral("BRL"), tr("Brazilian real"));
    currencyNames.insert(QStringLiteral("CAD"), tr("Canadian dollar"));
    currencyNames.insert(QStringLiteral("CHF"), tr("Swiss franc"));
    currencyNames.insert(QStringLiteral("CZK"), tr("Czech koruna"));
    currencyNames.insert(QStringLiteral("DKK"), tr("Danish krone"));
    currencyNames.insert(QStringLiteral("DZD"), tr("Algerian dinar"));
    currencyNames.insert(QStringLiteral("EUR"), tr("Euro"));
    currencyNames.insert(QStringLiteral("GBP"), tr("Pound sterling"));
    currencyNames.insert(QStringLiteral("HKD"), tr("Hong Kong dollar"));
    currencyNames.insert(QStringLiteral("HUF"), tr("Hungarian forint"));
    currencyNames.insert(QStringLiteral("ILS"), tr("Israeli new shekel"));
    currencyNames.insert(QStringLiteral("JPY"), tr("Japanese yen"));
    currencyNames.insert(QStringLiteral("MXN"), tr("Mexican peso"));
    currencyNames.insert(QStringLiteral("NOK"), tr("Norwegian krone"));
    currencyNames.insert(QStringLiteral("NZD"), tr("New Zealand dollar"));
    currencyNames.insert(QStringLiteral("PLN"), tr("Polish zloty"));
    currencyNames.insert(QStringLiteral("SEK"), tr("Swedish krona"));
    currencyNames.insert(QStringLiteral("SGD"), tr("Singapore dollar"));
    currencyNames.insert(QStringLiteral("TND"), tr("Tunisian dinar"));
    currencyNames.insert(QStringLiteral("USD"), tr("US dollar"));
    currencyNames.insert(QStringLiteral("XPF"), tr("CFP franc"));
    // Adds the code to each name, giving for example "Euro (EUR)". It runs before the codes
    // without a name are added below, so those show the bare code once instead of twice.
    for (auto it = currencyNames.begin(); it != currencyNames.end(); ++it)
        it.value() += QStringLiteral(" (") + it.key() + QLatin1Char(')');
    for (const QString &code : MarketOptions::currencyCodes()) {
        if (!currencyNames.contains(code))
            currencyNames.insert(code, code);
    }
    for (auto it = currencyNames.cbegin(); it != currencyNames.cend(); ++it)
        ui->cbUsedCurrency->addItem(it.value(), it.key());
    // Sorts by the shown text, so the rows depend on the interface language. For that reason a
    // currency is looked up by its item data and never by a fixed row.
    ui->cbUsedCurrency->model()->sort(0, Qt::AscendingOrder);
}

// A path names a defaults file; an empty one means the current project. If the defaults cannot be
// loaded, it returns before any widget is filled again, so the dialog goes on showing what it had.
bool UIMarketOptions::loadOptions(const QString &path)
{
    if (!path.isEmpty()) {
        if (!options.loadFromFile(path, kRootTag)) {
            StylizedMessageBox::information(
                this, tr("No default options..."), tr("It seem you never save some default options."),
                tr("You need at least call one time 'Save as default' button to be able to use this feature."),
                QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
            return false;
        }
    } else {
        WebProject *project = WebProject::currentProject();
        // Loads the project's settings first and then copies them, so the edits below change this
        // dialog's copy and not the project's instance.
        MarketOptions::load(project);
        options = MarketOptions::instanceCopy(project);
    }
    // The refresh methods need what the init methods build: refreshForm() places the items made by
    // initForm(), refreshGeneral() ticks rows made by initGeneral(), and refreshTVA() prints the
    // map filled by initTVA().
    initGlobal();
    refreshGlobal();
    return true;
}

// initShipping() clicks a radio button, which already redraws the shipping countries from country
// lists that have not been refilled yet. That state lasts only until refreshGlobal() runs, so the
// two belong together.
void UIMarketOptions::initGlobal()
{
    initGeneral();
    initTVA();
    initShipping();
    initShippingPrice();
    initShippingWeight();
    initPCAll();
    initForm();
}

// The first refreshTVA() and refreshShipping() still see the old country lists.
// refreshPCPriority() and refreshPCPreferred() call both again after their refill, which gives the
// final rows.
void UIMarketOptions::refreshGlobal()
{
    refreshGeneral();
    refreshTVA();
    refreshShipping();
    refreshShippingPrice();
    refreshShippingWeight();
    refreshPCAll();
    refreshPCPriority();
    refreshPCPreferred();
    refreshForm();
    refreshExtra();
    // Has to follow the refreshes, because some of them enable buttons, as
    // updatePaypalAvailability() does. The selection slots enable the buttons again once the user
    // selects something.
    for (QAbstractButton *button : std::initializer_list<QAbstractButton *>{
             sbAcceptedPaymentEdit, sbAcceptedPaymentUp, sbAcceptedPaymentDown, ui->pbEditTVA, ui->pbEditShipping,
             ui->pbDefaultCountry, sbPCPriorityAdd, sbPCPreferredAdd, sbPCPriorityRemove, sbPCPriorityUp,
             sbPCPriorityDown, sbPCPreferredRemove, sbFormEntryAdd, sbFormEntryRemove})
        button->setEnabled(false);
}

// A failed check or save keeps the dialog open, with the input still there to correct.
void UIMarketOptions::accept()
{
    if (apply(QString()))
        QDialog::accept();
}

// General

void UIMarketOptions::initGeneral()
{
    // These lists are filled on each load, so the old entries go first. The data 0 and 1 is the
    // number saved as weight_type and passed to weightUnitName().
    ui->cbWeightType->clear();
    ui->cbWeightType->addItem(tr("Kilogram"), 0);
    ui->cbWeightType->addItem(tr("Pound"), 1);
    ui->lSaleConditionLinkInfos->clear();
    ui->lwAcceptedPayment->clear();
    for (const PaymentType &type : kPaymentTypes) {
        auto *item = new QListWidgetItem(tr(type.text), ui->lwAcceptedPayment);
        item->setData(Qt::UserRole, QLatin1String(type.key));
        // A list item shows a check box only once it has a check state; 0 is unchecked.
        // refreshGeneral() ticks the stored types afterwards.
        item->setData(Qt::CheckStateRole, 0);
    }
}

void UIMarketOptions::refreshGeneral()
{
    // The payment dialog works on this map instead of on the options, and apply() copies the
    // values back one by one. A new payment setting therefore needs a line here and one there.
    paymentOptionsValues[UIMarketPaymentOptions::SellerAddress] = options.seller_address;
    paymentOptionsValues[UIMarketPaymentOptions::BankAccount] = options.bank_account_informations;
    paymentOptionsValues[UIMarketPaymentOptions::PaypalEmail] = options.email_paypal_account;
    paymentOptionsValues[UIMarketPaymentOptions::NativePaypalCart] = options.use_native_paypal_cart;
    paymentOptionsValues[UIMarketPaymentOptions::BankScript] = options.bank_script;
    paymentOptionsValues[UIMarketPaymentOptions::BankScriptLinks] =
        QVariant::fromValue(definedLinks(options.bank_script_attached_files));

    ui->leEmailMarketNotification->setText(options.email_market_notification);
    ui->cbCopyToBuyer->setChecked(options.send_copy_email_to_buyer);
    // findData() gives -1 for a stored code the combo does not offer. The combo then shows no
    // choice, which apply() takes as a sign to keep the stored code.
    ui->cbUsedCurrency->setCurrentIndex(ui->cbUsedCurrency->findData(options.currencyCode(), Qt::UserRole));
    ui->cbWeightType->setCurrentIndex(ui->cbWeightType->findData(options.weight_type, Qt::UserRole));

    QListWidget *list = ui->lwAcceptedPayment;
    // Ticks each stored type and moves it to its stored position. With "paypal" and "check"
    // stored, the rows check, wire, paypal, custom become paypal, check, wire, custom: paypal
    // moves from row 2 to 0, and check is then already at row 1. Types that are not accepted stay
    // behind in table order.
    for (const QString &key : options.list_type_payment) {
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem *item = list->item(row);
            if (item->data(Qt::UserRole).toString() != key)
                continue;
            item->setData(Qt::CheckStateRole, 2);
            const int target = options.list_type_payment.indexOf(key);
            if (target != row)
                list->insertItem(target, list->takeItem(row));
            // Leaves the row loop once the key is found, because the move has shifted the rows
            // that it counts.
            break;
        }
    }
    ui->lSaleConditionLinkInfos->setText(options.link_sale_condition.displayText(WebProject::currentProject(), false));
    // Passes the stored code, since the combo may be unable to show it.
    updatePaypalAvailability(options.currencyCode());
}

// Follows the rows from top to bottom, so the order the user gave with Up and Down is the order
// saved in list_type_payment.
QStringList UIMarketOptions::checkedPaymentTypes() const
{
    QStringList keys;
    for (int row = 0; row < ui->lwAcceptedPayment->count(); ++row) {
        const QListWidgetItem *item = ui->lwAcceptedPayment->item(row);
        if (item->data(Qt::CheckStateRole).toInt() == Qt::Checked)
            keys.append(item->data(Qt::UserRole).toString());
    }
    return keys;
}

// Without a current entry the data is an invalid QVariant, so the result is an empty string.
QString UIMarketOptions::selectedCurrencyCode() const
{
    return ui->cbUsedCurrency->currentData(Qt::UserRole).toString();
}

QString UIMarketOptions::selectedCurrencySymbol() const
{
    return MarketOptions::currencySymbol(selectedCurrencyCode());
}

// Shows the notice only if PayPal is ticked and the currency is not among
// MarketOptions::currencyCodes(). Hiding the label first covers each case where a condition fails,
// an empty code included. It only informs: PayPal stays ticked and saving is not blocked here.
void UIMarketOptions::updatePaypalAvailability(const QString &code)
{
    QLabel *label = ui->label_paypal_not_available_wit_currency;
    label->hide();
    if (!code.isEmpty() && checkedPaymentTypes().contains(QLatin1String("paypal"))
        && !MarketOptions::currencyCodes().contains(code)) {
        label->setText(tr("Paypal Payment is not available for currency %1").arg(MarketOptions::currencySymbol(code)));
        label->show();
    }
    // Brings the edit and move buttons up to date too, as this method also runs when rows are
    // ticked or rebuilt without a new selection.
    on_lwAcceptedPayment_itemSelectionChanged();
}

void UIMarketOptions::onCurrencyChange(int index)
{
    updatePaypalAvailability(ui->cbUsedCurrency->itemData(index, Qt::UserRole).toString());
}

// The changed item does not matter, because the notice depends on the whole list.
void UIMarketOptions::onTypePaymentChanged(QListWidgetItem *)
{
    // The shown currency is what will be stored; a stored one the combo cannot show stays.
    const QString code = ui->cbUsedCurrency->currentIndex() < 0 ? options.currencyCode() : selectedCurrencyCode();
    updatePaypalAvailability(code);
}

void UIMarketOptions::on_lwAcceptedPayment_itemSelectionChanged()
{
    QListWidget *list = ui->lwAcceptedPayment;
    const QList<QListWidgetItem *> selected = list->selectedItems();
    // The starting values lie outside the rows, so the first selected item sets both. With rows 0
    // and 2 of four selected, top is 0 and bottom is 2: Up is off, because a selected row is
    // already at the top, and Down is on.
    int top = list->count();
    int bottom = -1;
    for (QListWidgetItem *item : selected) {
        top = qMin(top, list->row(item));
        bottom = qMax(bottom, list->row(item));
    }
    const bool any = !selected.isEmpty();
    sbAcceptedPaymentEdit->setEnabled(any);
    sbAcceptedPaymentUp->setEnabled(any && top > 0);
    sbAcceptedPaymentDown->setEnabled(any && bottom < list->count() - 1);
}

void UIMarketOptions::onAcceptedPaymentUp()
{
    if (!ui->lwAcceptedPayment->selectedItems().isEmpty())
        moveSelectedListItemsUp(ui->lwAcceptedPayment);
}

void UIMarketOptions::onAcceptedPaymentDown()
{
    if (!ui->lwAcceptedPayment->selectedItems().isEmpty())
        moveSelectedListItemsDown(ui->lwAcceptedPayment);
}

// Editing handles one type at a time, so of several selected rows the first one returned opens, as
// if it had been activated.
void UIMarketOptions::onAcceptedPaymentEdit()
{
    const QList<QListWidgetItem *> selected = ui->lwAcceptedPayment->selectedItems();
    if (!selected.isEmpty())
        on_lwAcceptedPayment_itemActivated(selected.first());
}

// Connected by setupUi() through its name, like the other slots named after a widget and its
// signal. Renaming the widget in the form would break that link with no compile error.
void UIMarketOptions::on_lwAcceptedPayment_itemActivated(QListWidgetItem *item)
{
    if (!item)
        return;
    // The dialog needs a type from the table, so a key that is not found, -1, is raised to 0, the
    // check.
    const int type = qMax(0, paymentTypeNumber(item->data(Qt::UserRole).toString()));
    UIMarketPaymentOptions dialog(item->text(), type, &paymentOptionsValues, &options, this);
    if (ModalRunner::exec(&dialog) == QDialog::Accepted)
        paymentOptionsValues = dialog.values();
}

void UIMarketOptions::on_pbEditSaleConditionLink_clicked()
{
    VrenkLinkDialog dialog(this, options.link_sale_condition, kSaleConditionLinkTypes, false);
    if (ModalRunner::exec(&dialog) == QDialog::Accepted) {
        // Goes straight into the working copy, so apply() has no line for this link; it still
        // reaches the file only when saved.
        options.link_sale_condition = dialog.getValue();
        ui->lSaleConditionLinkInfos->setText(
            options.link_sale_condition.displayText(WebProject::currentProject(), false));
    }
}

// Countries

QStringList UIMarketOptions::offeredCountries() const
{
    // Joins both lists without repeats: FR and BE as priority with BE and CH as preferred give FR,
    // BE, CH. It reads the widgets and not the options, so they must be filled before the tax and
    // shipping lists are redrawn.
    QStringList codes;
    for (int row = 0; row < ui->lwPCPriority->count(); ++row)
        codes.append(ui->lwPCPriority->item(row)->data(Qt::UserRole).toString());
    for (int row = 0; row < ui->lwPCPreferred->count(); ++row) {
        const QString code = ui->lwPCPreferred->item(row)->data(Qt::UserRole).toString();
        if (!codes.contains(code))
            codes.append(code);
    }
    return codes;
}

void UIMarketOptions::initPCAll()
{
    ui->lwPCAll->clear();
    for (const QString &code : CountryMessages::countryCodes()) {
        auto *item = new QListWidgetItem(CountryMessages::countryNameFromTable(code, currentLanguage));
        // The code identifies the country everywhere else, since the shown name depends on the
        // language.
        item->setData(Qt::UserRole, code);
        ui->lwPCAll->addItem(item);
    }
}

// Redraws only the line with the default country; the list of all countries is filled once per
// load by initPCAll().
void UIMarketOptions::refreshPCAll()
{
    const QString code = options.default_selected_country;
    const QString shown = code.isEmpty()
                              ? tr("None")
                              : QStringLiteral("<b>") + CountryMessages::countryNameFromTable(code, currentLanguage)
                                    + QStringLiteral("</b>");
    ui->lDefaultCountry->setText(tr("Default selected country: %1").arg(shown));
    ui->pbResetDefaultCountry->setEnabled(!code.isEmpty());
}

namespace {

void fillCountryList(QListWidget *list, const QStringList &codes, const QString &language)
{
    // Keeps the selection slots from running on a half-built list, and then restores the earlier
    // blocking state in case the caller had blocked it already. The selection is lost without a
    // signal, so a caller whose buttons depend on it must update them itself.
    const bool blocked = list->blockSignals(true);
    list->clear();
    for (const QString &code : codes) {
        auto *item = new QListWidgetItem(CountryMessages::countryNameFromTable(code, language));
        item->setData(Qt::UserRole, code);
        list->addItem(item);
    }
    list->blockSignals(blocked);
}

} // namespace

// The list is refilled first, because the shipping and tax lists show only offered countries and
// read those from the widgets.
void UIMarketOptions::refreshPCPriority()
{
    fillCountryList(ui->lwPCPriority, options.priority_countries, currentLanguage);
    refreshShipping();
    refreshTVA();
}

void UIMarketOptions::refreshPCPreferred()
{
    fillCountryList(ui->lwPCPreferred, options.preferred_countries, currentLanguage);
    refreshShipping();
    refreshTVA();
}

// Skips codes the target already has, so adding FR twice keeps one FR. Only this target is
// checked: the same country may stand in both the priority and the preferred list.
void UIMarketOptions::addCountries(QStringList *target)
{
    for (QListWidgetItem *item : ui->lwPCAll->selectedItems()) {
        const QString code = item->data(Qt::UserRole).toString();
        if (!target->contains(code))
            target->append(code);
    }
}

void UIMarketOptions::onPCPriorityAdd()
{
    if (ui->lwPCAll->selectedItems().isEmpty())
        return;
    QStringList codes = options.priorityCountries();
    addCountries(&codes);
    // Has to happen before the refresh, which redraws the list from the options.
    options.setPriorityCountries(codes);
    refreshPCPriority();
}

void UIMarketOptions::onPCPreferredAdd()
{
    if (ui->lwPCAll->selectedItems().isEmpty())
        return;
    QStringList codes = options.preferredCountries();
    addCountries(&codes);
    options.setPreferredCountries(codes);
    refreshPCPreferred();
}

// Works by code and changes only the string list; the widget follows when the caller refreshes it.
void UIMarketOptions::removeCountries(QListWidget *list, QStringList *target)
{
    for (QListWidgetItem *item : list->selectedItems())
        target->removeAll(item->data(Qt::UserRole).toString());
}

void UIMarketOptions::onPCPriorityRemove()
{
    if (ui->lwPCPriority->selectedItems().isEmpty())
        return;
    QStringList codes = options.priorityCountries();
    removeCountries(ui->lwPCPriority, &codes);
    options.setPriorityCountries(codes);
    refreshPCPriority();
    // The refill dropped the selection while signals were blocked, so the slot is called by hand
    // to switch off Remove, Up and Down.
    on_lwPCPriority_itemSelectionChanged();
}

void UIMarketOptions::onPCPreferredRemove()
{
    if (ui->lwPCPreferred->selectedItems().isEmpty())
        return;
    QStringList codes = options.preferredCountries();
    removeCountries(ui->lwPCPreferred, &codes);
    options.setPreferredCountries(codes);
    refreshPCPreferred();
    on_lwPCPreferred_itemSelectionChanged();
}

// The move happens in the widget, whose new order is then read back into the options. If FR, BE,
// CH becomes FR, CH, BE with CH selected, the options get that order and row 1 is noted.
void UIMarketOptions::moveSelectedPriorityCountries(bool up)
{
    QListWidget *list = ui->lwPCPriority;
    if (list->selectedItems().isEmpty())
        return;
    if (up)
        moveSelectedListItemsUp(list);
    else
        moveSelectedListItemsDown(list);
    QStringList codes;
    QList<int> selectedRows;
    for (int row = 0; row < list->count(); ++row) {
        codes.append(list->item(row)->data(Qt::UserRole).toString());
        if (list->item(row)->isSelected())
            selectedRows.append(row);
    }
    options.setPriorityCountries(codes);
    refreshPCPriority();
    // The refill replaced the items, so the selection is restored by row. This runs with signals
    // on, which also updates the move buttons for the next click.
    for (const int row : selectedRows)
        list->item(row)->setSelected(true);
}

void UIMarketOptions::onPCPriorityUp()
{
    moveSelectedPriorityCountries(true);
}

void UIMarketOptions::onPCPriorityDown()
{
    moveSelectedPriorityCountries(false);
}

void UIMarketOptions::on_lwPCAll_itemSelectionChanged()
{
    const bool any = !ui->lwPCAll->selectedItems().isEmpty();
    ui->pbDefaultCountry->setEnabled(any);
    sbPCPriorityAdd->setEnabled(any);
    sbPCPreferredAdd->setEnabled(any);
}

void UIMarketOptions::on_lwPCPreferred_itemSelectionChanged()
{
    sbPCPreferredRemove->setEnabled(!ui->lwPCPreferred->selectedItems().isEmpty());
}

void UIMarketOptions::on_lwPCPriority_itemSelectionChanged()
{
    QListWidget *list = ui->lwPCPriority;
    const QList<QListWidgetItem *> selected = list->selectedItems();
    // The same rule as for the payment types: with only the last of three rows selected, top and
    // bottom are both 2, so Up is on and Down is off.
    int top = list->count();
    int bottom = -1;
    for (QListWidgetItem *item : selected) {
        top = qMin(top, list->row(item));
        bottom = qMax(bottom, list->row(item));
    }
    const bool any = !selected.isEmpty();
    sbPCPriorityRemove->setEnabled(any);
    sbPCPriorityUp->setEnabled(any && top > 0);
    sbPCPriorityDown->setEnabled(any && bottom < list->count() - 1);
}

void UIMarketOptions::on_pbDefaultCountry_clicked()
{
    const QList<QListWidgetItem *> selected = ui->lwPCAll->selectedItems();
    if (selected.isEmpty())
        return;
    // There is one default country, so only the first of several selected ones counts.
    options.default_selected_country = selected.first()->data(Qt::UserRole).toString();
    refreshPCAll();
}

void UIMarketOptions::on_pbResetDefaultCountry_clicked()
{
    options.default_selected_country.clear();
    refreshPCAll();
}

// Shipping

QString UIMarketOptions::selectedWeightUnit() const
{
    // With no weight type chosen, the invalid data converts to 0, the number of the kilogram
    // entry.
    return MarketOptions::weightUnitName(ui->cbWeightType->currentData(Qt::UserRole).toInt());
}

// The extra steps of both modes are loaded, whichever is active, so the user can switch modes and
// keep the other table.
void UIMarketOptions::initShipping()
{
    readExtraShipping(options.shipping_extra_countries, &extraShippingByPrice);
    readExtraShipping(options.shipping_extra_weight_countries, &extraShippingByWeight);
    ui->gbShipping->setChecked(options.use_progressive_shipping);
    ui->gbExtraShipping->setChecked(options.use_extra_shipping);
    // A stored mode without a button gives null and is skipped. click() is used because it also
    // runs the slot that switches the page, which checking the button alone would not do.
    if (QAbstractButton *button = bgGroupShipping->button(options.shipping_mode))
        button->click();
}

void UIMarketOptions::initShippingPrice()
{
    ui->pveShippingPrice->setValues(readSteps(options.shipping_price));
}

void UIMarketOptions::initShippingWeight()
{
    ui->pveShippingWeight->setValues(readSteps(options.shipping_weight));
}

// Mode 1 shows the price page and mode 2 the weight page. The country list is redrawn as well,
// since its text lists the steps of the active mode.
void UIMarketOptions::bgGroupShipping_buttonClicked(int id)
{
    if (id == 1)
        ui->swShipping->setCurrentIndex(0);
    else if (id == 2)
        ui->swShipping->setCurrentIndex(1);
    refreshShipping();
}

void UIMarketOptions::refreshShipping()
{
    QListWidget *list = ui->lwShippingCountries;
    const QStringList offered = offeredCountries();
    const QString currency = selectedCurrencySymbol();
    const QString weight = selectedWeightUnit();
    const QList<QListWidgetItem *> selected = list->selectedItems();
    // clear() drops the selection, so the row is noted beforehand and set again at the end.
    const int remembered = selected.isEmpty() ? -1 : list->row(selected.first());
    const int mode = bgGroupShipping->checkedId();
    const QString thresholdUnit = mode == 1 ? currency : mode == 2 ? weight : QString();

    const bool blocked = list->blockSignals(true);
    list->clear();
    // Walks the full country table, so the rows keep its order and not that of the priority list.
    for (const QString &code : CountryMessages::countryCodes()) {
        if (!offered.contains(code))
            continue;
        QString text = CountryMessages::countryNameFromTable(code, currentLanguage);
        ProgressiveValuePairList steps;
        // The lookup with [] adds an empty table for a country that had none. writeExtraShipping()
        // drops empty tables, so these additions never reach the file.
        if (mode == 1)
            steps = extraShippingByPrice[code];
        else if (mode == 2)
            steps = extraShippingByWeight[code];
        // More than two steps would make the row too long and show as "(*)". The steps {0, 5} and
        // {100, 0} in price mode with € read "(>0 € = 5 € ; >100 € = 0 €)".
        if (steps.size() > 2) {
            text += QStringLiteral(" (*)");
        } else if (!steps.isEmpty()) {
            QStringList parts;
            for (const auto &step : steps)
                parts.append(QStringLiteral(">%1 %2 = %3 %4")
                                 .arg(number(step.first), thresholdUnit, number(step.second), currency));
            text += QStringLiteral(" (") + parts.join(QStringLiteral(" ; ")) + QLatin1Char(')');
        }
        auto *item = new QListWidgetItem(text);
        item->setData(Qt::UserRole, code);
        list->addItem(item);
    }
    list->blockSignals(blocked);
    // Done after the signals are back on, so that the edit button follows the restored selection;
    // -1 leaves no current row.
    list->setCurrentRow(remembered);
}

// Changes only the units and keeps the words and tips set in the constructor. Here threshold and
// amount are both money, while refreshShippingWeight() sets a weight unit for the threshold and
// the currency for the amount.
void UIMarketOptions::refreshShippingPrice()
{
    ProgressiveValuesDisplayTexts texts = ui->pveShippingPrice->displayTexts();
    texts.moreUnit = selectedCurrencySymbol();
    texts.valueUnit = texts.moreUnit;
    ui->pveShippingPrice->setDisplayTexts(texts);
}

void UIMarketOptions::refreshShippingWeight()
{
    ProgressiveValuesDisplayTexts texts = ui->pveShippingWeight->displayTexts();
    texts.moreUnit = selectedWeightUnit();
    texts.valueUnit = selectedCurrencySymbol();
    ui->pveShippingWeight->setDisplayTexts(texts);
}

// This box and the one for extra shipping write to the working copy as they change, which is why
// apply() does not read them.
void UIMarketOptions::on_gbShipping_toggled(bool checked)
{
    options.use_progressive_shipping = checked;
}

void UIMarketOptions::on_gbExtraShipping_toggled(bool checked)
{
    options.use_extra_shipping = checked;
}

void UIMarketOptions::on_lwShippingCountries_itemSelectionChanged()
{
    ui->pbEditShipping->setEnabled(!ui->lwShippingCountries->selectedItems().isEmpty());
}

void UIMarketOptions::on_pbEditShipping_clicked()
{
    const QList<QListWidgetItem *> selected = ui->lwShippingCountries->selectedItems();
    if (selected.isEmpty())
        return;
    // The first selected country supplies the steps the dialog starts with.
    const QString reference = selected.first()->data(Qt::UserRole).toString();
    const QString currency = selectedCurrencySymbol();
    const QString weight = selectedWeightUnit();
    const int mode = bgGroupShipping->checkedId();
    QMap<QString, ProgressiveValuePairList> *map = nullptr;
    QPair<QString, QString> units;
    if (mode == 1) {
        map = &extraShippingByPrice;
        units = {currency, currency};
    } else if (mode == 2) {
        map = &extraShippingByWeight;
        units = {weight, currency};
    } else {
        // Reached when neither radio button is checked, so there is no table to edit.
        qWarning() << "** ERROR ** : no shipping mode defined";
        return;
    }
    const ProgressiveValuePairList referenceSteps = (*map)[reference];
    QStringList codes;
    bool same = true;
    // Notes the codes and compares each table with the first one. value() is used here because it
    // adds no entry for a country without steps.
    for (QListWidgetItem *item : selected) {
        const QString code = item->data(Qt::UserRole).toString();
        codes.append(code);
        if (map->value(code) != referenceSteps)
            same = false;
    }
    // The edit replaces the steps of all selected countries, so it asks first when that would
    // overwrite different ones. If FR has steps and BE has none, that already counts as different.
    if (!same
        && StylizedMessageBox::question(
               this, tr("Need Confirmation..."),
               tr("One or more selected countries have not the same properties, continue anyway ?"),
               tr("Clicking no will cancel the edit, else if you validate the next dialog the properties will be "
                  "applyied to all selected countries."),
               QString(), QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No)
               != QDialogButtonBox::Yes)
        return;
    UIExtraShippingEdit dialog(mode, units, referenceSteps, this);
    if (ModalRunner::exec(&dialog) != QDialog::Accepted)
        return;
    const ProgressiveValuePairList steps = dialog.values();
    // Only the map changes; the steps become settings entries when apply() runs.
    for (const QString &code : codes)
        map->insert(code, steps);
    refreshShipping();
}

// Taxes

void UIMarketOptions::initTVA()
{
    tvaByCountry.clear();
    // The first pass sets the types: "FR|BE=1" gives both countries type 1 with a rate of 0 for
    // now, while type 2 gets its fixed rate of -1.
    for (const QString &entry : options.tva_type) {
        const QStringList parts = entry.split(QLatin1Char('='), Qt::SkipEmptyParts);
        const int type = parts.value(1).toInt();
        for (const QString &code : parts.value(0).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            TVAEntry &tva = tvaByCountry[code];
            tva.type = type;
            if (type == 0 || type == 1)
                tva.rate = 0;
            else if (type == 2)
                tva.rate = -1;
        }
    }
    // The second pass fills in the rates, so "FR|BE=20" sets 20 for both. It must come after the
    // first, which would otherwise reset them to 0.
    for (const QString &entry : options.tva) {
        const QStringList parts = entry.split(QLatin1Char('='), Qt::SkipEmptyParts);
        const double rate = parts.value(1).toDouble();
        for (const QString &code : parts.value(0).split(QLatin1Char('|'), Qt::SkipEmptyParts))
            tvaByCountry[code].rate = rate;
    }
    // A number other than 0, 1 or 2 has no button, so nothing is clicked.
    if (QAbstractButton *button = bgGroupTVA->button(options.global_tva_type))
        button->click();
}

void UIMarketOptions::refreshTVA()
{
    QListWidget *list = ui->lwTVACountries;
    const QStringList offered = offeredCountries();
    const QList<QListWidgetItem *> selected = list->selectedItems();
    const int remembered = selected.isEmpty() ? -1 : list->row(selected.first());
    const bool blocked = list->blockSignals(true);
    list->clear();
    for (const QString &code : CountryMessages::countryCodes()) {
        if (!offered.contains(code))
            continue;
        QString text = CountryMessages::countryNameFromTable(code, currentLanguage);
        // Searches without adding an entry. A country that is absent or of type 0 shows its bare
        // name, and one with type 1 and rate 20 gets " (20%)".
        const auto found = tvaByCountry.constFind(code);
        if (found != tvaByCountry.constEnd() && found->type == 1)
            text += QStringLiteral(" (") + number(found->rate) + QStringLiteral("%)");
        else if (found != tvaByCountry.constEnd() && found->type == 2)
            text += QStringLiteral(" (") + tr("Default Taxe") + QLatin1Char(')');
        auto *item = new QListWidgetItem(text);
        item->setData(Qt::UserRole, code);
        list->addItem(item);
    }
    list->blockSignals(blocked);
    if (remembered != -1)
        list->setCurrentRow(remembered);
}

void UIMarketOptions::on_lwTVACountries_itemSelectionChanged()
{
    ui->pbEditTVA->setEnabled(!ui->lwTVACountries->selectedItems().isEmpty());
}

void UIMarketOptions::on_pbEditTVA_clicked()
{
    const QList<QListWidgetItem *> selected = ui->lwTVACountries->selectedItems();
    if (selected.isEmpty())
        return;
    // Taken as a copy, since the lookups below may add entries to the map. A country without an
    // entry gets type 0, which apply() leaves out of the file.
    const TVAEntry reference = tvaByCountry[selected.first()->data(Qt::UserRole).toString()];
    QStringList codes;
    bool same = true;
    for (QListWidgetItem *item : selected) {
        const QString code = item->data(Qt::UserRole).toString();
        codes.append(code);
        const TVAEntry &entry = tvaByCountry[code];
        // Comparing the rates exactly works because types 0 and 2 carry the fixed rates 0 and -1,
        // so two countries of such a type do not differ by a leftover rate.
        if (entry.type != reference.type || entry.rate != reference.rate)
            same = false;
    }
    if (!same
        && StylizedMessageBox::question(
               this, tr("Need Confirmation..."),
               tr("One or more selected countries have not the same properties, continue anyway ?"),
               tr("Clicking no will cancel the edit, else if you validate the next dialog the properties will be "
                  "applyied to all selected countries."),
               QString(), QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::No)
               != QDialogButtonBox::Yes)
        return;
    UITVAOptions dialog(reference, this);
    if (!ModalRunner::exec(&dialog))
        return;
    TVAEntry chosen;
    chosen.type = dialog.tvaType();
    // Keeps that rule: only type 1 takes the rate from the dialog, type 2 gets -1 and anything
    // else 0.
    chosen.rate = chosen.type == 1 ? dialog.tvaRate() : chosen.type == 2 ? -1 : 0;
    for (const QString &code : codes)
        tvaByCountry[code] = chosen;
    refreshTVA();
}

// Order form

void UIMarketOptions::initForm()
{
    formFieldKeys.clear();
    fixedFormFields.clear();
    formFieldItems.clear();
    promotionalCodes.clear();
    // clear() deletes the items, so pointers to them must not outlive it; formFieldItems was
    // emptied above and is filled again below.
    ui->lwOptionalFormEntries->clear();
    ui->lwFormEntries->clear();
    for (const char *key : kFormFieldKeys)
        formFieldKeys.append(QLatin1String(key));
    // These fields cannot be taken off the form. The two names are also put on it by refreshForm()
    // when the stored list lacks them.
    fixedFormFields = {QStringLiteral("firstname"), QStringLiteral("lastname"), QStringLiteral("address"),
                       QStringLiteral("email")};
    alwaysIncludedFormFields = {QStringLiteral("firstname"), QStringLiteral("lastname")};
    for (const QString &key : formFieldKeys) {
        // The item belongs to no list yet. refreshForm() must follow to put it in one, which then
        // owns and deletes it.
        auto *item = new QListWidgetItem(QCoreApplication::translate("UIMarketOptions", key.toUtf8().constData()));
        item->setData(Qt::UserRole, key);
        item->setData(kMandatoryRole, options.list_mandatory_form_fields.contains(key));
        if (fixedFormFields.contains(key))
            item->setForeground(QBrush(Qt::gray));
        formFieldItems.insert(key, item);
    }
}

// Needs fresh items from initForm(), as an item can be in one list only. Walking the fixed key
// order puts both lists in that order, whatever order was stored.
void UIMarketOptions::refreshForm()
{
    for (const QString &key : formFieldKeys) {
        QListWidgetItem *item = formFieldItems.value(key);
        if (!item)
            continue;
        if (options.list_form_fields.contains(key) || alwaysIncludedFormFields.contains(key))
            ui->lwFormEntries->addItem(item);
        else
            ui->lwOptionalFormEntries->addItem(item);
    }
}

namespace {

// Keeps the list in the fixed key order.
void insertInKeyOrder(QListWidget *list, QListWidgetItem *item, const QStringList &keys)
{
    // Inserts before the first row whose key comes later. With firstname (0) and tva (3) in the
    // list, company (2) passes row 0 and goes in at row 1. With no later key it is added at the
    // end.
    const int position = keys.indexOf(item->data(Qt::UserRole).toString());
    for (int row = 0; row < list->count(); ++row) {
        if (keys.indexOf(list->item(row)->data(Qt::UserRole).toString()) > position) {
            list->insertItem(row, item);
            return;
        }
    }
    list->addItem(item);
}

} // namespace

void UIMarketOptions::onFormEntryAdd()
{
    for (QListWidgetItem *item : ui->lwOptionalFormEntries->selectedItems()) {
        // Taken out first, because an item cannot be in two lists. takeItem() hands over
        // ownership, so the item must go into the other list at once. The loop runs over a copy of
        // the selection, which these moves do not disturb.
        ui->lwOptionalFormEntries->takeItem(ui->lwOptionalFormEntries->row(item));
        insertInKeyOrder(ui->lwFormEntries, item, formFieldKeys);
    }
}

void UIMarketOptions::onFormEntryRemove()
{
    for (QListWidgetItem *item : ui->lwFormEntries->selectedItems()) {
        ui->lwFormEntries->takeItem(ui->lwFormEntries->row(item));
        // A field off the form cannot be mandatory, so it starts as optional if it is added again.
        item->setData(kMandatoryRole, false);
        insertInKeyOrder(ui->lwOptionalFormEntries, item, formFieldKeys);
    }
}

// Three cases: company can be removed and made mandatory or not; address and email can do neither;
// firstname and lastname cannot be removed, but their mandatory box stays usable.
void UIMarketOptions::on_lwFormEntries_itemSelectionChanged()
{
    const QList<QListWidgetItem *> selected = ui->lwFormEntries->selectedItems();
    QListWidgetItem *item = selected.isEmpty() ? nullptr : selected.first();
    const QString key = item ? item->data(Qt::UserRole).toString() : QString();
    const bool mandatory = item && item->data(kMandatoryRole).toBool();
    const bool fixed = fixedFormFields.contains(key);
    sbFormEntryRemove->setEnabled(item && !fixed);
    // setChecked() does not emit clicked, so showing the state does not write it back to the item.
    ui->cbMandatoryFormEntry->setChecked(mandatory);
    ui->cbMandatoryFormEntry->setEnabled(!fixed || alwaysIncludedFormFields.contains(key));
}

void UIMarketOptions::on_lwOptionalFormEntries_itemSelectionChanged()
{
    sbFormEntryAdd->setEnabled(!ui->lwOptionalFormEntries->selectedItems().isEmpty());
}

// The flag is kept on the item itself, and apply() collects it from there.
void UIMarketOptions::on_cbMandatoryFormEntry_clicked(bool checked)
{
    const QList<QListWidgetItem *> selected = ui->lwFormEntries->selectedItems();
    if (!selected.isEmpty())
        selected.first()->setData(kMandatoryRole, checked);
}

// Extra

void UIMarketOptions::refreshExtra()
{
    ui->gb_promo_codes->setChecked(options.use_promo_codes);
    // A copy for the promotion dialog; it replaces the stored codes only in apply().
    promotionalCodes = options.list_promotional_codes;
    ui->gbUseCustomPaymentForm->setChecked(options.use_custom_payment_form_script);
    paymentFormValues[UIMarketPaymentFormEditor::FormScript] = options.custom_ayment_form_script;
    paymentFormValues[UIMarketPaymentFormEditor::FormScriptLinks] =
        QVariant::fromValue(definedLinks(options.custom_payment_form_script_attached_files));
}

void UIMarketOptions::on_sbPromotionOptions_clicked()
{
    UIPromotionalCodesOptions dialog(promotionalCodes, this);
    if (ModalRunner::exec(&dialog) == QDialog::Accepted)
        promotionalCodes = dialog.promoCodes();
}

void UIMarketOptions::on_pbEditCustomPaymentForm_clicked()
{
    UIMarketPaymentFormEditor dialog(tr("Edit payment form"), &paymentFormValues, &options, this);
    if (ModalRunner::exec(&dialog) == QDialog::Accepted)
        paymentFormValues = dialog.values();
}

void UIMarketOptions::on_dbbButtons_helpRequested()
{
    showHelpTopic(QStringLiteral("ebusiness"));
}

// Defaults

void UIMarketOptions::on_pbSaveDefault_clicked()
{
    // Checks and gathers the current input just as OK does, but writes the shared defaults file
    // and not the project's settings.
    if (!apply(defaultOptionsPath()))
        return;
    StylizedMessageBox::information(
        this, tr("Save as default") + QStringLiteral("..."), tr("You succesfully save your default settings."),
        tr("You will be able to import them from others web sites using the 'Load from default' button."),
        QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
    ui->pbLoadDefault->setEnabled(true);
}

void UIMarketOptions::on_pbLoadDefault_clicked()
{
    // The result can be ignored, since a failure has already been reported. The loaded values only
    // fill the dialog; the project changes when the user presses OK.
    loadOptions(defaultOptionsPath());
}

// Applying

void UIMarketOptions::showSaveFailure(const QString &path)
{
    const QString text = tr("The shop settings could not be saved to %1.").arg(QDir::toNativeSeparators(path));
    StylizedMessageBox::information(this, tr("Market Options"), text, QString(), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
}

// An empty path saves to the current project and any other path to that file. The checks come
// before the first change to the options, so a refused input leaves the working copy as it was.
// Afterwards the values are gathered in full, and only then is the file written.
bool UIMarketOptions::apply(const QString &path)
{
    // A settings file that does not read is still the seller's: never written over.
    if (path.isEmpty() && !checkSettingsFile(this))
        return false;
    QString email = ui->leEmailMarketNotification->text();
    const QStringList accepted = checkedPaymentTypes();
    QList<int> types;
    for (const QString &key : accepted) {
        const int type = paymentTypeNumber(key);
        if (type >= 0)
            types.append(type);
    }
    if (!UIMarketPaymentOptions::checkPaymentSettings(paymentOptionsValues, types, this))
        return false;
    // With PayPal as the only accepted type and its own cart in use, the notification address is
    // not checked. Accepting "check" as well makes a valid address necessary again.
    const bool paypalCartOnly = accepted == QStringList{QStringLiteral("paypal")}
                                && paymentOptionsValues.value(UIMarketPaymentOptions::NativePaypalCart).toBool();
    if (!paypalCartOnly) {
        int position = 0;
        // validate() takes its text by reference and may alter it, so it gets a copy. Only
        // Acceptable passes; a half-typed address counts as Intermediate and is refused.
        QString checked = email;
        if (emailValidator()->validate(checked, position) != QValidator::Acceptable) {
            StylizedMessageBox::information(this, tr("Notification Email..."),
                                            tr("The notification email address is not valid."),
                                            tr("Please fill correctly the notification email address."), QString(),
                                            QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
            ui->leEmailMarketNotification->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }

    // General
    options.list_type_payment = accepted;
    options.seller_address = paymentOptionsValues.value(UIMarketPaymentOptions::SellerAddress).toString();
    options.bank_account_informations = paymentOptionsValues.value(UIMarketPaymentOptions::BankAccount).toString();
    options.email_paypal_account = paymentOptionsValues.value(UIMarketPaymentOptions::PaypalEmail).toString();
    options.use_native_paypal_cart = paymentOptionsValues.value(UIMarketPaymentOptions::NativePaypalCart).toBool();
    options.bank_script = paymentOptionsValues.value(UIMarketPaymentOptions::BankScript).toString();
    storeLinks(paymentOptionsValues.value(UIMarketPaymentOptions::BankScriptLinks), options.bank_script_attached_files);
    options.email_market_notification = email;
    options.send_copy_email_to_buyer = ui->cbCopyToBuyer->isChecked();
    // A stored value that no choice shows stays as it was.
    if (ui->cbUsedCurrency->currentIndex() >= 0)
        options.setCurrencyCode(selectedCurrencyCode());
    if (ui->cbWeightType->currentIndex() >= 0)
        options.weight_type = ui->cbWeightType->currentData(Qt::UserRole).toInt();

    // Taxes
    QMap<int, QStringList> byType;
    // Groups the countries that share a type or rate, the reverse of initTVA(). With BE and FR at
    // 20 percent and CH on the default tax, tva_type becomes "BE|FR=1" and "CH=2", and tva becomes
    // "BE|FR=20". Type 0 is left out because a country without an entry reads as that.
    QMap<double, QStringList> byRate;
    for (auto it = tvaByCountry.cbegin(); it != tvaByCountry.cend(); ++it) {
        if (it->type == 0)
            continue;
        byType[it->type].append(it.key());
        if (it->type == 1)
            byRate[it->rate].append(it.key());
    }
    options.tva_type.clear();
    options.tva.clear();
    for (auto it = byType.cbegin(); it != byType.cend(); ++it)
        options.tva_type.append(it.value().join(QLatin1Char('|')) + QLatin1Char('=') + QString::number(it.key()));
    for (auto it = byRate.cbegin(); it != byRate.cend(); ++it)
        options.tva.append(it.value().join(QLatin1Char('|')) + QLatin1Char('=') + number(it.key()));
    // -1 means that no button is checked; the stored number then stays. The shipping mode follows
    // the same rule.
    if (bgGroupTVA->checkedId() != -1)
        options.global_tva_type = bgGroupTVA->checkedId();

    // Shipping
    if (bgGroupShipping->checkedId() != -1)
        options.shipping_mode = bgGroupShipping->checkedId();
    options.shipping_extra_countries = writeExtraShipping(extraShippingByPrice);
    options.shipping_extra_weight_countries = writeExtraShipping(extraShippingByWeight);
    options.shipping_price = writeSteps(ui->pveShippingPrice->values());
    options.shipping_weight = writeSteps(ui->pveShippingWeight->values());

    // Order form
    options.list_form_fields.clear();
    options.list_mandatory_form_fields.clear();
    // Saves the fields in row order. The mandatory list takes its keys from the same rows, so it
    // never names a field that is not on the form.
    for (int row = 0; row < ui->lwFormEntries->count(); ++row) {
        const QListWidgetItem *item = ui->lwFormEntries->item(row);
        const QString key = item->data(Qt::UserRole).toString();
        options.list_form_fields.append(key);
        if (item->data(kMandatoryRole).toBool())
            options.list_mandatory_form_fields.append(key);
    }

    // Extra
    options.use_promo_codes = ui->gb_promo_codes->isChecked();
    options.list_promotional_codes = promotionalCodes;
    options.use_custom_payment_form_script = ui->gbUseCustomPaymentForm->isChecked();
    options.custom_ayment_form_script = paymentFormValues.value(UIMarketPaymentFormEditor::FormScript).toString();
    storeLinks(paymentFormValues.value(UIMarketPaymentFormEditor::FormScriptLinks),
               options.custom_payment_form_script_attached_files);

    // The defaults end here, without touching the project's file or its loaded settings.
    if (!path.isEmpty()) {
        if (options.saveToFile(path, kRootTag))
            return true;
        showSaveFailure(path);
        return false;
    }
    WebProject *project = WebProject::currentProject();
    const QString target = MarketOptions::filePath(project);
    // Without a target path there is nowhere to save, so the message names the bare file name.
    if (target.isEmpty()) {
        showSaveFailure(kSettingsFile);
        return false;
    }
    if (!options.saveToFile(target, kRootTag)) {
        showSaveFailure(target);
        return false;
    }
    // Reads the file just written, so that the project's own instance matches it from now on.
    MarketOptions::load(project);
    return true;
}
