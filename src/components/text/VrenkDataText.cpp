/*
 * Holds a text component's data, loads and stores it, and writes it in a Flash and an HTML
 * version. After mapping, texts without the current marker are laid out in a temporary document
 * and replaced by run-tagged text, so the writers work from one form. getTextRect() gives the area
 * inside border, corners and margin, and both that conversion and the HTML output depend on it.
 * Both writers add the blog identifier to the run's state before they check whether output is
 * enabled.
 */
#include "components/text/VrenkDataText.h"
#include "components/text/VrenkModuleText.h"

#include "components/common/ButtonProperties.h"
#include "components/text/TaggedTextFormatter.h"
#include "components/text/TextCompDocument.h"
#include "components/text/VrenkLanguageDataText.h"
#include "generation/GenerationContext.h"
#include "records/XmlMappingStream.h"
#include "util/NumberText.h"
#include "util/Translations.h"
#include "util/Utils.h"

#include <QRegularExpression>
#include <QStringBuilder>

#include <cmath>

XML_MAPPING_REGISTER_CLASS(VrenkDataText)

VrenkDataText::VrenkDataText()
    : blog_col_but_bg1(QColor(0xe2, 0xf3, 0xff))
    , blog_col_button_gloss(QColor(0x80, 0xa5, 0xb7))
    , blog_col_but_text(QColor(0, 0, 0))
{
    setSize(QSize(100, 100));
}

VrenkDataText::~VrenkDataText() = default;

// Copies only from another VrenkDataText; for a different type or null the object stays as it is.
// Returns this in each case.
XmlMapping *VrenkDataText::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const VrenkDataText *>(other)) {
        if (source != this)
            *this = *source;
    }
    return this;
}

void VrenkDataText::afterPaste()
{
    // The base class goes first, so that blog_id takes the unid as it stands after the paste.
    VrenkDataGeneric::afterPaste();
    blog_id = unid;
}

// Inside the brackets the bar is an ordinary character, so an identifier may hold word characters,
// bars and hyphens. The pattern is not anchored, so on its own it also finds an identifier within
// a longer text.
QRegularExpression VrenkDataText::blogIdRule()
{
    // \w stays Unicode: identifiers with accented letters have always been accepted.
    return QRegularExpression(QStringLiteral("[\\w|\\-]+"), QRegularExpression::UseUnicodePropertiesOption);
}

bool VrenkDataText::isValidBlogId(const QString &id)
{
    // pattern() returns the bare expression, so the options are passed again to keep \w Unicode.
    // Anchored, it accepts my-blog but refuses an empty identifier and one with a blank inside.
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(blogIdRule().pattern()),
                                          blogIdRule().patternOptions());
    return whole.match(id).hasMatch();
}

void VrenkDataText::mapMembers(XmlMappingStream &stream)
{
    VrenkDataGeneric::mapMembers(stream);
    // Must be mapped before convertOldTexts() runs, which lays the texts out by the marquee,
    // orientation and margin held here.
    mapObject(stream, QStringLiteral("data"), data);
    mapBool(stream, QStringLiteral("enabled_blog"), &enabled_blog);
    mapObject(stream, QStringLiteral("blog_col_but_bg1"), blog_col_but_bg1);
    mapObject(stream, QStringLiteral("blog_col_button_gloss"), blog_col_button_gloss);
    mapObject(stream, QStringLiteral("blog_col_but_text"), blog_col_but_text);
    mapBool(stream, QStringLiteral("blog_3d_effect"), &blog_3d_effect);
    mapBool(stream, QStringLiteral("blog_but_shadow"), &blog_but_shadow);
    mapString(stream, QStringLiteral("blog_id"), &blog_id);
    mapBool(stream, QStringLiteral("blog_form_has_url"), &blog_form_has_url);
    mapBool(stream, QStringLiteral("optimized_text_adjustment"), &optimized_text_adjustment);
    // The stored unid is read only after this, so a missing identifier gets a fresh one.
    if (stream.isReading() && !isValidBlogId(blog_id))
        blog_id = unid;
    // Called whichever way the stream goes; a text converted earlier is recognised by its marker
    // and skipped.
    convertOldTexts();
}

void VrenkDataText::convertOldTexts()
{
    const QString marker = currentTextFormatMarker();
    // The codes are gathered first, so the conversion loop does not walk lang_datas while it calls
    // getLanguageData().
    QStringList codes;
    for (const LanguageDataBase *record : lang_datas.items())
        codes.append(record->lang);
    for (const QString &code : std::as_const(codes)) {
        VrenkLanguageDataText *record = getLanguageData(code);
        if (!record || record->text.startsWith(marker))
            continue;
        TextCompDocument document;
        document.setHtml(VrenkLanguageDataText::scaleCssFontSizes(record->text, false));
        document.adjustSize();
        // Text that scrolls left has no width to wrap at, so it is laid out with an unlimited one.
        // Other text wraps at the width it is shown with. The great heights keep page breaks from
        // shifting the block tops, which become the y values.
        if (data.marquee && data.orientation != 0 && data.orientation != -1)
            document.setPageSize(QSizeF(-1, 100000));
        else
            document.setPageSize(QSizeF(getTextRect().width(), 1000000));
        record->text = documentToTaggedText(&document);
    }
}

VrenkLanguageDataText *VrenkDataText::getLanguageData(const QString &lang)
{
    return dynamic_cast<VrenkLanguageDataText *>(
        ComponentDataBase::getLanguageData(lang, true, QStringLiteral("VrenkLanguageDataText")));
}

// The corner term is about 0.293 of the corner size. With a border of 1, a corner size of 10 and a
// margin of 5 the sum is 1 + 2.93 + 5 = 8.93, rounded down to 8.
int VrenkDataText::getTextInset() const
{
    const double corner = background.corner_size > 0 ? background.corner_size * (1 - std::cos(0.785)) : 0.0;
    return int(std::floor(background.border_size + corner + data.text_margin));
}

QRect VrenkDataText::getTextRect() const
{
    const int inset = getTextInset();
    const QSize size = geometry.size;
    // Built from two corner points, both inside the rectangle, hence the -1. For a size of 100 and
    // an inset of 8 it runs from 8 to 91, which is 84 wide.
    return QRect(QPoint(inset, inset), QPoint(size.width() - inset - 1, size.height() - inset - 1));
}

void VrenkDataText::writeFlashVersion(GenerationContext *context, int zIndex)
{
    writeFlashObjectBegin(context, zIndex, QStringLiteral("WebCompTextData"));
    // Comes before the output check, so the blog is noted even when nothing is written.
    if (enabled_blog && context->getState())
        context->getState()->blogIds.insert(blog_id);
    if (!context->isOutputEnabled())
        return;
    const VrenkLanguageDataText *record = getLanguageData(context->getDataLanguage());
    const QString flashText = record->getEncodedFlashText(context);
    // The text of a password-protected page is kept out of the hidden text.
    if (!context->isPasswordProtected()) {
        QString &hidden = context->getHiddenText();
        hidden += record->getIndexHtmlText(context);
        hidden += QLatin1String("<br>");
    }

    // Appended piece by piece into room for it: every text of every page writes these.
    QString options;
    // Builds, for example, margin=5,marquee=1,marquee-speed=10,orientation=0,hide_scroll_auto=1,
    // with the comma at the end included. Without a marquee the speed is left out and the
    // orientation is 0, whatever is stored.
    options.reserve(96);
    options += QLatin1String("margin=");
    options += QString::number(data.text_margin);
    if (data.marquee) {
        options += QLatin1String(",marquee=1,marquee-speed=");
        options += QString::number(data.marquee_speed);
    }
    options += QLatin1String(",orientation=");
    options += QString::number(data.marquee ? data.orientation : 0);
    options += QLatin1String(data.hide_scrollbar_automatically ? ",hide_scroll_auto=1," : ",hide_scroll_auto=0,");

    context->writeEncodedString(QStringLiteral("text"), flashText);
    context->writeString(QStringLiteral("text_opt"), options);
    context->writeColor(QStringLiteral("lnk1_col"), data.normal_link_color);
    context->writeBool(QStringLiteral("lnk1_u"), data.normal_link_underlined);
    context->writeColor(QStringLiteral("lnk2_col"), data.over_link_color);
    context->writeBool(QStringLiteral("lnk2_u"), data.over_link_underlined);
    context->writeBool(QStringLiteral("blog_enabled"), enabled_blog);
    context->writeColor(QStringLiteral("blog_col_but_bg1"), blog_col_but_bg1);
    // The name written here differs from the stored one, blog_col_button_gloss, so neither can be
    // derived from the other.
    context->writeColor(QStringLiteral("blog_col_but_gloss"), blog_col_button_gloss);
    context->writeColor(QStringLiteral("blog_col_but_text"), blog_col_but_text);
    context->writeBool(QStringLiteral("blog_3d_effect"), blog_3d_effect);
    context->writeBool(QStringLiteral("blog_but_shadow"), blog_but_shadow);
    context->writeString(QStringLiteral("id_blog"), blog_id);
    context->writeBool(QStringLiteral("blog_form_has_url"), blog_form_has_url);
    context->writeBool(QStringLiteral("optim_text_adjust"), optimized_text_adjustment);
    writeFlashBackground(context);
    writeFlashObjectEnd(context);
}

void VrenkDataText::writeHtmlVersion(GenerationContext *context, int zIndex)
{
    // Also for an unchanged page: the run publishes the list of the site's blogs every time.
    if (enabled_blog && context->getState())
        context->getState()->blogIds.insert(blog_id);
    if (!context->isOutputEnabled())
        return;
    const QString htmlText = getLanguageData(context->getDataLanguage())->getHtmlText(context, this);
    // Opens the component's block; writeHtmlEnd() at the end closes it, so nothing in between may
    // return early.
    writeHtmlBegin(context, zIndex);

    // With a shadow the text moves 6 pixels right and down.
    const int s = background.has_shadow ? 6 : 0;
    const QRect r = getTextRect();
    // Each string below in one allocation, its numbers and colours written in place: every text
    // of every page writes them.
    const auto appendStyle = [&](QString &out) {
        out += QLatin1String("position:absolute;top:");
        appendDecimal(out, s + r.top());
        out += QLatin1String("px;left:");
        appendDecimal(out, s + r.left());
        out += QLatin1String("px;z-index:10;width:");
        // CSS adds the padding to the width. For a rectangle 84 wide, right less left is 83, so
        // the width is 80, and 2 pixels of padding on each side make 84 again. The height leaves
        // room for the 2 pixels at the top in the same way.
        appendDecimal(out, r.right() - r.left() - 3);
        out += QLatin1String("px;height:");
        appendDecimal(out, r.bottom() - r.top() - 1);
        out += QLatin1String("px;padding-left:2px;padding-right:2px;padding-top:2px;");
    };
    // The unid in the class name keeps these link styles to this one component.
    const QString cssClass = QLatin1String("kxCSStext") % unid;

    char16_t normalHex[8];
    char16_t overHex[8];
    const QString normal = QLatin1String("{color:#") % hexColorText(data.normal_link_color.color(), false, normalHex)
                           % QLatin1String(";text-decoration:")
                           % QLatin1String(data.normal_link_underlined ? "underline" : "none") % QLatin1String(";}\n");
    // The hover rule has to come last: the three selectors weigh the same, so a later link or
    // visited rule would override it.
    context->getHtmlVersionStyles() += QLatin1Char('.') % cssClass % QLatin1String(" A:link") % normal
                                       % QLatin1Char('.') % cssClass % QLatin1String(" A:visited") % normal
                                       % QLatin1Char('.') % cssClass % QLatin1String(" A:hover {color:#")
                                       % hexColorText(data.over_link_color.color(), false, overHex)
                                       % QLatin1String(";text-decoration:")
                                       % QLatin1String(data.over_link_underlined ? "underline" : "none")
                                       % QLatin1String(";}\n");

    if (!data.marquee) {
        // The text goes in as it is, not copied once more into one string with its block.
        QString open;
        open.reserve(192 + cssClass.size());
        open += QLatin1String("<div style=\"");
        appendStyle(open);
        open += QLatin1String("overflow:auto;word-wrap:break-word;\" class=\"");
        open += cssClass;
        open += QLatin1String("\">");
        context->writeHtmlVersion(open);
        context->writeHtmlVersion(htmlText);
        context->writeHtmlVersion(QStringLiteral("</div>"));
    } else {
        // A stored speed below 1 scrolls as slowly as speed 1 rather than dividing by zero.
        const int speed = qMax(1, data.marquee_speed);
        // From speed 10 on the step grows and the delay stays at 0.1: speed 25 gives amount 2.
        // Below that the amount stays 1 and the delay grows: speed 3 gives 1000 / 3 = 333 in whole
        // numbers, so 0.333.
        const int amount = speed >= 10 ? speed / 10 : 1;
        const double delay = speed >= 10 ? 100 / 1000.0 : (1000 / speed) / 1000.0;
        QString style;
        appendStyle(style);
        context->writeHtmlVersion(QLatin1String("<MARQUEE ")
                                  + QLatin1String(data.orientation == 0 ? "direction=\"up\" " : "direction=\"left\" ")
                                  + QLatin1String("SCROLLAMOUNT=\"") + QString::number(amount)
                                  + QLatin1String("\" SCROLLDELAY=\"") + QString::number(delay, 'g', 6)
                                  + QLatin1String("\" style=\"") + style + QLatin1String("\" class=\"") + cssClass
                                  + QLatin1String("\" onmouseover=\"this.stop()\" onmouseout=\"this.start()\" >")
                                  + htmlText + QLatin1String("</MARQUEE>"));
    }
    writeHtmlBackground(context, getRect(), false);
    if (enabled_blog)
        writeBlogButton(context);
    writeHtmlEnd(context);
}

// Writes the button that opens the blog and adds the script call that declares the blog when the
// page loads. writeHtmlVersion() calls it only for an enabled blog, between the begin and the end
// of the component's block.
void VrenkDataText::writeBlogButton(GenerationContext *context)
{
    context->requireFeature(QStringLiteral("BLOG"));
    const QString label =
        QLatin1String("(*) ")
        + Translations::translateInLanguage("WebCommonMessages", "label_message(s)", context->getContentLanguage());
    // The width is estimated from the label's length, not measured: 12 characters give 6 * 12 + 28
    // = 100.
    const int width = 6 * int(label.size()) + 28;
    const int height = 15;

    ButtonProperties look;
    look.enabled_over = false;
    look.has_shadow = blog_but_shadow;
    look.has_3d_effect = blog_3d_effect;
    look.state_normal.bg.color = blog_col_but_bg1;
    look.state_normal.gloss_color = blog_col_button_gloss;
    look.state_normal.font_color = blog_col_but_text;
    look.text_style.setFamily(QStringLiteral("Arial"));
    look.text_style.setSize(11);

    const QSize size = getRect().size();
    // Lines the button up with the right edge: a component 300 wide and a button of 100 give 198,
    // or 192 with a shadow. Its top is the component's full height, so it hangs below the lower
    // edge, 6 pixels higher with a shadow.
    const int left = size.width() - width - (blog_but_shadow ? 8 : 2);
    const int top = size.height() - (blog_but_shadow ? 6 : 0);
    const QString prefix = QLatin1String("button-") + unid;
    // The same name goes to KX_blog on a click and to KX_blog_declare on loading; the two must
    // stay equal for the click to refer to the declared blog.
    const QString layer = prefix + QLatin1String("-div0");
    HyperLink link;
    link.setExternalUrl(QLatin1String("javascript:KX_blog('") + layer + QLatin1String("')"));

    context->writeHtmlVersion(QLatin1String("<div style=\"position:absolute;top:") + QString::number(top)
                              + QLatin1String("px;left:") + QString::number(left)
                              + QLatin1String("px;z-index:10;width:") + QString::number(width)
                              + QLatin1String("px;height:") + QString::number(height)
                              + QLatin1String("px;margin:2px;\">"));
    look.writeHtml(context, prefix, QRect(0, 0, width, height), 0, label, link, QString(), false);
    context->writeHtmlVersion(QStringLiteral("</div>"));
    // Appended, not assigned, because the page's load script is shared with whatever else adds to
    // it.
    context->getHtmlVersionOnload() += QLatin1String("KX_blog_declare('") + blog_id + QLatin1String("','") + layer
                                       + QLatin1String("',")
                                       + QLatin1String(blog_form_has_url ? "true" : "false") + QLatin1String(")\n");
}

WysiwygModuleGeneric *VrenkDataText::createModule()
{
    // A new module on each call; this object keeps no pointer to it.
    return new VrenkModuleText;
}
