#include "components/form/VrenkLanguageDataForm.h"

#include "components/form/VrenkDataForm.h"
#include "references/GlyphSink.h"
#include "references/SearchWordSink.h"
#include "records/XmlMappingStream.h"
#include "references/SiteVisitor.h"

XML_MAPPING_REGISTER_CLASS(VrenkLanguageDataForm)

namespace {

void mapJoinedList(XmlMappingStream &stream, const QString &name, QStringList *list)
{
    if (stream.isWriting()) {
        QString joined = list->join(QLatin1Char(';'));
        XmlMapping::mapString(stream, name, &joined);
        return;
    }
    // Empty entries stay, so that every entry keeps its field's index.
    QString joined;
    XmlMapping::mapString(stream, name, &joined);
    *list = joined.split(QLatin1Char(';'), Qt::KeepEmptyParts, Qt::CaseSensitive);
}

} // namespace

VrenkLanguageDataForm::VrenkLanguageDataForm() = default;

VrenkLanguageDataForm::~VrenkLanguageDataForm() = default;

XmlMapping *VrenkLanguageDataForm::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const VrenkLanguageDataForm *>(other)) {
        lang = source->lang;
        labels = source->labels;
        default_vals = source->default_vals;
        vals = source->vals;
    }
    return this;
}

void VrenkLanguageDataForm::map(XmlMappingStream &stream)
{
    LanguageDataBase::map(stream);
    mapJoinedList(stream, QStringLiteral("labels"), &labels);
    mapJoinedList(stream, QStringLiteral("default_vals"), &default_vals);
    mapJoinedList(stream, QStringLiteral("vals"), &vals);
}

QStringList VrenkLanguageDataForm::cleaned(const QStringList &list)
{
    QStringList result = list;
    for (QString &entry : result) {
        entry.remove(QLatin1Char('\n'));
        entry.replace(QLatin1Char(';'), QLatin1Char(','));
    }
    return result;
}

void VrenkLanguageDataForm::setLabels(const QStringList &list)
{
    labels = cleaned(list);
}

void VrenkLanguageDataForm::setDefaultVals(const QStringList &list)
{
    default_vals = cleaned(list);
}

void VrenkLanguageDataForm::setVals(const QStringList &list)
{
    vals = cleaned(list);
}

void VrenkLanguageDataForm::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    if (visitor->kind() == 17) {
        auto *form = dynamic_cast<VrenkDataForm *>(visitor->currentData());
        GlyphSink *collector = visitor->glyphCollector();
        if (!form || !collector || !form->useVectorText())
            return;
        for (const QString &label : std::as_const(labels))
            collector->addStyledText(label, form->field_text_style);
        const QString code = getLanguageCode();
        collector->addStyledText(VrenkDataForm::getSubmitButtonLabel(code), form->form_button_props.text_style);
        collector->addStyledText(VrenkDataForm::getResetButtonLabel(code), form->form_button_props.text_style);
    } else if (visitor->kind() == 18) {
        SearchWordSink *collector = visitor->searchWordCollector();
        if (!collector || labels.isEmpty())
            return;
        const QString code = getLanguageCode();
        const QString submit = VrenkDataForm::getSubmitButtonLabel(code);
        const QString reset = VrenkDataForm::getResetButtonLabel(code);
        for (const QString &label : std::as_const(labels)) {
            collector->addText(lang, submit, QString(), 3);
            collector->addText(lang, reset, QString(), 3);
            collector->addText(lang, label, QString(), 3);
        }
    }
}
