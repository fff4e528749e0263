#pragma once

#include "legacy/WebCompData.h"

// A colour zone of an older page file.
class WebCompColorizedZoneData : public WebCompData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    XmlMapping *convertToCurrent(double version) override;
    void mapMembers(XmlMappingStream &stream) override;
};
