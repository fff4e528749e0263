#include "legacy/WebCompRichTextData.h"

#include "components/text/VrenkDataText.h"
#include "legacy/WebCompTextData.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"
#include "text/StyledTextBuffer.h"
#include "text/TextBlockLayout.h"

XML_MAPPING_REGISTER_CLASS(LanguageDependantDataRichText)
XML_MAPPING_REGISTER_CLASS(WebCompRichTextData)
XML_MAPPING_REGISTER_CLASS(WebCompBlogData)

namespace {

// A link's own notation as a double-quoted attribute value.
QString hrefValue(QString code)
{
    return code.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('"'), QLatin1String("&quot;"));
}

} // namespace

void RichTextEffect::map(XmlMappingStream &stream)
{
    mapBool(stream, QStringLiteral("blinking"), &blinking);
    mapBool(stream, QStringLiteral("marqueed"), &marqueed);
}

XmlMapping *LanguageDependantDataRichText::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const LanguageDependantDataRichText *>(other)) {
        m_lang = source->m_lang;
        rt_data = source->rt_data;
    }
    return this;
}

void LanguageDependantDataRichText::map(XmlMappingStream &stream)
{
    LanguageDependantData::map(stream);
    mapObject(stream, QStringLiteral("rt_data"), rt_data);
}

void LanguageDependantDataRichText::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    XmlMappingVector<HyperLink> &links = *rt_data.links();
    for (int i = 0; i < links.size(); ++i)
        visitor->visitHyperLink(links[i], visitor->ownerName());
}

XmlMapping *WebCompRichTextData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompRichTextData *>(other)) {
        copyBaseFrom(source);
        data_depend_lang = source->data_depend_lang;
        copyOwnMembersFrom(source);
    }
    return this;
}

void WebCompRichTextData::copyOwnMembersFrom(const WebCompRichTextData *other)
{
    if (!other)
        return;
    margin = other->margin;
    text_effect.blinking = other->text_effect.blinking;
    text_effect.marqueed = other->text_effect.marqueed;
}

const char *WebCompRichTextData::languageDataClassName() const
{
    return "LanguageDependantDataRichText";
}

void WebCompRichTextData::mapMembers(XmlMappingStream &stream)
{
    mapInt(stream, QStringLiteral("margin"), &margin);
    mapObject(stream, QStringLiteral("text_effect"), text_effect);
}

XmlMapping *WebCompRichTextData::convertToCurrent(double)
{
    return convertToRichText();
}

VrenkDataText *WebCompRichTextData::convertToRichText()
{
    WebCompTextData text;
    text.copyBaseFrom(this);
    text.setParentPage(parentPage());
    const char *textClass = text.languageDataClassName();
    for (LanguageDependantData *entry : data_depend_lang.items()) {
        const auto *rich = dynamic_cast<const LanguageDependantDataRichText *>(entry);
        if (!rich) {
            noteSkippedLanguageEntry(this, entry);
            continue;
        }
        auto *target = dynamic_cast<LanguageDependantDataText *>(text.findLanguageData(rich->lang(), true, textClass));
        if (!target)
            continue;
        StyledTextBuffer buffer;
        XmlMappingVector<HyperLink> links;
        rich->rt_data.toStyledText(buffer, &links);
        TextBlockLayout layout(buffer, &links);
        layout.layout(true);
        QString tagged = RichTextConverter::fromLayout(layout, true);
        tagged.remove(QLatin1String("<br w>"));
        for (int i = 0; i < links.size(); ++i) {
            const QString opening = QLatin1String("<a href=\"") + QString::number(i) + QLatin1String("\">");
            tagged.replace(opening, QLatin1String("<a style='text-decoration:none' href=\"")
                                        + hrefValue(links[i].linkCode()) + QLatin1String("\">"));
        }
        target->setText(pxFontSizesToPt(tagged));
    }
    return text.convertToText(2.5, true);
}

QString WebCompRichTextData::pxFontSizesToPt(const QString &text)
{
    return WebCompTextData::rewriteFontSizes(text, QStringLiteral("px"), 0.75);
}

XmlMapping *WebCompBlogData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompBlogData *>(other))
        WebCompRichTextData::copyFrom(source);
    return this;
}

XmlMapping *WebCompBlogData::convertToCurrent(double)
{
    VrenkDataText *current = convertToRichText();
    if (!current)
        return nullptr;
    current->enabled_blog = true;
    // The identifier goes into script strings: one the current text would refuse is replaced.
    if (VrenkDataText::isValidBlogId(unid))
        current->blog_id = unid;
    else
        current->blog_id = current->unid;
    return current;
}
