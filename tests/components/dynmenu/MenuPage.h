#pragma once

// A page holding a dynamic menu for the HTML-version tests: root items Home (unlinked),
// Products (Chairs with Oak's and Pine, Tables), Contact (linked to the contact page in the
// frame "main") and News (Archive, opening in its own window), in a bar painted in a
// grey-blue gradient.

#include "model/GenerationFixture.h"

#include "MenuSamples.h"

struct MenuLook
{
    bool vertical = false;
    bool separator = true;
    bool overflow = false;
    int alignment = 4; // Qt flags: 1 left, 2 right, 4 centre
};

inline const QColor kBarTop(0x30, 0x40, 0x80);
inline const QColor kBarBottom(0x50, 0x60, 0xa0);

inline WebCompItemMenuData linkedItem(const QString &label, int type, const QString &url, int opening = -1,
                                      const QString &frame = QString())
{
    WebCompItemMenuData item = menuItem(label);
    HyperLink &link = item.data().link();
    link.setLinkType(type);
    link.setUrl(url);
    link.setOpening(opening);
    link.setFrameTarget(frame);
    return item;
}

// The look of the fixture menu; the widths stand for those a layout leaves, so that the written
// text does not hang on the fonts installed.
inline void styleMenu(VrenkDataDynMenu &menu, const MenuLook &look)
{
    MenuGraphics &g = menu.menu_graphics;
    g.menu_orientation = look.vertical ? 1 : 0;
    g.height_rootmenu = 18;
    g.height_submenu = 14;
    g.color_separator.setColor(look.separator ? QColor(0xa0, 0xa0, 0xa0) : QColor(0, 0, 0, 0));
    g.gradient_bg_main_menu.pt1 = QPointF(0, 0);
    g.gradient_bg_main_menu.pt2 = QPointF(0, 100);
    g.gradient_bg_main_menu.col1.setColor(kBarTop);
    g.gradient_bg_main_menu.col2.setColor(kBarBottom);
    g.gradient_bg_main_menu.has_gradient = true;
    g.gradient_bg_sub_menu.col1.setColor(QColor(0xf0, 0xf0, 0xe0));
    g.gradient_bg_sub_menu.has_gradient = false;
    g.main_menu_border_color.setColor(QColor(0, 0, 0, 0));
    g.sub_menu_border_color.setColor(QColor(0x40, 0x40, 0x40));
    g.main_menu_corner_size = 4;
    g.sub_menu_corner_size = 3;
    g.sub_menu_has_shadow = true;
    TextStyle root = g.root_style.text_style;
    root.setColor(VrenkColor(QColor(0xff, 0xff, 0xff)));
    root.setSize(12);
    root.setFamily(QStringLiteral("Arial"));
    root.setAlignment(look.alignment);
    g.root_style.text_style = root;
    g.root_style.over_style.setTextColor(VrenkColor(QColor(0xff, 0xff, 0x00)));
    g.root_style.over_style.setBackgroundColor(VrenkColor(QColor(0x10, 0x20, 0x50)));
    g.root_style.over_style.setUnderlined(true);
    TextStyle sub = g.submenu_style.text_style;
    sub.setColor(VrenkColor(QColor(0x20, 0x20, 0x20)));
    sub.setSize(11);
    sub.setFamily(QStringLiteral("Arial"));
    sub.setAlignment(1);
    g.submenu_style.text_style = sub;
    g.submenu_style.over_style.setTextColor(VrenkColor(QColor(0xff, 0xff, 0xff)));
    g.submenu_style.over_style.setBackgroundColor(VrenkColor(QColor(0x30, 0x40, 0x80)));
}

inline void fillFixtureTree(VrenkDataDynMenu &menu)
{
    menu.menu_data.addChild(menuItem(QStringLiteral("Home")));
    WebCompItemMenuData products = menuItem(QStringLiteral("Products"));
    WebCompItemMenuData chairs = linkedItem(QStringLiteral("Chairs"), 1, QStringLiteral("Contact.wpml"), 0);
    chairs.addChild(linkedItem(QStringLiteral("Oak's"), 2, QStringLiteral("http://127.0.0.1:1/oak"), 0,
                               QStringLiteral("_self")));
    chairs.addChild(menuItem(QStringLiteral("Pine")));
    products.addChild(chairs);
    products.addChild(menuItem(QStringLiteral("Tables")));
    menu.menu_data.addChild(products);
    menu.menu_data.addChild(
        linkedItem(QStringLiteral("Contact"), 1, QStringLiteral("Contact.wpml"), 1, QStringLiteral("main")));
    WebCompItemMenuData news = menuItem(QStringLiteral("News"));
    news.addChild(linkedItem(QStringLiteral("Archive"), 2, QStringLiteral("http://127.0.0.1:1/archive?a=1&b=2"), 1));
    menu.menu_data.addChild(news);
}

// Root widths 40, 60, 50 and 45; all roots visible, or the first two with the others in the
// overflow menu.
inline void setFixtureLayout(VrenkDataDynMenu &menu, const QString &language, bool overflow)
{
    VrenkLanguageDataDynMenu *record = menu.getLanguageData(language);
    menu.menu_data.collectLabels(record);
    const int widths[] = {40, 60, 50, 45};
    for (int i = 0; i < menu.menu_data.childs().size(); ++i)
        menu.menu_data.childs()[i].labelData().setRootWidth(widths[i % 4]);
    menu.menu_data.collectLabels(record);
    record->setIndexVisibleTopmenu(overflow ? 1 : menu.menu_data.childs().size() - 1);
}

inline VrenkDataDynMenu *addFixtureMenu(WebPageData *page, const QRect &rect, const MenuLook &look,
                                        const QString &language = QString())
{
    auto *menu = new VrenkDataDynMenu;
    menu->unid = QStringLiteral("m1");
    menu->geometry.pos = rect.topLeft();
    menu->geometry.size = rect.size();
    styleMenu(*menu, look);
    fillFixtureTree(*menu);
    setFixtureLayout(*menu, language, look.overflow);
    page->components().append(menu);
    return menu;
}
