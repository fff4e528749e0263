#pragma once

#include "components/common/VrenkDataGeneric.h"

// Data of the map placeholder: a reserved rectangle of the page with nothing of its own to store
// or generate.
class VrenkDataGoogleMap : public VrenkDataGeneric
{
public:
    VrenkDataGoogleMap();
    ~VrenkDataGoogleMap() override;

    static XmlMapping *create() { return new VrenkDataGoogleMap; }

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    // Replaces the common member list: not even a background is stored.
    void mapMembers(XmlMappingStream &stream) override;
};
