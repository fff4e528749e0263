#pragma once

#include "components/common/VrenkDataGeneric.h"
#include "legacy/FlashVariable.h"
#include "records/XmlMappingVector.h"
#include "values/HyperLink.h"

#include <QString>

// Data of a Flash movie placed on a page: the movie (a project file or an address), the
// variables handed to it and whether it may go full screen.
class VrenkDataFlash : public VrenkDataGeneric
{
public:
    VrenkDataFlash();
    ~VrenkDataFlash() override;

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    void mapMembers(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor) override;
    bool isHtmlOverlay() const override;
    bool hasContent() const override;
    void writeFlashVersion(GenerationContext *context, int zIndex) override;
    void writeHtmlVersion(GenerationContext *context, int zIndex) override;

    // The box and script that embed the movie; site version 1 is the HTML version, 2 the Flash one.
    QString buildEmbedCode(GenerationContext *context, int siteVersion) const;

    QString comp_desc;
    HyperLink file;
    XmlMappingVector<FlashVariable> flash_vars;
    bool use_fullscreen = false;
};
