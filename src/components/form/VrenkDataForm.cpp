/*
 * Holds a form's data and writes it as Flash data or as an HTML form with a canvas drawing behind
 * it. Kinds and sizes sit in form_items and texts in one VrenkLanguageDataForm per language; the
 * two are matched by position, and fieldCount says how many are used. Both writers hand the PHP
 * script to the run first and write the form only if the context's output is on. The script's name
 * is built from the page key and unid, so it must be brought up to date before a writer puts it in
 * the page.
 */
#include "components/form/VrenkDataForm.h"

#include "components/form/VrenkLanguageDataForm.h"
#include "components/form/VrenkModuleForm.h"
#include "generation/GenerationContext.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"
#include "util/Translations.h"
#include "util/WebText.h"
#include "values/HyperLink.h"

#include <QtGlobal>

#include <algorithm>

XML_MAPPING_REGISTER_CLASS(VrenkDataForm)

namespace {

// QT_TRANSLATE_NOOP only marks the texts for the translation files. The lookup happens later, in
// the language passed to the label getters, so this context must equal the one in the macros.
const char *const kButtonContext = "WebCommonMessages";
const char *const kSubmitText = QT_TRANSLATE_NOOP("WebCommonMessages", "Validate");
const char *const kResetText = QT_TRANSLATE_NOOP("WebCommonMessages", "Reset");

// Only the colour and the size of the input style are the user's.
void resetInputStyle(TextStyle &style)
{
    style.setFamily(QStringLiteral("Arial"));
    style.setBold(false);
    style.setItalic(false);
    style.setUnderline(false);
}

} // namespace

VrenkDataForm::VrenkDataForm()
{
    setSize(QSize(390, 300));
    form_button_props.enabled_over = true;
    // The script gets its first name from the page key and unid as they are now; acceptVisitor
    // renames it if they have changed since.
    refreshPostScript();
}

VrenkDataForm::~VrenkDataForm() = default;

XmlMapping *VrenkDataForm::copyFrom(const XmlMapping *other)
{
    // Null or an object of another class leaves this form as it was, and the caller still gets
    // this object back.
    if (const auto *source = dynamic_cast<const VrenkDataForm *>(other))
        *this = *source;
    return this;
}

WysiwygModuleGeneric *VrenkDataForm::createModule()
{
    return new VrenkModuleForm;
}

// The same calls serve reading and writing, so an element name changed here would no longer find
// its value in existing pages.
void VrenkDataForm::mapMembers(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("background"), background);
    mapInt(stream, QStringLiteral("nb_form_fields"), &nb_form_fields);
    // A form without the element has no fields.
    if (stream.isReading())
        form_items.clear();
    mapObject(stream, QStringLiteral("form_items"), form_items);
    mapObject(stream, QStringLiteral("php_file_form_post"), php_file_form_post);
    mapObject(stream, QStringLiteral("field_text_style"), field_text_style);
    // When writing, the fixed parts of the style are set before it is mapped, so that they are
    // what gets stored. When reading, the call at the end of the method does it, after the stored
    // style has come in.
    if (stream.isWriting())
        resetInputStyle(field_edit_text_style);
    mapObject(stream, QStringLiteral("field_edit_text_style"), field_edit_text_style);
    mapObject(stream, QStringLiteral("field_bg_color"), field_bg_color);
    mapObject(stream, QStringLiteral("field_border_color"), field_border_color);
    mapString(stream, QStringLiteral("form_email_title"), &form_email_title);
    // Trims the member itself, not just the stored text, so saving also changes what the form
    // holds in memory.
    if (stream.isWriting())
        form_email = form_email.trimmed();
    mapString(stream, QStringLiteral("form_email"), &form_email);
    mapObject(stream, QStringLiteral("form_button_props"), form_button_props);
    mapBool(stream, QStringLiteral("has_reset_field"), &has_reset_field);
    // Whatever family, bold, italic or underline a page file held for the input text is replaced
    // here; its size and colour stay.
    resetInputStyle(field_edit_text_style);
}

bool VrenkDataForm::hasBackground() const
{
    return true;
}

VrenkLanguageDataForm *VrenkDataForm::getLanguageData(const QString &lang)
{
    // The cast is not checked at run time, so the class name passed below must be that of the
    // cast's type. The callers here use the result without a null check and rely on getting an
    // entry for each language they ask for.
    return static_cast<VrenkLanguageDataForm *>(
        ComponentDataBase::getLanguageData(lang, true, QStringLiteral("VrenkLanguageDataForm")));
}

QString VrenkDataForm::getSubmitButtonLabel(const QString &lang)
{
    return Translations::translateInLanguage(kButtonContext, kSubmitText, lang);
}

QString VrenkDataForm::getResetButtonLabel(const QString &lang)
{
    return Translations::translateInLanguage(kButtonContext, kResetText, lang);
}

int VrenkDataForm::fieldCount() const
{
    // The count and the items are stored separately and may disagree: a count of 5 with 3 items
    // gives 3, and a negative count gives 0. Loops up to this number can index form_items
    // directly.
    return std::max(0, std::min(int(form_items.size()), nb_form_fields));
}

QString VrenkDataForm::getPostScriptFileName() const
{
    QString name = QLatin1String("vrenk_form_post_") + getPageKey() + QLatin1Char('_') + unid;
    // Done before the extension is added, so that its dot is the only one left: page key "a.b" and
    // unid "7" give "vrenk_form_post_a_b_7.php".
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return name + QLatin1String(".php");
}

void VrenkDataForm::updatePostScriptFileName()
{
    const QString name = getPostScriptFileName();
    // With an unchanged name nothing is touched, so repeated calls do not stamp the script again.
    if (name == php_file_form_post.getDefinitionFileName())
        return;
    php_file_form_post.setFolder(QString());
    php_file_form_post.setDefinitionFileName(name);
    // A script already stamped under the old name (a form moved or pasted onto another page)
    // is written again under the new one, which is the name the page posts to.
    const QString stamped = php_file_form_post.stampedFileName();
    if (!stamped.isEmpty() && stamped != php_file_form_post.getDefinitionFileName())
        php_file_form_post.refreshDefinitionFile();
}

// updatePostScriptFileName stamps the script only after a change of name, while this stamps it in
// every case. The name has to be settled first, as the stamp is made under it.
void VrenkDataForm::refreshPostScript()
{
    updatePostScriptFileName();
    php_file_form_post.refreshDefinitionFile();
}

// Compares the field count, the labels in the given languages and the listed items. Default texts
// and list values play no part in the result.
bool VrenkDataForm::hasSameFields(VrenkDataForm *other, const QStringList &codes)
{
    if (!other)
        return false;
    if (nb_form_fields != other->nb_form_fields)
        return false;
    for (const QString &code : codes) {
        if (getLanguageData(code)->getLabels() != other->getLanguageData(code)->getLabels())
            return false;
    }
    // Items past the count are ignored: with a count of 2, forms that differ only in a stored
    // third item are the same. The bounds on both lists keep the index valid when a form has fewer
    // items than its count.
    for (int i = 0; i < form_items.size() && i < other->form_items.size() && i < nb_form_fields; ++i) {
        if (form_items.at(i) != other->form_items.at(i))
            return false;
    }
    return true;
}

void VrenkDataForm::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    VrenkDataGeneric::acceptVisitor(visitor);
    // The name is settled before the visitor reaches the script, so that it meets the script under
    // the name that belongs to the current page.
    updatePostScriptFileName();
    php_file_form_post.acceptVisitor(visitor);
}

void VrenkDataForm::writeFlashVersion(GenerationContext *context, int zIndex)
{
    if (!context)
        return;
    // Runs before the output check, as in writeHtmlVersion, so that a pass without output still
    // reaches the script.
    php_file_form_post.generate(context, this);
    writeFlashObjectBegin(context, zIndex, QStringLiteral("WebCompFormData"));
    const int n = fieldCount();
    if (!context->isOutputEnabled())
        return;

    // Field texts follow the data language, while the button labels further down follow the
    // content language. The two are asked for separately and need not be equal.
    VrenkLanguageDataForm *texts = getLanguageData(context->getDataLanguage());
    const QStringList labels = texts->getLabels();
    const QStringList defaults = texts->getDefaultVals();
    const QStringList values = texts->getVals();

    writeFlashBackground(context);
    context->writeString(QStringLiteral("form_field_text_style"), field_text_style.toFlashFormat());
    // Writing changes the member: alignment and the fixed parts of the input style are set just
    // before the style is turned into text.
    field_edit_text_style.setAlignment(-1);
    resetInputStyle(field_edit_text_style);
    context->writeString(QStringLiteral("form_field_edit_text_style"), field_edit_text_style.toFlashFormat());
    context->writeColor(QStringLiteral("form_field_bg_color"), field_bg_color);
    context->writeColor(QStringLiteral("form_field_border_color"), field_border_color);
    // The Flash data is told only whether an address is set, not the address.
    context->writeBool(QStringLiteral("form_email_is_empty"), !hasEmail());
    context->writeBool(QStringLiteral("form_is_special_fai"), false);
    const QString content = context->getContentLanguage();
    context->writeString(QStringLiteral("form_button_submit_label"), getSubmitButtonLabel(content));
    context->writeString(QStringLiteral("form_button_reset_label"), getResetButtonLabel(content));
    context->writeBool(QStringLiteral("has_reset_field"), has_reset_field);
    // Must be the name the script is generated under, or the form would post to a file that does
    // not exist.
    context->writeString(QStringLiteral("post_url"), php_file_form_post.getDefinitionFileName());
    form_button_props.writeFlashXml(context, QStringLiteral("form_button_props"));
    // The text lists may be shorter than the field list. QStringList::value gives an empty string
    // past the end, where at() would be out of range. The elements are named field_0, field_1 and
    // so on.
    for (int i = 0; i < n; ++i)
        form_items.at(i).writeFlashVersion(context, QStringLiteral("field_") + QString::number(i), labels.value(i),
                                           values.value(i), defaults.value(i));
    writeFlashObjectEnd(context);
}

namespace {

// Brings its own semicolon, so that declarations can be chained: "left:" + px(4) + "top:" gives
// "left:4px;top:".
QString px(int value)
{
    return QString::number(value) + QLatin1String("px;");
}

QString encodedFieldText(const QString &text)
{
    return encodeHtmlEntities(text, false);
}

// A "javascript:" call as the page's links carry it: through the link encoder.
QString scriptLink(GenerationContext *context, const QString &call)
{
    HyperLink link;
    link.setExternalUrl(QLatin1String("javascript:") + call);
    return link.hrefUrl(context, nullptr);
}

// Both arguments come in already encoded, so like is compared with like and the parts go into the
// markup as they are. "red,blue" with "blue" selected gives two options, the second marked. With
// nothing selected, an option showing "..." and holding an empty value comes first.
QString listOptions(const QString &list, const QString &selected)
{
    QString out;
    if (selected.isEmpty())
        out += QLatin1String("<option value='' >...</option>");
    const QStringList parts = list.split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (const QString &part : parts) {
        out += QLatin1String("<option value=\"") + part + QLatin1Char('"');
        if (part == selected)
            out += QLatin1String(" selected");
        out += QLatin1Char('>') + part + QLatin1String("</option>");
    }
    return out;
}

} // namespace

void VrenkDataForm::writeHtmlButton(GenerationContext *context, const QString &id, int left, int top,
                                    const QString &label, const QString &call) const
{
    // The outer div places the button on the form, and the button is drawn at 0,0 inside it. Its
    // 100 by 25 must agree with the QRect below and with the widths writeHtmlVersion uses to
    // centre the buttons.
    context->writeHtmlVersion(QLatin1String("<div style=\"position:absolute;cursor:pointer;left:") + px(left)
                              + QLatin1String("top:") + px(top) + QLatin1String("width:100px;height:25px;\" >"));
    HyperLink link;
    link.setExternalUrl(QLatin1String("javascript:") + call);
    form_button_props.writeHtml(context, id, QRect(0, 0, 100, 25), 0, label, link, QString(), false);
    context->writeHtmlVersion(QStringLiteral("</div>"));
}

void VrenkDataForm::writeHtmlVersion(GenerationContext *context, int zIndex)
{
    if (!context)
        return;
    // The script is registered with the run on every pass, so that pages not rewritten keep it.
    php_file_form_post.generate(context, this);
    if (!context->isOutputEnabled())
        return;

    writeHtmlBegin(context, zIndex, false);
    const QRect rect = getRect();
    const int width = rect.width();
    const int height = rect.height();
    const int n = fieldCount();
    // s is the room for the background's shadow and m the inner margin, at least 5 and wider for
    // large corners and borders. A form 390 wide with no shadow, corner or border gives m = 5, x =
    // 5 and w = 390 - 1 - 10 = 379. The label column lc takes the odd pixel: 379 - 189 = 190.
    const int s = background.has_shadow ? 6 : 0;
    const int m = std::max(5, background.corner_size + background.border_size);
    const int x = s + m;
    const int w = width - 1 - 2 * m;
    const int lc = w - w / 2;
    VrenkLanguageDataForm *texts = getLanguageData(context->getDataLanguage());
    const QStringList labels = texts->getLabels();
    const QStringList defaults = texts->getDefaultVals();
    const QStringList values = texts->getVals();

    const QString componentId = getHtmlId();
    // The submit and reset calls and the form's action name the form by this id, so they must all
    // use the same string.
    const QString formId = componentId + QLatin1String("-form");
    // The script's name comes from the page's file name, which may hold an apostrophe.
    const QString action = scriptLink(context, QLatin1String("KX_form_action('") + toScriptStringText(formId)
                                                   + QLatin1String("','")
                                                   + toScriptStringText(php_file_form_post.getDefinitionFileName())
                                                   + QLatin1String("',")
                                                   + QLatin1String(hasEmail() ? "true" : "false") + QLatin1Char(')'));

    // Collects, as a script object, the geometry and colours for the drawing behind the fields.
    // The loop adds one cell per field, and the whole goes to KX_form_bg at the end.
    QString declaration = QLatin1String("{x:") + QString::number(x) + QLatin1String(",w:") + QString::number(w)
                          + QLatin1Char(',') + jsColorProperty(QStringLiteral("bg"), field_bg_color.color())
                          + QLatin1Char(',') + jsColorProperty(QStringLiteral("border"), field_border_color.color())
                          + QLatin1String(",cells:[");

    // The label style is set on the form element, from which the label blocks inherit it.
    context->writeHtmlVersion(QLatin1String("<form id=\"") + formId + QLatin1String("\" ACTION=\"") + action
                              + QLatin1String("\" style=\"") + field_text_style.toCss() + QLatin1String("\">"));
    // Larger than the form by the shadow's room on either side; overflow is hidden, so a shadow
    // would otherwise be cut off.
    context->writeHtmlVersion(QLatin1String("<div style=\"position:absolute;overflow:hidden;left:0px;top:0px;width:")
                              + px(width + 2 * s) + QLatin1String("height:") + px(height + 2 * s)
                              + QLatin1String("\" >"));
    // Comes before the fields: among positioned elements of equal z-index the later one is painted
    // on top, so the fields stay above the drawing.
    writeCanvasDiv(context, rect, false);

    // The margin at the top equals the one at the left.
    int y = x;
    for (int i = 0; i < n; ++i) {
        const ItemFormularyData &item = form_items.at(i);
        const int h = item.height;
        // The input's name carries the mandatory flag, as in "field2_mandatory", and it is the
        // only place where this HTML shows it.
        QString name = QLatin1String("field") + QString::number(i);
        if (item.is_mandatory)
            name += QLatin1String("_mandatory");
        const QString label = encodedFieldText(labels.value(i));
        const QString initial = encodedFieldText(defaults.value(i).trimmed());
        const QString list = encodedFieldText(values.value(i));
        const QString top = QLatin1String("top:") + px(y);
        // A line height equal to the block's height centres a single line of text vertically.
        const QString rowHeight = QLatin1String("height:") + px(h + 1) + QLatin1String("line-height:") + px(h + 1);
        const QString labelBlock = QLatin1String("<div style=\"position:absolute;overflow:hidden;padding-left:4px;left:")
                                   + px(x) + top + QLatin1String("width:") + px(lc) + rowHeight + QLatin1String("\" >")
                                   + label + QLatin1String("</div>");
        int cell = 0;
        switch (item.type) {
        case FieldLabel:
            context->writeHtmlVersion(QLatin1String("<div style=\"position:absolute;overflow:hidden;left:") + px(x) + top
                                      + QLatin1String("width:") + px(w) + rowHeight
                                      + QLatin1String("text-align:center;\" >") + label + QLatin1String("</div>"));
            // Labels and text areas span both columns and declare the full width; edit fields and
            // lists declare the label column less 3, so 187 when lc is 190.
            cell = w;
            break;
        case FieldEditText:
            // Fields are sized border included, as browsers size them in quirks mode, so that the
            // form looks the same in standards mode.
            context->writeHtmlVersion(labelBlock + QLatin1String("<div style=\"position:absolute;overflow:hidden;left:")
                                      + px(x + lc) + top + QLatin1String("height:") + px(h)
                                      + QLatin1String("\" ><input name=\"") + name + QLatin1String("\" maxlength=\"")
                                      + QString::number(item.max_char) + QLatin1String("\" style=\"box-sizing:border-box;width:")
                                      + px(lc - 10) + QLatin1String("\" type=text value=\"") + initial
                                      + QLatin1String("\"></div>"));
            cell = lc - 3;
            break;
        case FieldList:
            context->writeHtmlVersion(labelBlock + QLatin1String("<div style=\"position:absolute;overflow:hidden;left:")
                                      + px(x + lc) + top + QLatin1String("padding:2px;\" ><select name=\"") + name
                                      + QLatin1String("\" >") + listOptions(list, initial)
                                      + QLatin1String("</select></div>"));
            cell = lc - 3;
            break;
        case FieldTextArea:
            // rows and cols have only token values, as the CSS width and height decide the size.
            // This kind does not use labelBlock and so prints no label.
            context->writeHtmlVersion(
                QLatin1String("<div style=\"position:absolute;overflow:hidden;left:") + px(x) + top
                + QLatin1String("width:") + px(w) + QLatin1String("height:") + px(h + 1)
                + QLatin1String("text-align:center;padding:2px;\" ><textarea rows=1 cols=1 name=\"") + name
                + QLatin1String("\" onFocus=\"this.focused=true;\" onBlur=\"this.focused=false;\" style='box-sizing:border-box;width:")
                + px(w - 12) + QLatin1String("height:") + px(h - 12) + QLatin1String("'>") + initial
                + QLatin1String("</textarea></div>"));
            cell = w;
            break;
        // An unknown kind writes no element and declares a cell of width 0, but it still takes up
        // its row, so the cells stay in step with the field numbers.
        default:
            break;
        }
        if (i > 0)
            declaration += QLatin1Char(',');
        // A first field of the default kind and height, in a form 390 wide without shadow, corner
        // or border, gives {y:5,w:187,h:26}.
        declaration += QStringLiteral("{y:%1,w:%2,h:%3}").arg(y).arg(cell).arg(h + 1);
        // A row is h + 1 high, which leaves 3 pixels between rows: with the default height of 25
        // each field starts 29 below the last.
        y += h + 4;
    }
    declaration += QLatin1String("]}");
    y += 5;

    const QString content = context->getContentLanguage();
    // Two buttons of 100 with a gap of 10 make 210. With x = 5 and w = 379, the pair starts at 5 +
    // 84 = 89 and a lone submit button at 5 + 139 = 144.
    int left = x + (w - (has_reset_field ? 210 : 100)) / 2;
    int top = y;
    if (form_button_props.has_shadow) {
        left -= 6;
        top -= 6;
    }
    if (has_reset_field) {
        // The unid in the button ids keeps them apart when a page holds several forms.
        writeHtmlButton(context, QLatin1String("button1-") + unid, left, top, getResetButtonLabel(content),
                        QLatin1String("KX_form_reset('") + formId + QLatin1String("')"));
        // One button width plus the gap, which puts the submit button to the right of the reset
        // button.
        left += 110;
    }
    writeHtmlButton(context, QLatin1String("button2-") + unid, left, top, getSubmitButtonLabel(content),
                    QLatin1String("KX_form_submit('") + formId + QLatin1String("')"));
    context->writeHtmlVersion(QStringLiteral("</div></form>"));

    // Added to the page's onload script, so the calls run once the canvas and the fields exist.
    // The first call takes the component's id, not the form element's.
    context->getHtmlVersionOnload() += QLatin1String("KX_addFormDeclaration(\"") + componentId
                                       + QLatin1String("\")\nKX_form_bg(") + getCanvasBackgroundArgs(context, rect)
                                       + QLatin1Char(',') + declaration + QLatin1String(")\n");
    writeHtmlEnd(context);
}
