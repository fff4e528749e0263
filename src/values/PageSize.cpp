/*
 * Loads and saves the work area's size and its centring flag.
 */
#include "values/PageSize.h"

#include "records/XmlMappingStream.h"

void PageSize::map(XmlMappingStream &stream)
{
    mapSize(stream, QStringLiteral("size"), &m_size);
    mapBool(stream, QStringLiteral("centered"), &m_centered);
}
