#pragma once

#include "components/image/RolloverImageData.h"
#include "legacy/WebCompData.h"
#include "values/HyperLink.h"
#include "values/LanguageDependantData.h"

// The tool tip of an older picture in one language.
class LanguageDependantDataImage : public LanguageDependantData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void map(XmlMappingStream &stream) override;
    bool isEmpty() const override { return toolip.isEmpty(); }
    int differsFrom(const LanguageDependantData *other) const override;
    void acceptVisitor(SiteVisitor *) override {}

    // The tool tip on one line.
    QString tooltip() const;

    QString toolip;
};

// A picture of an older page file.
class WebCompImageData : public WebCompData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    XmlMapping *convertToCurrent(double version) override;
    void acceptVisitor(SiteVisitor *visitor) override;
    const char *languageDataClassName() const override;
    void mapMembers(XmlMappingStream &stream) override;

    HyperLink link;
    RolloverImageData roll_over;
    bool freezed_ratio = true;
    bool display_as_anim_gif = false;
};
