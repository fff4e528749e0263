#include "widgets/ModalRunner.h"

#include <QDialog>
#include <QMenu>
#include <QPoint>

namespace {

ModalRunner::DialogHandler &dialogHandler()
{
    static ModalRunner::DialogHandler handler;
    return handler;
}

ModalRunner::MenuHandler &menuHandler()
{
    static ModalRunner::MenuHandler handler;
    return handler;
}

} // namespace

int ModalRunner::exec(QDialog *dialog)
{
    if (!dialog)
        return QDialog::Rejected;
    if (dialogHandler())
        return dialogHandler()(dialog);
    return dialog->exec();
}

QAction *ModalRunner::exec(QMenu *menu, const QPoint &globalPosition)
{
    if (!menu)
        return nullptr;
    if (menuHandler())
        return menuHandler()(menu, globalPosition);
    return menu->exec(globalPosition);
}

QColor ModalRunner::getColor(const QColor &initial, QWidget *parent, const QString &title,
                             QColorDialog::ColorDialogOptions options)
{
    QColorDialog dialog(parent);
    if (!title.isEmpty())
        dialog.setWindowTitle(title);
    dialog.setOptions(options);
    dialog.setCurrentColor(initial);
    if (exec(&dialog) != QDialog::Accepted)
        return QColor();
    return dialog.currentColor();
}

QStringList ModalRunner::runFileDialog(QFileDialog &dialog)
{
    if (exec(&dialog) != QDialog::Accepted)
        return QStringList();
    return dialog.selectedFiles();
}

QString ModalRunner::getOpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                                     const QString &filter)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog).value(0);
}

QStringList ModalRunner::getOpenFileNames(QWidget *parent, const QString &caption, const QString &folder,
                                          const QString &filter)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    return runFileDialog(dialog);
}

QString ModalRunner::getSaveFileName(QWidget *parent, const QString &caption, const QString &folder,
                                     const QString &filter)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return runFileDialog(dialog).value(0);
}

QString ModalRunner::getExistingDirectory(QWidget *parent, const QString &caption, const QString &folder)
{
    QFileDialog dialog(parent, caption, folder);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    return runFileDialog(dialog).value(0);
}

QMessageBox::StandardButton ModalRunner::message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                                 const QString &text, QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, title, text, buttons, parent);
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return QMessageBox::StandardButton(exec(&box));
}

ModalRunner::DialogHandler ModalRunner::setDialogHandler(DialogHandler handler)
{
    DialogHandler previous = dialogHandler();
    dialogHandler() = std::move(handler);
    return previous;
}

ModalRunner::MenuHandler ModalRunner::setMenuHandler(MenuHandler handler)
{
    MenuHandler previous = menuHandler();
    menuHandler() = std::move(handler);
    return previous;
}
