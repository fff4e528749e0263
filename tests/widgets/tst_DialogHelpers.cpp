/*
 * Tests the validators for e-mail addresses and non-blank text, the delete shortcuts, and the
 * moving of selected rows in lists and trees. Small widgets are filled with items named a, b, c
 * and so on, and order() joins the names, so a whole arrangement is compared as one string such as
 * acdbe. The can-move tests fix the rule for when a move is allowed, and the move tests expect an
 * unchanged order wherever that rule forbids it.
 */
#include "widgets/DialogHelpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// With a null parent the caller owns the list and must delete it. Names count up from a, so they
// remain letters only up to 26 items.
QListWidget *letterList(QWidget *parent, int count)
{
    auto *list = new QListWidget(parent);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < count; ++i)
        list->addItem(QString(QChar('a' + i)));
    return list;
}

QString order(QListWidget *list)
{
    QString text;
    for (int i = 0; i < list->count(); ++i)
        text += list->item(i)->text();
    return text;
}

QList<int> selectedRows(QListWidget *list)
{
    QList<int> rows;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected())
            rows.append(i);
    }
    return rows;
}

// Selects exactly the given rows, which must exist because item() returns null past the end. The
// current item does not move, so moveList can set it independently.
void selectRows(QListWidget *list, const QList<int> &rows)
{
    list->clearSelection();
    for (int row : rows)
        list->item(row)->setSelected(true);
}

QTreeWidget *letterTree(int count)
{
    auto *tree = new QTreeWidget;
    tree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (int i = 0; i < count; ++i) {
        // Constructing an item with a parent also adds it there, and the parent owns it. Item a
        // gets the children a1 and a2.
        auto *item = new QTreeWidgetItem(tree, QStringList(QString(QChar('a' + i))));
        new QTreeWidgetItem(item, QStringList(QString(QChar('a' + i)) + QLatin1Char('1')));
        new QTreeWidgetItem(item, QStringList(QString(QChar('a' + i)) + QLatin1Char('2')));
    }
    return tree;
}

QString order(QTreeWidget *tree)
{
    QString text;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        text += tree->topLevelItem(i)->text(0);
    return text;
}

} // namespace

// Counts the activations of the delete shortcuts.
class Receiver : public QObject
{
    Q_OBJECT
public:
    // Counts plain activations, the next field ambiguous ones. The slots are looked up by name
    // through SLOT(), which needs Q_OBJECT.
    int removed = 0;
    int ambiguous = 0;
public slots:
    void remove() { ++removed; }
    void ambiguousRemove() { ++ambiguous; }
};

class tst_DialogHelpers : public QObject
{
    Q_OBJECT

private slots:
    void validators_data();
    void validators();
    void validatorsAreShared();
    void deleteShortcuts();
    void canMoveList_data();
    void canMoveList();
    void canMoveTree();
    void moveList_data();
    void moveList();
    void moveTopLevel();
};

void tst_DialogHelpers::validators_data()
{
    QTest::addColumn<bool>("email");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("expected");

    // Stored as int to match the column type. Intermediate means that further typing may still
    // complete the input, Invalid that it cannot, so an unfinished address is not rejected.
    const int ok = QValidator::Acceptable;
    const int partial = QValidator::Intermediate;
    const int bad = QValidator::Invalid;

    QTest::newRow("plain address") << true << QStringLiteral("john@example.org") << ok;
    QTest::newRow("dotted local and domain") << true << QStringLiteral("j.doe+tag@mail.example.co.uk") << ok;
    QTest::newRow("special characters") << true << QStringLiteral("a!#$%*/?|^{}`~&'=_-b@x-y.z") << ok;
    QTest::newRow("quoted local part") << true << QStringLiteral("\"john doe\"@example.org") << ok;
    QTest::newRow("escaped quote") << true << QStringLiteral("\"a\\\"b\"@x.org") << ok;
    // Typing on cannot repair an at sign that directly follows a dot, so this is invalid and not
    // just unfinished.
    QTest::newRow("local part ends with a dot") << true << QStringLiteral("john.@example.org") << bad;
    QTest::newRow("two at signs") << true << QStringLiteral("a@b@c") << bad;
    QTest::newRow("blank in the domain") << true << QStringLiteral("a@b c.org") << bad;
    QTest::newRow("empty") << true << QString() << partial;
    QTest::newRow("no domain yet") << true << QStringLiteral("john@") << partial;
    QTest::newRow("unfinished label") << true << QStringLiteral("john@example.") << partial;

    QTest::newRow("word") << false << QStringLiteral("name") << ok;
    QTest::newRow("trailing blank") << false << QStringLiteral("a ") << ok;
    QTest::newRow("several lines") << false << QStringLiteral("a\nb") << ok;
    QTest::newRow("nothing yet") << false << QString() << partial;
    // The first character decides: a blank there cannot be mended by typing on. Tab and no-break
    // space count as blanks too, while a blank or line break later in the text is accepted.
    QTest::newRow("leading blank") << false << QStringLiteral(" a") << bad;
    QTest::newRow("leading tab") << false << QStringLiteral("\ta") << bad;
    QTest::newRow("leading no-break space") << false << QStringLiteral("\u00a0a") << bad;
}

void tst_DialogHelpers::validators()
{
    QFETCH(bool, email);
    QFETCH(QString, input);
    QFETCH(int, expected);
    QRegularExpressionValidator *validator = email ? emailValidator() : nonBlankValidator();
    int pos = 0;
    QCOMPARE(int(validator->validate(input, pos)), expected);
}

void tst_DialogHelpers::validatorsAreShared()
{
    // One instance serves all callers and belongs to the application object, so a caller must not
    // delete it, and changing it would affect each field that uses it.
    QCOMPARE(emailValidator(), emailValidator());
    QCOMPARE(nonBlankValidator(), nonBlankValidator());
    QVERIFY(emailValidator() != static_cast<QValidator *>(nonBlankValidator()));
    QCOMPARE(emailValidator()->parent(), QCoreApplication::instance());

    // A line edit refuses what cannot become an address.
    QLineEdit edit;
    edit.setValidator(emailValidator());
    // After a, the blank would make the text invalid and is refused; b is then accepted. The
    // result ab is still incomplete, which a line edit allows while typing.
    QTest::keyClicks(&edit, QStringLiteral("a b"));
    QCOMPARE(edit.text(), QStringLiteral("ab"));
}

void tst_DialogHelpers::deleteShortcuts()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    QListWidget *guarded = letterList(&window, 3);
    QListWidget *other = letterList(&window, 3);
    layout->addWidget(guarded);
    layout->addWidget(other);
    Receiver receiver;
    // WidgetShortcut limits the keys to the time when the guarded list itself has the focus. The
    // null argument means that no slot is named for ambiguous activations.
    installDeleteShortcuts(guarded, &receiver, SLOT(remove()), nullptr, Qt::WidgetShortcut);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));

    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QTest::keyClick(other, Qt::Key_Delete);
    QTest::keyClick(other, Qt::Key_Backspace);
    QCOMPARE(receiver.removed, 0);

    guarded->setFocus();
    QTRY_VERIFY(guarded->hasFocus());
    QTest::keyClick(guarded, Qt::Key_Delete);
    QCOMPARE(receiver.removed, 1);
    QTest::keyClick(guarded, Qt::Key_Backspace);
    QCOMPARE(receiver.removed, 2);

    // A second pair on the same widget makes both keys ambiguous; the activations go round the
    // matching shortcuts, so two presses reach the second pair.
    installDeleteShortcuts(guarded, &receiver, SLOT(remove()), SLOT(ambiguousRemove()), Qt::WidgetShortcut);
    QTest::keyClick(guarded, Qt::Key_Delete);
    QTest::keyClick(guarded, Qt::Key_Delete);
    // An ambiguous press emits a different signal from a plain one, so the plain count stays at 2.
    // The first pair named no slot for it, so only presses that reach the second pair are counted.
    QCOMPARE(receiver.removed, 2);
    QVERIFY(receiver.ambiguous >= 1);
}

void tst_DialogHelpers::canMoveList_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::newRow("nothing selected") << QList<int>() << false << false;
    QTest::newRow("middle") << QList<int>{2} << true << true;
    QTest::newRow("first") << QList<int>{0} << false << true;
    QTest::newRow("last") << QList<int>{4} << true << false;
    // One blocked row blocks the whole selection: row 2 could move up, but row 0 cannot, so up is
    // false.
    QTest::newRow("first and middle") << QList<int>{0, 2} << false << true;
    QTest::newRow("all") << QList<int>{0, 1, 2, 3, 4} << false << false;
}

void tst_DialogHelpers::canMoveList()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, up);
    QFETCH(bool, down);
    QListWidget *list = letterList(nullptr, 5);
    selectRows(list, rows);
    // Both start as the opposite of the expected answer, so a function that left them unwritten
    // would fail.
    bool canUp = !up;
    bool canDown = !down;
    canMoveSelectedListItems(list, &canUp, &canDown);
    QCOMPARE(canUp, up);
    QCOMPARE(canDown, down);
    delete list;
}

void tst_DialogHelpers::canMoveTree()
{
    QTreeWidget *tree = letterTree(3);
    bool up = true;
    bool down = true;
    canMoveSelectedTreeItems(tree, &up, &down);
    QVERIFY(!up && !down);

    // Children of one parent are judged among their siblings.
    tree->topLevelItem(1)->child(1)->setSelected(true);
    // The selected item is b2, the second of two children, so it can go up but not down.
    canMoveSelectedTreeItems(tree, &up, &down);
    QVERIFY(up && !down);
    canMoveSelectedTopLevelItems(tree, &up, &down);
    // A selected child is no top-level item, so the top-level variant refuses although b2 could
    // move among its siblings.
    QVERIFY(!up);

    // Items of two different parents can move neither way.
    tree->topLevelItem(2)->child(0)->setSelected(true);
    canMoveSelectedTreeItems(tree, &up, &down);
    QVERIFY(!up && !down);

    tree->clearSelection();
    tree->topLevelItem(1)->setSelected(true);
    canMoveSelectedTreeItems(tree, &up, &down);
    QVERIFY(up && down);
    canMoveSelectedTopLevelItems(tree, &up, &down);
    QVERIFY(up && down);
    tree->topLevelItem(2)->setSelected(true);
    canMoveSelectedTopLevelItems(tree, &up, &down);
    QVERIFY(up && !down);
    delete tree;
}

void tst_DialogHelpers::moveList_data()
{
    QTest::addColumn<bool>("upwards");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QString>("expectedOrder");
    QTest::addColumn<QList<int>>("expectedSelection");
    QTest::addColumn<int>("expectedCurrent");

    // Read as single steps from the top, c passes b (acbde), then d passes b (acdbe). The current
    // item becomes the first moved row after a move up and the last one after a move down.
    QTest::newRow("block up") << true << QList<int>{2, 3} << QStringLiteral("acdbe") << QList<int>{1, 2} << 1;
    QTest::newRow("block down") << false << QList<int>{2, 3} << QStringLiteral("abecd") << QList<int>{3, 4} << 4;
    // Each selected row passes one neighbour: c goes below d (abdce), then a below b (badce). The
    // gap between them stays.
    QTest::newRow("apart down") << false << QList<int>{0, 2} << QStringLiteral("badce") << QList<int>{1, 3} << 3;
    QTest::newRow("apart up") << true << QList<int>{1, 4} << QStringLiteral("baced") << QList<int>{0, 3} << 0;
    // Without a selection the order stays, but the current row, set to 2 beforehand, is expected
    // to be cleared.
    QTest::newRow("nothing selected") << true << QList<int>() << QStringLiteral("abcde") << QList<int>() << -1;
    // With the last (or first) row selected nothing changes, not even the current item.
    QTest::newRow("last selected") << false << QList<int>{1, 4} << QStringLiteral("abcde") << QList<int>{1, 4} << 2;
    QTest::newRow("first selected") << true << QList<int>{0, 3} << QStringLiteral("abcde") << QList<int>{0, 3} << 2;
}

void tst_DialogHelpers::moveList()
{
    QFETCH(bool, upwards);
    QFETCH(QList<int>, rows);
    QFETCH(QString, expectedOrder);
    QFETCH(QList<int>, expectedSelection);
    QFETCH(int, expectedCurrent);

    QListWidget *list = letterList(nullptr, 5);
    // NoUpdate sets the current item without selecting it. Row 2 then serves as a mark: a blocked
    // move leaves it there.
    list->setCurrentRow(2, QItemSelectionModel::NoUpdate);
    selectRows(list, rows);
    if (upwards)
        moveSelectedListItemsUp(list);
    else
        moveSelectedListItemsDown(list);
    QCOMPARE(order(list), expectedOrder);
    QCOMPARE(selectedRows(list), expectedSelection);
    QCOMPARE(list->currentRow(), expectedCurrent);
    delete list;
}

void tst_DialogHelpers::moveTopLevel()
{
    QTreeWidget *tree = letterTree(5);
    tree->topLevelItem(2)->setSelected(true);
    tree->topLevelItem(3)->setSelected(true);
    moveSelectedTopLevelItemsUp(tree);
    QCOMPARE(order(tree), QStringLiteral("acdbe"));
    QCOMPARE(tree->currentItem(), tree->topLevelItem(1));
    QVERIFY(tree->topLevelItem(1)->isSelected() && tree->topLevelItem(2)->isSelected());
    QCOMPARE(tree->selectedItems().size(), 2);
    // The children travel with their parent.
    QCOMPARE(tree->topLevelItem(1)->child(0)->text(0), QStringLiteral("c1"));

    // The first move gives abcde, the second abecd, with c and d at rows 3 and 4.
    moveSelectedTopLevelItemsDown(tree);
    moveSelectedTopLevelItemsDown(tree);
    QCOMPARE(order(tree), QStringLiteral("abecd"));
    QCOMPARE(tree->currentItem(), tree->topLevelItem(4));
    // Now at the end: a further move down changes nothing.
    moveSelectedTopLevelItemsDown(tree);
    QCOMPARE(order(tree), QStringLiteral("abecd"));
    QCOMPARE(tree->selectedItems().size(), 2);

    // A selected child blocks moving up.
    tree->topLevelItem(0)->child(0)->setSelected(true);
    // Rows 3 and 4, still selected, have room above them, so it is the selected child a1 that
    // stops the move.
    moveSelectedTopLevelItemsUp(tree);
    QCOMPARE(order(tree), QStringLiteral("abecd"));
    delete tree;
}

QV_TEST_MAIN(tst_DialogHelpers)
#include "tst_DialogHelpers.moc"
