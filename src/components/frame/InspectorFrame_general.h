#pragma once

#include "inspector/WysiwygInspectorSheet.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class VrenkDataFrame;
class VrenkLinkWidget;

// The inline frame's own sheet: its description, preview switch and link, and the HTML name
// that links opening in the frame target.
class InspectorFrame_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorFrame_general(QWidget *parent = nullptr);
    ~InspectorFrame_general() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    QLineEdit *component_description = nullptr;
    QLabel *label_frame_id = nullptr;
    QCheckBox *cb_enabled_preview = nullptr;
    VrenkLinkWidget *link_widget = nullptr;

public slots:
    void onPropertiesChanged();

protected:
    void forgetSnapshot(ComponentDataBase *snapshot) override;

private:
    VrenkDataFrame *data = nullptr;
};
