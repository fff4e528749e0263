#pragma once

#include "inspector/WysiwygInspectorSheet.h"

class HTMLSyntaxHighlighter;
class PickerBoolCheckWidget;
class PlainTextHighlighter;
class QGroupBox;
class QLineEdit;
class QTextCursor;
class StylizedButton;
class StylizedGroupButton;
class VrenkDataHtml;

// The custom HTML block's sheet: its title, preview switch, the code and its on switch, and
// the button that puts a project file's token into the code.
class InspectorHtml_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorHtml_general(QWidget *parent = nullptr);
    ~InspectorHtml_general() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    // The token around the cursor's selection, not touching its first or last boundary: its
    // start and end (both -1 when there is none) and its file's key (then left unchanged).
    void findUrlTokenAtCursor(const QTextCursor &cursor, int &start, int &end, QString &name) const;
    // Makes the bound block's attached files those of its code's tokens and records the change.
    void updateAttachedFiles();

    QLineEdit *html_description = nullptr;
    PickerBoolCheckWidget *cb_enabled_preview = nullptr;
    QGroupBox *main_box = nullptr;
    StylizedGroupButton *group_button_html = nullptr;
    PlainTextHighlighter *code_edit = nullptr;
    StylizedButton *insertButton = nullptr;
    HTMLSyntaxHighlighter *highlighter = nullptr;

protected slots:
    void onInsertUrl();

protected:
    void forgetSnapshot(ComponentDataBase *snapshot) override;

private:
    VrenkDataHtml *data = nullptr;
};
