#pragma once

#include "legacy/WebCompData.h"

// A jump target inside a page of an older page file.
class WebCompAnchorData : public WebCompData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    XmlMapping *convertToCurrent(double version) override;
    void writeHtml(GenerationContext *context, int zIndex) override;
    void writeContent(GenerationContext *context, const QRect &inner) override;
    void mapMembers(XmlMappingStream &stream) override;

    QString anchorName() const { return anchor_name; }

    QString anchor_name;
};
