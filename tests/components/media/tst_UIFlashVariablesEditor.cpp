/*
 * Drives the variables editor as a user would, with clicks and typed keys, and checks the list
 * behind it. setVariables binds a list by pointer, so edits in the tree show in the test's own
 * list and pairs() reads them there. init and cleanup give each test function a fresh embedded
 * editor; the tests of the dialog form build their own. typeInCell stands for the whole editing of
 * one cell, and notifyPropertyChanged is counted to tell edits from mere binding.
 */
#include "components/media/UIFlashVariablesEditor.h"
#include "widgets/StylizedButton.h"
#include "ui_UIFlashVariablesEditor.h"

#include "support/ModalAnswers.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

using Variables = XmlMappingVector<FlashVariable>;

// One "name=value" string for each entry in list order, so a single comparison covers names,
// values, order and duplicates.
QStringList pairs(const Variables &list)
{
    QStringList out;
    for (const FlashVariable &v : list)
        out << v.name + QLatin1Char('=') + v.value;
    return out;
}

// Only the first equals sign divides: "a=b=c" would give the name a and the value b=c.
Variables makeList(const QStringList &entries)
{
    Variables list;
    for (const QString &entry : entries)
        list.append(FlashVariable(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1)));
    return list;
}

// Types a cell's text the way the user does: opens the cell's editor, replaces its text, presses Enter.
bool typeInCell(QTreeWidget *tree, int row, int column, const QString &text)
{
    QTreeWidgetItem *item = tree->topLevelItem(row);
    if (!item)
        return false;
    tree->editItem(item, column);
    // The cell's editor normally holds the focus; when it does not, it is looked up under the
    // viewport, where item views put their editors.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!editor)
        editor = tree->viewport()->findChild<QLineEdit *>();
    if (!editor)
        return false;
    // keyClicks types at the cursor, so without this the new text could join the old.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits the text from the event loop.
    QCoreApplication::processEvents();
    return true;
}

} // namespace

class TestUIFlashVariablesEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nameNormalised_data();
    void nameNormalised();
    void valueKeptAsTyped();
    void duplicatesKeptInOrder();
    void addOnEmptyList();
    void removeButtonFollowsCurrentRow();
    void removeWithoutCurrentRow();
    void nothingBoundWritesNothing();
    void modes();
    void dialogCancelKeepsCallersList_data();
    void dialogCancelKeepsCallersList();

private:
    std::unique_ptr<UIFlashVariablesEditor> editor;
    QTreeWidget *tree() const { return editor->form->twVariables; }
};

void TestUIFlashVariablesEditor::init()
{
    editor = std::make_unique<UIFlashVariablesEditor>(nullptr, false);
    editor->resize(400, 300);
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
}

// The lists bound by the tests are locals and are gone when this runs, so the editor's destructor
// must not reach for the list it was last given.
void TestUIFlashVariablesEditor::cleanup()
{
    editor.reset();
}

// A run of blanks becomes one underscore and the blanks at the ends go, while each mark is
// replaced by itself: in "<a> b" the closing bracket and the blank give two underscores. An empty
// name is let through.
void TestUIFlashVariablesEditor::nameNormalised_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("blanks and ampersand") << "  my   na&me  " << "my_na_me";
    QTest::newRow("only blanks") << "    " << "";
    QTest::newRow("markup") << "<a> b" << "_a__b";
    QTest::newRow("already clean") << "movie_id" << "movie_id";
}

void TestUIFlashVariablesEditor::nameNormalised()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    Variables list = makeList({"old=v"});
    editor->setVariables(&list);
    QSignalSpy changes(editor.get(), &UIFlashVariablesEditor::notifyPropertyChanged);
    QVERIFY(typeInCell(tree(), 0, 0, typed));
    QCOMPARE(tree()->topLevelItem(0)->text(0), stored);
    QCOMPARE(pairs(list), QStringList{stored + QLatin1String("=v")});
    QVERIFY(changes.count() >= 1);
}

// Values, unlike names, keep their outer blanks, double blanks and marks.
void TestUIFlashVariablesEditor::valueKeptAsTyped()
{
    Variables list = makeList({"a=1"});
    editor->setVariables(&list);
    QVERIFY(typeInCell(tree(), 0, 1, QStringLiteral("  two  blanks &<> ")));
    QCOMPARE(pairs(list), QStringList{"a=  two  blanks &<> "});
}

// The second entry is renamed to the first one's name; the list is a plain sequence, so neither
// entry is merged or dropped.
void TestUIFlashVariablesEditor::duplicatesKeptInOrder()
{
    Variables list = makeList({"a=1", "b=2"});
    editor->setVariables(&list);
    QCOMPARE(tree()->topLevelItemCount(), 2);
    QVERIFY(typeInCell(tree(), 1, 0, QStringLiteral("a")));
    QCOMPARE(pairs(list), (QStringList{"a=1", "a=2"}));
}

void TestUIFlashVariablesEditor::addOnEmptyList()
{
    Variables list;
    editor->setVariables(&list);
    QSignalSpy changes(editor.get(), &UIFlashVariablesEditor::notifyPropertyChanged);
    QTest::mouseClick(editor->sbAddVariable, Qt::LeftButton);
    QCOMPARE(pairs(list), QStringList{"my_name=my value"});
    QCOMPARE(changes.count(), 1);
    // The new row does not become current, so Remove stays disabled until a row is picked.
    QVERIFY(!tree()->currentItem());
    QVERIFY(!editor->sbRemoveVariable->isEnabled());
}

void TestUIFlashVariablesEditor::removeButtonFollowsCurrentRow()
{
    Variables list = makeList({"a=1", "b=2", "c=3"});
    editor->setVariables(&list);
    QVERIFY(!editor->sbRemoveVariable->isEnabled());
    tree()->setCurrentItem(tree()->topLevelItem(1));
    QVERIFY(editor->sbRemoveVariable->isEnabled());
    QSignalSpy changes(editor.get(), &UIFlashVariablesEditor::notifyPropertyChanged);
    QTest::mouseClick(editor->sbRemoveVariable, Qt::LeftButton);
    QCOMPARE(pairs(list), (QStringList{"a=1", "c=3"}));
    QCOMPARE(changes.count(), 1);
    // Binding another list forgets the current row.
    Variables other = makeList({"x=9"});
    editor->setVariables(&other);
    QVERIFY(!tree()->currentItem());
    QVERIFY(!editor->sbRemoveVariable->isEnabled());
}

void TestUIFlashVariablesEditor::removeWithoutCurrentRow()
{
    Variables list = makeList({"a=1", "b=2"});
    editor->setVariables(&list);
    QSignalSpy changes(editor.get(), &UIFlashVariablesEditor::notifyPropertyChanged);
    // The button is disabled without a current row and a click on it would do nothing, so the slot
    // is called by name. It removes nothing, yet the signal is still sent once.
    QMetaObject::invokeMethod(editor.get(), "removeVariable");
    QCOMPARE(pairs(list), (QStringList{"a=1", "b=2"}));
    QCOMPARE(changes.count(), 1);
    // Binding a list is no edit.
    editor->setVariables(&list);
    QCOMPARE(changes.count(), 1);
}

// With no list bound the tree still takes a new row and normalises its name, but nothing is
// signalled and the list bound earlier stays as it was.
void TestUIFlashVariablesEditor::nothingBoundWritesNothing()
{
    Variables list = makeList({"a=1"});
    editor->setVariables(&list);
    editor->setVariables(nullptr);
    QCOMPARE(tree()->topLevelItemCount(), 0);
    QSignalSpy changes(editor.get(), &UIFlashVariablesEditor::notifyPropertyChanged);
    QTest::mouseClick(editor->sbAddVariable, Qt::LeftButton);
    QVERIFY(typeInCell(tree(), 0, 0, QStringLiteral("b c")));
    QCOMPARE(tree()->topLevelItem(0)->text(0), QStringLiteral("b_c"));
    QCOMPARE(changes.count(), 0);
    QCOMPARE(pairs(list), QStringList{"a=1"});
}

void TestUIFlashVariablesEditor::modes()
{
    QWidget sheet;
    UIFlashVariablesEditor embedded(&sheet, false);
    QVERIFY(!embedded.isWindow());
    QCOMPARE(embedded.form->twVariables->columnWidth(0), 90);
    // Neither editor is shown, so isVisible would be false for both; isHidden tells whether the
    // button row itself is hidden.
    QVERIFY(embedded.form->wButtons->isHidden());
    QCOMPARE(embedded.form->vlDialog->contentsMargins(), QMargins());

    UIFlashVariablesEditor dialog(nullptr, true);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit variables..."));
    QCOMPARE(dialog.form->twVariables->columnWidth(0), 150);
    QVERIFY(!dialog.form->wButtons->isHidden());
    QCOMPARE(dialog.getButtonBox()->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(dialog.form->vlDialog->contentsMargins().bottom(), 6);
    QCOMPARE(dialog.form->twVariables->headerItem()->text(0), QStringLiteral("Name"));
    QCOMPARE(dialog.form->twVariables->headerItem()->text(1), QStringLiteral("Value"));
    QCOMPARE(dialog.sbAddVariable->toolTip(), QStringLiteral("Add a new variable"));
    QCOMPARE(dialog.sbRemoveVariable->toolTip(), QStringLiteral("Remove the current variable"));
    dialog.setLabelText(QStringLiteral("Viewer variables"));
    QCOMPARE(dialog.form->lText->text(), QStringLiteral("Viewer variables"));
}

void TestUIFlashVariablesEditor::dialogCancelKeepsCallersList_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("Cancel") << false;
    QTest::newRow("OK") << true;
}

void TestUIFlashVariablesEditor::dialogCancelKeepsCallersList()
{
    QFETCH(bool, accept);
    Variables real = makeList({"a=1"});
    // Plays the user while the dialog runs: adds a row, changes the first value and presses the
    // button the data row asks for. Any other dialog is rejected.
    ModalAnswers answers([&](QDialog *dialog) {
        auto *edit = qobject_cast<UIFlashVariablesEditor *>(dialog);
        if (!edit)
            return int(QDialog::Rejected);
        dialog->show();
        QTest::mouseClick(edit->sbAddVariable, Qt::LeftButton);
        typeInCell(edit->form->twVariables, 0, 1, QStringLiteral("edited"));
        edit->getButtonBox()->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
        return dialog->result();
    });
    // As a caller does: edit a copy, keep it only when accepted.
    Variables copy = real;
    UIFlashVariablesEditor dialog(nullptr, true);
    dialog.setVariables(&copy);
    const int result = ModalRunner::exec(&dialog);
    QCOMPARE(result, accept ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // The copy holds the edits after Cancel too: the editor writes into the bound list and takes
    // nothing back, which is why a caller must hand over a copy.
    QCOMPARE(pairs(copy), (QStringList{"a=edited", "my_name=my value"}));
    if (result == QDialog::Accepted)
        real = copy;
    QCOMPARE(pairs(real), accept ? pairs(copy) : QStringList{"a=1"});
}

QV_TEST_MAIN(TestUIFlashVariablesEditor)
#include "tst_UIFlashVariablesEditor.moc"
