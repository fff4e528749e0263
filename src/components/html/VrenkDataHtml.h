#pragma once

#include "components/common/VrenkDataGeneric.h"
#include "components/html/HtmlCodeData.h"

#include <QString>

// Data of a custom HTML block: the user's own markup and scripts at a place of the page,
// whose project-file tokens become addresses of the site or of the preview.
class VrenkDataHtml : public VrenkDataGeneric
{
public:
    VrenkDataHtml();
    ~VrenkDataHtml() override;

    static XmlMapping *create() { return new VrenkDataHtml; }

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    // Replaces the common member list, so a block stores no background.
    void mapMembers(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor) override;
    bool isHtmlOverlay() const override;
    bool hasContent() const override;
    void writeFlashVersion(GenerationContext *context, int zIndex) override;
    void writeHtmlVersion(GenerationContext *context, int zIndex) override;

    // The block's text between its two comments: empty when the code is off.
    QString buildHtmlCode(GenerationContext *context) const;
    // Every character above 127 as a decimal character reference.
    static QString encodeNonAscii(const QString &text);

    HtmlCodeData html_data;
    QString html_desc;
    bool enabled_preview = false;
};
