#pragma once

#include "legacy/WebCompData.h"
#include "records/XmlMapping.h"
#include "text/RichTextConverter.h"
#include "values/LanguageDependantData.h"

#include <QString>

class VrenkDataText;

// Blinking and scrolling of an older rich text; neither is carried into current texts.
class RichTextEffect : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    bool blinking = false;
    bool marqueed = false;
};

// The tagged text and links of an older rich text in one language.
class LanguageDependantDataRichText : public LanguageDependantData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void map(XmlMappingStream &stream) override;
    bool isEmpty() const override { return rt_data.text().isEmpty(); }
    int differsFrom(const LanguageDependantData *) const override { return -1; }
    void acceptVisitor(SiteVisitor *visitor) override;

    RichTextConverter rt_data;
};

// A rich text of an older page file; also the base of the older blog and plain button.
class WebCompRichTextData : public WebCompData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // A text with fresh settings, whose per-language texts are the tagged texts laid out
    // and read again as HTML. The conversions are the text kind's own
    // (components/text/WebCompRichTextConversion.cpp).
    XmlMapping *convertToCurrent(double version) override;
    const char *languageDataClassName() const override;
    void mapMembers(XmlMappingStream &stream) override;
    virtual void copyOwnMembersFrom(const WebCompRichTextData *other);

    static QString pxFontSizesToPt(const QString &text);

    int margin = 5;
    RichTextEffect text_effect;

protected:
    VrenkDataText *convertToRichText();
};

// A blog of an older page file: a rich text whose conversion switches the blog on.
class WebCompBlogData : public WebCompRichTextData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    XmlMapping *convertToCurrent(double version) override;
};
