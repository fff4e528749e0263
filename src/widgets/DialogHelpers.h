#pragma once

#include <Qt>

class QListWidget;
class QObject;
class QRegularExpressionValidator;
class QTreeWidget;
class QWidget;

// Helpers that the list dialogs and inspectors share: validators, delete keys, moving selected rows.

// One validator each for the whole program, owned by the application object.
QRegularExpressionValidator *emailValidator();
// The first character must not be white space.
QRegularExpressionValidator *nonBlankValidator();

// Delete and Backspace on the widget trigger the receiver's member (a SLOT() signature);
// ambiguousMember, when given, receives the ambiguous activations.
void installDeleteShortcuts(QWidget *widget, QObject *receiver, const char *member, const char *ambiguousMember,
                            Qt::ShortcutContext context);

// Whether the selected items can move one place up or down; false for both with nothing selected.
// The tree test needs all selected items under one parent.
void canMoveSelectedTreeItems(QTreeWidget *tree, bool *canUp, bool *canDown);
void canMoveSelectedTopLevelItems(QTreeWidget *tree, bool *canUp, bool *canDown);
void canMoveSelectedListItems(QListWidget *list, bool *canUp, bool *canDown);

// Move the selected rows one place, as a block; nothing moves when one of them is already at the end.
void moveSelectedListItemsUp(QListWidget *list);
void moveSelectedListItemsDown(QListWidget *list);
void moveSelectedTopLevelItemsUp(QTreeWidget *tree);
void moveSelectedTopLevelItemsDown(QTreeWidget *tree);

// Both false unless every selected item has one parent; then whether the selection can move one place up or down.
void treeSelectionCanMove(QTreeWidget *tree, bool *up, bool *down);
