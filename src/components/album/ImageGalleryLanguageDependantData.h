#pragma once

#include "records/XmlMappingVector.h"
#include "values/LanguageDependantData.h"

#include <QString>

// The description and comment of one image of an older gallery in one language.
class GalleryItemDescriptionData : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    // Still true while the gallery showed the image's default description in its place.
    bool first_init = true;
    QString comment;
    QString description;
};

// The texts of an older gallery's images in one language, one item per image.
class ImageGalleryLanguageDependantData : public LanguageDependantData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void map(XmlMappingStream &stream) override;
    bool isEmpty() const override { return false; }
    int differsFrom(const LanguageDependantData *) const override { return -1; }
    // Gallery texts reach no visitor: they only live until the gallery is converted.
    void acceptVisitor(SiteVisitor *) override {}

    XmlMappingVector<GalleryItemDescriptionData> items;
};
