#include "components/form/VrenkDataForm.h"

#include "components/form/VrenkLanguageDataForm.h"
#include "components/form/VrenkModuleForm.h"
#include "generation/GenerationContext.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"
#include "util/Translations.h"

#include <QtGlobal>

#include <algorithm>

XML_MAPPING_REGISTER_CLASS(VrenkDataForm)

namespace {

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
    refreshPostScript();
}

VrenkDataForm::~VrenkDataForm() = default;

XmlMapping *VrenkDataForm::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const VrenkDataForm *>(other))
        *this = *source;
    return this;
}

WysiwygModuleGeneric *VrenkDataForm::createModule()
{
    return new VrenkModuleForm;
}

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
    if (stream.isWriting())
        resetInputStyle(field_edit_text_style);
    mapObject(stream, QStringLiteral("field_edit_text_style"), field_edit_text_style);
    mapObject(stream, QStringLiteral("field_bg_color"), field_bg_color);
    mapObject(stream, QStringLiteral("field_border_color"), field_border_color);
    mapString(stream, QStringLiteral("form_email_title"), &form_email_title);
    if (stream.isWriting())
        form_email = form_email.trimmed();
    mapString(stream, QStringLiteral("form_email"), &form_email);
    mapObject(stream, QStringLiteral("form_button_props"), form_button_props);
    mapBool(stream, QStringLiteral("has_reset_field"), &has_reset_field);
    resetInputStyle(field_edit_text_style);
}

bool VrenkDataForm::hasBackground() const
{
    return true;
}

VrenkLanguageDataForm *VrenkDataForm::getLanguageData(const QString &lang)
{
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
    return std::max(0, std::min(int(form_items.size()), nb_form_fields));
}

QString VrenkDataForm::getPostScriptFileName() const
{
    QString name = QLatin1String("vrenk_form_post_") + getPageKey() + QLatin1Char('_') + unid;
    name.replace(QLatin1Char('.'), QLatin1Char('_'));
    return name + QLatin1String(".php");
}

void VrenkDataForm::updatePostScriptFileName()
{
    const QString name = getPostScriptFileName();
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

void VrenkDataForm::refreshPostScript()
{
    updatePostScriptFileName();
    php_file_form_post.refreshDefinitionFile();
}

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
    updatePostScriptFileName();
    php_file_form_post.acceptVisitor(visitor);
}

void VrenkDataForm::writeFlashVersion(GenerationContext *context, int zIndex)
{
    if (!context)
        return;
    php_file_form_post.generate(context, this);
    writeFlashObjectBegin(context, zIndex, QStringLiteral("WebCompFormData"));
    const int n = fieldCount();
    if (!context->isOutputEnabled())
        return;

    VrenkLanguageDataForm *texts = getLanguageData(context->getDataLanguage());
    const QStringList labels = texts->getLabels();
    const QStringList defaults = texts->getDefaultVals();
    const QStringList values = texts->getVals();

    writeFlashBackground(context);
    context->writeString(QStringLiteral("form_field_text_style"), field_text_style.toFlashFormat());
    field_edit_text_style.setAlignment(-1);
    resetInputStyle(field_edit_text_style);
    context->writeString(QStringLiteral("form_field_edit_text_style"), field_edit_text_style.toFlashFormat());
    context->writeColor(QStringLiteral("form_field_bg_color"), field_bg_color);
    context->writeColor(QStringLiteral("form_field_border_color"), field_border_color);
    context->writeBool(QStringLiteral("form_email_is_empty"), !hasEmail());
    context->writeBool(QStringLiteral("form_is_special_fai"), false);
    const QString content = context->getContentLanguage();
    context->writeString(QStringLiteral("form_button_submit_label"), getSubmitButtonLabel(content));
    context->writeString(QStringLiteral("form_button_reset_label"), getResetButtonLabel(content));
    context->writeBool(QStringLiteral("has_reset_field"), has_reset_field);
    context->writeString(QStringLiteral("post_url"), php_file_form_post.getDefinitionFileName());
    form_button_props.writeFlashXml(context, QStringLiteral("form_button_props"));
    for (int i = 0; i < n; ++i)
        form_items.at(i).writeFlashVersion(context, QStringLiteral("field_") + QString::number(i), labels.value(i),
                                           values.value(i), defaults.value(i));
    writeFlashObjectEnd(context);
}
