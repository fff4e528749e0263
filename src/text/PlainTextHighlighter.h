#pragma once

#include <QPlainTextEdit>

// The plain-text editor for HTML, embed codes and scripts: fixed code-editor
// settings only; colouring comes from a highlighter attached to its document.
class PlainTextHighlighter : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit PlainTextHighlighter(QWidget *parent = nullptr);
    explicit PlainTextHighlighter(const QString &text, QWidget *parent = nullptr);
    ~PlainTextHighlighter() override;

private:
    void applyEditorSettings();
};
