/*
 * Sends real key presses to a window of input fields and checks which side handles each editing
 * key: the focused field or the window's own actions. Before each test a new window is built and
 * its sheet registered with the shared filter. A key press then fires the matching action, whose
 * handler asks the filter about the focused widget and either counts the key as left to the field
 * or records it for the canvas. The tests compare those two records with the text, selection and
 * clipboard the key produced. The filter outlives the windows, so its bindings have to go when the
 * bound objects are destroyed.
 */
#include "widgets/DvEventFilter.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Counts the shortcut-override events that reach the editor itself.
class ProbeLineEdit : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;
    // Stays at zero as long as the filter consumes these events, because Qt runs event filters
    // before it calls event() on the target.
    int overrides = 0;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride)
            ++overrides;
        // The event is passed on after counting, so the probe behaves like an ordinary line edit
        // in the other tests.
        return QLineEdit::event(event);
    }
};

// Wraps the sequence in the QVariant form the filter's queries take. QKeySequence picks one
// sequence when the platform has several for a standard key, and the window's actions are built
// the same way, so both sides talk about the same keys.
QVariant keyOf(QKeySequence::StandardKey key)
{
    return QVariant::fromValue(QKeySequence(key));
}

// Used both to create the window's actions and to loop over expectations, so a key added here gets
// an action and is also checked against every kind of field the loops cover.
const QList<QKeySequence::StandardKey> editKeys = {QKeySequence::Undo,  QKeySequence::Redo,
                                                   QKeySequence::Copy,  QKeySequence::Cut,
                                                   QKeySequence::Paste, QKeySequence::SelectAll,
                                                   QKeySequence::Delete};

} // namespace

// A window with the editor's application actions for the editing keys, and an inspector sheet.
class Fixture : public QWidget
{
public:
    // The actions belong to the window and keep the default window shortcut context, so they can
    // fire whichever child has the focus. That is what makes them compete with the fields for the
    // same keys.
    Fixture()
    {
        auto *layout = new QVBoxLayout(this);
        sheet = new QWidget(this);
        auto *sheetLayout = new QVBoxLayout(sheet);
        lineEdit = new ProbeLineEdit(sheet);
        spinBox = new QSpinBox(sheet);
        // The default maximum of 99 would reject the 123 that the spin box test pastes. The wide
        // range would also accept 42123, so a paste that failed to replace the old value shows up
        // in the comparison.
        spinBox->setRange(0, 100000);
        editableCombo = new QComboBox(sheet);
        editableCombo->setEditable(true);
        fixedCombo = new QComboBox(sheet);
        fixedCombo->addItems({"one", "two"});
        list = new QListWidget(sheet);
        textEdit = new QTextEdit(sheet);
        plainTextEdit = new QPlainTextEdit(sheet);
        for (QWidget *w : std::initializer_list<QWidget *>{lineEdit, spinBox, editableCombo, fixedCombo, list,
                                                           textEdit, plainTextEdit})
            sheetLayout->addWidget(w);
        layout->addWidget(sheet);
        canvas = new QWidget(this);
        // A plain QWidget takes no focus from Tab or a click by default. The canvas stands for the
        // place where the editing keys belong to the window.
        canvas->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(canvas);

        // The canvas acts on its components unless the focused field has the key.
        for (QKeySequence::StandardKey key : editKeys) {
            auto *action = new QAction(this);
            action->setShortcut(QKeySequence(key));
            // The filter is asked when the action fires, not when it is created, so the focus at
            // that moment decides. Each firing lands in exactly one of the two records, which lets
            // a test tell a handled key from one whose action did not fire at all.
            QObject::connect(action, &QAction::triggered, this, [this, key] {
                if (DvEventFilter::instance()->focusWidgetHasShortcut(QEvent::ShortcutOverride, keyOf(key)))
                    ++leftToField;
                else
                    canvasActions.append(key);
            });
            addAction(action);
        }
    }

    QWidget *sheet;
    ProbeLineEdit *lineEdit;
    QSpinBox *spinBox;
    QComboBox *editableCombo;
    QComboBox *fixedCombo;
    QListWidget *list;
    QTextEdit *textEdit;
    QPlainTextEdit *plainTextEdit;
    QWidget *canvas;
    // Goes up once per fired action, so it also shows when an action fired twice for one key
    // press.
    int leftToField = 0;
    // Kept in firing order with repeats, so comparing the whole list also proves that no other key
    // reached the canvas.
    QList<QKeySequence::StandardKey> canvasActions;
};

class TestDvEventFilter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lineEditKeys_data();
    void lineEditKeys();
    void registeringTwicePastesOnce();
    void editorNeverSeesShortcutOverride();
    void textEditDelete();
    void spinBox();
    void comboBoxes();
    void itemViewGetsSelectAllOnly();
    void comboListTakesReturn_data();
    void comboListTakesReturn();
    void canvasKeepsKeysElsewhere();
    void bindingDiesWithItsObjects();
    void noFocusWidget();

private:
    void focus(QWidget *widget);

    Fixture *window = nullptr;
};

void TestDvEventFilter::init()
{
    // Qt Test calls this before each test function and again before each data row, so text,
    // counters and focus do not carry over from one row to the next.
    window = new Fixture;
    // Comes after the constructor has filled the sheet, so the fields and the inner editors of the
    // spin box and the editable combo box exist when the sheet is registered.
    DvEventFilter::instance()->registerEditShortcuts(window->sheet);
    window->show();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // The clipboard is shared by the whole process and the copy and cut rows change it, so it is
    // reset here. The delete and undo rows expect to find this text untouched.
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
}

void TestDvEventFilter::cleanup()
{
    // Deletes the sheet and its fields through Qt's parent ownership, while the filter stays alive
    // for the next test.
    delete window;
    window = nullptr;
}

void TestDvEventFilter::focus(QWidget *widget)
{
    // Focus is only granted inside the active window and may arrive later through the event loop,
    // hence the retrying check before any key is sent.
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
}

void TestDvEventFilter::lineEditKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    // The line edit holds "hello world" with "world" selected.
    QTest::newRow("copy") << int(Qt::Key_C) << int(Qt::ControlModifier) << "hello world" << "world";
    // Cutting removes the five selected characters and leaves the trailing space after hello.
    QTest::newRow("cut") << int(Qt::Key_X) << int(Qt::ControlModifier) << "hello " << "world";
    QTest::newRow("paste") << int(Qt::Key_V) << int(Qt::ControlModifier) << "hello clip" << "clip";
    QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << "hello " << "clip";
    // The eleven typed characters form one undo step, so a single undo empties the field, and the
    // clipboard keeps the text set in init.
    QTest::newRow("undo") << int(Qt::Key_Z) << int(Qt::ControlModifier) << "" << "clip";
}

void TestDvEventFilter::lineEditKeys()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    QLineEdit *edit = window->lineEdit;
    focus(edit);
    // Typed rather than set with setText(), which clears the undo history and would leave the undo
    // row nothing to take back.
    QTest::keyClicks(edit, QStringLiteral("hello world"));
    // Starts at index 6, just after the space, and covers the five letters of world.
    edit->setSelection(6, 5);
    QTest::keyClick(edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(edit->text(), text);
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    // The application action still fired, and left the canvas alone.
    QCOMPARE(window->leftToField, 1);
    QVERIFY(window->canvasActions.isEmpty());
}

void TestDvEventFilter::registeringTwicePastesOnce()
{
    // init has registered the same sheet already. If the second call added another set of
    // bindings, one Ctrl+V could paste twice and give clipclip.
    DvEventFilter::instance()->registerEditShortcuts(window->sheet);
    focus(window->lineEdit);
    QTest::keyClick(window->lineEdit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window->lineEdit->text(), QStringLiteral("clip"));
    QTest::keyClick(window->lineEdit, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(window->lineEdit->selectedText(), QStringLiteral("clip"));
    // One action for the paste and one for Select All.
    QCOMPARE(window->leftToField, 2);
}

void TestDvEventFilter::editorNeverSeesShortcutOverride()
{
    focus(window->lineEdit);
    QTest::keyClicks(window->lineEdit, QStringLiteral("ab"));
    QTest::keyClick(window->lineEdit, Qt::Key_C, Qt::ControlModifier);
    // Ctrl+K and Home are not among the editing keys of the fixture, so the zero count covers
    // other key presses as well. Nothing is selected, so the Ctrl+C before them copies nothing.
    QTest::keyClick(window->lineEdit, Qt::Key_K, Qt::ControlModifier);
    QTest::keyClick(window->lineEdit, Qt::Key_Home);
    QCOMPARE(window->lineEdit->overrides, 0);
    // Plain typing still reaches the editor.
    QTest::keyClicks(window->lineEdit, QStringLiteral("x"));
    // Home moved the cursor to the start, so x lands before ab. This shows that swallowing the
    // override does not swallow the key press that follows it.
    QCOMPARE(window->lineEdit->text(), QStringLiteral("xab"));
}

void TestDvEventFilter::textEditDelete()
{
    focus(window->textEdit);
    QTest::keyClicks(window->textEdit, QStringLiteral("abc"));
    // With the cursor at the start there are still characters to the right after one deletion, so
    // deleting twice would leave c instead of bc.
    QTest::keyClick(window->textEdit, Qt::Key_Home);
    QTest::keyClick(window->textEdit, Qt::Key_Delete);
    QCOMPARE(window->textEdit->toPlainText(), QStringLiteral("bc"));

    focus(window->plainTextEdit);
    QTest::keyClicks(window->plainTextEdit, QStringLiteral("xyz"));
    // One step left puts the cursor between y and z, so Delete removes z.
    QTest::keyClick(window->plainTextEdit, Qt::Key_Left);
    QTest::keyClick(window->plainTextEdit, Qt::Key_Delete);
    QCOMPARE(window->plainTextEdit->toPlainText(), QStringLiteral("xy"));
    QCOMPARE(window->leftToField, 2);
}

void TestDvEventFilter::spinBox()
{
    QSpinBox *spin = window->spinBox;
    // A spin box edits through an inner line edit, and bindings are looked up per object, so the
    // box and its editor are queried separately.
    QLineEdit *editor = spin->findChild<QLineEdit *>();
    QVERIFY(editor);
    DvEventFilter *filter = DvEventFilter::instance();
    for (QKeySequence::StandardKey key : editKeys) {
        QVERIFY(filter->hasShortcut(QEvent::ShortcutOverride, spin, keyOf(key)));
        // Select All goes to the spin box alone.
        QCOMPARE(filter->hasShortcut(QEvent::ShortcutOverride, editor, keyOf(key)), key != QKeySequence::SelectAll);
    }

    focus(spin);
    spin->setValue(42);
    // The key goes to whatever widget the application reports as focused, so the test does not
    // depend on whether the box or its inner editor holds the focus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(editor->selectedText(), QStringLiteral("42"));
    QGuiApplication::clipboard()->setText(QStringLiteral("123"));
    // The paste replaces the selected 42, so the result also confirms that Select All took effect
    // in the editor.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editor->text(), QStringLiteral("123"));
    QCOMPARE(window->leftToField, 2);
    QVERIFY(window->canvasActions.isEmpty());
}

void TestDvEventFilter::comboBoxes()
{
    DvEventFilter *filter = DvEventFilter::instance();
    QComboBox *editable = window->editableCombo;
    // Only a combo box with an editor has text to edit. Unlike the spin box, Select All is bound
    // here on both the box and its line edit.
    for (QKeySequence::StandardKey key : editKeys) {
        QVERIFY(!filter->hasShortcut(QEvent::ShortcutOverride, window->fixedCombo, keyOf(key)));
        QVERIFY(filter->hasShortcut(QEvent::ShortcutOverride, editable, keyOf(key)));
        QVERIFY(filter->hasShortcut(QEvent::ShortcutOverride, editable->lineEdit(), keyOf(key)));
    }

    focus(editable);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(editable->lineEdit()->text(), QStringLiteral("clip"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(editable->lineEdit()->selectedText(), QStringLiteral("clip"));
    QCOMPARE(window->leftToField, 2);

    // A fixed combo box leaves the keys to the canvas.
    focus(window->fixedCombo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    // The list holds Copy alone, so the paste and Select All sent to the editable box earlier did
    // not reach the canvas.
    QCOMPARE(window->canvasActions, QList<QKeySequence::StandardKey>({QKeySequence::Copy}));
}

void TestDvEventFilter::itemViewGetsSelectAllOnly()
{
    DvEventFilter *filter = DvEventFilter::instance();
    for (QKeySequence::StandardKey key : editKeys)
        QCOMPARE(filter->hasShortcut(QEvent::ShortcutOverride, window->list, keyOf(key)),
                 key == QKeySequence::SelectAll);

    window->list->addItems({"a", "b", "c"});
    // The default single selection mode could not hold all three rows.
    window->list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    focus(window->list);
    QTest::keyClick(window->list, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(window->list->selectedItems().size(), 3);
    QTest::keyClick(window->list, Qt::Key_C, Qt::ControlModifier);
    // Copy is the sole entry: Ctrl+A was left to the list, while Ctrl+C went to the canvas
    // although the list had the focus.
    QCOMPARE(window->canvasActions, QList<QKeySequence::StandardKey>({QKeySequence::Copy}));
}

void TestDvEventFilter::comboListTakesReturn_data()
{
    QTest::addColumn<int>("openKey");
    QTest::addColumn<int>("confirmKey");
    QTest::newRow("F4, Return") << int(Qt::Key_F4) << int(Qt::Key_Return);
    // Key and modifier are packed into one integer, so a row needs just one column for the key
    // that opens the list. The test splits them again with the modifier mask.
    QTest::newRow("Alt+Down, Enter") << int(Qt::Key_Down | Qt::AltModifier) << int(Qt::Key_Enter);
}

void TestDvEventFilter::comboListTakesReturn()
{
    QFETCH(int, openKey);
    QFETCH(int, confirmKey);
    // A sheet whose combo boxes made their lists before it was registered, as the forms' do.
    QWidget sheet;
    auto *layout = new QVBoxLayout(&sheet);
    auto *combo = new QComboBox(&sheet);
    combo->addItems({"one", "two", "three"});
    auto *list = new QListWidget(&sheet);
    list->addItems({"a", "b"});
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(combo);
    layout->addWidget(list);
    // A combo box creates its popup list on demand. Asking for the view here makes the list a
    // descendant of the sheet before registration, which is the order this test is about.
    QVERIFY(combo->view());
    DvEventFilter *filter = DvEventFilter::instance();
    filter->registerEditShortcuts(&sheet);
    // Both objects are item views inside the registered sheet, yet only the free-standing list may
    // get Select All.
    QVERIFY(!filter->hasShortcut(QEvent::ShortcutOverride, combo->view(), keyOf(QKeySequence::SelectAll)));
    QVERIFY(filter->hasShortcut(QEvent::ShortcutOverride, list, keyOf(QKeySequence::SelectAll)));

    sheet.show();
    // This sheet is a window of its own beside the fixture's, so it has to become active before
    // its combo box can take the focus.
    QApplication::setActiveWindow(&sheet);
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    focus(combo);
    QTest::keyClick(combo, Qt::Key(openKey & ~Qt::KeyboardModifierMask),
                    Qt::KeyboardModifiers(openKey & Qt::KeyboardModifierMask));
    QTRY_VERIFY(combo->view()->isVisible());
    // The first added item became current at index 0, so one step down highlights index 1. The
    // index changes only if the confirming key reaches the popup.
    QTest::keyClick(combo->view(), Qt::Key_Down);
    QTest::keyClick(combo->view(), Qt::Key(confirmKey));
    QTRY_VERIFY(!combo->view()->isVisible());
    QCOMPARE(combo->currentIndex(), 1);

    // The sheet's own list still selects all.
    focus(list);
    QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(list->selectedItems().size(), 2);
}

void TestDvEventFilter::canvasKeepsKeysElsewhere()
{
    // The canvas is a sibling of the sheet, outside the registered tree.
    focus(window->canvas);
    QTest::keyClick(window->canvas, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(window->canvas, Qt::Key_Delete);
    QCOMPARE(window->canvasActions,
             QList<QKeySequence::StandardKey>({QKeySequence::Copy, QKeySequence::Delete}));
    QCOMPARE(window->leftToField, 0);
}

// Destroys bound objects in two steps, first one field and then the whole sheet, and asks the
// filter about the old addresses. A binding left behind would still answer yes for them.
void TestDvEventFilter::bindingDiesWithItsObjects()
{
    DvEventFilter *filter = DvEventFilter::instance();
    const QVariant copy = keyOf(QKeySequence::Copy);
    // Addresses only, never used after the objects are gone.
    QObject *lineEdit = window->lineEdit;
    QObject *spin = window->spinBox;
    QObject *spinEditor = window->spinBox->findChild<QLineEdit *>();
    QObject *textEdit = window->textEdit;
    QVERIFY(filter->hasShortcut(QEvent::ShortcutOverride, lineEdit, copy));

    delete window->lineEdit;
    QVERIFY(!filter->hasShortcut(QEvent::ShortcutOverride, lineEdit, copy));
    // Removing one field's bindings must not disturb those of its siblings.
    QVERIFY(filter->hasShortcut(QEvent::ShortcutOverride, textEdit, copy));

    // Takes the remaining fields along, including the spin box's inner editor, which is only an
    // indirect child. The line edit has already removed itself from its parent, so it is not
    // deleted twice.
    delete window->sheet;
    for (QObject *object : {spin, spinEditor, textEdit})
        for (QKeySequence::StandardKey key : editKeys)
            QVERIFY(!filter->hasShortcut(QEvent::ShortcutOverride, object, keyOf(key)));

    // The window still works without the sheet.
    focus(window->canvas);
    QTest::keyClick(window->canvas, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window->canvasActions, QList<QKeySequence::StandardKey>({QKeySequence::Paste}));
}

void TestDvEventFilter::noFocusWidget()
{
    // A plain line edit's bindings have no target.
    DvEventFilter *filter = DvEventFilter::instance();
    QVERIFY(filter->hasShortcut(QEvent::ShortcutOverride, window->lineEdit, keyOf(QKeySequence::Copy)));
    QVERIFY(!filter->hasShortcut(QEvent::ShortcutOverride, nullptr, keyOf(QKeySequence::Copy)));
    window->hide();
    QApplication::setActiveWindow(nullptr);
    // Focus is given up through window events, so the test waits until the application reports no
    // focus widget. Only then does the query run with no widget to look up.
    QTRY_VERIFY(!QApplication::focusWidget());
    QVERIFY(!filter->focusWidgetHasShortcut(QEvent::ShortcutOverride, keyOf(QKeySequence::Copy)));
}

QV_TEST_MAIN(TestDvEventFilter)
#include "tst_DvEventFilter.moc"
