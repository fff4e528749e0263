#pragma once

#include "inspector/WysiwygInspectorSheet.h"

class MediaPlayerOptions;
class WysiwygPropertiesManager;

// The look of the video player's navigation bar alone.
class InspectorVideo_design : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorVideo_design(QWidget *parent = nullptr);
    ~InspectorVideo_design() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    // Binds the navigation-bar controls found under sheet, the same in both video sheets.
    static void bindNavbar(WysiwygPropertiesManager *manager, QWidget *sheet, MediaPlayerOptions &bar);
};
