#pragma once

#include "components/common/ButtonProperties.h"
#include "components/common/VrenkDataGeneric.h"
#include "components/common/VrenkLanguageDataGeneric.h"
#include "values/VrenkColor.h"

#include <QString>

// The search button's caption and tool-tip in one language.
class VrenkLanguageDataSearchEngine : public VrenkLanguageDataGeneric
{
public:
    VrenkLanguageDataSearchEngine();
    ~VrenkLanguageDataSearchEngine() override;

    static XmlMapping *create() { return new VrenkLanguageDataSearchEngine; }

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void map(XmlMappingStream &stream) override;
    // Glyphs or search words of the caption, by the visitor's kind.
    void acceptVisitor(SiteVisitor *visitor) override;

    // Stored under this name by every page file.
    QString toolip;
    QString label;
};

// Data of a site search field: a text input and a search button that look up the site's index.
class VrenkDataSearchEngine : public VrenkDataGeneric
{
public:
    VrenkDataSearchEngine();
    VrenkDataSearchEngine(const VrenkDataSearchEngine &other) = default;
    VrenkDataSearchEngine &operator=(const VrenkDataSearchEngine &other) = default;
    ~VrenkDataSearchEngine() override;

    static XmlMapping *create() { return new VrenkDataSearchEngine; }

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    void mapMembers(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor) override;
    bool hasBackground() const override { return false; }
    void writeFlashVersion(GenerationContext *context, int zIndex) override;
    void writeHtmlVersion(GenerationContext *context, int zIndex) override;

    // Created, empty, for a language that has none yet.
    VrenkLanguageDataSearchEngine *getLanguageData(const QString &lang);

    int getFieldHeight() const;
    static int getFieldButtonGap() { return 5; }
    // The button width that the canvas draws: at least 20, leaving the field at least 10.
    int getDisplayButtonWidth() const;

    int button_width = 80;
    int field_corner = 2;
    VrenkColor field_border_color;
    int field_font_size = 11;
    ButtonProperties button_graphics;
};
