#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>

class QWidget;

// The program's ways into its help: one non-modal help window shared by the whole program, and
// for the dialogs' help buttons a window on one topic beside the dialog, which stays usable. Both
// find the compiled collection through the help paths and show the manual of the interface
// language, English when it has none.

// The shared help window's parent (the main window).
void setHelpParentWidget(QWidget *widget);
// The help filter of a language: "<help project name> <code>".
QString helpFilterName(const QString &language);
// Shows the shared help window, created on first use; an existing one keeps its page and size.
void openHelpWindow();
// Shows the topic ("page" or "page#anchor") in a window beside the active dialog, one per dialog,
// without blocking it; true once the help window is shown.
bool showHelpTopic(const QString &topic);
// Where a dialog's help window of that outer size goes on the screen's free room: beside the
// dialog where there is room (its right, else its left), else where it covers none of the
// dialog's lists if it can, then none of its buttons, then as few of its other fields and as
// little of it as it can.
QPoint helpWindowPlace(const QRect &dialog, const QList<QRect> &buttons, const QList<QRect> &fields,
                       const QSize &size, const QRect &room, const QList<QRect> &lists = {});
// The outer frame of a dialog's help window of that full size: where helpWindowPlace puts it when
// that covers none of the dialog's lists and buttons; else the largest place of at least the
// smallest size, and at most the full one, that covers none of them (none of its other fields
// either when that leaves room), nearest to the wanted place; else helpWindowPlace's place at
// full size.
QRect helpWindowFrame(const QRect &dialog, const QList<QRect> &buttons, const QList<QRect> &fields,
                      const QSize &size, const QSize &smallest, const QRect &room, const QList<QRect> &lists = {});
// Switches the shared help window, when there is one, to the language's help.
void setHelpLanguage(const QString &language);
// Hides the shared help window when it exists; the next openHelpWindow shows it again.
void closeHelpWindow();
// Deletes the shared help window when it exists.
void destroyHelpWindow();

// Replaces what showHelpTopic does, as the modal runner's handlers do for dialogs, so tests see the
// topic asked for; an empty handler restores the real one. Returns the handler it replaces.
using HelpTopicHandler = std::function<bool(const QString &topic)>;
HelpTopicHandler setHelpTopicHandler(HelpTopicHandler handler);
