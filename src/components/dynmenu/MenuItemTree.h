#pragma once

#include "records/XmlMappingVector.h"
#include "values/HyperLink.h"

class GenerationContext;
class MenuGraphics;
class MenuItemTree;
class SiteVisitor;
class VrenkLanguageDataDynMenu;

// The link of one menu item.
class MenuItemLinkData : public XmlMapping
{
public:
    MenuItemLinkData();

    void map(XmlMappingStream &stream) override;
    HyperLink &link() { return m_link; }
    const HyperLink &link() const { return m_link; }
    void setLink(const HyperLink &link) { m_link = link; }
    void acceptVisitor(SiteVisitor *visitor);

private:
    HyperLink m_link;
};

// One item's label in one language, with the layout figures measured from it.
class MenuItemLabelData : public XmlMapping
{
public:
    MenuItemLabelData();
    explicit MenuItemLabelData(const QString &text);

    void map(XmlMappingStream &stream) override;

    const QString &label() const { return m_label; }
    // Line feeds are dropped: a label is one line.
    void setLabel(const QString &text);
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden) { m_hidden = hidden; }
    int rootWidth() const { return m_rootWidth; }
    void setRootWidth(int width) { m_rootWidth = width; }
    int subWidth() const { return m_subWidth; }
    void setSubWidth(int width) { m_subWidth = width; }
    int maxVisible() const { return m_maxVisible; }
    void setMaxVisible(int index) { m_maxVisible = index; }
    void clearLayout();
    void reset();
    // The label as the menu shows it: cut before the last character that fitted.
    QString visibleLabel() const;
    void acceptVisitor(const QString &language, SiteVisitor *visitor);

private:
    bool m_hidden = false;
    QString m_label;
    int m_subWidth = 0;
    int m_maxVisible = 0;
    int m_rootWidth = 0;
};

class WebCompItemMenuData;
using MenuItemList = XmlMappingVector<WebCompItemMenuData>;

// A node of the menu: its link and its sub-items; the label is the working copy of one language.
class WebCompItemMenuData : public XmlMapping
{
public:
    WebCompItemMenuData();
    WebCompItemMenuData(const WebCompItemMenuData &other);
    WebCompItemMenuData &operator=(const WebCompItemMenuData &other);
    ~WebCompItemMenuData() override;

    void map(XmlMappingStream &stream) override;

    MenuItemLinkData &data() { return m_data; }
    const MenuItemLinkData &data() const { return m_data; }
    void setData(const MenuItemLinkData &data) { m_data.setLink(data.link()); }
    MenuItemLabelData &labelData() { return m_labelRecord; }
    const MenuItemLabelData &labelData() const { return m_labelRecord; }
    void setLabelData(const MenuItemLabelData &label) { m_labelRecord = label; }
    MenuItemList &childs();
    const MenuItemList &childs() const;
    bool hasChilds() const;
    WebCompItemMenuData &addChild(const WebCompItemMenuData &child);
    bool isValid() const { return true; }
    int itemWidth() const { return m_itemWidth; }

    void appendLabels(VrenkLanguageDataDynMenu *record) const;
    void applyLabels(QVector<MenuItemLabelData>::const_iterator &position,
                     QVector<MenuItemLabelData>::const_iterator end);
    void acceptVisitor(SiteVisitor *visitor);
    void measure(const MenuItemTree &tree, const MenuGraphics &graphics, bool isRoot, int width, int height);
    void writeFlashXml(GenerationContext *context, const MenuItemTree &tree, const MenuGraphics &graphics,
                       bool isRoot, int inheritedWidth) const;
    // The script array of this sub-menu item and of its sub-items, for a page's menu handlers.
    QString htmlMenuArray(GenerationContext *context) const;

private:
    int m_itemWidth = 0;
    MenuItemLinkData m_data;
    MenuItemLabelData m_labelRecord;
    // Held through a pointer so that the node can hold nodes of its own type.
    MenuItemList *m_childs;
};

// The items of a dynamic menu, shared by all languages, and the layout constants of the menu.
class MenuItemTree : public XmlMapping
{
public:
    static constexpr int subItemMaxWidth = 300;
    static constexpr int arrowWidth = 20;
    static constexpr int rootItemMinWidth = 50;
    static constexpr int separatorWidth = 1;
    static constexpr int paddingLeft = 3;
    static constexpr int paddingRight = 3;
    static constexpr int paddingTop = 0;
    static constexpr int paddingBottom = 0;

    MenuItemTree();

    void map(XmlMappingStream &stream) override;

    MenuItemList &childs() { return m_childs; }
    const MenuItemList &childs() const { return m_childs; }
    void clear() { m_childs.clear(); }
    WebCompItemMenuData &addChild(const WebCompItemMenuData &child);

    void applyLabels(VrenkLanguageDataDynMenu *record);
    void collectLabels(VrenkLanguageDataDynMenu *record) const;
    void acceptVisitor(SiteVisitor *visitor);
    void layoutRootItems(const MenuGraphics &graphics, const QSize &size, VrenkLanguageDataDynMenu *record);
    void writeFlashXml(GenerationContext *context, const MenuGraphics &graphics,
                       const VrenkLanguageDataDynMenu *record) const;
    void writeFlashExternalMenu(GenerationContext *context, const MenuGraphics &graphics,
                                const VrenkLanguageDataDynMenu *record) const;

private:
    MenuItemList m_childs;
};
