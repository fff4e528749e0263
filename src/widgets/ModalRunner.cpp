/*
 * Runs dialogs, menus and choosers modally through two exec() functions, which pass the call to an
 * installed handler or, when there is none, to Qt. The colour, file and message helpers build
 * their dialog on the stack, run it through exec(dialog) and read the answer from the dialog or
 * the result code. File choosers also share a memory of size and column state, which lasts as long
 * as the process. The handlers and that memory are plain statics without a lock, so everything
 * here belongs to the GUI thread.
 */
#include "widgets/ModalRunner.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPoint>
#include <QScreen>
#include <QTreeView>

#include <algorithm>

namespace {

// A static inside the function is built on the first call, so a handler can be installed even
// while other static objects are still being set up.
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

// What the user made of the last file chooser, for the next one of the session.
struct ChooserMemory
{
    // Stays invalid until a chooser closes at another size than it was offered; isEmpty() on it
    // then selects the default size.
    QSize size;
    QByteArray columns;
};

ChooserMemory &chooserMemory()
{
    static ChooserMemory memory;
    return memory;
}

// Looks up the detail view of Qt's own chooser by its object name. Null when the dialog has no
// such child, so callers must check.
QHeaderView *chooserColumns(QFileDialog &dialog)
{
    auto *details = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    return details ? details->header() : nullptr;
}

} // namespace

int ModalRunner::exec(QDialog *dialog)
{
    // Null is answered before the handler is asked, so a handler never has to deal with a null
    // dialog.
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
    // Read with currentColor(), so a handler can answer by setting the current colour and
    // returning Accepted, without the dialog ever being shown.
    return dialog.currentColor();
}

QSize ModalRunner::fileDialogSize(const QWidget *parent)
{
    const QWidget *window = parent ? parent->window() : nullptr;
    const QScreen *screen = window ? window->screen() : QGuiApplication::primaryScreen();
    QSize wanted = chooserMemory().size;
    // Example without a remembered size: a 1200 x 1500 window gives 800 x 1000, and expandedTo()
    // raises the width to 900, so 900 x 1000.
    if (wanted.isEmpty()) {
        wanted = QSize(900, 600);
        if (window)
            wanted = wanted.expandedTo(window->size() * 2 / 3);
    }
    // Limits a remembered size too, since the next chooser may open on a smaller screen.
    if (screen)
        wanted = wanted.boundedTo(screen->availableGeometry().size());
    return wanted;
}

QStringList ModalRunner::runFileDialog(QFileDialog &dialog)
{
    // Qt's own chooser opens too small for its columns; a native one ignores both.
    dialog.resize(fileDialogSize(dialog.parentWidget()));
    ChooserMemory &memory = chooserMemory();
    if (QHeaderView *columns = chooserColumns(dialog)) {
        // The state saved from the previous chooser wins; the first one gives the name column half
        // of the width set above.
        if (!memory.columns.isEmpty())
            columns->restoreState(memory.columns);
        else
            columns->resizeSection(0, dialog.width() / 2);
    }
    const int result = exec(&dialog);
    // The memory is still unchanged here, so this compares with the size offered before the run.
    // An untouched chooser stores nothing, and the default keeps following the size of the parent
    // window.
    if (dialog.size() != fileDialogSize(dialog.parentWidget()))
        memory.size = dialog.size();
    // Saved before the result is checked, so column changes survive a cancelled chooser as well.
    if (QHeaderView *columns = chooserColumns(dialog))
        memory.columns = columns->saveState();
    if (result != QDialog::Accepted)
        return QStringList();
    return dialog.selectedFiles();
}

QString ModalRunner::getOpenFileName(QWidget *parent, const QString &caption, const QString &folder,
                                     const QString &filter)
{
    QFileDialog dialog(parent, caption, folder, filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // value(0) turns the empty list of a cancelled chooser into an empty string, where at(0) would
    // be out of range.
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
    // For standard buttons the result code is the button's own value, so the cast is enough; a
    // handler must return such a value too.
    return QMessageBox::StandardButton(exec(&box));
}

ModalRunner::DialogHandler ModalRunner::setDialogHandler(DialogHandler handler)
{
    // Copied before the assignment, so a test can put the earlier handler back when it ends.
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
