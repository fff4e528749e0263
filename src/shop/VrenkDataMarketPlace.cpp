#include "shop/VrenkDataMarketPlace.h"

#include "shop/VrenkLanguageDataMarketPlace.h"

XML_MAPPING_REGISTER_CLASS(VrenkDataMarketPlace)

VrenkDataMarketPlace::VrenkDataMarketPlace()
{
    setSize(QSize(400, 300));
}

XmlMapping *VrenkDataMarketPlace::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const VrenkDataMarketPlace *>(other))
        *this = *source;
    return this;
}

void VrenkDataMarketPlace::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("background"), background);
    mapObject(stream, QStringLiteral("market_items"), market_items);
}

VrenkLanguageDataMarketPlace *VrenkDataMarketPlace::languageData(const QString &code, bool create)
{
    return dynamic_cast<VrenkLanguageDataMarketPlace *>(
        ComponentDataBase::getLanguageData(code, create, QStringLiteral("VrenkLanguageDataMarketPlace")));
}

VrenkDataMarketPlaceItem VrenkDataMarketPlace::item(int index) const
{
    if (index < 0 || index >= market_items.size())
        return VrenkDataMarketPlaceItem();
    return market_items.items.at(index);
}
