#include "legacy/WebCompData.h"

WebCompData::~WebCompData() = default;

XmlMapping *WebCompData::convertToCurrent(double)
{
    return nullptr;
}
