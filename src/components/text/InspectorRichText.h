#pragma once

#include "inspector/WysiwygInspectorSheet.h"

// The sheet that holds the formatting panel of a text edited in place; empty otherwise.
class InspectorRichText : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorRichText(QWidget *parent = nullptr);
    ~InspectorRichText() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
};
