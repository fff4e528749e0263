#pragma once

#include "records/XmlMapping.h"
#include "values/VrenkColor.h"

// Inner margin, scrolling and link look of a text block; only ever stored nested.
class TextComponentProperties : public XmlMapping
{
public:
    TextComponentProperties();

    XmlMapping *copyFrom(const XmlMapping *other) override { return copyFromAs<TextComponentProperties>(other); }
    void map(XmlMappingStream &stream) override;

    VrenkColor normal_link_color;
    bool normal_link_underlined = true;
    VrenkColor over_link_color;
    bool over_link_underlined = true;
    int text_margin = 0;
    // 0: the text moves up, 1: it moves left.
    int orientation = 0;
    bool marquee = false;
    int marquee_speed = 10;
    bool hide_scrollbar_automatically = true;
};
