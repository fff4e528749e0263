/*
 * Maps the page's multilanguage switch to its stored key.
 */
#include "core/PageMultilanguageSettings.h"

#include "core/XmlMappingStream.h"

void PageMultilanguageSettings::map(XmlMappingStream &stream)
{
    mapBool(stream, QStringLiteral("multilanguage_support"), &m_support);
}
