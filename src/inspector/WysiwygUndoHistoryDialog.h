#pragma once

#include <QDialog>

class WysiwygScene;
class WysiwygUndoView;

namespace Ui {
class WysiwygUndoHistoryDialogClass;
}

// A tool window listing a page's undo stack; picking a row undoes or redoes up to it.
// Shows itself when built and deletes itself when closed.
class WysiwygUndoHistoryDialog : public QDialog
{
    Q_OBJECT

public:
    WysiwygUndoHistoryDialog(QWidget *parent, WysiwygScene *scene);
    ~WysiwygUndoHistoryDialog() override;

    WysiwygUndoView *undoView() const;

private:
    Ui::WysiwygUndoHistoryDialogClass *ui = nullptr;
};
