#pragma once

#include "shop/MarketItemLanguageData.h"
#include "shop/VrenkDataMarketPlaceItem.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

class QKeyEvent;

// The general shop sheet's product list: one row per product, in the shop's order, each row
// holding its own copy of the product and of its texts in every language.
class MarketListView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit MarketListView(QWidget *parent = nullptr);
    ~MarketListView() override;

signals:
    void sig_keyDoubleClic();
    void sig_keyReturn();
    // Removing with the keyboard is left to the sheet's own shortcuts: the view never emits it.
    void sig_keyDelete();

public slots:
    void upCurrentMarketItem();
    void downCurrentMarketItem();

protected slots:
    void onItemDoubleClicked(QTreeWidgetItem *item, int column);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// One product row: the title in the editing language and the price.
class MarketListViewItem : public QTreeWidgetItem
{
public:
    // Appended as the last row of the view.
    explicit MarketListViewItem(QTreeWidget *view);
    ~MarketListViewItem() override;

    void setLanguageData(const QString &language, const MarketItemLanguageData &texts);
    // Empty texts for a language the row does not hold.
    MarketItemLanguageData languageData(const QString &language) const;
    // The codes of the languages the row holds texts for.
    QStringList languages() const;
    // Takes the product and its texts in that language, then shows them.
    void setMarketItem(const VrenkDataMarketPlaceItem &item, const QString &language,
                       const MarketItemLanguageData &texts);

    VrenkDataMarketPlaceItem marketItem;

private:
    static QString key(const QString &language);

    QMap<QString, MarketItemLanguageData> textsByLanguage;
};
