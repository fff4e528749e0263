#pragma once

#include "components/common/ButtonProperties.h"
#include "components/common/VrenkDataGeneric.h"
#include "components/common/VrenkLanguageDataGeneric.h"

#include <QString>

// The label and tooltip of a button in one language.
class VrenkLanguageDataButton : public VrenkLanguageDataGeneric
{
public:
    VrenkLanguageDataButton();
    ~VrenkLanguageDataButton() override;

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void map(XmlMappingStream &stream) override;
    // Glyphs or search words of the label, by the visitor's kind.
    void acceptVisitor(SiteVisitor *visitor) override;

    // The label on one line: every newline becomes a blank.
    QString getLabel() const;

    // Stored under this name by every page file.
    QString toolip;
    QString label;
};

// Data of a button placed on a page: its whole look, and per language its label and tooltip.
class VrenkDataButton : public VrenkDataGeneric
{
public:
    VrenkDataButton();
    ~VrenkDataButton() override;

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    void mapMembers(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor) override;
    void writeFlashVersion(GenerationContext *context, int zIndex) override;
    void writeHtmlVersion(GenerationContext *context, int zIndex) override;

    VrenkLanguageDataButton *getLanguageData(const QString &lang);
    void registerStateImages(GenerationContext *context);
    // The link leads to the page being generated and the active look is enabled.
    bool isActive(GenerationContext *context) const;

    ButtonProperties graphic_props;
};
