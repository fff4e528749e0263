/*
 * Maps, copies and visits the older rich text and blog records. The registrations tie class names
 * to these types, and languageDataClassName names the one that holds the text of a single
 * language. A copy runs in layers: base members first, then the per-language records, then the
 * margin and effects through the virtual copyOwnMembersFrom, which a derived record can extend.
 */
#include "legacy/WebCompRichTextData.h"

#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"

XML_MAPPING_REGISTER_CLASS(LanguageDependantDataRichText)
XML_MAPPING_REGISTER_CLASS(WebCompRichTextData)
XML_MAPPING_REGISTER_CLASS(WebCompBlogData)

void RichTextEffect::map(XmlMappingStream &stream)
{
    mapBool(stream, QStringLiteral("blinking"), &blinking);
    mapBool(stream, QStringLiteral("marqueed"), &marqueed);
}

XmlMapping *LanguageDependantDataRichText::copyFrom(const XmlMapping *other)
{
    // A null pointer or a record of another class fails the cast and leaves this object as it was.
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
        // copyBaseFrom leaves the per-language records out; without this line the copy would have
        // no texts.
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
    // Has to stay equal to the class name registered at the top.
    return "LanguageDependantDataRichText";
}

void WebCompRichTextData::mapMembers(XmlMappingStream &stream)
{
    mapInt(stream, QStringLiteral("margin"), &margin);
    mapObject(stream, QStringLiteral("text_effect"), text_effect);
}

XmlMapping *WebCompBlogData::copyFrom(const XmlMapping *other)
{
    // Accepts only another blog; a plain rich text changes nothing here.
    if (const auto *source = dynamic_cast<const WebCompBlogData *>(other))
        WebCompRichTextData::copyFrom(source);
    return this;
}
