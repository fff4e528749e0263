/*
 * Maps a name and a value to keyed entries of a stream, one function serving reading and writing.
 */
#include "legacy/FlashVariable.h"

#include "records/XmlMappingStream.h"

FlashVariable::FlashVariable(const QString &name, const QString &value)
    : name(name)
    , value(value)
{
}

FlashVariable::~FlashVariable() = default;

void FlashVariable::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("name"), &name);
    mapString(stream, QStringLiteral("value"), &value);
}
