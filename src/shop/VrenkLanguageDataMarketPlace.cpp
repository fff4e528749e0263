#include "shop/VrenkLanguageDataMarketPlace.h"

XML_MAPPING_REGISTER_CLASS(VrenkLanguageDataMarketPlace)

XmlMapping *VrenkLanguageDataMarketPlace::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const VrenkLanguageDataMarketPlace *>(other)) {
        lang = source->lang;
        items = source->items;
    }
    return this;
}

void VrenkLanguageDataMarketPlace::map(XmlMappingStream &stream)
{
    LanguageDataBase::map(stream);
    mapObject(stream, QStringLiteral("items"), items);
}

MarketItemLanguageData VrenkLanguageDataMarketPlace::itemLanguageData(int index) const
{
    if (index < 0 || index >= items.size())
        return MarketItemLanguageData();
    return items.at(index);
}
