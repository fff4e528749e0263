#include "components/counter/CounterData.h"

CounterData::~CounterData() = default;

void CounterData::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("aspect_code"), &aspect_code);
    // Stored pages spell the key this way.
    mapInt(stream, QStringLiteral("original_heigth"), &original_heigth);
}
