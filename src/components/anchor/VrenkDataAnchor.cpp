#include "components/anchor/VrenkDataAnchor.h"

XML_MAPPING_REGISTER_CLASS(VrenkDataAnchor)

VrenkDataAnchor::VrenkDataAnchor()
{
    setSize(QSize(100, 30));
}

XmlMapping *VrenkDataAnchor::copyFrom(const XmlMapping *other)
{
    if (const auto *anchor = dynamic_cast<const VrenkDataAnchor *>(other))
        *this = *anchor;
    return this;
}

void VrenkDataAnchor::mapMembers(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("anchor_name"), &anchor_name);
}

bool VrenkDataAnchor::hasContent() const
{
    return !anchor_name.isEmpty();
}
