#include "legacy/WebCompRichTextData.h"

#include "components/text/VrenkDataText.h"
#include "components/text/WebCompTextData.h"
#include "text/StyledTextBuffer.h"
#include "text/TextBlockLayout.h"

// The older rich text is read in legacy/, where the older plain button derives from it too;
// what the rich text and the blog become is a text, which only this kind knows.

namespace {

// A link's own notation as a double-quoted attribute value.
QString hrefValue(QString code)
{
    return code.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('"'), QLatin1String("&quot;"));
}

} // namespace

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
