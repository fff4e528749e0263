/*
 * Shows products as rows and keeps each row's texts by language. The view turns double clicks and
 * the Return key into signals, leaving the reaction to whoever connects to them, and hands row
 * moves to shared tree helpers. A row is filled through setMarketItem, which stores the product
 * and texts first and then derives both columns from them.
 */
#include "shop/MarketListView.h"

#include "shop/VrenkDataMarketPlace.h"
#include "util/Translations.h"
#include "widgets/DialogHelpers.h"

#include <QKeyEvent>

MarketListView::MarketListView(QWidget *parent)
    : QTreeWidget(parent)
{
    connect(this, &QTreeWidget::itemDoubleClicked, this, &MarketListView::onItemDoubleClicked);
}

MarketListView::~MarketListView() = default;

void MarketListView::onItemDoubleClicked(QTreeWidgetItem *item, int)
{
    if (item)
        emit sig_keyDoubleClic();
}

void MarketListView::upCurrentMarketItem()
{
    moveSelectedTopLevelItemsUp(this);
}

void MarketListView::downCurrentMarketItem()
{
    moveSelectedTopLevelItemsDown(this);
}

void MarketListView::keyPressEvent(QKeyEvent *event)
{
    // Accepting a key does not end its handling: the base class below still receives it, so Up and
    // Down go on moving the current row.
    switch (event->key()) {
    case Qt::Key_Return:
        event->accept();
        emit sig_keyReturn();
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        event->accept();
        break;
    default:
        break;
    }
    QTreeWidget::keyPressEvent(event);
}

MarketListViewItem::MarketListViewItem(QTreeWidget *view)
    : QTreeWidgetItem(view, QTreeWidgetItem::Type)
{
}

MarketListViewItem::~MarketListViewItem() = default;

QString MarketListViewItem::key(const QString &language)
{
    // An empty language code is stored as "#", which languages() turns back into an empty string,
    // so both must change together.
    return language.isEmpty() ? QStringLiteral("#") : language;
}

void MarketListViewItem::setLanguageData(const QString &language, const MarketItemLanguageData &texts)
{
    textsByLanguage.insert(key(language), texts);
}

MarketItemLanguageData MarketListViewItem::languageData(const QString &language) const
{
    return textsByLanguage.value(key(language), MarketItemLanguageData());
}

QStringList MarketListViewItem::languages() const
{
    QStringList codes;
    for (auto it = textsByLanguage.constBegin(); it != textsByLanguage.constEnd(); ++it)
        codes << (it.key() == QLatin1String("#") ? QString() : it.key());
    return codes;
}

void MarketListViewItem::setMarketItem(const VrenkDataMarketPlaceItem &item, const QString &language,
                                       const MarketItemLanguageData &texts)
{
    marketItem = item;
    setLanguageData(language, texts);

    // Only the shown text falls back, the stored title stays empty: a product with code A12
    // appears as [A12].
    QString title = texts.title;
    if (title.isEmpty())
        title = marketItem.code_product.isEmpty()
                    ? Translations::translateText("MarketListViewItem", "Untitled Item")
                    : QLatin1Char('[') + marketItem.code_product + QLatin1Char(']');
    setText(0, title);
    setText(1, marketItem.item_unavailable
                   ? QStringLiteral("X")
                   : VrenkDataMarketPlace::priceText(marketItem.price));
}
