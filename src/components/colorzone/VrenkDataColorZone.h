/*
 * Declares the stored form of a colour zone: what is inherited plus one link, which is saved,
 * visited and written together with the background.
 */
#pragma once

#include "components/common/VrenkDataGeneric.h"
#include "values/HyperLink.h"

// Data of the colour zone: the common background over its rectangle, optionally clickable.
class VrenkDataColorZone : public VrenkDataGeneric
{
public:
    VrenkDataColorZone();
    ~VrenkDataColorZone() override;

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    void mapMembers(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor) override;
    bool hasBackground() const override;
    void writeFlashVersion(GenerationContext *context, int zIndex) override;
    void writeHtmlVersion(GenerationContext *context, int zIndex) override;

    // An undefined link is allowed: the HTML then has no anchor and the canvas shows no badge.
    HyperLink link;
};
