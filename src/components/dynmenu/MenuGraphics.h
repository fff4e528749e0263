#pragma once

#include "records/XmlMapping.h"
#include "values/GradientValue.h"
#include "values/HyperlinkStyle.h"
#include "values/TextStyle.h"
#include "values/VrenkColor.h"

// The look of one menu level: its labels' text style and the pointer-over state.
class MenuLevelStyle : public XmlMapping
{
public:
    MenuLevelStyle();

    void map(XmlMappingStream &stream) override;

    const TextStyle &textStyle() const { return text_style; }
    void setTextStyle(const TextStyle &style) { text_style = style; }
    const HyperlinkStyle &overStyle() const { return over_style; }
    void setOverStyle(const HyperlinkStyle &style) { over_style = style; }

    QString textFlashFormat() const;
    // The text style as the given state shows it, in the Flash-version key list.
    QString stateFlashFormat(const HyperlinkStyle &state) const;

    TextStyle text_style;
    HyperlinkStyle over_style;
    HyperlinkStyle active_style;
};

// The look of a menu: orientation, both level styles, backgrounds, borders and item heights.
class MenuGraphics : public XmlMapping
{
public:
    MenuGraphics();

    void map(XmlMappingStream &stream) override;

    bool isVertical() const { return menu_orientation == 1; }
    bool hasSeparatorColor() const { return color_separator.isValid(); }
    // Each level's item height is the line height of its text style.
    void measureHeights();

    MenuLevelStyle root_style;
    MenuLevelStyle submenu_style;
    int height_rootmenu = 0;
    int height_submenu = 0;
    VrenkColor color_separator;
    GradientValue gradient_bg_main_menu;
    GradientValue gradient_bg_sub_menu;
    VrenkColor main_menu_border_color;
    VrenkColor sub_menu_border_color;
    int main_menu_corner_size = 0;
    int sub_menu_corner_size = 1;
    bool sub_menu_has_shadow = false;
    int menu_orientation = 0;
};
