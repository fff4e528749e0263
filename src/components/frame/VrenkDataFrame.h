#pragma once

#include "components/common/VrenkDataGeneric.h"
#include "values/HyperLink.h"

#include <QString>

class SiteVisitor;

// What an inline frame shows.
class FrameData : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;
    HyperLink *getLink() { return &link; }
    const HyperLink *getLink() const { return &link; }
    // Every pass sees the link, whatever its type; what the visitor changes stays in the record.
    bool acceptVisitor(SiteVisitor *visitor);

private:
    HyperLink link;
};

// Data of the inline-frame component: a rectangle of the page showing another page, a file or an address.
class VrenkDataFrame : public VrenkDataGeneric
{
public:
    VrenkDataFrame();

    static XmlMapping *create() { return new VrenkDataFrame; }

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    // Replaces the common member list, so a frame stores no background.
    void mapMembers(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor) override;
    bool isHtmlOverlay() const override { return true; }
    bool hasContent() const override;
    void writeFlashVersion(GenerationContext *context, int zIndex) override;
    void writeHtmlVersion(GenerationContext *context, int zIndex) override;

    // The frame's HTML name, which links that open in the frame name as their target.
    QString getFrameName() const;
    // The IFRAME element; version 1 is the HTML version, 2 the Flash version.
    QString getIFrameHtml(GenerationContext *context, int version) const;

    FrameData frame_data;
    QString comp_desc;
    bool enabled_preview = true;
};
