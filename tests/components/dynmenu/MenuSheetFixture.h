#pragma once

// A dynamic menu put on the fixture site's page and selected, so that the page view's inspector
// binds the menu's sheets to it.

#include "canvas/SiteViewFixture.h"
#include "canvas/WysiwygComponent.h"
#include "model/MultilanguageSettings.h"
#include "components/dynmenu/DynMenuTreeView.h"
#include "components/dynmenu/InspectorDynMenu_design.h"
#include "components/dynmenu/InspectorDynMenu_general.h"
#include "inspector/WysiwygInspector.h"
#include "MenuSamples.h"

#include <functional>

struct MenuSheetFixture
{
    SiteViewFixture site;

    // Home.wpml in English and German, English the working language.
    void setUp()
    {
        site.setUp();
        site.project->multilanguage().setMultilanguage(true);
        site.page(QStringLiteral("Home.wpml"))->multilanguage().setSupported(true);
        site.page(QStringLiteral("Model.wtml"))->multilanguage().setSupported(true);
        site.view->reloadPage();
    }

    WysiwygComponent *addMenu(const std::function<void(VrenkDataDynMenu &)> &fill, const QPoint &pos = QPoint(10, 10))
    {
        VrenkDataDynMenu menu;
        menu.geometry.pos = pos;
        menu.geometry.size = QSize(300, 24);
        if (fill)
            fill(menu);
        WysiwygComponent *item = site.scene()->insertComponent(&menu, QStringLiteral("add"), nullptr, false);
        site.scene()->clearSelection();
        return item;
    }
    static VrenkDataDynMenu *data(WysiwygComponent *item)
    {
        return dynamic_cast<VrenkDataDynMenu *>(item->getComponentData());
    }
    InspectorDynMenu_general *general() const
    {
        return qobject_cast<InspectorDynMenu_general *>(
            site.view->getInspector()->getSheet(QStringLiteral("InspectorDynMenu_general")));
    }
    InspectorDynMenu_design *design() const
    {
        return qobject_cast<InspectorDynMenu_design *>(
            site.view->getInspector()->getSheet(QStringLiteral("InspectorDynMenu_design")));
    }
    DynMenuTreeView *tree() const { return general()->treeWidget_menu; }
    // The item at a path of child indexes under "ROOT".
    DynMenuTreeViewItem *itemAt(std::initializer_list<int> path) const
    {
        QTreeWidgetItem *item = tree()->rootItem();
        for (int index : path)
            item = item ? item->child(index) : nullptr;
        return static_cast<DynMenuTreeViewItem *>(item);
    }
    // The display texts under an item, nested children in brackets.
    static QString shape(QTreeWidgetItem *item)
    {
        QStringList parts;
        for (int i = 0; i < item->childCount(); ++i) {
            QTreeWidgetItem *child = item->child(i);
            parts.append(child->childCount() ? child->text(0) + QLatin1Char('[') + shape(child) + QLatin1Char(']')
                                             : child->text(0));
        }
        return parts.join(QLatin1Char(','));
    }
};

// Three root items A, B (with B1 and B2) and C, labelled in "en" and in "de".
inline void fillABC(VrenkDataDynMenu &menu)
{
    menu.menu_data.addChild(menuItem(QStringLiteral("A"), QStringLiteral("Contact.wpml")));
    WebCompItemMenuData b = menuItem(QStringLiteral("B"));
    b.addChild(menuItem(QStringLiteral("B1")));
    b.addChild(menuItem(QStringLiteral("B2")));
    menu.menu_data.addChild(b);
    menu.menu_data.addChild(menuItem(QStringLiteral("C")));
    menu.menu_data.collectLabels(menu.getLanguageData(QStringLiteral("en")));
    VrenkLanguageDataDynMenu *de = menu.getLanguageData(QStringLiteral("de"));
    for (const QString &label : {"dA", "dB", "dB1", "dB2", "dC"})
        de->appendLabel(MenuItemLabelData(label));
}
