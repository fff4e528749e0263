/*
 * Rebuilds the provider list from the host definitions whenever a country is chosen, and keeps the
 * code of the chosen row as the result. A HostListModel holds the rows and a sort proxy over it
 * feeds the combo box, so a combo row has to be read through the proxy. The two group boxes act as
 * an exclusive pair. accept() replaces the chosen code when the manual box is checked, and
 * reject() clears it.
 */
#include "webspaces/UIChooseHost.h"

#include "app/ApplicationSettings.h"
#include "app/HelpAccess.h"
#include "publishing/HostDefinition.h"
#include "ui_UIChooseHost.h"
#include "util/CountryMessages.h"
#include "widgets/WidgetHelpers.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSortFilterProxyModel>

namespace {

// Serves both as the data of the first country row and as a code in a host's own category list.
const QString allCountries = QStringLiteral("all");

// The categories are one comma-separated string: with SkipEmptyParts "fr,,ca" gives "fr" and "ca",
// and an empty string gives no code.
QStringList countriesOf(const HostDefinition &host, Qt::SplitBehavior behavior)
{
    return host.codeCategory().split(QLatin1Char(','), behavior);
}

} // namespace

HostListModel::HostListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    insertColumns(0, 3);
}

void HostListModel::addHost(const QString &code, const QString &name, int priority)
{
    const int row = rowCount();
    insertRow(row);
    setData(index(row, 0), name, Qt::EditRole);
    setData(index(row, 1), code, Qt::EditRole);
    // The key is compared as text, so the prompt's "0_" comes before the hosts' "4_", then the
    // name decides. Priorities have to stay at one digit, as "10_" would sort before "4_".
    setData(index(row, 2), QStringLiteral("%1_%2").arg(priority).arg(name), Qt::EditRole);
}

UIChooseHost::UIChooseHost(QWidget *parent, const QString &hostCode)
    : QDialog(parent)
    , ui(std::make_unique<Ui::UIChooseHost>())
{
    ui->setupUi(this);
    m_hostCode = hostCode;

    ApplicationSettings *settings = ApplicationSettings::instance();
    const QList<HostDefinition> hosts = loadHostDefinitions().hosts();

    ui->cbCountries->addItem(tr("Display all hosts"), allCountries);
    for (const HostDefinition &host : hosts) {
        if (!host.isEnabled())
            continue;
        // An empty code is no country: a host without categories adds no row.
        for (const QString &code : countriesOf(host, Qt::SkipEmptyParts)) {
            if (code == allCountries || ui->cbCountries->findData(code, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0)
                continue;
            ui->cbCountries->addItem(CountryMessages::countryName(code), code);
        }
    }

    // activated is emitted for the user's choices only, so code that sets an index itself has to
    // call the matching slot too.
    connect(ui->cbCountries, qOverload<int>(&QComboBox::activated), this, qOverload<int>(&UIChooseHost::onChangeCountries));
    connect(ui->cbProviders, qOverload<int>(&QComboBox::activated), this, &UIChooseHost::onChangeProviders);
    connect(ui->gbAutomatic, &QGroupBox::clicked, this, &UIChooseHost::onGbClicked);
    connect(ui->gbManual, &QGroupBox::clicked, this, &UIChooseHost::onGbClicked);

    const QString defaultCountry =
        settings->getApplicationLanguage() == QLatin1String("fr") ? QStringLiteral("fr") : QStringLiteral("ca");
    const int row = ui->cbCountries->findData(defaultCountry, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row >= 0)
        ui->cbCountries->setCurrentIndex(row);
    onChangeCountries(defaultCountry);

    setFixedDialogSize(this);
    for (QGroupBox *box : findChildren<QGroupBox *>())
        setFontPixelSize(box, 11, true);
}

UIChooseHost::~UIChooseHost() = default;

QString UIChooseHost::accessProviderCode()
{
    return QStringLiteral("lumenhost");
}

void UIChooseHost::onGbClicked(bool checked)
{
    // setChecked() does not emit clicked, so switching the other box does not call this slot
    // again.
    if (sender() == ui->gbAutomatic)
        ui->gbManual->setChecked(!checked);
    else if (sender() == ui->gbManual)
        ui->gbAutomatic->setChecked(!checked);
    ui->dbbButtons->button(QDialogButtonBox::Ok)->setEnabled(ui->gbManual->isChecked());
}

void UIChooseHost::onChangeCountries(const QString &countryCode)
{
    ui->cbProviders->clear();
    // The source model is a child of the proxy, so both go together; on the first call the pointer
    // is null and nothing happens.
    delete m_providers;
    m_providers = new QSortFilterProxyModel(this);
    auto *model = new HostListModel(m_providers);
    model->addHost(QString(), tr("combo_box_select your Internet host"), 0);

    for (const HostDefinition &host : loadHostDefinitions().hosts()) {
        if (!host.isEnabled())
            continue;
        bool matches = false;
        for (const QString &code : countriesOf(host, Qt::SkipEmptyParts)) {
            // A host marked "all" is listed under whichever country is chosen.
            if (code == allCountries || code == countryCode || countryCode == allCountries) {
                matches = true;
                break;
            }
        }
        if (!matches || host.code() == QLatin1String("apple_dot_mac"))
            continue;
        QString name = host.displayName();
        // The key is built at run time, "Display name lumenhost", so the catalogue has to hold
        // exactly that text; otherwise tr() gives the key back and it is shown.
        if (host.code() == accessProviderCode())
            name = tr(QStringLiteral("Display name %1").arg(host.code()).toUtf8().constData());
        model->addHost(host.code(), name, 4);
    }

    m_providers->setSourceModel(model);
    m_providers->setSortCaseSensitivity(Qt::CaseSensitive);
    m_providers->setSortLocaleAware(false);
    m_providers->sort(2, Qt::AscendingOrder);
    ui->cbProviders->setModel(m_providers);
    ui->cbProviders->setCurrentIndex(0);
    // Setting the index does not run the slot, so it is called here to disable OK while the prompt
    // row is shown.
    onChangeProviders(0);
}

void UIChooseHost::onChangeCountries(int row)
{
    onChangeCountries(ui->cbCountries->itemData(row, Qt::UserRole).toString());
}

void UIChooseHost::onChangeProviders(int row)
{
    ui->dbbButtons->button(QDialogButtonBox::Ok)->setEnabled(row != 0);
    if (!m_providers)
        return;
    // The row follows the sorted order, which only the proxy knows. The prompt's code is empty and
    // leaves the earlier choice in place.
    const QString code = m_providers->index(row, 1).data(Qt::DisplayRole).toString();
    if (!code.isEmpty())
        m_selectedHost = code;
}

void UIChooseHost::on_dbbButtons_helpRequested()
{
    // The manual's page on choosing a host: it is there offline too, unlike a page on the web.
    showHelpTopic(QStringLiteral("generalauto"));
}

void UIChooseHost::reject()
{
    m_selectedHost.clear();
    QDialog::reject();
}

void UIChooseHost::accept()
{
    // Manual configuration wins over a provider picked before the box was checked.
    if (ui->gbManual->isChecked())
        m_selectedHost = QStringLiteral("custom");
    QDialog::accept();
}
