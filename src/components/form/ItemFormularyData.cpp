/*
 * Stores, compares and writes out the part of a form field that is the same in every language. The
 * texts belong to a language and are kept elsewhere, so writeFlashVersion takes them as arguments
 * and puts them in one element with the stored values.
 */
#include "components/form/ItemFormularyData.h"

#include "generation/GenerationContext.h"
#include "records/XmlMappingStream.h"

ItemFormularyData::ItemFormularyData() = default;

void ItemFormularyData::map(XmlMappingStream &stream)
{
    // The kind is stored as its number, so the values of FormFieldType cannot be changed without
    // altering the meaning of existing pages.
    mapInt(stream, QStringLiteral("type"), &type);
    mapInt(stream, QStringLiteral("height"), &height);
    mapBool(stream, QStringLiteral("is_mandatory"), &is_mandatory);
    mapInt(stream, QStringLiteral("max_char"), &max_char);
}

bool ItemFormularyData::operator==(const ItemFormularyData &other) const
{
    // VrenkDataForm::hasSameFields relies on this, so a new member has to be compared here as
    // well.
    return type == other.type && height == other.height && is_mandatory == other.is_mandatory
           && max_char == other.max_char;
}

void ItemFormularyData::writeFlashVersion(GenerationContext *context, const QString &name, const QString &label,
                                          const QString &values, const QString &defaultValue) const
{
    if (!context || !context->isOutputEnabled())
        return;
    // The name becomes the element's tag: "field_0" opens as <field_0 class='ItemFormularyData'>
    // and must be closed with the same name below.
    context->writeDataLine(QLatin1Char('<') + name + QLatin1String(" class='ItemFormularyData'>"));
    context->writeInt(QStringLiteral("type"), type);
    context->writeInt(QStringLiteral("height"), height);
    context->writeString(QStringLiteral("label"), label);
    context->writeString(QStringLiteral("def_value"), defaultValue);
    context->writeString(QStringLiteral("value"), values);
    context->writeInt(QStringLiteral("maxchars"), max_char);
    context->writeBool(QStringLiteral("is_mandatory"), is_mandatory);
    context->writeDataLine(QLatin1String("</") + name + QLatin1Char('>'));
}
