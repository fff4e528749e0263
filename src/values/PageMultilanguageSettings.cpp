/*
 * Loads and saves the flag that switches on a page's multilanguage support.
 */
#include "values/PageMultilanguageSettings.h"

#include "records/XmlMappingStream.h"

void PageMultilanguageSettings::map(XmlMappingStream &stream)
{
    mapBool(stream, QStringLiteral("multilanguage_support"), &m_support);
}
