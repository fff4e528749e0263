#pragma once

// A site for the form's tests: a form "f1" at (10, 20) on Contact.wpml, a generation context in
// English whose files land in a temporary work folder, and helpers that fill the form.

#include "support/ComponentFixture.h"

#include "components/form/VrenkDataForm.h"
#include "components/form/VrenkLanguageDataForm.h"

struct FormSite : ComponentOutput<VrenkDataForm>
{
    FormSite()
        : ComponentOutput(QStringLiteral("Contact"), QStringLiteral("f1"), QPoint(10, 20))
    {
        separateWorkFolder();
        context.setContentLanguage(QStringLiteral("en"));
        data.setPageKey(site.project.getPage(QStringLiteral("Contact.wpml")));
        data.refreshPostScript();
    }

    VrenkLanguageDataForm *texts(const QString &lang = QStringLiteral("en")) { return data.getLanguageData(lang); }

    void addField(int type, const QString &label, int height = 25)
    {
        ItemFormularyData item;
        item.type = type;
        item.height = height;
        data.form_items.append(item);
        QStringList labels = texts()->getLabels();
        while (labels.size() < data.form_items.size())
            labels.append(QString());
        labels[data.form_items.size() - 1] = label;
        texts()->setLabels(labels);
        data.nb_form_fields = data.form_items.size();
    }

    // The fields and texts a new form gets in English.
    void sampleForm()
    {
        for (int i = 0; i < 3; ++i)
            addField(FieldEditText, QStringLiteral("Sample field %1").arg(i + 1));
        addField(FieldList, QStringLiteral("Sample field 4"));
        addField(FieldLabel, QStringLiteral("Sample field 5"));
        ItemFormularyData area;
        area.type = FieldTextArea;
        area.height = 100;
        area.max_char = 10000;
        data.form_items.append(area);
        data.nb_form_fields = 6;
        texts()->setVals({QString(), QString(), QString(), QStringLiteral("Sample list val 1,Sample list val 2"),
                          QString()});
        data.form_email_title = QStringLiteral("Sample mail title");
    }

    QString scriptPath() const { return site.request.WorkPath + data.php_file_form_post.getDefinitionFileName(); }
};
