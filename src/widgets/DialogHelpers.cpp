/*
 * Provides shared validators, delete shortcuts and the moving of selected rows in list and tree
 * widgets. The "can move" functions turn the selection into positions and compare the lowest and
 * highest with the ends. The move functions first check every selected item, then take the items
 * out and insert them one place further, and last restore the selection from the new positions.
 * Items are recognised by pointer throughout, since their row numbers change during the loop.
 */
#include "widgets/DialogHelpers.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The slot is the caller's static pointer. It is empty on the first call and again after the
// application object has deleted its children, and in both cases a new validator is built.
QRegularExpressionValidator *sharedValidator(QPointer<QRegularExpressionValidator> &slot, const QString &pattern)
{
    if (!slot) {
        // Unicode white space and a dot that takes any character, as the patterns were written for.
        const QRegularExpression re(pattern, QRegularExpression::UseUnicodePropertiesOption
                                                 | QRegularExpression::DotMatchesEverythingOption);
        slot = new QRegularExpressionValidator(re, QCoreApplication::instance());
    }
    return slot;
}

// Either output may be null when the caller needs only one answer.
void setResults(bool *canUp, bool *canDown, bool up, bool down)
{
    if (canUp)
        *canUp = up;
    if (canDown)
        *canDown = down;
}

void resultsFromPositions(const QList<int> &positions, int count, bool *canUp, bool *canDown)
{
    if (positions.isEmpty()) {
        setResults(canUp, canDown, false, false);
        return;
    }
    const auto [lowest, highest] = std::minmax_element(positions.begin(), positions.end());
    // The order of the positions does not matter. Rows 1 and 3 of 5 can go both ways, as 1 > 0 and
    // 3 < 4; rows 0 and 2 of 3 can go neither way.
    setResults(canUp, canDown, *lowest > 0, *highest < count - 1);
}

void reselectList(QListWidget *list, const QList<int> &rows)
{
    // With no current item, the loop can tell the first row by currentItem() being null. Only that
    // row becomes current, as setCurrentItem() may replace the selection; the others are added
    // with setSelected().
    list->setCurrentItem(nullptr);
    for (int row : rows) {
        QListWidgetItem *item = list->item(row);
        if (!list->currentItem())
            list->setCurrentItem(item);
        item->setSelected(true);
    }
}

void reselectTree(QTreeWidget *tree, const QList<int> &indexes)
{
    tree->setCurrentItem(nullptr);
    for (int index : indexes) {
        QTreeWidgetItem *item = tree->topLevelItem(index);
        if (!tree->currentItem())
            tree->setCurrentItem(item);
        item->setSelected(true);
    }
}

} // namespace

QRegularExpressionValidator *emailValidator()
{
    // The part before the @ may be quoted; unquoted, it may contain dots but not end in one. The
    // domain may be a single label without a dot.
    static QPointer<QRegularExpressionValidator> validator;
    return sharedValidator(
        validator,
        QStringLiteral(
            R"re((([a-zA-Z0-9_\-\.!#$%\*/?|^{}`~&'\+=]*[a-zA-Z0-9_\-!#$%\*/?|^{}`~&'\+=])|("([\x{0001}-\x{0008},\x{000B},\x{000C},\x{000E}-\x{0019},\x{007F},\x{0021},\x{0023}-\x{005B},\x{005D}-\x{007E},\x{0009},\x{0020}]|(\\[\x{0001}-\x{0009},\x{000B},\x{000C},\x{000E}-\x{007F}]))*"))@[a-zA-Z0-9\-]+(\.[a-zA-Z0-9\-]+)*)re"));
}

QRegularExpressionValidator *nonBlankValidator()
{
    static QPointer<QRegularExpressionValidator> validator;
    // One character is required, so empty text is not acceptable. Only the first is tested: blanks
    // later in the text pass.
    return sharedValidator(validator, QStringLiteral(R"(^[^\s].*$)"));
}

void installDeleteShortcuts(QWidget *widget, QObject *receiver, const char *member, const char *ambiguousMember,
                            Qt::ShortcutContext context)
{
    // Both shortcuts are children of the widget and go away with it.
    auto *deleteKey = new QShortcut(QKeySequence(QKeySequence::Delete), widget);
    auto *backspaceKey = new QShortcut(QKeySequence(Qt::Key_Backspace), widget);
    for (QShortcut *shortcut : {deleteKey, backspaceKey}) {
        shortcut->setContext(context);
        // The string form of connect is needed because the member arrives as the text made by
        // SLOT(). Without a receiver or member the shortcuts still exist but call nothing.
        if (receiver && member)
            QObject::connect(shortcut, SIGNAL(activated()), receiver, member);
        if (receiver && ambiguousMember)
            QObject::connect(shortcut, SIGNAL(activatedAmbiguously()), receiver, ambiguousMember);
    }
}

void canMoveSelectedTreeItems(QTreeWidget *tree, bool *canUp, bool *canDown)
{
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    if (selected.isEmpty()) {
        setResults(canUp, canDown, false, false);
        return;
    }
    // Null for a top-level item, in which case positions and count are taken from the tree itself.
    QTreeWidgetItem *parent = selected.first()->parent();
    QList<int> positions;
    for (QTreeWidgetItem *item : selected) {
        if (item->parent() != parent) {
            setResults(canUp, canDown, false, false);
            return;
        }
        // The position among the siblings: children 0 and 1 of a parent with three children can
        // move down but not up.
        positions.append(parent ? parent->indexOfChild(item) : tree->indexOfTopLevelItem(item));
    }
    resultsFromPositions(positions, parent ? parent->childCount() : tree->topLevelItemCount(), canUp, canDown);
}

void canMoveSelectedTopLevelItems(QTreeWidget *tree, bool *canUp, bool *canDown)
{
    QList<int> positions;
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    for (QTreeWidgetItem *item : selected)
        positions.append(tree->indexOfTopLevelItem(item));
    resultsFromPositions(positions, tree->topLevelItemCount(), canUp, canDown);
}

void canMoveSelectedListItems(QListWidget *list, bool *canUp, bool *canDown)
{
    QList<int> positions;
    const QList<QListWidgetItem *> selected = list->selectedItems();
    for (QListWidgetItem *item : selected)
        positions.append(list->row(item));
    resultsFromPositions(positions, list->count(), canUp, canDown);
}

void moveSelectedListItemsDown(QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    // All items are checked before the first is touched, so a refused move leaves order and
    // selection as they were.
    for (QListWidgetItem *item : selected) {
        if (list->row(item) >= list->count() - 1)
            return;
    }
    // The copy in "selected" stays usable after this, since takeItem() hands the item over without
    // deleting it and insertItem() gives it back to the list.
    list->clearSelection();
    // From the end, so that a block of selected rows moves without one overtaking another.
    QList<int> moved;
    // With B and C selected in A B C D, row 2 goes first and gives A B D C, then row 1 gives A D B
    // C. The new rows are noted as 3, 2, so the lower item becomes current.
    for (int r = list->count() - 1; r >= 0; --r) {
        QListWidgetItem *item = list->item(r);
        if (!selected.contains(item))
            continue;
        list->takeItem(r);
        list->insertItem(r + 1, item);
        moved.append(r + 1);
    }
    reselectList(list, moved);
}

void moveSelectedListItemsUp(QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    for (QListWidgetItem *item : selected) {
        if (list->row(item) < 1)
            return;
    }
    list->clearSelection();
    QList<int> moved;
    // Runs from the top for the same reason. With C and D selected in A B C D, the steps are A C B
    // D and A C D B; the upper item, now in row 1, becomes current.
    for (int r = 0; r < list->count(); ++r) {
        QListWidgetItem *item = list->item(r);
        if (!selected.contains(item))
            continue;
        list->takeItem(r);
        list->insertItem(r - 1, item);
        moved.append(r - 1);
    }
    reselectList(list, moved);
}

void moveSelectedTopLevelItemsDown(QTreeWidget *tree)
{
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    for (QTreeWidgetItem *item : selected) {
        if (tree->indexOfTopLevelItem(item) >= tree->topLevelItemCount() - 1)
            return;
    }
    tree->clearSelection();
    QList<int> moved;
    for (int r = tree->topLevelItemCount() - 1; r >= 0; --r) {
        QTreeWidgetItem *item = tree->topLevelItem(r);
        if (!selected.contains(item))
            continue;
        // The item keeps its children while it is out of the tree, so the whole branch moves with
        // it.
        tree->takeTopLevelItem(r);
        tree->insertTopLevelItem(r + 1, item);
        moved.append(r + 1);
    }
    reselectTree(tree, moved);
}

void moveSelectedTopLevelItemsUp(QTreeWidget *tree)
{
    const QList<QTreeWidgetItem *> selected = tree->selectedItems();
    for (QTreeWidgetItem *item : selected) {
        // An item below the top level has index -1 here, so it stops the move just as the first
        // row does.
        if (tree->indexOfTopLevelItem(item) < 1)
            return;
    }
    tree->clearSelection();
    QList<int> moved;
    for (int r = 0; r < tree->topLevelItemCount(); ++r) {
        QTreeWidgetItem *item = tree->topLevelItem(r);
        if (!selected.contains(item))
            continue;
        tree->takeTopLevelItem(r);
        tree->insertTopLevelItem(r - 1, item);
        moved.append(r - 1);
    }
    reselectTree(tree, moved);
}

// Unlike the functions above, this one needs both pointers to be non-null, as it writes to them
// directly.
void treeSelectionCanMove(QTreeWidget *tree, bool *up, bool *down)
{
    *up = false;
    *down = false;
    canMoveSelectedTreeItems(tree, up, down);
}
