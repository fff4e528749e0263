/*
 * Carries shop products from the stored record to the generated output. The product maps prices,
 * weight, option counts and pictures itself, while titles and option texts reach the writers as a
 * MarketItemLanguageData, so one product can be written in several languages. Pictures take two
 * steps: prepareImages sets size, cut and quality from the layout, and registerImages hands the
 * references to the generation. The same data goes out as an object element, a script literal and
 * a PHP array, with filledValues supplying the option texts to all three.
 */
#include "shop/VrenkDataMarketPlaceItem.h"

#include "generation/GenerationContext.h"
#include "generation/ProjectGeneration.h"
#include "model/ProjectContext.h"
#include "model/WebProject.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"
#include "shop/MarketAmount.h"
#include "shop/MarketLayout.h"
#include "shop/VrenkDataMarketPlace.h"
#include "util/ImageLoadRequest.h"
#include "util/Utils.h"
#include "util/WebText.h"
#include "shop/MarketItemLanguageData.h"
#include "shop/MarketScriptText.h"

#include <QTextStream>

namespace {

// Reading parses the number directly; writing goes through marketAmountText, so stored amounts
// have the same form as those in the generated output.
void mapAmount(XmlMappingStream &stream, const QString &name, double *value)
{
    if (stream.isReading()) {
        XmlMapping::mapDouble(stream, name, value);
        return;
    }
    QString text = marketAmountText(*value);
    XmlMapping::mapString(stream, name, &text);
}

QString sourcePicturePath(const QString &ref)
{
    WebProject *project = WebProject::currentProject();
    if (!project || ref.isEmpty())
        return QString();
    return project->projectContext().imagesPath() + ref;
}

// The centred cut, in percent of the picture, that fills the zone once the picture covers it.
QRectF coverCrop(const QSize &picture, const QSize &zone)
{
    // A zero or invalid size could end in a division by zero below, so it yields the empty
    // rectangle, the same value prepareImages uses for no cut.
    if (zone.width() <= 0 || zone.height() <= 0 || picture.width() <= 0 || picture.height() <= 0)
        return QRectF(0, 0, 0, 0);
    // A picture no larger than the zone in both directions is left whole; one larger in a single
    // direction is still cut.
    if (picture.width() <= zone.width() && picture.height() <= zone.height())
        return QRectF(0, 0, 0, 0);
    // For a 600x300 picture and a 200x200 zone the cover is 400x200, so k is 50 and m is 100, and
    // the result starts at 25 percent across and 0 down, 50 wide and 100 high.
    const QSize cover = picture.scaled(zone, Qt::KeepAspectRatioByExpanding);
    const int k = roundHalfUp(100.0 * zone.width() / cover.width());
    const int m = roundHalfUp(100.0 * zone.height() / cover.height());
    return QRectF(roundHalfUp((100 - k) / 2.0), roundHalfUp((100 - m) / 2.0), k, m);
}

// A price for one combination of option values, "a/b/c=price" as stored ("_" for the decimal point);
// malformed entries are left out.
struct CustomPrice
{
    int values[3];
    double price;
};

// Parses the stored entries for the script and PHP writers: "1/0/2=12_50" becomes the values 1, 0
// and 2 with the price 12.5. Order is kept, and duplicates are not merged.
QList<CustomPrice> customPrices(const QStringList &entries)
{
    QList<CustomPrice> prices;
    for (const QString &entry : entries) {
        const QStringList parts = QString(entry).replace(QLatin1Char('_'), QLatin1Char('.')).split(QLatin1Char('='));
        if (parts.size() != 2)
            continue;
        const QStringList sequence = parts.at(0).split(QLatin1Char('/'));
        if (sequence.size() != 3)
            continue;
        prices.append({{sequence.at(0).toInt(), sequence.at(1).toInt(), sequence.at(2).toInt()}, parts.at(1).toDouble()});
    }
    return prices;
}

} // namespace

void VrenkDataMarketPlaceItem::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("img"), img);
    mapObject(stream, QStringLiteral("img_big"), img_big);
    mapAmount(stream, QStringLiteral("price"), &price);
    mapBool(stream, QStringLiteral("item_unavailable"), &item_unavailable);
    mapAmount(stream, QStringLiteral("weight"), &weight);
    mapObject(stream, QStringLiteral("link_more_info"), link_more_info);
    mapInt(stream, QStringLiteral("nb_option_0_vals"), &nb_option_0_vals);
    mapInt(stream, QStringLiteral("nb_option_1_vals"), &nb_option_1_vals);
    mapInt(stream, QStringLiteral("nb_option_2_vals"), &nb_option_2_vals);
    mapStringList(stream, QStringLiteral("option_custom_prices"), &option_custom_prices);
    mapString(stream, QStringLiteral("code_product"), &code_product);
}

void VrenkDataMarketPlaceItem::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    visitor->visitImageReference(img, visitor->ownerName());
    visitor->visitImageReference(img_big, visitor->ownerName());
    visitor->visitHyperLink(link_more_info, visitor->ownerName());
}

// Works on the references themselves, so the settings stay with the product afterwards. A
// transformation is fetched, altered and set back before commitModification, because changing the
// local object alone has no effect on the reference.
void VrenkDataMarketPlaceItem::prepareImages(const VrenkDataMarketPlace *shop, const MarketLayout &layout)
{
    const QSize zone = layout.imageRect.size();
    const int quality = VrenkDataMarketPlace::productImageQuality();

    img.setPreferedPubFormat(QStringLiteral("JPG_PNG"));
    ImageTransformation thumbnail = img.transformation();
    // Starts as no cut and is set even when crop_thumb is off, which clears a cut left by an
    // earlier run with the option on.
    QRectF crop(0, 0, 0, 0);
    if (shop && shop->design.crop_thumb)
        crop = coverCrop(readImageSize(sourcePicturePath(img.ref())), zone);
    thumbnail.setCrop(crop);
    thumbnail.setKeepRatio(true);
    thumbnail.setSize(zone);
    thumbnail.setQuality(quality);
    thumbnail.setLimitMaxIsRealSize(true);
    img.setTransformation(thumbnail);
    img.commitModification();

    img_big.setPreferedPubFormat(QStringLiteral("JPG_PNG"));
    // The big picture follows the thumbnail's source, including an empty one, and setRef is called
    // only when the two differ.
    if (img_big.ref() != img.ref())
        img_big.setRef(img.ref());
    ImageTransformation big = img_big.transformation();
    big.setKeepRatio(true);
    big.setSize(QSize(500, 500));
    big.setQuality(quality);
    big.setLimitMaxIsRealSize(true);
    img_big.setTransformation(big);
    img_big.commitModification();
}

// Passes on the addresses of the product's own pictures, so call it on the stored product, not on
// a copy such as VrenkDataMarketPlace::item returns.
void VrenkDataMarketPlaceItem::registerImages(GenerationContext *context)
{
    ProjectGeneration *generation = context ? context->getProjectGeneration() : nullptr;
    if (!generation)
        return;
    generation->registerImage(context, &img, ImageGenerationOptions());
    generation->registerImage(context, &img_big, ImageGenerationOptions());
}

// Example: a count of 3 with the single value "Red" gives "Red", "Option 1", "Option 2", the
// number being the position counted from 0. A list longer than the count is returned whole, not
// shortened.
QStringList VrenkDataMarketPlaceItem::filledValues(int count, const QStringList &values)
{
    QStringList filled = values;
    // The cap keeps a huge count read from a damaged file from building an enormous list; a
    // negative count adds nothing.
    const int wanted = qMin(count, maxOptionValues);
    while (filled.size() < wanted)
        filled.append(QStringLiteral("Option %1").arg(filled.size()));
    return filled;
}

QString VrenkDataMarketPlaceItem::damage() const
{
    const int counts[3] = {nb_option_0_vals, nb_option_1_vals, nb_option_2_vals};
    for (int option = 0; option < 3; ++option) {
        // Exactly 1000 values still pass. The message counts options from 1, so 1200 in
        // nb_option_1_vals reads "option 2 counts 1200 values, more than 1000".
        if (counts[option] > maxOptionValues)
            return QStringLiteral("option %1 counts %2 values, more than %3")
                .arg(option + 1)
                .arg(counts[option])
                .arg(maxOptionValues);
    }
    return QString();
}

// The comma separates the values, so one inside a text becomes an underscore: "Red, dark" is
// written as "Red_ dark". The context is used unchecked; writeFlashXml tests it before calling.
void VrenkDataMarketPlaceItem::writeValueList(GenerationContext *context, const QString &name, const QStringList &values)
{
    QStringList entries;
    for (const QString &value : values)
        entries.append(QString(value).replace(QLatin1Char(','), QLatin1Char('_')));
    context->writeString(name, entries.join(QLatin1Char(',')));
}

void VrenkDataMarketPlaceItem::writeFlashXml(GenerationContext *context, const MarketItemLanguageData &texts) const
{
    if (!context)
        return;
    context->writeDataLine(QStringLiteral("<object class='VrenkDataMarketPlaceItem'>"));
    context->writeString(QStringLiteral("title"), texts.title);
    context->writeString(QStringLiteral("sub_title"), texts.sub_title);
    context->writeString(QStringLiteral("description"), texts.description);
    context->writeString(QStringLiteral("price"), marketAmountText(price));
    context->writeBool(QStringLiteral("item_unavailable"), item_unavailable);
    context->writeString(QStringLiteral("weight"), marketAmountText(weight));
    context->writeDataLine(link_more_info.toFlashXml(context, QStringLiteral("link_more_info"), nullptr));
    context->writeString(QStringLiteral("img_thumb"), img.publication());
    context->writeString(QStringLiteral("img_big"), img_big.publication());
    const int counts[3] = {nb_option_0_vals, nb_option_1_vals, nb_option_2_vals};
    const QString *titles[3] = {&texts.options_0_title, &texts.options_1_title, &texts.options_2_title};
    const QStringList *values[3] = {&texts.options_0, &texts.options_1, &texts.options_2};
    for (int option = 0; option < 3; ++option) {
        // An option without values writes no keys at all here, whereas the script and PHP forms
        // keep its place with false.
        if (counts[option] <= 0)
            continue;
        const QString prefix = QStringLiteral("option_%1_").arg(option);
        context->writeInt(prefix + QLatin1String("nb_vals"), counts[option]);
        context->writeString(prefix + QLatin1String("title"), *titles[option]);
        writeValueList(context, prefix + QLatin1String("vals"), filledValues(counts[option], *values[option]));
    }
    // Entries are passed on as text without customPrices: "1/0/2=12_50" and "0/0/0=9" become
    // "1/0/2=12.50|0/0/0=9". join builds a new string, so the stored list is not altered.
    context->writeString(QStringLiteral("option_custom_prices"),
                         option_custom_prices.join(QLatin1Char('|')).replace(QLatin1Char('_'), QLatin1Char('.')));
    context->writeString(QStringLiteral("code_product"), code_product);
    context->writeDataLine(QStringLiteral("</object>"));
}

void VrenkDataMarketPlaceItem::writeOptionJs(QTextStream &stream, int count, const QString &title,
                                             const QStringList &values)
{
    if (count < 1) {
        stream << "false";
        return;
    }
    QStringList entries;
    for (const QString &value : filledValues(count, values))
        entries.append(textToScriptHtml(value));
    // The separator closes one quoted text and opens the next; the outermost pair of quotes is
    // added below when there is something to enclose.
    QString joined = entries.join(QLatin1String("','"));
    if (!joined.isEmpty())
        joined = QLatin1Char('\'') + joined + QLatin1Char('\'');
    stream << '{' << jsIntProperty(QStringLiteral("nb_vals"), count) << ',' << jsTextProperty(QStringLiteral("title"), title)
           << ',' << "vals:[" << joined << "]}";
}

void VrenkDataMarketPlaceItem::writeJsObject(GenerationContext *context, QTextStream &stream,
                                             const MarketItemLanguageData &texts) const
{
    // Stays invalid without a project context and is then written as (-1,-1). Otherwise it is the
    // size of the picture in the project's images folder, not that of the transformed thumbnail.
    QSize thumbSize;
    if (context && context->getProjectContext())
        thumbSize = readImageSize(context->getProjectContext()->imagesPath() + img.ref());
    stream << '{' << jsTextProperty(QStringLiteral("title"), texts.title) << ','
           << jsTextProperty(QStringLiteral("sub_title"), texts.sub_title) << ','
           << jsTextProperty(QStringLiteral("description"), texts.description) << ",price:" << marketAmountText(price)
           << ',' << jsBoolProperty(QStringLiteral("unavail"), item_unavailable) << ",weight:" << marketAmountText(weight)
           << ",img_thumb:'" << img.getUrl(context, false, true) << '\''
           << ",more_info:" << link_more_info.toJsObject(context, nullptr) << ",size_thumb:new Size"
           << QStringLiteral("(%1,%2)").arg(thumbSize.width()).arg(thumbSize.height()) << ",img_big:'"
           << img_big.getUrl(context, false, true) << '\'' << ",options:[";
    // All three options are written, empty ones as false, so a position in the options array is
    // the option's number.
    writeOptionJs(stream, nb_option_0_vals, texts.options_0_title, texts.options_0);
    stream << ',';
    writeOptionJs(stream, nb_option_1_vals, texts.options_1_title, texts.options_1);
    stream << ',';
    writeOptionJs(stream, nb_option_2_vals, texts.options_2_title, texts.options_2);
    stream << "],custom_prices:[";
    int written = 0;
    for (const CustomPrice &custom : customPrices(option_custom_prices)) {
        if (written > 0)
            stream << ',';
        stream << '{'
               << QStringLiteral("tab:[%1,%2,%3]").arg(custom.values[0]).arg(custom.values[1]).arg(custom.values[2])
               << ",pr:" << marketAmountText(custom.price) << '}';
        ++written;
    }
    stream << "],code_product:'" << scriptStringText(code_product) << "'}\n";
}

// Options and custom prices follow the same rules as in writeJsObject, but amounts are quoted
// strings instead of bare numbers.
QString VrenkDataMarketPlaceItem::phpArray(const MarketItemLanguageData &texts) const
{
    // In a single-quoted PHP string only the backslash and the apostrophe need escaping. The
    // backslash goes first, or the ones added for apostrophes would be doubled: "it's" has to
    // become 'it\'s'.
    const auto quoted = [](QString text) {
        text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
        text.replace(QLatin1Char('\''), QLatin1String("\\'"));
        return QLatin1Char('\'') + text + QLatin1Char('\'');
    };
    const auto option = [&quoted](int count, const QString &title, const QStringList &values) {
        if (count < 1)
            return QStringLiteral("false");
        QStringList entries;
        for (const QString &value : filledValues(count, values))
            entries.append(quoted(value));
        return QLatin1String("array('title' => ") + quoted(title) + QLatin1String(", 'vals' => array(")
               + entries.join(QLatin1String(", ")) + QLatin1String("))");
    };
    // Amounts as the shop's script reads them, so that both price a line alike.
    QStringList custom;
    for (const CustomPrice &entry : customPrices(option_custom_prices))
        custom.append(QStringLiteral("array(%1, %2, %3, '%4')")
                          .arg(entry.values[0])
                          .arg(entry.values[1])
                          .arg(entry.values[2])
                          .arg(marketAmountText(entry.price)));
    return QLatin1String("array('title' => ") + quoted(texts.title) + QLatin1String(", 'code' => ")
           + quoted(code_product) + QLatin1String(", 'price' => '") + marketAmountText(price)
           + QLatin1String("', 'weight' => '") + marketAmountText(weight) + QLatin1String("', 'unavailable' => ")
           + QLatin1String(item_unavailable ? "true" : "false") + QLatin1String(", 'options' => array(")
           + option(nb_option_0_vals, texts.options_0_title, texts.options_0) + QLatin1String(", ")
           + option(nb_option_1_vals, texts.options_1_title, texts.options_1) + QLatin1String(", ")
           + option(nb_option_2_vals, texts.options_2_title, texts.options_2) + QLatin1String("), 'custom' => array(")
           + custom.join(QLatin1String(", ")) + QLatin1String("))");
}

void MarketItemList::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("items"), items);
}

void MarketItemList::acceptVisitor(SiteVisitor *visitor)
{
    for (VrenkDataMarketPlaceItem &item : items)
        item.acceptVisitor(visitor);
}

void MarketItemList::prepareImages(const VrenkDataMarketPlace *shop)
{
    if (!shop)
        return;
    // Computed once for the whole list, since the image zone is the same for all products of the
    // shop.
    MarketLayout layout;
    shop->computeLayout(layout);
    for (VrenkDataMarketPlaceItem &item : items)
        item.prepareImages(shop, layout);
}

void MarketItemList::registerImages(GenerationContext *context)
{
    for (VrenkDataMarketPlaceItem &item : items)
        item.registerImages(context);
}
