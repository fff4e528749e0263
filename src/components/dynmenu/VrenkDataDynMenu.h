#pragma once

#include "components/common/VrenkDataGeneric.h"
#include "components/dynmenu/MenuGraphics.h"
#include "components/dynmenu/MenuItemTree.h"

#include <QRect>
#include <QVector>

class VrenkLanguageDataDynMenu;

// Data of the dynamic menu: the item tree and the look, shared by all languages.
class VrenkDataDynMenu : public VrenkDataGeneric
{
public:
    VrenkDataDynMenu();
    ~VrenkDataDynMenu() override;

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    void mapMembers(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor) override;
    void writeFlashVersion(GenerationContext *context, int zIndex) override;
    void writeHtmlVersion(GenerationContext *context, int zIndex) override;

    // The onmouseout and onmouseover attributes of a root cell or of the overflow cell: with
    // no item list the handler closes open sub-menus, else it opens the list at the anchor.
    QString itemEventAttributes(GenerationContext *context, const QString &canvasId,
                                const QVector<const WebCompItemMenuData *> *items, const QRect &anchor) const;

    // The record of that code, made when missing; codes match exactly.
    VrenkLanguageDataDynMenu *getLanguageData(const QString &lang);

    MenuItemTree menu_data;
    MenuGraphics menu_graphics;
};
