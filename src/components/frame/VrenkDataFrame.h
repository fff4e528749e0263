#pragma once

#include "components/common/VrenkDataGeneric.h"
#include "values/HyperLink.h"

#include <QString>

// What an inline frame shows.
class FrameData : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;
    HyperLink *link() { return &m_link; }
    const HyperLink *link() const { return &m_link; }

private:
    HyperLink m_link;
};

// Data of the inline-frame component: a rectangle of the page showing another page, a file or an address.
class VrenkDataFrame : public VrenkDataGeneric
{
public:
    VrenkDataFrame();

    static XmlMapping *create() { return new VrenkDataFrame; }

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // Replaces the common member list, so a frame stores no background.
    void mapMembers(XmlMappingStream &stream) override;
    bool isHtmlOverlay() const override { return true; }
    bool hasContent() const override;

    // The frame's HTML name, which links that open in the frame name as their target.
    QString getFrameName() const;

    FrameData frame_data;
    QString comp_desc;
    bool enabled_preview = true;
};
