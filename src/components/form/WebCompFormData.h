/*
 * Declares how a form is held when it comes from an older page file. Settings common to the whole
 * form, such as its items, colours, mail fields and button properties, sit in WebCompFormData, and
 * LanguageDependantDataForm carries the label texts of one language. convertToCurrent is the way
 * out to the present component type.
 */
#pragma once

#include "components/common/ButtonProperties.h"
#include "components/form/ItemFormularyData.h"
#include "legacy/WebCompData.h"
#include "records/XmlMappingVector.h"
#include "references/MultilangReference.h"
#include "values/LanguageDependantData.h"
#include "values/TextStyle.h"

#include <QColor>
#include <QStringList>

// The field labels of an older form in one language.
class LanguageDependantDataForm : public LanguageDependantData
{
public:
    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    void map(XmlMappingStream &stream) override;
    // Even with no labels at all this record reports that it is not empty.
    bool isEmpty() const override { return false; }
    int differsFrom(const LanguageDependantData *) const override { return -1; }
    void acceptVisitor(SiteVisitor *) override {}

    QStringList labels;
};

// A form of an older page file.
class WebCompFormData : public WebCompData
{
public:
    WebCompFormData();

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    XmlMapping *convertToCurrent(double version) override;
    const char *languageDataClassName() const override;
    void mapMembers(XmlMappingStream &stream) override;

    int nb_form_fields = 0;
    XmlMappingVector<ItemFormularyData> form_items;
    MultilangReference file_form_post;
    TextStyle field_text_style;
    TextStyle field_edit_text_style;
    // The same grey as the border, but with alpha 150 of 255, about 59% opaque.
    QColor field_bg_color = QColor(100, 100, 100, 150);
    QColor field_border_color = QColor(100, 100, 100, 255);
    QString form_email_title;
    QString form_email;
    ButtonProperties form_button_props;
    bool has_reset_field = true;
};
