#pragma once

// Small menus for the dynamic menu's tests: items built from labels, in one language record.

#include "components/dynmenu/VrenkDataDynMenu.h"
#include "components/dynmenu/VrenkLanguageDataDynMenu.h"

#include <QStringList>

inline WebCompItemMenuData menuItem(const QString &label, const QString &pageLink = QString())
{
    WebCompItemMenuData item;
    item.labelData().setLabel(label);
    if (!pageLink.isEmpty()) {
        item.data().link().setLinkType(1);
        item.data().link().setUrl(pageLink);
    }
    return item;
}

// Root items X (linked to Contact.wpml) and Y with its sub-item Z, labelled in "en".
inline void fillXYZ(VrenkDataDynMenu &menu, const QString &lang = QStringLiteral("en"))
{
    menu.menu_data.addChild(menuItem(QStringLiteral("X"), QStringLiteral("Contact.wpml")));
    WebCompItemMenuData y = menuItem(QStringLiteral("Y"));
    y.addChild(menuItem(QStringLiteral("Z")));
    menu.menu_data.addChild(y);
    menu.menu_data.collectLabels(menu.getLanguageData(lang));
}

// The labels of a language record, in their order.
inline QStringList labelsOf(const VrenkLanguageDataDynMenu *record)
{
    QStringList out;
    for (const MenuItemLabelData &label : record->labels())
        out.append(label.label());
    return out;
}
