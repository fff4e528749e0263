/*
 * Declares the older frame record, which reuses FrameData of the current frame, so its link can be
 * assigned directly on conversion.
 */
#pragma once

#include "components/frame/VrenkDataFrame.h"
#include "legacy/WebCompData.h"

// A frame of an older page file.
class WebCompFrameData : public WebCompData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    XmlMapping *convertToCurrent(double version) override;
    void mapMembers(XmlMappingStream &stream) override;

    FrameData frame_data;
};
