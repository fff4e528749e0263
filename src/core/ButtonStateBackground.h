#pragma once

#include "core/ImageReference.h"
#include "core/VrenkColor.h"
#include "core/XmlMapping.h"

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
