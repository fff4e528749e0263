#pragma once

#include "inspector/WysiwygInspectorSheet.h"

class PickerComboListStringWidget;
class PlainTextHighlighter;
class QStackedWidget;

// The visit counter's own sheet: the aspects of the host's counter service, or the user's
// counter HTML when the host has none.
class InspectorCounter_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorCounter_general(QWidget *parent = nullptr);
    ~InspectorCounter_general() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    QStackedWidget *stackedWidget = nullptr;
    QWidget *page_predefined_counter = nullptr;
    QWidget *page_html_counter = nullptr;
    PickerComboListStringWidget *main_aspect_list = nullptr;
    PlainTextHighlighter *edit_html = nullptr;
};
