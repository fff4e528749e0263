/*
 * Keeps a button's look and, per language, its label and tooltip, and writes them for the Flash
 * and HTML versions. Both writers register the images of the needed states before they test
 * whether output is enabled, so a pass without output still collects them. After that they fetch
 * the language record, and isActive decides between the active look and the normal one with its
 * optional over look. Visitors take glyphs and search words from the language records.
 */
#include "components/button/VrenkDataButton.h"

#include "components/button/VrenkModuleButton.h"
#include "generation/GenerationContext.h"
#include "references/GlyphSink.h"
#include "references/SearchWordSink.h"
#include "model/WebProject.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"
#include "util/WebText.h"

XML_MAPPING_REGISTER_CLASS(VrenkLanguageDataButton)
XML_MAPPING_REGISTER_CLASS(VrenkDataButton)

VrenkLanguageDataButton::VrenkLanguageDataButton() = default;

VrenkLanguageDataButton::~VrenkLanguageDataButton() = default;

XmlMapping *VrenkLanguageDataButton::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const VrenkLanguageDataButton *>(other)) {
        lang = source->lang;
        toolip = source->toolip;
        label = source->label;
    }
    return this;
}

void VrenkLanguageDataButton::map(XmlMappingStream &stream)
{
    VrenkLanguageDataGeneric::map(stream);
    mapString(stream, QStringLiteral("toolip"), &toolip);
    mapString(stream, QStringLiteral("label"), &label);
}

void VrenkLanguageDataButton::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    if (visitor->kind() == 17) {
        // The record has no pointer to its button, so it takes the component being visited from
        // the visitor. Glyphs are needed only if that button draws its text as vectors.
        auto *button = dynamic_cast<VrenkDataButton *>(visitor->currentData());
        GlyphSink *collector = visitor->glyphCollector();
        if (!button || !collector || !button->useVectorText())
            return;
        const TextStyle &style = button->graphic_props.text_style;
        // The cart button shows the number of articles in its label.
        if (button->graphic_props.link.isShopCart())
            collector->addStyledText(QStringLiteral("0123456789"), style);
        collector->addStyledText(label, style);
    } else if (visitor->kind() == 18) {
        // Only the label is offered for the search; the tooltip is left out.
        if (SearchWordSink *collector = visitor->searchWordCollector())
            collector->addText(lang, label, QString(), 3);
    }
}

QString VrenkLanguageDataButton::getLabel() const
{
    // Works on a copy, so the stored label keeps its line breaks: "Buy" and "now" on two lines
    // come back as "Buy now".
    QString text = label;
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

VrenkDataButton::VrenkDataButton() = default;

VrenkDataButton::~VrenkDataButton() = default;

XmlMapping *VrenkDataButton::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const VrenkDataButton *>(other))
        *this = *source;
    return this;
}

WysiwygModuleGeneric *VrenkDataButton::createModule()
{
    return new VrenkModuleButton;
}

void VrenkDataButton::mapMembers(XmlMappingStream &stream)
{
    // The base class's mapping is not called, so a member is stored only if it is listed here. The
    // names are the keys in the page files; renaming one would lose the stored values.
    mapObject(stream, QStringLiteral("background"), background);
    mapObject(stream, QStringLiteral("graphic_props"), graphic_props);
}

void VrenkDataButton::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    VrenkDataGeneric::acceptVisitor(visitor);
    // The base class does not know this member, so the look has to be visited separately.
    graphic_props.acceptVisitor(visitor);
}

VrenkLanguageDataButton *VrenkDataButton::getLanguageData(const QString &lang)
{
    // The cast is unchecked and relies on the class name requested here; the two have to change
    // together.
    return static_cast<VrenkLanguageDataButton *>(
        ComponentDataBase::getLanguageData(lang, true, QStringLiteral("VrenkLanguageDataButton")));
}

bool VrenkDataButton::isActive(GenerationContext *context) const
{
    // The context is tested first because the link test dereferences it.
    return context && graphic_props.enabled_active && graphic_props.link.isCurrentPageLink(*context);
}

void VrenkDataButton::registerStateImages(GenerationContext *context)
{
    // An active button shows one look only, so the images of the normal and over states are not
    // registered for it.
    if (isActive(context)) {
        graphic_props.state_active.registerImages(context);
        return;
    }
    graphic_props.state_normal.registerImages(context);
    if (graphic_props.enabled_over)
        graphic_props.state_over.registerImages(context);
}

void VrenkDataButton::writeFlashVersion(GenerationContext *context, int zIndex)
{
    writeFlashObjectBegin(context, zIndex, QStringLiteral("WebCompAdvButtonData"));
    registerStateImages(context);
    if (!context->isOutputEnabled())
        return;
    const VrenkLanguageDataButton *record = getLanguageData(context->getDataLanguage());
    const QString text = encodeHtmlEntities(record->getLabel(), false);
    const bool active = isActive(context);
    const QSize size = geometry.size;
    const QString general = graphic_props.generalFlashString(&size);
    // State numbers are 0 for normal, 1 for over and 2 for active. The active look travels in the
    // normal slot, and the over string then stays empty, so the button does not change under the
    // mouse.
    const QString normal = graphic_props.stateFlashString(context, active ? 2 : 0);
    const QString over =
        !active && graphic_props.enabled_over ? graphic_props.stateFlashString(context, 1) : QString();
    const HyperLink &link = graphic_props.link;
    // A link to this very page leads nowhere unless it aims at an anchor.
    if (!(link.isCurrentPageLink(*context) && link.anchor().isEmpty()))
        context->writeHyperLink(QStringLiteral("link"), &link);
    context->writeString(QStringLiteral("vrenk_text"), text);
    context->writeString(QStringLiteral("vrenk_tooltip"), record->toolip);
    context->writeString(QStringLiteral("vrenk_general"), general);
    context->writeString(QStringLiteral("vrenk_normal"), normal);
    context->writeString(QStringLiteral("vrenk_over"), over);
    writeFlashObjectEnd(context);
    // The label of a protected page must not turn up in the hidden text, so the method ends before
    // adding it.
    if (context->isPasswordProtected())
        return;
    // The label was already entity-encoded above and goes into the markup as it is; only the
    // address still needs encoding.
    QString hidden = text;
    if (link.isDefined())
        hidden = QLatin1String("<a href=\"") + toAttributeText(link.generatedUrl(context, nullptr, 2))
                 + QLatin1String("\">") + text + QLatin1String("</a>");
    // The leading blank keeps this label apart from text added before it.
    context->addHiddenText(QLatin1Char(' ') + hidden);
}

void VrenkDataButton::writeHtmlVersion(GenerationContext *context, int zIndex)
{
    registerStateImages(context);
    if (!context->isOutputEnabled())
        return;
    writeHtmlBegin(context, zIndex, graphic_props.has_shadow);
    const bool cart = graphic_props.link.isShopCart();
    if (cart)
        context->requireFeature(QStringLiteral("EMARKET"));
    const VrenkLanguageDataButton *record = getLanguageData(context->getDataLanguage());
    const QString label = record->getLabel();
    // The element and the cart declaration below must carry the same id, or the script could not
    // match the two.
    const QString id = QLatin1String("button-") + unid;
    graphic_props.writeHtml(context, id, getRect(), geometry.rot, label, HyperLink(graphic_props.link),
                            record->toolip, isActive(context));
    // A cart button announces itself and its label to the script when the page loads; the label is
    // converted because it stands inside a quoted script string.
    if (cart)
        context->getHtmlVersionOnload() += QLatin1String("KX_button_market_declare('") + id
                                           + QLatin1String("','") + textToScriptHtml(label)
                                           + QLatin1String("')\n");
    writeHtmlEnd(context);
}
