#pragma once

#include "components/common/VrenkDataGeneric.h"
#include "components/text/TextComponentProperties.h"
#include "values/VrenkColor.h"

#include <QRect>
#include <QRegularExpression>
#include <QString>

class VrenkLanguageDataText;

// Data of the text component: a block of rich text, one text per language, with an optional blog.
class VrenkDataText : public VrenkDataGeneric
{
public:
    VrenkDataText();
    ~VrenkDataText() override;

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void afterPaste() override;
    WysiwygModuleGeneric *createModule() override;
    void mapMembers(XmlMappingStream &stream) override;
    bool hasBackground() const override { return true; }
    void writeFlashVersion(GenerationContext *context, int zIndex) override;
    void writeHtmlVersion(GenerationContext *context, int zIndex) override;

    // The record of that language, created when there is none.
    VrenkLanguageDataText *getLanguageData(const QString &lang);
    int getTextInset() const;
    QRect getTextRect() const;

    // Blog identifiers go into script strings, class names and ids unescaped.
    static bool isValidBlogId(const QString &id);
    // The characters an identifier may hold, unanchored: the inspector's validator uses it too.
    static QRegularExpression blogIdRule();
    // The longest identifier the site's blog script takes, in UTF-8 bytes.
    static constexpr int maxBlogIdBytes = 200;

    TextComponentProperties data;
    bool enabled_blog = false;
    VrenkColor blog_col_but_bg1;
    VrenkColor blog_col_button_gloss;
    VrenkColor blog_col_but_text;
    bool blog_3d_effect = true;
    bool blog_but_shadow = true;
    QString blog_id;
    bool blog_form_has_url = true;
    bool optimized_text_adjustment = false;

private:
    void convertOldTexts();
    void writeBlogButton(GenerationContext *context);
};
