#pragma once

#include "records/XmlMapping.h"

#include <QString>

class GenerationContext;

// Kinds of a form field, as stored in page files.
enum FormFieldType {
    FieldLabel = 0,
    FieldEditText = 1,
    FieldList = 2,
    FieldTextArea = 3,
};

// What a form field is in every language: its kind, height, mandatory flag and input length.
class ItemFormularyData : public XmlMapping
{
public:
    ItemFormularyData();

    void map(XmlMappingStream &stream) override;

    bool operator==(const ItemFormularyData &other) const;
    bool operator!=(const ItemFormularyData &other) const { return !(*this == other); }

    void writeFlashVersion(GenerationContext *context, const QString &name, const QString &label,
                           const QString &values, const QString &defaultValue) const;

    int type = FieldEditText;
    int height = 25;
    int max_char = 512;
    bool is_mandatory = false;
};
