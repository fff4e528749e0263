#pragma once

#include "records/XmlMapping.h"

// What the site search indexes: album photos, their file names, and whether
// only the pages linked from the home page.
class SearchIndexationSettings : public XmlMapping
{
public:
    SearchIndexationSettings() = default;

    void map(XmlMappingStream &stream) override;

    bool isImageIndexationEnabled() const { return enable_image_indexation; }
    void setImageIndexationEnabled(bool enabled) { enable_image_indexation = enabled; }
    bool isImageFilenameIndexationEnabled() const { return enable_image_filename_indexation; }
    void setImageFilenameIndexationEnabled(bool enabled) { enable_image_filename_indexation = enabled; }
    bool indexOnlyPagesReferencedFromHomepage() const { return index_only_pages_referenced_from_homepage; }
    void setIndexOnlyPagesReferencedFromHomepage(bool only) { index_only_pages_referenced_from_homepage = only; }

private:
    bool enable_image_indexation = true;
    bool enable_image_filename_indexation = true;
    bool index_only_pages_referenced_from_homepage = false;
};
