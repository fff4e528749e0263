#pragma once

#include "records/XmlMappingVector.h"

#include <QString>

// A list of texts kept as one record: one "OBJECT" child per text, its text in "val".
class XmlStringVector : public XmlMappingVector<QString>
{
};
