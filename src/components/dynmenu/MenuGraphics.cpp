/*
 * Holds the default look of a menu, its stored form and the text formats derived from it. The
 * constructor sets both levels through setLevel(), and map() then reads or writes the same fields
 * under fixed names. measureHeights() turns the text styles into the item heights that the layout
 * of the item tree relies on, so it has to run again after a font change and before that layout.
 */
#include "components/dynmenu/MenuGraphics.h"

#include "records/XmlMappingStream.h"

#include <QFont>
#include <QFontMetrics>

namespace {

// Sets the values both levels have in common and takes the differing ones as arguments.
// active_style is not touched and keeps its own defaults.
void setLevel(MenuLevelStyle &level, int size, const char *colour, const char *overBackground)
{
    level.text_style.setFamily(QStringLiteral("Arial"));
    level.text_style.setSize(size);
    level.text_style.setBold(true);
    level.text_style.setColor(VrenkColor(QColor(QLatin1String(colour))));
    level.text_style.setBackgroundColor(VrenkColor());
    level.over_style.setEnabled(true);
    level.over_style.setTextColor(VrenkColor(QColor(QStringLiteral("#ffffff"))));
    level.over_style.setBackgroundColor(VrenkColor(QColor(QLatin1String(overBackground))));
}

} // namespace

MenuLevelStyle::MenuLevelStyle() = default;

// The names are part of the stored format: renaming one would cut off the values in existing
// pages.
void MenuLevelStyle::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("text_style"), text_style);
    mapObject(stream, QStringLiteral("over_style"), over_style);
    mapObject(stream, QStringLiteral("active_style"), active_style);
}

QString MenuLevelStyle::textFlashFormat() const
{
    return text_style.toFlashFormat();
}

QString MenuLevelStyle::stateFlashFormat(const HyperlinkStyle &state) const
{
    // A state that is switched off looks like the normal text, whatever colours it holds.
    if (!state.isEnabled())
        return text_style.toFlashFormat();
    // Works on a copy, so the level's own style stays unchanged. Underlining is only added: a text
    // that is already underlined stays so when the state has none.
    TextStyle shown = text_style;
    if (state.isUnderlined())
        shown.setUnderline(true);
    shown.setColor(state.textColor());
    shown.setBackgroundColor(state.backgroundColor());
    return shown.toFlashFormat();
}

MenuGraphics::MenuGraphics()
    : color_separator(QColor(QStringLiteral("#000000")))
    , main_menu_border_color(QColor(QStringLiteral("#000000")))
    , sub_menu_border_color(QColor(QStringLiteral("#333333")))
{
    setLevel(root_style, 12, "#ffffff", "#eb8015");
    setLevel(submenu_style, 10, "#000000", "#888ea1");
    // Both points share x = 0, so the gradient runs straight down from col1 at y = 0 to col2 at y
    // = 99.
    gradient_bg_main_menu.pt1 = QPointF(0, 0);
    gradient_bg_main_menu.pt2 = QPointF(0, 99);
    gradient_bg_main_menu.col1 = VrenkColor(QColor(QStringLiteral("#888ea1")));
    gradient_bg_main_menu.col2 = VrenkColor(QColor(QStringLiteral("#575f7d")));
    gradient_bg_main_menu.has_gradient = true;
    // The submenu background is one colour, white at 0.66 opacity, so only col1 is set.
    gradient_bg_sub_menu.has_gradient = false;
    VrenkColor subBackground(QColor(QStringLiteral("#ffffff")));
    subBackground.setAlphaF(0.66);
    gradient_bg_sub_menu.col1 = subBackground;
}

// Both heights stay 0 until this runs or map() reads stored ones. No padding is included: a font
// height of 15 gives 15.
void MenuGraphics::measureHeights()
{
    QFont rootFont;
    root_style.text_style.applyToFont(rootFont);
    height_rootmenu = QFontMetrics(rootFont).height();
    QFont subFont;
    submenu_style.text_style.applyToFont(subFont);
    height_submenu = QFontMetrics(subFont).height();
}

void MenuGraphics::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("root_style"), root_style);
    mapObject(stream, QStringLiteral("submenu_style"), submenu_style);
    mapObject(stream, QStringLiteral("color_separator"), color_separator);
    if (stream.isReading()) {
        // Older pages stored the orientation as a flag; a later "menu_orientation" wins.
        QString old;
        mapString(stream, QStringLiteral("orientation"), &old);
        // "1" or "true" gives 1 and any other text gives 0, while an empty one leaves the value
        // alone. The old name is mapped only on reading, so it is not written again.
        if (!old.isEmpty())
            menu_orientation = (old == QLatin1String("1") || old == QLatin1String("true")) ? 1 : 0;
    }
    // Has to come after the old flag, which would otherwise overwrite the newer value.
    mapInt(stream, QStringLiteral("menu_orientation"), &menu_orientation);
    mapInt(stream, QStringLiteral("height_rootmenu"), &height_rootmenu);
    mapInt(stream, QStringLiteral("height_submenu"), &height_submenu);
    mapObject(stream, QStringLiteral("gradient_bg_main_menu"), gradient_bg_main_menu);
    mapObject(stream, QStringLiteral("main_menu_border_color"), main_menu_border_color);
    mapInt(stream, QStringLiteral("main_menu_corner_size"), &main_menu_corner_size);
    mapObject(stream, QStringLiteral("gradient_bg_sub_menu"), gradient_bg_sub_menu);
    mapObject(stream, QStringLiteral("sub_menu_border_color"), sub_menu_border_color);
    mapInt(stream, QStringLiteral("sub_menu_corner_size"), &sub_menu_corner_size);
    mapBool(stream, QStringLiteral("sub_menu_has_shadow"), &sub_menu_has_shadow);
}
