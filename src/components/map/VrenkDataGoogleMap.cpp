/*
 * Gives the map placeholder its starting size of 100 x 100, its copying and its canvas module.
 */
#include "components/map/VrenkDataGoogleMap.h"

#include "components/map/VrenkModuleGoogleMap.h"

XML_MAPPING_REGISTER_CLASS(VrenkDataGoogleMap)

VrenkDataGoogleMap::VrenkDataGoogleMap()
{
    setSize(QSize(100, 100));
}

VrenkDataGoogleMap::~VrenkDataGoogleMap() = default;

XmlMapping *VrenkDataGoogleMap::copyFrom(const XmlMapping *other)
{
    // A null source or one of another class changes nothing.
    if (const auto *map = dynamic_cast<const VrenkDataGoogleMap *>(other))
        *this = *map;
    return this;
}

WysiwygModuleGeneric *VrenkDataGoogleMap::createModule()
{
    return new VrenkModuleGoogleMap;
}

void VrenkDataGoogleMap::mapMembers(XmlMappingStream &)
{
}
