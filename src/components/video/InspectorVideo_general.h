#pragma once

#include "inspector/WysiwygInspectorSheet.h"

class PlainTextHighlighter;
class QCheckBox;
class QComboBox;
class QStackedWidget;
class QTabWidget;
class VrenkLinkWidget;

// The video's own sheet: online code, or the file with its playing options and the player bar's look.
class InspectorVideo_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorVideo_general(QWidget *parent = nullptr);
    ~InspectorVideo_general() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    QComboBox *cb_type_video = nullptr;
    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_video_flv = nullptr;
    QWidget *page_video_online = nullptr;
    QTabWidget *tabWidget = nullptr;
    PlainTextHighlighter *edit_online_code = nullptr;
    VrenkLinkWidget *link_widget = nullptr;
    QCheckBox *option_play_at_startup = nullptr;
    QCheckBox *option_loop_play = nullptr;
    QComboBox *cb_default_volume = nullptr;

protected slots:
    // The combo's index is the kind: 0 online code, 1 file.
    void onChangeTypeVideo(int index);
};
