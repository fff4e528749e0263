#pragma once

#include "legacy/WebCompRichTextData.h"
#include "references/ImageReference.h"
#include "values/HyperLink.h"
#include "values/HyperlinkStyle.h"
#include "values/LanguageDependantData.h"
#include "values/TextStyle.h"

#include <QColor>
#include <QString>

// The look of an older plain button: its text style and colour, and the over and active looks.
class PlainButtonStyle : public XmlMapping
{
public:
    // The opacity is written only below 100.
    void map(XmlMappingStream &stream) override;

    const TextStyle &textStyle() const { return text_style; }
    void setTextStyle(const TextStyle &style) { text_style = style; }
    const QColor &backgroundColor() const { return color_bg; }
    void setBackgroundColor(const QColor &color) { color_bg = color; }
    const HyperlinkStyle &overStyle() const { return over_style; }
    void setOverStyle(const HyperlinkStyle &style) { over_style = style; }
    const HyperlinkStyle &activeStyle() const { return active_style; }
    void setActiveStyle(const HyperlinkStyle &style) { active_style = style; }
    int opacity() const { return m_opacity; }
    void setOpacity(int opacity) { m_opacity = opacity; }

    // Declarations of the normal look, and of the over or active look a link style describes.
    QString css() const;
    QString cssForState(const HyperlinkStyle &linkStyle) const;

    TextStyle text_style;
    QColor color_bg;
    HyperlinkStyle over_style;
    HyperlinkStyle active_style;

private:
    int m_opacity = 100;
};

// The label of an older plain button in one language, in the older tagged notation.
class LanguageDependantDataButton : public LanguageDependantData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void map(XmlMappingStream &stream) override;
    bool isEmpty() const override { return false; }
    int differsFrom(const LanguageDependantData *) const override { return -1; }
    void acceptVisitor(SiteVisitor *) override {}

    const QString &text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    bool hasNoEndMarker() const;
    static QString fontWrap(const QString &text, const TextStyle &style);
    // The text without its layout markers, in a font element of the style.
    QString richText(const TextStyle &style) const;

private:
    QString m_text;
};

// A plain button of an older page file, converted through an older drawn button.
class WebCompButtonData : public WebCompRichTextData
{
public:
    WebCompButtonData();

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    // The version is not looked at.
    XmlMapping *convertToCurrent(double version) override;
    const char *languageDataClassName() const override;
    void mapMembers(XmlMappingStream &stream) override;
    void copyOwnMembersFrom(const WebCompRichTextData *other) override;

    // "&nbsp;" and decimal references decoded; every other entity kept as it stands.
    static QString decodeEntities(const QString &text);

    HyperLink link;
    PlainButtonStyle style;
    // Background pictures of the normal, over and active looks.
    ImageReference image[3];
};
