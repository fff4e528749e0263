/*
 * Sets the default link colours and maps the margin, scrolling and link settings of a text block
 * to their stored names.
 */
#include "components/text/TextComponentProperties.h"

// The second colour is copied from the first, so normal_link_color must stay declared before
// over_link_color: members are initialised in declaration order.
TextComponentProperties::TextComponentProperties()
    : normal_link_color(QColor(0, 0, 255))
    , over_link_color(normal_link_color)
{
}

void TextComponentProperties::map(XmlMappingStream &stream)
{
    mapInt(stream, QStringLiteral("text_margin"), &text_margin);
    mapInt(stream, QStringLiteral("orientation"), &orientation);
    mapBool(stream, QStringLiteral("marquee"), &marquee);
    mapInt(stream, QStringLiteral("marquee_speed"), &marquee_speed);
    mapBool(stream, QStringLiteral("hide_scrollbar_automatically"), &hide_scrollbar_automatically);
    mapObject(stream, QStringLiteral("normal_link_color"), normal_link_color);
    mapBool(stream, QStringLiteral("normal_link_underlined"), &normal_link_underlined);
    mapObject(stream, QStringLiteral("over_link_color"), over_link_color);
    mapBool(stream, QStringLiteral("over_link_underlined"), &over_link_underlined);
}
