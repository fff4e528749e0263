#pragma once

#include "components/common/ButtonProperties.h"
#include "components/common/VrenkDataGeneric.h"
#include "components/form/FormPostScriptFile.h"
#include "components/form/ItemFormularyData.h"
#include "records/XmlMappingVector.h"
#include "values/TextStyle.h"
#include "values/VrenkColor.h"

#include <QString>
#include <QStringList>

class VrenkLanguageDataForm;

// Data of the form component: its fields, their look, the buttons and where its mails go.
class VrenkDataForm : public VrenkDataGeneric
{
public:
    VrenkDataForm();
    ~VrenkDataForm() override;

    QString className() const override;
    XmlMapping *copyFrom(const XmlMapping *other) override;
    WysiwygModuleGeneric *createModule() override;
    void mapMembers(XmlMappingStream &stream) override;
    void acceptVisitor(SiteVisitor *visitor) override;
    bool hasBackground() const override;
    void writeFlashVersion(GenerationContext *context, int zIndex) override;
    void writeHtmlVersion(GenerationContext *context, int zIndex) override;

    // The record of that code, made when missing; never null.
    VrenkLanguageDataForm *getLanguageData(const QString &lang);
    // The buttons follow the site's message catalogue of the language, not the form.
    static QString getSubmitButtonLabel(const QString &lang);
    static QString getResetButtonLabel(const QString &lang);
    bool hasEmail() const { return !form_email.isEmpty(); }
    // Fields shown: the count, but never more than there are items.
    int fieldCount() const;

    QString getPostScriptFileName() const;
    void updatePostScriptFileName();
    // Names the mail script and marks it to be written again.
    void refreshPostScript();
    // Same count, same labels in each of these languages, same kinds, heights, flags and lengths.
    bool hasSameFields(VrenkDataForm *other, const QStringList &codes);

private:
    void writeHtmlButton(GenerationContext *context, const QString &id, int left, int top, const QString &label,
                         const QString &call) const;

public:
    int nb_form_fields = 0;
    XmlMappingVector<ItemFormularyData> form_items;
    FormPostScriptFile php_file_form_post;
    QString form_email_title;
    QString form_email;
    TextStyle field_text_style;
    TextStyle field_edit_text_style;
    VrenkColor field_bg_color;
    VrenkColor field_border_color;
    ButtonProperties form_button_props;
    bool has_reset_field = true;
};
