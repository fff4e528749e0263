/*
 * Connects the form's undo view to a scene and its undo stack; with a null scene the view is given
 * no stack.
 */
#include "inspector/WysiwygUndoHistoryDialog.h"

#include "canvas/WysiwygScene.h"
#include "inspector/WysiwygUndoView.h"
#include "ui_WysiwygUndoHistoryDialog.h"

WysiwygUndoHistoryDialog::WysiwygUndoHistoryDialog(QWidget *parent, WysiwygScene *scene)
    : QDialog(parent, Qt::Tool)
    , ui(new Ui::WysiwygUndoHistoryDialogClass)
{
    ui->setupUi(this);
    // Closing the window deletes it, so it has to be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->undoView->setScene(scene);
    if (scene)
        ui->undoView->setStack(&scene->undoStack);
    show();
}

WysiwygUndoHistoryDialog::~WysiwygUndoHistoryDialog()
{
    delete ui;
}

WysiwygUndoView *WysiwygUndoHistoryDialog::undoView() const
{
    return ui->undoView;
}
