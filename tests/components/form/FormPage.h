/*
 * Builds forms directly in a page's component list, without a canvas. A form is first added to the
 * page, then filled; the contact form starts from the sample form, keeps its look and swaps fields
 * and texts. Fields and texts are linked only by position, so their order has to agree. Both fill
 * functions refresh the post script last, once fields, texts and mail title are set.
 */
#pragma once

// Forms placed on pages of a generated site: the sample form a new form gets on the canvas,
// and the small contact form whose mail the end-to-end tests follow.

#include "model/GenerationFixture.h"

#include "components/form/VrenkDataForm.h"
#include "components/form/VrenkLanguageDataForm.h"

inline VrenkDataForm *addForm(WebPageData *page, const QString &unid, const QPoint &pos)
{
    auto *form = new VrenkDataForm;
    form->unid = unid;
    form->geometry.pos = pos;
    // Takes the count before the append: the first component gets 0, the next one 1, so a later
    // form lies above the earlier ones.
    form->geometry.z = page->components().size();
    form->setPageKey(page);
    page->components().append(form);
    return form;
}

inline void appendField(VrenkDataForm *form, int type, int height = 25, bool mandatory = false)
{
    ItemFormularyData item;
    item.type = type;
    item.height = height;
    item.is_mandatory = mandatory;
    form->form_items.append(item);
    // The count is stored apart from the list and the two can differ; a form writes no field
    // beyond the smaller of them, so the count follows each append.
    form->nb_form_fields = form->form_items.size();
}

// The look and the texts that the canvas gives a new form, in English.
inline void fillSampleForm(VrenkDataForm *form)
{
    form->setSize(QSize(390, 300));
    form->field_bg_color.setColor(QColor(255, 255, 255, 125));
    form->field_border_color.setColor(QColor(0, 0, 0, 125));
    form->field_text_style.setFamily(QStringLiteral("Arial"));
    form->field_text_style.setSize(12);
    form->field_text_style.color().setColor(QColor(QStringLiteral("#333333")));
    ButtonProperties &buttons = form->form_button_props;
    buttons.text_style.setSize(12);
    buttons.state_normal.font_color.setColor(QColor(QStringLiteral("#ffffff")));
    buttons.state_normal.bg.color.setColor(QColor(QStringLiteral("#888ea1")));
    buttons.state_normal.gloss_color.setColor(QColor(QStringLiteral("#575f7d")));
    buttons.state_over.font_color.setColor(QColor(QStringLiteral("#ffffff")));
    buttons.state_over.bg.color.setColor(QColor(QStringLiteral("#eb8015")));
    buttons.state_over.gloss_color.setColor(QColor(QStringLiteral("#ffbc4f")));
    form->background.corner_size = 5;
    form->background.border_size = 1;
    form->background.border_color.setColor(QColor(QStringLiteral("#747ca1")));
    GradientValue &gradient = form->background.gradient;
    gradient.pt1 = QPointF(0, 25);
    gradient.pt2 = QPointF(0, 100);
    gradient.col1.setColor(QColor(QStringLiteral("#ebebee")));
    gradient.col2.setColor(QColor(QStringLiteral("#bec1cc")));
    gradient.has_gradient = true;
    for (int type : {FieldEditText, FieldEditText, FieldEditText, FieldList, FieldLabel})
        appendField(form, type);
    appendField(form, FieldTextArea, 100);
    // Index 5 is the text area, appended after the five fields of the loop. A field inserted
    // before it would receive this limit instead.
    form->form_items[5].max_char = 10000;
    VrenkLanguageDataForm *texts = form->getLanguageData(QString());
    // Five labels for six fields: the text area, last in the list, has none.
    texts->setLabels({QStringLiteral("Sample field 1"), QStringLiteral("Sample field 2"),
                      QStringLiteral("Sample field 3"), QStringLiteral("Sample field 4"),
                      QStringLiteral("Sample field 5")});
    // One entry for each field; the fourth holds the list's choices, separated by a comma.
    texts->setVals({QString(), QString(), QString(), QStringLiteral("Sample list val 1,Sample list val 2"), QString()});
    form->form_email_title = QStringLiteral("Sample mail title");
    form->refreshPostScript();
}

// A label "Contact", a mandatory edit "Name", a list "Choice" of A and B (A first shown) and a
// text area holding "Your text" at first.
inline void fillContactForm(VrenkDataForm *form, const QString &email)
{
    fillSampleForm(form);
    // Drops the six sample fields, the text area's length limit with them. The field count is
    // stale until the next appendField sets it to 1.
    form->form_items.clear();
    appendField(form, FieldLabel);
    appendField(form, FieldEditText, 25, true);
    appendField(form, FieldList);
    appendField(form, FieldTextArea, 100);
    VrenkLanguageDataForm *texts = form->getLanguageData(QString());
    texts->setLabels({QStringLiteral("Contact"), QStringLiteral("Name"), QStringLiteral("Choice"), QString()});
    // "A" has to match one of the choices set below for the list to show it first.
    texts->setDefaultVals({QString(), QString(), QStringLiteral("A"), QStringLiteral("Your text")});
    texts->setVals({QString(), QString(), QStringLiteral("A,B"), QString()});
    form->form_email = email;
    form->form_email_title = QStringLiteral("From the site");
    form->refreshPostScript();
}
