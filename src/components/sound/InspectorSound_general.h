#pragma once

#include "inspector/WysiwygInspectorSheet.h"

class QCheckBox;
class QComboBox;
class VrenkLinkWidget;

// The sound's own sheet: the file or address played, start and loop flags and the starting volume.
class InspectorSound_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorSound_general(QWidget *parent = nullptr);
    ~InspectorSound_general() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    VrenkLinkWidget *link_widget = nullptr;
    QCheckBox *option_play_at_startup = nullptr;
    QCheckBox *option_loop_play = nullptr;
    QComboBox *cb_default_volume = nullptr;
};
