#pragma once

#include "components/common/VrenkDataGeneric.h"

#include <QString>

// Data of the anchor component: a named jump target that links can point to.
class VrenkDataAnchor : public VrenkDataGeneric
{
public:
    VrenkDataAnchor();

    static XmlMapping *create() { return new VrenkDataAnchor; }

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    // Replaces the common member list, so an anchor stores no background.
    void mapMembers(XmlMappingStream &stream) override;
    bool hasContent() const override;
    // The anchor is no layer of its own in the Flash version's choice of window mode, yet it
    // is written there as one.
    void writeFlashVersion(GenerationContext *context, int zIndex) override;
    void writeHtmlVersion(GenerationContext *context, int zIndex) override;

    QString anchor_name;
};
