#include "components/form/WebCompFormData.h"

#include "components/form/VrenkDataForm.h"
#include "records/XmlMappingStream.h"

XML_MAPPING_REGISTER_CLASS(LanguageDependantDataForm)
XML_MAPPING_REGISTER_CLASS(WebCompFormData)

XmlMapping *LanguageDependantDataForm::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const LanguageDependantDataForm *>(other)) {
        m_lang = source->m_lang;
        labels = source->labels;
    }
    return this;
}

void LanguageDependantDataForm::map(XmlMappingStream &stream)
{
    LanguageDependantData::map(stream);
    // Empty parts are skipped when read: "a;;b" is two labels, as the older program saw it.
    mapStringList(stream, QStringLiteral("labels"), &labels);
}

WebCompFormData::WebCompFormData()
{
    form_button_props.enabled_over = true;
}

XmlMapping *WebCompFormData::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const WebCompFormData *>(other)) {
        copyBaseFrom(source);
        data_depend_lang = source->data_depend_lang;
        nb_form_fields = source->nb_form_fields;
        form_items = source->form_items;
        file_form_post = source->file_form_post;
        field_text_style = source->field_text_style;
        field_edit_text_style = source->field_edit_text_style;
        field_bg_color = source->field_bg_color;
        field_border_color = source->field_border_color;
        form_email_title = source->form_email_title;
        form_email = source->form_email;
        form_button_props = source->form_button_props;
        has_reset_field = source->has_reset_field;
    }
    return this;
}

const char *WebCompFormData::languageDataClassName() const
{
    return "LanguageDependantDataForm";
}

void WebCompFormData::mapMembers(XmlMappingStream &stream)
{
    mapInt(stream, QStringLiteral("nb_form_fields"), &nb_form_fields);
    mapObject(stream, QStringLiteral("form_items"), form_items);
    mapObject(stream, QStringLiteral("file_form_post"), file_form_post);
    mapObject(stream, QStringLiteral("field_text_style"), field_text_style);
    mapObject(stream, QStringLiteral("field_edit_text_style"), field_edit_text_style);
    mapColor(stream, QStringLiteral("field_bg_color"), &field_bg_color);
    mapColor(stream, QStringLiteral("field_border_color"), &field_border_color);
    mapString(stream, QStringLiteral("form_email_title"), &form_email_title);
    mapString(stream, QStringLiteral("form_email"), &form_email);
    mapObject(stream, QStringLiteral("form_button_props"), form_button_props);
    mapBool(stream, QStringLiteral("has_reset_field"), &has_reset_field);
}

XmlMapping *WebCompFormData::convertToCurrent(double version)
{
    auto *current = createCurrent<VrenkDataForm>(version, QStringLiteral("VrenkDataForm"));
    if (!current)
        return nullptr;
    transferBase(current, false, false);
    const int border = bg_properties.border_size;
    current->geometry.size_kp_ratio = QSize(rect.width() - 2 * border, rect.height() - 2 * border);
    current->background = bg_properties;

    current->nb_form_fields = nb_form_fields;
    current->form_items = form_items;
    current->form_email = form_email;
    current->form_email_title = form_email_title;
    current->field_text_style = field_text_style;
    current->field_edit_text_style = field_edit_text_style;
    current->field_bg_color.setColor(field_bg_color);
    current->field_border_color.setColor(field_border_color);
    // The form draws its buttons' labels centred, and offers no alignment for them: an older
    // button style, which reads as left-aligned, takes that of a new form's buttons.
    const int labelAlignment = current->form_button_props.text_style.alignment();
    current->form_button_props = form_button_props;
    current->form_button_props.text_style.setAlignment(labelAlignment);
    current->has_reset_field = has_reset_field;
    // The older post-script reference is dropped: the new form names its own script.

    handOverLanguages(current, QStringLiteral("VrenkLanguageDataForm"));
    return current;
}
