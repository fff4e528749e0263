#pragma once

#include "legacy/WebCompData.h"
#include "records/XmlMappingVector.h"
#include "references/ImageReference.h"
#include "values/HyperLink.h"

// The pictures of an older slide show and the time each one was shown.
class SlideshowImageList : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    XmlMappingVector<ImageReference> images;
    int slideshow_time = 3;
};

// A slide show of an older page file; it opens as a preview-only photo album.
class WebCompSlideshowData : public WebCompData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // Any version converts: the album it goes through is always asked for the current one.
    XmlMapping *convertToCurrent(double version) override;
    void mapMembers(XmlMappingStream &stream) override;

    HyperLink link;
    SlideshowImageList data;
    bool freezed_ratio = true;
    bool is_default = true;
};
