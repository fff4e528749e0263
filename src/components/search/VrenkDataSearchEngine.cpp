/*
 * Holds a search field's data and turns it into Flash and HTML output. Caption and tool-tip sit in
 * one record per language, fetched through getLanguageData(), while sizes, colours and the
 * button's look are shared by the languages. Both writers mark the search index as used in the
 * generation state, then write the field and the button between the base class's begin and end
 * calls.
 */
#include "components/search/VrenkDataSearchEngine.h"

#include "components/search/VrenkModuleSearchEngine.h"
#include "generation/GenerationContext.h"
#include "references/GlyphSink.h"
#include "references/SearchWordSink.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"
#include "util/WebText.h"
#include "values/HyperLink.h"

#include <QColor>

#include <algorithm>

// getLanguageData() asks for this class by a string and casts the result without a check, so the
// class and that string have to be renamed together.
XML_MAPPING_REGISTER_CLASS(VrenkLanguageDataSearchEngine)
XML_MAPPING_REGISTER_CLASS(VrenkDataSearchEngine)

VrenkLanguageDataSearchEngine::VrenkLanguageDataSearchEngine() = default;

VrenkLanguageDataSearchEngine::~VrenkLanguageDataSearchEngine() = default;

// Members are copied one by one, so a new one has to be added here as well as in map(). An object
// of another class leaves this one unchanged.
XmlMapping *VrenkLanguageDataSearchEngine::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const VrenkLanguageDataSearchEngine *>(other)) {
        lang = source->lang;
        toolip = source->toolip;
        label = source->label;
    }
    return this;
}

void VrenkLanguageDataSearchEngine::map(XmlMappingStream &stream)
{
    VrenkLanguageDataGeneric::map(stream);
    mapString(stream, QStringLiteral("toolip"), &toolip);
    mapString(stream, QStringLiteral("label"), &label);
}

void VrenkLanguageDataSearchEngine::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    if (visitor->kind() == 17) {
        // The record holds no text style of its own, so it takes that of the component being
        // visited; glyphs are collected only when that component uses vector text.
        auto *search = dynamic_cast<VrenkDataSearchEngine *>(visitor->currentData());
        GlyphSink *collector = visitor->glyphCollector();
        if (search && collector && search->useVectorText())
            collector->addStyledText(label, search->button_graphics.text_style);
    } else if (visitor->kind() == 18) {
        if (SearchWordSink *collector = visitor->searchWordCollector())
            collector->addText(lang, label, QString(), 3);
    }
}

VrenkDataSearchEngine::VrenkDataSearchEngine()
{
    field_border_color.setColor(QColor(Qt::black));
    button_graphics.text_style.setSize(12);
}

VrenkDataSearchEngine::~VrenkDataSearchEngine() = default;

XmlMapping *VrenkDataSearchEngine::copyFrom(const XmlMapping *other)
{
    // The defaulted assignment takes in the members by itself, so unlike the language record's
    // copyFrom() this one needs no line for a new member.
    if (const auto *source = dynamic_cast<const VrenkDataSearchEngine *>(other))
        *this = *source;
    return this;
}

WysiwygModuleGeneric *VrenkDataSearchEngine::createModule()
{
    return new VrenkModuleSearchEngine;
}

void VrenkDataSearchEngine::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("background"), background);
    mapInt(stream, QStringLiteral("button_width"), &button_width);
    mapInt(stream, QStringLiteral("field_corner"), &field_corner);
    mapObject(stream, QStringLiteral("field_border_color"), field_border_color);
    mapInt(stream, QStringLiteral("field_font_size"), &field_font_size);
    mapObject(stream, QStringLiteral("button_graphics"), button_graphics);
}

void VrenkDataSearchEngine::acceptVisitor(SiteVisitor *visitor)
{
    // The button's look and the border colour reference nothing the site must carry.
    VrenkDataGeneric::acceptVisitor(visitor);
}

VrenkLanguageDataSearchEngine *VrenkDataSearchEngine::getLanguageData(const QString &lang)
{
    return static_cast<VrenkLanguageDataSearchEngine *>(
        ComponentDataBase::getLanguageData(lang, true, QStringLiteral("VrenkLanguageDataSearchEngine")));
}

int VrenkDataSearchEngine::getFieldHeight() const
{
    // The field fills the component up to a height of 30 and stays there: 20 gives 20, 50 gives
    // 30.
    return std::min(geometry.size.height(), 30);
}

// The button keeps its set width unless the field would fall under 10. At width 260 and
// button_width 70 the limit is 245, so 70 stays. At width 60 and button_width 80 the limit is 45,
// which leaves the field 10. At width 30 the limit is 15, and the button goes below its minimum of
// 20.
int VrenkDataSearchEngine::getDisplayButtonWidth() const
{
    // The upper limit wins when the component is too narrow for both.
    return std::min(std::max(button_width, 20), geometry.size.width() - getFieldButtonGap() - 10);
}

void VrenkDataSearchEngine::writeFlashVersion(GenerationContext *context, int zIndex)
{
    if (!context)
        return;
    if (GenerationState *state = context->getState())
        state->searchIndexUsed = true;
    writeFlashObjectBegin(context, zIndex, className());
    context->writeInt(QStringLiteral("button_width"), button_width);
    context->writeInt(QStringLiteral("field_height"), getFieldHeight());
    context->writeInt(QStringLiteral("field_corner"), field_corner);
    context->writeColor(QStringLiteral("field_border_color"), field_border_color);
    context->writeInt(QStringLiteral("field_font_size"), field_font_size);
    if (const VrenkLanguageDataSearchEngine *record = getLanguageData(context->getDataLanguage())) {
        // Encoded here and once more by the writer: the site's movie decodes both.
        context->writeString(QStringLiteral("search_button_label"), encodeHtmlEntities(record->label, false));
        context->writeString(QStringLiteral("search_button_tooltip"), encodeHtmlEntities(record->toolip, false));
    }
    button_graphics.writeFlashXml(context, QStringLiteral("button_props"));
    writeFlashObjectEnd(context);
}

void VrenkDataSearchEngine::writeHtmlVersion(GenerationContext *context, int zIndex)
{
    if (!context)
        return;
    // Set before the output check, so the index counts as used even in a pass that writes no HTML.
    if (GenerationState *state = context->getState())
        state->searchIndexUsed = true;
    const int fieldHeight = getFieldHeight();
    if (!context->isOutputEnabled())
        return;
    writeHtmlBegin(context, zIndex, button_graphics.has_shadow);
    const QRect rect = getRect();
    const int width = rect.width();
    const int height = rect.height();
    QString caption;
    QString tooltip;
    if (const VrenkLanguageDataSearchEngine *record = getLanguageData(context->getDataLanguage())) {
        caption = record->label;
        tooltip = record->toolip;
    }
    const int shadow = button_graphics.has_shadow ? 6 : 0;
    const QString inputId = getHtmlId() + QLatin1String("-search-input");
    const int inputWidth = width - button_width;
    // Centres the field: a component of 260 by 50 with a button of 70 gets an input cell 190 wide,
    // a field 30 high and a top of 10.
    const int top = (height - fieldHeight) / 2;
    const QString n = QStringLiteral("\n");
    QString html;
    html += QLatin1String("<table border=0 cellpadding=0 cellspacing=0 style=\"position:absolute;top:")
            + QString::number(shadow + top) + QLatin1String("px;\"><tr>");
    html += QLatin1String("<td style=\"width:") + QString::number(inputWidth)
            + QLatin1String("px;text-align:right;\" >");
    // The call runs while the page is being parsed, so Kx_search_input has to be defined earlier
    // in the page. The comment marks hide the call from browsers without scripting.
    html += QLatin1String("<script type=\"text/javascript\">") + n + QLatin1String("<!--") + n;
    html += QLatin1String("Kx_search_input('") + inputId + QLatin1String("',") + QString::number(inputWidth - 13)
            + QLatin1Char(',') + QString::number(fieldHeight) + QLatin1String(");") + n;
    html += QLatin1String("-->") + n + QLatin1String("</script>") + n + QLatin1String("</td>");
    html += QLatin1String("<td style=\"width:") + QString::number(button_width)
            + QLatin1String("px;height:100%;\" >");
    // Moves the button up by the same 6 pixels that a shadow moves the table down, so the two
    // shifts cancel for the button and only the input cell keeps the offset.
    html += QLatin1String("<div style=\"position:relative;width:") + QString::number(button_width)
            + QLatin1String("px;height:") + QString::number(fieldHeight) + QLatin1String("px;top:")
            + QString::number(-shadow) + QLatin1String("px;\" >");
    // Has to go out before the button, which writes to the context itself, between the cell opened
    // above and the closing tags below.
    context->writeHtmlVersion(html);

    HyperLink link;
    link.setExternalUrl(QLatin1String("javascript:KX_onSearch(\"") + inputId + QLatin1String("\")"));
    // A copy: writing the button may adjust its look to the size.
    const ButtonProperties look = button_graphics;
    look.writeHtml(context, QLatin1String("button-") + unid, QRect(0, 0, button_width, fieldHeight), 0, caption, link,
                   tooltip, false);

    context->writeHtmlVersion(QStringLiteral("</div></td></tr></table>"));
    writeHtmlEnd(context);
    // Appended, so that what is already in the onload code stays. The handler gets the component's
    // id without the suffix of the input.
    context->getHtmlVersionOnload() +=
        QLatin1String("KX_addSearchHandler(\"") + getHtmlId() + QLatin1String("\");") + n;
}
