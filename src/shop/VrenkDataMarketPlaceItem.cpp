#include "shop/VrenkDataMarketPlaceItem.h"

void VrenkDataMarketPlaceItem::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("img"), img);
    mapObject(stream, QStringLiteral("img_big"), img_big);
    mapDouble(stream, QStringLiteral("price"), &price);
    mapBool(stream, QStringLiteral("item_unavailable"), &item_unavailable);
    mapDouble(stream, QStringLiteral("weight"), &weight);
    mapObject(stream, QStringLiteral("link_more_info"), link_more_info);
    mapInt(stream, QStringLiteral("nb_option_0_vals"), &nb_option_0_vals);
    mapInt(stream, QStringLiteral("nb_option_1_vals"), &nb_option_1_vals);
    mapInt(stream, QStringLiteral("nb_option_2_vals"), &nb_option_2_vals);
    mapStringList(stream, QStringLiteral("option_custom_prices"), &option_custom_prices);
    mapString(stream, QStringLiteral("code_product"), &code_product);
}

void MarketItemList::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("items"), items);
}
