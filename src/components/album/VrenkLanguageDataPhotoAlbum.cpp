/*
 * Keeps the descriptions and tooltips of an album's photos for one language and feeds them to site
 * visitors. The language record passes its items on in list order, and each item picks its work by
 * the visitor's kind: glyphs for 17, search words for 18, nothing for others. Both need the
 * visitor's current data to be the owning component, so it must be set before the visit.
 */
#include "components/album/VrenkLanguageDataPhotoAlbum.h"

#include "components/album/VrenkDataPhotoAlbum.h"
#include "references/GlyphSink.h"
#include "references/SearchWordSink.h"
#include "model/WebProject.h"
#include "references/SiteVisitor.h"

XML_MAPPING_REGISTER_CLASS(VrenkLanguageDataPhotoAlbum)

PhotoAlbumItemText::~PhotoAlbumItemText() = default;

void PhotoAlbumItemText::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("description"), &description);
    mapString(stream, QStringLiteral("tooltip"), &tooltip);
}

void PhotoAlbumItemText::acceptVisitor(const QString &lang, SiteVisitor *visitor) const
{
    if (!visitor)
        return;
    if (visitor->kind() == 17) {
        // Only the description is collected, in the album's comment font, and only if the album
        // uses vector text.
        const auto *album = dynamic_cast<const VrenkDataPhotoAlbum *>(visitor->currentData());
        if (album && album->useVectorText() && visitor->glyphCollector())
            visitor->glyphCollector()->addText(description, false, false, album->design.comment_font_family);
        return;
    }
    if (visitor->kind() != 18 || !visitor->searchWordCollector())
        return;
    WebProject *project = WebProject::currentProject();
    const auto *component = dynamic_cast<const VrenkDataGeneric *>(visitor->currentData());
    if (!project || !component || !project->generalSettings().searchIndexationSettings().isImageIndexationEnabled())
        return;
    // Ties the words to one photo: unid "ab12" and index 2 give "ab12-2".
    const QString reference = component->unid + QLatin1Char('-') + QString::number(index);
    visitor->searchWordCollector()->addText(lang, description, reference, 3);
    visitor->searchWordCollector()->addText(lang, tooltip, reference, 3);
}

XmlMapping *VrenkLanguageDataPhotoAlbum::copyFrom(const XmlMapping *other)
{
    // Takes over just the language and the items; a source of another class changes nothing.
    if (const auto *source = dynamic_cast<const VrenkLanguageDataPhotoAlbum *>(other)) {
        lang = source->lang;
        items = source->items;
    }
    return this;
}

void VrenkLanguageDataPhotoAlbum::map(XmlMappingStream &stream)
{
    LanguageDataBase::map(stream);
    mapObject(stream, QStringLiteral("items"), items);
}

void VrenkLanguageDataPhotoAlbum::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    const bool searchWords = visitor->kind() == 18;
    for (int i = 0; i < items.size(); ++i) {
        // A copy, so that setting the index leaves the stored item untouched.
        PhotoAlbumItemText item = items.at(i);
        if (searchWords)
            item.index = i;
        item.acceptVisitor(searchWords ? lang : QString(), visitor);
    }
}

PhotoAlbumItemText VrenkLanguageDataPhotoAlbum::getItem(int index) const
{
    // Fewer items than photos is allowed: a missing one reads as empty texts.
    if (index < 0 || index >= items.size())
        return PhotoAlbumItemText();
    return items.at(index);
}
