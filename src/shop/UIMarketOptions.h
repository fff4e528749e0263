#pragma once

#include "shop/MarketOptions.h"
#include "shop/ProgressiveValuePairList.h"
#include "shop/TVAEntry.h"

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class QButtonGroup;
class QListWidget;
class QListWidgetItem;
class StylizedButton;

namespace Ui {
class UIMarketOptions;
}

// The shop options of the open site: currency, payment types, countries, shipping, taxes, order
// form and extras. The tabs edit a working copy; OK validates, writes every tab into it and saves
// it over the site's settings file, Cancel leaves the site as it was.
class UIMarketOptions : public QDialog
{
    Q_OBJECT

public:
    explicit UIMarketOptions(QWidget *parent = nullptr);
    ~UIMarketOptions() override;

    // Fills the working copy from the file, or from the open site's settings with an empty path,
    // then refills every tab.
    bool loadOptions(const QString &path);
    // Validates and writes every tab into the working copy, then saves it to the file, or over
    // the open site's settings with an empty path.
    bool apply(const QString &path);

    // Keys of the checked payment types, in row order.
    QStringList checkedPaymentTypes() const;
    // Priority countries, then the other preferred ones.
    QStringList offeredCountries() const;
    QString selectedCurrencySymbol() const;
    const MarketOptions &workingCopy() const { return options; }
    // Where the user's default shop options live.
    static QString defaultOptionsPath();
    // False, after saying which file and why, when the open site's settings file exists and
    // cannot be read: the dialog is then not to be opened, since its OK would write over it.
    static bool checkSettingsFile(QWidget *parent);

public slots:
    void accept() override;

protected slots:
    void onTypePaymentChanged(QListWidgetItem *item);
    void initGeneral();
    void refreshGeneral();
    void initTVA();
    void refreshTVA();
    void initShipping();
    void refreshShipping();
    void initShippingPrice();
    void refreshShippingPrice();
    void initShippingWeight();
    void refreshShippingWeight();
    void initPCAll();
    void refreshPCAll();
    void refreshPCPriority();
    void refreshPCPreferred();
    void initForm();
    void refreshForm();
    void refreshExtra();
    void initGlobal();
    void refreshGlobal();
    void onCurrencyChange(int index);
    void on_lwAcceptedPayment_itemActivated(QListWidgetItem *item);
    void on_lwAcceptedPayment_itemSelectionChanged();
    void onAcceptedPaymentEdit();
    void onAcceptedPaymentUp();
    void onAcceptedPaymentDown();
    void on_pbEditSaleConditionLink_clicked();
    void on_pbSaveDefault_clicked();
    void on_pbLoadDefault_clicked();
    void on_pbDefaultCountry_clicked();
    void on_pbResetDefaultCountry_clicked();
    void on_lwTVACountries_itemSelectionChanged();
    void on_pbEditTVA_clicked();
    void on_pbEditShipping_clicked();
    void bgGroupShipping_buttonClicked(int id);
    void on_gbShipping_toggled(bool checked);
    void on_gbExtraShipping_toggled(bool checked);
    void on_lwShippingCountries_itemSelectionChanged();
    void onPCPriorityAdd();
    void onPCPriorityRemove();
    void onPCPriorityUp();
    void onPCPriorityDown();
    void onPCPreferredAdd();
    void onPCPreferredRemove();
    void on_lwPCAll_itemSelectionChanged();
    void on_lwPCPriority_itemSelectionChanged();
    void on_lwPCPreferred_itemSelectionChanged();
    void on_lwOptionalFormEntries_itemSelectionChanged();
    void on_lwFormEntries_itemSelectionChanged();
    void onFormEntryAdd();
    void onFormEntryRemove();
    void on_sbPromotionOptions_clicked();
    void on_pbEditCustomPaymentForm_clicked();
    void on_cbMandatoryFormEntry_clicked(bool checked);
    void on_dbbButtons_helpRequested();

private:
    void fillCurrencies();
    void updatePaypalAvailability(const QString &code);
    QString selectedCurrencyCode() const;
    QString selectedWeightUnit() const;
    void addCountries(QStringList *target);
    void removeCountries(QListWidget *list, QStringList *target);
    void moveSelectedPriorityCountries(bool up);
    void showSaveFailure(const QString &path);

    std::unique_ptr<Ui::UIMarketOptions> ui;
    MarketOptions options;
    QButtonGroup *bgGroupTVA = nullptr;
    QMap<QString, TVAEntry> tvaByCountry;
    QMap<QString, ProgressiveValuePairList> extraShippingByPrice;
    QMap<QString, ProgressiveValuePairList> extraShippingByWeight;
    QButtonGroup *bgGroupShipping = nullptr;
    StylizedButton *sbAcceptedPaymentEdit = nullptr;
    StylizedButton *sbAcceptedPaymentUp = nullptr;
    StylizedButton *sbAcceptedPaymentDown = nullptr;
    StylizedButton *sbPCPriorityAdd = nullptr;
    StylizedButton *sbPCPriorityRemove = nullptr;
    StylizedButton *sbPCPriorityUp = nullptr;
    StylizedButton *sbPCPriorityDown = nullptr;
    StylizedButton *sbPCPreferredAdd = nullptr;
    StylizedButton *sbPCPreferredRemove = nullptr;
    StylizedButton *sbFormEntryAdd = nullptr;
    StylizedButton *sbFormEntryRemove = nullptr;
    QString currentLanguage;
    QStringList formFieldKeys;
    QStringList fixedFormFields;
    QStringList alwaysIncludedFormFields;
    QMap<QString, QListWidgetItem *> formFieldItems;
    QStringList promotionalCodes;
    QMap<int, QVariant> paymentOptionsValues;
    QMap<int, QVariant> paymentFormValues;
    QMap<QString, QString> currencyNames;
};
