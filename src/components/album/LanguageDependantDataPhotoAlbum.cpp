/*
 * Maps the photo texts of one language field by field and copies whole records; the base class
 * maps its own fields before the items.
 */
#include "components/album/LanguageDependantDataPhotoAlbum.h"

#include "records/XmlMappingStream.h"

XML_MAPPING_REGISTER_CLASS(LanguageDependantDataPhotoAlbum)

void ItemDescriptionData::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("description"), &m_description);
    mapString(stream, QStringLiteral("tooltip"), &m_tooltip);
}

XmlMapping *LanguageDependantDataPhotoAlbum::copyFrom(const XmlMapping *other)
{
    // Null or a record of another class changes nothing, and this object is still returned.
    if (const auto *source = dynamic_cast<const LanguageDependantDataPhotoAlbum *>(other)) {
        m_lang = source->m_lang;
        m_items = source->m_items;
    }
    return this;
}

void LanguageDependantDataPhotoAlbum::map(XmlMappingStream &stream)
{
    LanguageDependantData::map(stream);
    mapObject(stream, QStringLiteral("items"), m_items);
}
