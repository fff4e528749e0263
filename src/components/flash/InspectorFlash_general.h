#pragma once

#include "inspector/WysiwygInspectorSheet.h"

class QLineEdit;
class VrenkLinkWidget;

// The Flash movie's own sheet: its title and the movie, a project file or an address.
class InspectorFlash_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorFlash_general(QWidget *parent = nullptr);
    ~InspectorFlash_general() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    QLineEdit *component_description = nullptr;
    VrenkLinkWidget *link_widget = nullptr;
};
