#pragma once

#include "components/dynmenu/MenuGraphics.h"
#include "components/dynmenu/MenuItemTree.h"
#include "legacy/WebCompData.h"
#include "records/XmlMappingVector.h"
#include "values/LanguageDependantData.h"

// The item labels of an older menu in one language, with their measured widths.
class DynMenuLanguageDependantData : public LanguageDependantData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void map(XmlMappingStream &stream) override;
    bool isEmpty() const override { return false; }
    int differsFrom(const LanguageDependantData *) const override { return -1; }
    void acceptVisitor(SiteVisitor *) override {}

    XmlMappingVector<MenuItemLabelData> data;
    int sub_ext_width = 0;
    int index_visible_topmenu = 0;
};

// A dynamic menu of an older page file; it already holds the current menu's tree and look.
class WebCompDynamicMenuData : public WebCompData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    XmlMapping *convertToCurrent(double version) override;
    void acceptVisitor(SiteVisitor *visitor) override;
    const char *languageDataClassName() const override;
    void mapMembers(XmlMappingStream &stream) override;
    virtual void copyMenuItemsFrom(const WebCompDynamicMenuData *other);

    MenuItemTree menu_data;
    MenuGraphics menu_graphics;
};
