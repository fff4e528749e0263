#pragma once

#include <QColor>
#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;

// The one way the program opens anything modal. Dialogs and message boxes run with exec(dialog),
// context menus with exec(menu, position), colour and file choosers with the functions below,
// never with their own exec() or Qt's static helpers. A test installs a handler that answers
// (reads the dialog, sets its answer, returns the result code) without blocking.
class ModalRunner
{
public:
    using DialogHandler = std::function<int(QDialog *dialog)>;
    using MenuHandler = std::function<QAction *(QMenu *menu, const QPoint &globalPosition)>;

    // The dialog's result code (for a message box, the standard button pressed).
    static int exec(QDialog *dialog);
    // The action chosen, null when the menu closed without a choice.
    static QAction *exec(QMenu *menu, const QPoint &globalPosition);

    // The chosen colour, invalid when cancelled.
    static QColor getColor(const QColor &initial, QWidget *parent, const QString &title = QString(),
                           QColorDialog::ColorDialogOptions options = QColorDialog::ColorDialogOptions());
    // The chosen path(s), empty when cancelled.
    static QString getOpenFileName(QWidget *parent, const QString &caption = QString(),
                                   const QString &folder = QString(), const QString &filter = QString());
    static QStringList getOpenFileNames(QWidget *parent, const QString &caption = QString(),
                                        const QString &folder = QString(), const QString &filter = QString());
    static QString getSaveFileName(QWidget *parent, const QString &caption = QString(),
                                   const QString &folder = QString(), const QString &filter = QString());
    static QString getExistingDirectory(QWidget *parent, const QString &caption = QString(),
                                        const QString &folder = QString());
    // A plain message box; the standard button pressed.
    static QMessageBox::StandardButton message(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                               const QString &text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // Runs a file chooser built by the caller, at the size the user last gave one (at first a
    // size its columns fit in); the chosen paths, empty when cancelled.
    static QStringList runFileDialog(QFileDialog &dialog);
    // The size a file chooser opens at over that window: at least 900 x 600 or two thirds of the
    // window, within the screen; after a chooser was resized, its size.
    static QSize fileDialogSize(const QWidget *parent);

    // An empty handler restores the real run; each returns the handler it replaces.
    static DialogHandler setDialogHandler(DialogHandler handler);
    static MenuHandler setMenuHandler(MenuHandler handler);
};
