#include "components/dynmenu/VrenkDataDynMenu.h"

#include "components/dynmenu/VrenkLanguageDataDynMenu.h"
#include "components/dynmenu/VrenkModuleDynMenu.h"
#include "generation/GenerationContext.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"

XML_MAPPING_REGISTER_CLASS(VrenkDataDynMenu)

VrenkDataDynMenu::VrenkDataDynMenu()
{
    setSize(QSize(100, 100));
}

VrenkDataDynMenu::~VrenkDataDynMenu() = default;

XmlMapping *VrenkDataDynMenu::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const VrenkDataDynMenu *>(other))
        *this = *source;
    return this;
}

WysiwygModuleGeneric *VrenkDataDynMenu::createModule()
{
    return new VrenkModuleDynMenu;
}

void VrenkDataDynMenu::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("background"), background);
    mapObject(stream, QStringLiteral("menu_data"), menu_data);
    mapObject(stream, QStringLiteral("menu_graphics"), menu_graphics);
}

void VrenkDataDynMenu::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    VrenkDataGeneric::acceptVisitor(visitor);
    menu_data.acceptVisitor(visitor);
}

VrenkLanguageDataDynMenu *VrenkDataDynMenu::getLanguageData(const QString &lang)
{
    return dynamic_cast<VrenkLanguageDataDynMenu *>(
        ComponentDataBase::getLanguageData(lang, true, QStringLiteral("VrenkLanguageDataDynMenu")));
}

void VrenkDataDynMenu::writeFlashVersion(GenerationContext *context, int zIndex)
{
    writeFlashObjectBegin(context, zIndex, QStringLiteral("WebCompDynamicMenuData"));
    writeFlashBackground(context);
    if (context->isOutputEnabled()) {
        const MenuGraphics &g = menu_graphics;
        context->writeString(QStringLiteral("text_normal_style_root"), g.root_style.textFlashFormat());
        context->writeGradient(QStringLiteral("main_menu_bg_gradient"), g.gradient_bg_main_menu);
        context->writeString(QStringLiteral("text_over_style_root"), g.root_style.stateFlashFormat(g.root_style.over_style));
        context->writeString(QStringLiteral("text_normal_style_sub"), g.submenu_style.textFlashFormat());
        context->writeString(QStringLiteral("text_over_style_sub"),
                             g.submenu_style.stateFlashFormat(g.submenu_style.over_style));
        context->writeBool(QStringLiteral("menu_vertical_orientation"), g.isVertical());
        context->writeInt(QStringLiteral("height_rootmenu"), g.height_rootmenu);
        context->writeInt(QStringLiteral("height_submenu"), g.height_submenu);
        context->writeColor(QStringLiteral("root_separator_color"), g.color_separator);
        context->writeColor(QStringLiteral("main_menu_border_color"), g.main_menu_border_color);
        context->writeInt(QStringLiteral("main_menu_corner_size"), g.main_menu_corner_size);
        context->writeInt(QStringLiteral("sub_menu_corner_size"), g.sub_menu_corner_size);
        context->writeBool(QStringLiteral("sub_menu_has_shadow"), g.sub_menu_has_shadow);
        context->writeGradient(QStringLiteral("sub_menu_bg_gradient"), g.gradient_bg_sub_menu);
        context->writeColor(QStringLiteral("sub_menu_border_color"), g.sub_menu_border_color);

        VrenkLanguageDataDynMenu *record = getLanguageData(context->getDataLanguage());
        menu_data.applyLabels(record);
        menu_data.writeFlashXml(context, menu_graphics, record);
    }
    writeFlashObjectEnd(context);
}
