#pragma once

#include "inspector/WysiwygInspectorSheet.h"

class QLineEdit;

// The anchor's own sheet: its name, limited to what an HTML name and a link's "#" part take as typed.
class InspectorAnchor_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorAnchor_general(QWidget *parent = nullptr);
    ~InspectorAnchor_general() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;

    QLineEdit *edit_anchor_name = nullptr;
};
