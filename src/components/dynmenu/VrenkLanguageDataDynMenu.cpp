/*
 * Copies, streams and visits one language's menu labels together with the layout figures kept
 * beside them.
 */
#include "components/dynmenu/VrenkLanguageDataDynMenu.h"

#include "records/XmlMappingStream.h"

XML_MAPPING_REGISTER_CLASS(VrenkLanguageDataDynMenu)

VrenkLanguageDataDynMenu::VrenkLanguageDataDynMenu() = default;

VrenkLanguageDataDynMenu::~VrenkLanguageDataDynMenu() = default;

// The language code is copied too, so the target then answers for the source's language. Null or
// another class changes nothing.
XmlMapping *VrenkLanguageDataDynMenu::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const VrenkLanguageDataDynMenu *>(other)) {
        lang = source->lang;
        data = source->data;
        sub_ext_width = source->sub_ext_width;
        index_visible_topmenu = source->index_visible_topmenu;
    }
    return this;
}

void VrenkLanguageDataDynMenu::map(XmlMappingStream &stream)
{
    LanguageDataBase::map(stream);
    mapObject(stream, QStringLiteral("data"), data);
    mapInt(stream, QStringLiteral("sub_ext_width"), &sub_ext_width);
    mapInt(stream, QStringLiteral("index_visible_topmenu"), &index_visible_topmenu);
}

void VrenkLanguageDataDynMenu::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    // A label does not hold its own language, so the record's code is passed along with it.
    for (MenuItemLabelData &label : data)
        label.acceptVisitor(lang, visitor);
}
