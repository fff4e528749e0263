/*
 * Stores what differs between languages in a menu whose items are shared, so the item tree can be
 * loaded from a record and saved back to it.
 */
#pragma once

#include "components/common/VrenkLanguageDataGeneric.h"
#include "components/dynmenu/MenuItemTree.h"

// The dynamic menu's labels in one language (one per item, in pre-order) and that language's bar layout.
class VrenkLanguageDataDynMenu : public VrenkLanguageDataGeneric
{
public:
    VrenkLanguageDataDynMenu();
    ~VrenkLanguageDataDynMenu() override;

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void map(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor) override;

    XmlMappingVector<MenuItemLabelData> &labels() { return data; }
    const XmlMappingVector<MenuItemLabelData> &labels() const { return data; }
    void clearLabels() { data.clear(); }
    void appendLabel(const MenuItemLabelData &label) { data.append(label); }
    int subExtWidth() const { return sub_ext_width; }
    void setSubExtWidth(int width) { sub_ext_width = width; }
    int indexVisibleTopmenu() const { return index_visible_topmenu; }
    void setIndexVisibleTopmenu(int index) { index_visible_topmenu = index; }

    XmlMappingVector<MenuItemLabelData> data;
    int sub_ext_width = 0;
    // Index of the last root item shown in the bar. Later items go to the overflow cell of the
    // HTML output; -1 means that no root item is shown directly.
    int index_visible_topmenu = 0;
};
