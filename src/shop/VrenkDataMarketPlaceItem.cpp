#include "shop/VrenkDataMarketPlaceItem.h"

#include "generation/GenerationContext.h"
#include "generation/ProjectGeneration.h"
#include "model/WebProject.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"
#include "shop/MarketAmount.h"
#include "shop/MarketLayout.h"
#include "shop/VrenkDataMarketPlace.h"
#include "util/ImageLoadRequest.h"
#include "util/Utils.h"

namespace {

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
    if (zone.width() <= 0 || zone.height() <= 0 || picture.width() <= 0 || picture.height() <= 0)
        return QRectF(0, 0, 0, 0);
    if (picture.width() <= zone.width() && picture.height() <= zone.height())
        return QRectF(0, 0, 0, 0);
    const QSize cover = picture.scaled(zone, Qt::KeepAspectRatioByExpanding);
    const int k = roundHalfUp(100.0 * zone.width() / cover.width());
    const int m = roundHalfUp(100.0 * zone.height() / cover.height());
    return QRectF(roundHalfUp((100 - k) / 2.0), roundHalfUp((100 - m) / 2.0), k, m);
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

void VrenkDataMarketPlaceItem::prepareImages(const VrenkDataMarketPlace *shop, const MarketLayout &layout)
{
    const QSize zone = layout.imageRect.size();
    const int quality = VrenkDataMarketPlace::productImageQuality();

    img.setPreferedPubFormat(QStringLiteral("JPG_PNG"));
    ImageTransformation thumbnail = img.transformation();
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

void VrenkDataMarketPlaceItem::registerImages(GenerationContext *context)
{
    ProjectGeneration *generation = context ? context->getProjectGeneration() : nullptr;
    if (!generation)
        return;
    generation->registerImage(context, &img, ImageGenerationOptions());
    generation->registerImage(context, &img_big, ImageGenerationOptions());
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
