/*
 * Reads the dynamic menu of an older page file and turns it into a VrenkDataDynMenu. Mapping fills
 * the item tree, the look and, per language, the labels with their widths; convertToCurrent then
 * carries these into the current data class. Tree and look pass over unchanged, while the size is
 * derived from the old rectangle and missing item heights are measured on the way.
 */
#include "components/dynmenu/WebCompDynamicMenuData.h"

#include "components/dynmenu/VrenkDataDynMenu.h"
#include "records/XmlMappingStream.h"

XML_MAPPING_REGISTER_CLASS(DynMenuLanguageDependantData)
XML_MAPPING_REGISTER_CLASS(WebCompDynamicMenuData)

XmlMapping *DynMenuLanguageDependantData::copyFrom(const XmlMapping *other)
{
    // A null or a record of another class fails the cast and leaves this one as it was.
    if (const auto *source = dynamic_cast<const DynMenuLanguageDependantData *>(other)) {
        m_lang = source->m_lang;
        data = source->data;
        sub_ext_width = source->sub_ext_width;
        index_visible_topmenu = source->index_visible_topmenu;
    }
    return this;
}

void DynMenuLanguageDependantData::map(XmlMappingStream &stream)
{
    LanguageDependantData::map(stream);
    mapObject(stream, QStringLiteral("data"), data);
    mapInt(stream, QStringLiteral("sub_ext_width"), &sub_ext_width);
    mapInt(stream, QStringLiteral("index_visible_topmenu"), &index_visible_topmenu);
}

XmlMapping *WebCompDynamicMenuData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompDynamicMenuData *>(other)) {
        copyBaseFrom(source);
        data_depend_lang = source->data_depend_lang;
        // Only the child items are assigned, not the tree object that holds them.
        menu_data.childs() = source->menu_data.childs();
        menu_graphics = source->menu_graphics;
    }
    return this;
}

void WebCompDynamicMenuData::copyMenuItemsFrom(const WebCompDynamicMenuData *other)
{
    if (other)
        menu_data.childs() = other->menu_data.childs();
}

const char *WebCompDynamicMenuData::languageDataClassName() const
{
    // Must stay the name of the per-language class registered at the top of the file.
    return "DynMenuLanguageDependantData";
}

void WebCompDynamicMenuData::mapMembers(XmlMappingStream &stream)
{
    // The tree and the look were saved in one element: each reads its own keys from it.
    mapObject(stream, QStringLiteral("menu_data"), menu_data);
    // An older menu never kept a plain background colour.
    if (stream.isReading())
        bg_properties.setBackgroundColor(QColor());
    mapObject(stream, QStringLiteral("menu_data"), menu_graphics);
}

void WebCompDynamicMenuData::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    WebCompData::acceptVisitor(visitor);
    menu_data.acceptVisitor(visitor);
}

XmlMapping *WebCompDynamicMenuData::convertToCurrent(double version)
{
    // When no current record can be created, null goes back to the caller and nothing is
    // transferred.
    auto *current = createCurrent<VrenkDataDynMenu>(version, QStringLiteral("VrenkDataDynMenu"));
    if (!current)
        return nullptr;
    transferBase(current, false, false);
    const int border = bg_properties.border_size;
    // The old rectangle includes the border on both sides, the current size does not: 200 x 40
    // with a border of 2 becomes 196 x 36.
    current->geometry.size_kp_ratio = QSize(rect.width() - 2 * border, rect.height() - 2 * border);
    current->background = bg_properties;
    current->menu_data.childs() = menu_data.childs();
    current->menu_graphics = menu_graphics;
    // Older files may lack the item heights, which the editor measured when it showed the
    // menu: measured now, the page generates right without being opened first.
    if (current->menu_graphics.height_rootmenu <= 0 || current->menu_graphics.height_submenu <= 0) {
        // Measuring happens on a copy, so a height that was saved survives: with a root height of
        // 24 and a submenu height of 0, 24 stays and only the submenu height is taken from the
        // copy.
        MenuGraphics measured = menu_graphics;
        measured.measureHeights();
        if (current->menu_graphics.height_rootmenu <= 0)
            current->menu_graphics.height_rootmenu = measured.height_rootmenu;
        if (current->menu_graphics.height_submenu <= 0)
            current->menu_graphics.height_submenu = measured.height_submenu;
    }
    handOverLanguages(current, QStringLiteral("VrenkLanguageDataDynMenu"));
    return current;
}
