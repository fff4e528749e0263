#pragma once

#include "inspector/WysiwygInspectorSheet.h"

#include "ui_inspect_searchengine_general.h"

// The search field's own sheet: button width, the field's corner, border colour and font size,
// text vectorisation, and the site's indexation settings.
class InspectorSearchEngine_general : public WysiwygInspectorSheet, public Ui::inspect_searchengine_generalClass
{
    Q_OBJECT

public:
    explicit InspectorSearchEngine_general(QWidget *parent = nullptr);
    ~InspectorSearchEngine_general() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

protected slots:
    void on_pbSettings_clicked();
};
