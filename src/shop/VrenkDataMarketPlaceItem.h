#pragma once

#include "records/XmlMapping.h"
#include "records/XmlMappingVector.h"
#include "references/ImageReference.h"
#include "values/HyperLink.h"

#include <QString>
#include <QStringList>

class GenerationContext;
class MarketItemLanguageData;
class QTextStream;
class SiteVisitor;
class VrenkDataMarketPlace;
struct MarketLayout;

// One product of a shop: its pictures, price, weight, options and code; its
// texts are kept per language apart.
class VrenkDataMarketPlaceItem : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    void acceptVisitor(SiteVisitor *visitor);
    // Thumbnail cut and sized to the layout's image zone, big picture of the same file.
    void prepareImages(const VrenkDataMarketPlace *shop, const MarketLayout &layout);
    void registerImages(GenerationContext *context);

    // The product's element of the page's Flash-version data, with its texts in the page's language.
    void writeFlashXml(GenerationContext *context, const MarketItemLanguageData &texts) const;
    // The product's object literal of the definition script, then a line feed.
    void writeJsObject(GenerationContext *context, QTextStream &stream, const MarketItemLanguageData &texts) const;
    // What the order form needs to price a line of the product, as a PHP array.
    QString phpArray(const MarketItemLanguageData &texts) const;
    // One option as an object, or "false" when it has no values.
    static void writeOptionJs(QTextStream &stream, int count, const QString &title, const QStringList &values);
    static void writeValueList(GenerationContext *context, const QString &name, const QStringList &values);
    // The option's value texts filled up to its count with "Option n" (at most maxOptionValues).
    static QStringList filledValues(int count, const QStringList &values);
    // What is wrong with the product as read (an option value count beyond maxOptionValues);
    // empty when nothing is.
    QString damage() const;

    // More values than this in one option is a damaged file, not a product: the editor adds none
    // past it, and generation names such a shop and leaves it out.
    static constexpr int maxOptionValues = 1000;

    ImageReference img;
    ImageReference img_big;
    double price = 0;
    bool item_unavailable = false;
    double weight = 0;
    HyperLink link_more_info;
    int nb_option_0_vals = 0;
    int nb_option_1_vals = 0;
    int nb_option_2_vals = 0;
    QStringList option_custom_prices;
    QString code_product;
};

// The products of one shop, in display order.
class MarketItemList : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    int size() const { return items.size(); }
    void clear() { items.clear(); }

    void acceptVisitor(SiteVisitor *visitor);
    // With the grid layout of that shop as it is now.
    void prepareImages(const VrenkDataMarketPlace *shop);
    void registerImages(GenerationContext *context);

    XmlMappingVector<VrenkDataMarketPlaceItem> items;
};
