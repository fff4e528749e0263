/*
 * Maps the texts of a gallery's images in one language to named XML fields, and copies them
 * between objects of the class.
 */
#include "components/album/ImageGalleryLanguageDependantData.h"

#include "records/XmlMappingStream.h"

XML_MAPPING_REGISTER_CLASS(ImageGalleryLanguageDependantData)

void GalleryItemDescriptionData::map(XmlMappingStream &stream)
{
    mapBool(stream, QStringLiteral("first_init"), &first_init);
    mapString(stream, QStringLiteral("comment"), &comment);
    mapString(stream, QStringLiteral("description"), &description);
}

XmlMapping *ImageGalleryLanguageDependantData::copyFrom(const XmlMapping *other)
{
    // Null or an object of another class fails the cast and leaves this object unchanged, without
    // an error.
    if (const auto *source = dynamic_cast<const ImageGalleryLanguageDependantData *>(other)) {
        m_lang = source->m_lang;
        items = source->items;
    }
    return this;
}

void ImageGalleryLanguageDependantData::map(XmlMappingStream &stream)
{
    LanguageDependantData::map(stream);
    mapObject(stream, QStringLiteral("items"), items);
}
