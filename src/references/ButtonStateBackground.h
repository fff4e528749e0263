#pragma once

#include "references/ImageReference.h"
#include "values/VrenkColor.h"
#include "records/XmlMapping.h"

class SiteVisitor;

// The background of one button state: a colour and an image.
class ButtonStateBackground : public XmlMapping
{
public:
    ButtonStateBackground() = default;

    void map(XmlMappingStream &stream) override;
    // Only the image is a resource; the colour is not visited.
    void acceptVisitor(SiteVisitor *visitor);

    VrenkColor color;
    ImageReference img;
};
