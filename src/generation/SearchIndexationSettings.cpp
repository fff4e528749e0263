/*
 * Binds the three search options to their XML names; renaming one of these strings would cut it
 * off from values already stored.
 */
#include "generation/SearchIndexationSettings.h"

#include "records/XmlMappingStream.h"

void SearchIndexationSettings::map(XmlMappingStream &stream)
{
    mapBool(stream, QStringLiteral("enable_image_indexation"), &enable_image_indexation);
    mapBool(stream, QStringLiteral("enable_image_filename_indexation"), &enable_image_filename_indexation);
    mapBool(stream, QStringLiteral("index_only_pages_referenced_from_homepage"),
            &index_only_pages_referenced_from_homepage);
}
