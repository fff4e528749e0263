#include "components/frame/VrenkDataFrame.h"

XML_MAPPING_REGISTER_CLASS(VrenkDataFrame)

void FrameData::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("link"), m_link);
}

VrenkDataFrame::VrenkDataFrame()
{
    setSize(QSize(100, 100));
}

XmlMapping *VrenkDataFrame::copyFrom(const XmlMapping *other)
{
    if (const auto *frame = dynamic_cast<const VrenkDataFrame *>(other))
        *this = *frame;
    return this;
}

void VrenkDataFrame::mapMembers(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("comp_desc"), &comp_desc);
    mapObject(stream, QStringLiteral("frame_data"), frame_data);
    mapBool(stream, QStringLiteral("enabled_preview"), &enabled_preview);
}

bool VrenkDataFrame::hasContent() const
{
    return frame_data.link()->isDefined();
}

QString VrenkDataFrame::getFrameName() const
{
    QString name = comp_desc.isEmpty() ? unid : comp_desc;
    name = name.trimmed();
    name.replace(QLatin1Char(' '), QLatin1Char('_'));
    name.replace(QLatin1Char('#'), QLatin1Char('_'));
    // Reduced to what Latin-1 holds: other characters become "?", and a NUL ends the name.
    name = QString::fromLatin1(name.toLatin1().constData());
    return QStringLiteral("frm-") + name;
}
