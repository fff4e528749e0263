/*
 * Drives the step list editor through its real buttons, keys and mouse clicks and compares the
 * resulting values, line texts, selection and signals with fixed expectations. The dialogs opened
 * on the way go to a handler installed by a local Answers object, which writes down what each
 * dialog shows, fills in the step and returns the chosen result. Such an object therefore has to
 * exist before the click or key that opens a dialog, and its record is read afterwards. Small
 * helpers find the child widgets by object name and turn the list into plain strings and numbers.
 * Most checks are table driven, one run per data row, with a fresh editor for each run.
 */
#include "shop/ProgressiveValuesEditor.h"
#include "shop/UIProgressiveValueEditor.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QtTest>

#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>

using Step = QPair<double, double>;

// Declared before any use: a release build instantiates its type id early.
Q_DECLARE_METATYPE(ProgressiveValuesDisplayTexts)

namespace {

// Answers the step dialog with the given values (or Cancel) and notes what every modal box showed.
struct Answers
{
    bool accept = true;
    // Left as the dialog opened when negative.
    Step entered{-2, -2};
    QStringList seen;
    // Put back on destruction, so these objects can nest and no test leaves its handler behind for
    // the next one.
    ModalRunner::DialogHandler previous;

    Answers()
    {
        // The lambda keeps a pointer to this object, so the object must stay in place for as long
        // as the handler is installed.
        previous = ModalRunner::setDialogHandler([this](QDialog *dialog) -> int {
            // Message boxes are sorted out first, because whatever remains is treated as the step
            // dialog and its child widgets are used without a check.
            if (auto *box = qobject_cast<StylizedMessageBox *>(dialog)) {
                seen << QStringLiteral("message|%1|%2|%3|%4")
                            .arg(box->windowTitle(), box->mainText(), box->infoText(), box->extraText());
                return int(QDialogButtonBox::Ok);
            }
            auto *more = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("dsbMore"));
            auto *value = dialog->findChild<QDoubleSpinBox *>(QStringLiteral("dsbValue"));
            // Written before anything is typed, so the numbers are those the dialog opened with.
            // Split at the bars, field 0 is the kind, 1 the title, 2 and 3 the labels, 4 and 5 the
            // numbers, 6 and 7 the suffixes; the tests pick out ranges by these positions.
            // QString::number ignores the default locale, so the decimal sign is a point here even
            // under the German one.
            seen << QStringLiteral("step|%1|%2|%3|%4|%5|%6|%7")
                        .arg(dialog->windowTitle(),
                             dialog->findChild<QLabel *>(QStringLiteral("lMore"))->text(),
                             dialog->findChild<QLabel *>(QStringLiteral("lValue"))->text(),
                             QString::number(more->value(), 'f', 2), QString::number(value->value(), 'f', 2),
                             more->suffix(), value->suffix());
            // Only the threshold decides: Step(0, 5) is typed in, while the initial {-2, -2}
            // leaves both boxes alone. Values are typed before a Cancel as well, so a cancelled
            // row also proves that the typed numbers are dropped.
            if (entered.first >= 0) {
                more->setValue(entered.first);
                value->setValue(entered.second);
            }
            return accept ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }
    ~Answers() { ModalRunner::setDialogHandler(previous); }
};

QListWidget *listOf(ProgressiveValuesEditor &editor)
{
    return editor.findChild<QListWidget *>(QStringLiteral("lwValues"));
}

// Both the object name and the class have to match, so renaming a button in the editor means
// changing the names passed in here and in the data rows.
StylizedButton *button(ProgressiveValuesEditor &editor, const char *name)
{
    return editor.findChild<StylizedButton *>(QLatin1String(name));
}

QStringList lines(ProgressiveValuesEditor &editor)
{
    QStringList texts;
    for (int row = 0; row < listOf(editor)->count(); ++row)
        texts << listOf(editor)->item(row)->text();
    return texts;
}

// Reads the number stored with each row, which the tests expect to be a position in the sorted
// values, not in the list as it was handed over.
QList<int> indexes(ProgressiveValuesEditor &editor)
{
    QList<int> result;
    for (int row = 0; row < listOf(editor)->count(); ++row)
        result << listOf(editor)->item(row)->data(Qt::UserRole).toInt();
    return result;
}

// Has the layout the handler writes for message boxes: title, main, info and extra text. The
// closing bar stands before an empty extra text, and the whole string must match for a refusal to
// be recognised.
const QString duplicateMessage =
    QStringLiteral("message|Information...|An entry with the same value already exists.|Please use another value "
                   "entry.|");

} // namespace

// The step list: its lines and order, and the add, edit and remove that the user does through the step dialog.
class TestProgressiveValuesEditor : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs private slots by itself: this one once before the others, and each slot with a
    // _data partner once per row of that partner's table. The pairing goes by name, so the two
    // must be renamed together.
    void initTestCase();
    void lines_data();
    void lines();
    void pairListOrder();
    void addOnEmptyList();
    void userChanges_data();
    void userChanges();
    void loadingEmitsNothing();
    void deleteKeys_data();
    void deleteKeys();
    void doubleClickEdits_data();
    void doubleClickEdits();
    void texts_data();
    void texts();
    void grab();
};

// German writes 2.5 as 2,5, so a line built with the default locale would no longer match the
// expected texts. The setting holds for the tests that follow too.
void TestProgressiveValuesEditor::initTestCase()
{
    // Lines never follow the user's number format.
    QLocale::setDefault(QLocale(QLocale::German));
}

void TestProgressiveValuesEditor::lines_data()
{
    QTest::addColumn<ProgressiveValuePairList>("values");
    QTest::addColumn<QString>("moreUnit");
    QTest::addColumn<QString>("valueUnit");
    QTest::addColumn<QStringList>("expected");
    // One entry per displayed row, in display order, giving the index expected behind that row.
    QTest::addColumn<QList<int>>("indexes");
    QTest::addColumn<ProgressiveValuePairList>("sorted");

    QTest::newRow("empty units keep their blanks")
        << ProgressiveValuePairList{{10, 2.5}} << "" << "" << QStringList{"> 10  (2.5 )"} << QList<int>{0}
        << ProgressiveValuePairList{{10, 2.5}};
    QTest::newRow("units") << ProgressiveValuePairList{{10, 2.5}} << "kg" << "EUR" << QStringList{"> 10 kg (2.5 EUR)"}
                           << QList<int>{0} << ProgressiveValuePairList{{10, 2.5}};
    // Six significant digits remain: 12345.67 is shown as 12345.7 while 0.125 fits unchanged. The
    // sorted column still expects 12345.67, so the rounding touches the text only.
    QTest::newRow("six digits") << ProgressiveValuePairList{{12345.67, 0.125}} << "" << ""
                                << QStringList{"> 12345.7  (0.125 )"} << QList<int>{0}
                                << ProgressiveValuePairList{{12345.67, 0.125}};
    QTest::newRow("exponent") << ProgressiveValuePairList{{1000000, 1e9}} << "" << ""
                              << QStringList{"> 1e+06  (1e+09 )"} << QList<int>{0}
                              << ProgressiveValuePairList{{1000000, 1e9}};
    // Handed over out of order on purpose. The two steps at 10 are placed by their amounts, 2
    // before 3, and the indexes 0 to 3 count positions after sorting.
    QTest::newRow("by threshold, then amount")
        << ProgressiveValuePairList{{20, 1}, {10, 3}, {10, 2}, {0, 9}} << "" << ""
        << QStringList{"> 0  (9 )", "> 10  (2 )", "> 10  (3 )", "> 20  (1 )"} << QList<int>{0, 1, 2, 3}
        << ProgressiveValuePairList{{0, 9}, {10, 2}, {10, 3}, {20, 1}};
    // After sorting, {5, 1} sits at positions 1 and 2, yet both rows carry 1. The index therefore
    // identifies a step by its content and cannot tell equal copies apart.
    QTest::newRow("identical steps carry the first index")
        << ProgressiveValuePairList{{5, 1}, {1, 1}, {5, 1}} << "" << ""
        << QStringList{"> 1  (1 )", "> 5  (1 )", "> 5  (1 )"} << QList<int>{0, 1, 1}
        << ProgressiveValuePairList{{1, 1}, {5, 1}, {5, 1}};
}

void TestProgressiveValuesEditor::lines()
{
    QFETCH(ProgressiveValuePairList, values);
    QFETCH(QString, moreUnit);
    QFETCH(QString, valueUnit);
    QFETCH(QStringList, expected);
    QFETCH(QList<int>, indexes);
    QFETCH(ProgressiveValuePairList, sorted);

    ProgressiveValuesEditor editor;
    ProgressiveValuesDisplayTexts texts;
    texts.moreUnit = moreUnit;
    texts.valueUnit = valueUnit;
    editor.setDisplayTexts(texts);
    editor.setValues(values);
    // The leading colons are needed: inside the class the plain name means the test slot, and the
    // fetched variable hides the other helper in the same way.
    QCOMPARE(::lines(editor), expected);
    QCOMPARE(::indexes(editor), indexes);
    QCOMPARE(editor.values(), sorted);
}

// The comparison is lexicographic: the first differing pair decides, and length counts only when
// one list is the start of the other. So {1, 1}, {9, 9} comes before {1, 2}, {0, 0} because 1 is
// less than 2, whatever follows, and {1, 2}, {0, 0} comes before the shorter {1, 3}.
void TestProgressiveValuesEditor::pairListOrder()
{
    const ProgressiveValuePairList shorter{{1, 2}};
    const ProgressiveValuePairList longer{{1, 2}, {0, 0}};
    QVERIFY(shorter < longer);
    QVERIFY(!(longer < shorter));
    QVERIFY(ProgressiveValuePairList({{1, 1}, {9, 9}}) < longer);
    QVERIFY(longer < ProgressiveValuePairList({{1, 3}}));
    QVERIFY(ProgressiveValuePairList() < shorter);
    QVERIFY(!(shorter < shorter));
    // Carried by the change signal through queued connections and variants.
    ProgressiveValuesEditor editor;
    // Looking a type up by its name succeeds only if that name is registered, so the comparison
    // also checks the exact spelling.
    QCOMPARE(QMetaType::fromName("ProgressiveValuePairList"), QMetaType::fromType<ProgressiveValuePairList>());
}

void TestProgressiveValuesEditor::addOnEmptyList()
{
    ProgressiveValuesEditor editor;
    ProgressiveValuesDisplayTexts texts;
    texts.moreUnit = QStringLiteral("kg");
    texts.valueUnit = QStringLiteral("EUR");
    editor.setDisplayTexts(texts);
    QVERIFY(!button(editor, "sbEdit")->isEnabled());
    QVERIFY(!button(editor, "sbRemove")->isEnabled());
    QVERIFY(button(editor, "sbAdd")->isEnabled());

    // Both overloads of the signal write into one list, which makes their relative order visible;
    // two separate spies would only give counts.
    QStringList order;
    connect(&editor, qOverload<>(&ProgressiveValuesEditor::valuesChanged), this, [&]() { order << "changed"; });
    connect(&editor, qOverload<const ProgressiveValuePairList &>(&ProgressiveValuesEditor::valuesChanged), this,
            [&](const ProgressiveValuePairList &values) { order << QStringLiteral("list %1").arg(values.size()); });
    Answers answers;
    QTest::mouseClick(button(editor, "sbAdd"), Qt::LeftButton);
    // The title is empty because none was set, and the blank after "total" stays although no text
    // follows it. The units arrive as suffixes with a blank in front.
    QCOMPARE(answers.seen, QStringList{"step||If <b>total </b> of the card is greater than|then shipping amount "
                                       "is|0.00|0.00| kg| EUR"});
    // Nothing was typed, so accepting the dialog as it opened stores the zeros it showed. A step
    // of {0, 0} is a valid entry, not an empty one.
    QCOMPARE(editor.values(), ProgressiveValuePairList({{0, 0}}));
    QCOMPARE(::lines(editor), QStringList{"> 0 kg (0 EUR)"});
    QCOMPARE(order, (QStringList{"changed", "list 1"}));
}

void TestProgressiveValuesEditor::userChanges_data()
{
    QTest::addColumn<ProgressiveValuePairList>("start");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<Step>("entered");
    // True where the duplicate message must appear. Such rows expect the starting values again, as
    // the cancelled ones do.
    QTest::addColumn<bool>("refused");
    QTest::addColumn<ProgressiveValuePairList>("expected");
    QTest::addColumn<int>("currentRow");

    const ProgressiveValuePairList two{{10, 1}, {20, 2}};
    QTest::newRow("add") << two << -1 << "sbAdd" << true << Step(15, 3) << false
                         << ProgressiveValuePairList{{10, 1}, {15, 3}, {20, 2}} << -1;
    // The selection stays on the row number, not on the step: row 1 held {20, 2} before, and after
    // {5, 0} is inserted in front it holds {10, 1}.
    QTest::newRow("add keeps the row number selected")
        << two << 1 << "sbAdd" << true << Step(5, 0) << false << ProgressiveValuePairList{{5, 0}, {10, 1}, {20, 2}}
        << 1;
    QTest::newRow("add cancelled") << two << -1 << "sbAdd" << false << Step(15, 3) << false << two << -1;
    // The threshold alone makes a duplicate: {0, 5} is refused beside {0, 0} although the amounts
    // differ.
    QTest::newRow("add repeated threshold") << ProgressiveValuePairList{{0, 0}} << 0 << "sbAdd" << true << Step(0, 5)
                                            << true << ProgressiveValuePairList{{0, 0}} << 0;
    // An edited step does not collide with itself, so keeping the threshold 10 and changing only
    // the amount passes.
    QTest::newRow("edit amount only") << two << 0 << "sbEdit" << true << Step(10, 5) << false
                                      << ProgressiveValuePairList{{10, 5}, {20, 2}} << 0;
    // Raising 10 to 30 sorts the step behind 20. Row 0 stays selected and now shows {20, 2}, a
    // different step from the one just edited.
    QTest::newRow("edit moves the step") << two << 0 << "sbEdit" << true << Step(30, 1) << false
                                         << ProgressiveValuePairList{{20, 2}, {30, 1}} << 0;
    QTest::newRow("edit to another step's threshold")
        << two << 0 << "sbEdit" << true << Step(20, 7) << true << two << 0;
    QTest::newRow("edit cancelled") << two << 0 << "sbEdit" << false << Step(30, 1) << false << two << 0;
    QTest::newRow("edit with nothing selected") << two << -1 << "sbEdit" << true << Step(30, 1) << false << two << -1;
    // Equal thresholds loaded as they were: each blocks the other's edits until moved apart.
    const ProgressiveValuePairList equal{{10, 1}, {10, 2}};
    // Row 0 keeps its own threshold, but {10, 2} holds the same one with another amount, so the
    // edit counts as a duplicate.
    QTest::newRow("equal thresholds: edit refused") << equal << 0 << "sbEdit" << true << Step(10, 7) << true << equal
                                                    << 0;
    QTest::newRow("equal thresholds: moved apart") << equal << 1 << "sbEdit" << true << Step(15, 2) << false
                                                   << ProgressiveValuePairList{{10, 1}, {15, 2}} << 1;
    // Identical steps are one step for the comparison.
    QTest::newRow("identical steps: edit the copy") << ProgressiveValuePairList{{5, 1}, {5, 1}} << 1 << "sbEdit"
                                                    << true << Step(5, 4) << false
                                                    << ProgressiveValuePairList{{5, 1}, {5, 4}} << 1;
    // Only one of the two copies may go. No dialog opens for a removal, so the accept flag and the
    // entered step have no effect in these rows.
    QTest::newRow("identical steps: remove one") << ProgressiveValuePairList{{5, 1}, {5, 1}} << 1 << "sbRemove"
                                                 << true << Step() << false << ProgressiveValuePairList{{5, 1}} << 0;
    // The list selects the row that took the removed one's place.
    QTest::newRow("remove") << two << 0 << "sbRemove" << true << Step() << false << ProgressiveValuePairList{{20, 2}}
                            << 0;
}

void TestProgressiveValuesEditor::userChanges()
{
    QFETCH(ProgressiveValuePairList, start);
    QFETCH(int, selected);
    QFETCH(QString, action);
    QFETCH(bool, accept);
    QFETCH(Step, entered);
    QFETCH(bool, refused);
    QFETCH(ProgressiveValuePairList, expected);
    QFETCH(int, currentRow);

    ProgressiveValuesEditor editor;
    editor.setValues(start);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    listOf(editor)->setCurrentRow(selected);
    const QStringList linesBefore = ::lines(editor);
    // Created after loading and selecting, so the counts cover the click alone.
    QSignalSpy changed(&editor, qOverload<>(&ProgressiveValuesEditor::valuesChanged));
    QSignalSpy changedList(&editor,
                           qOverload<const ProgressiveValuePairList &>(&ProgressiveValuesEditor::valuesChanged));

    Answers answers;
    answers.accept = accept;
    answers.entered = entered;
    // The temporary byte array lives until the end of the full statement, so the pointer stays
    // valid during the lookup.
    QTest::mouseClick(button(editor, action.toLatin1().constData()), Qt::LeftButton);

    QCOMPARE(editor.values(), expected);
    QCOMPARE(answers.seen.contains(duplicateMessage), refused);
    // No confirmation before a removal.
    if (action == QLatin1String("sbRemove"))
        QVERIFY(answers.seen.isEmpty());
    QCOMPARE(listOf(editor)->currentRow(), currentRow);
    QCOMPARE(button(editor, "sbEdit")->isEnabled(), currentRow >= 0);
    // Rows that end with the starting values must emit neither signal and must leave the lines as
    // they were; the others emit each overload exactly once, with the new list as argument.
    const bool changes = expected != start;
    QCOMPARE(changed.size(), changes ? 1 : 0);
    QCOMPARE(changedList.size(), changes ? 1 : 0);
    if (changes)
        QCOMPARE(changedList.first().first().value<ProgressiveValuePairList>(), expected);
    else
        QCOMPARE(::lines(editor), linesBefore);
}

void TestProgressiveValuesEditor::loadingEmitsNothing()
{
    ProgressiveValuesEditor editor;
    QSignalSpy changed(&editor, qOverload<>(&ProgressiveValuesEditor::valuesChanged));
    QSignalSpy changedList(&editor,
                           qOverload<const ProgressiveValuePairList &>(&ProgressiveValuesEditor::valuesChanged));
    // Loaded before the texts on purpose: the unit must also reach lines that already exist. The
    // empty value unit leaves its blank, as in "(2 )".
    editor.setValues({{3, 1}, {1, 2}});
    ProgressiveValuesDisplayTexts texts;
    texts.moreUnit = QStringLiteral("kg");
    editor.setDisplayTexts(texts);
    QCOMPARE(::lines(editor), (QStringList{"> 1 kg (2 )", "> 3 kg (1 )"}));
    QCOMPARE(changed.size(), 0);
    QCOMPARE(changedList.size(), 0);
}

void TestProgressiveValuesEditor::deleteKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Delete") << int(Qt::Key_Delete);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace);
}

void TestProgressiveValuesEditor::deleteKeys()
{
    QFETCH(int, key);
    ProgressiveValuesEditor editor;
    editor.setValues({{1, 1}, {2, 2}, {3, 3}});
    editor.show();
    // Keyboard focus needs an active window, so being exposed is not enough here, unlike in the
    // mouse tests.
    QApplication::setActiveWindow(&editor);
    QVERIFY(QTest::qWaitForWindowActive(&editor));
    QSignalSpy changed(&editor, qOverload<>(&ProgressiveValuesEditor::valuesChanged));

    // With the focus elsewhere the keys do nothing.
    listOf(editor)->setCurrentRow(0);
    button(editor, "sbAdd")->setFocus();
    QTest::keyClick(button(editor, "sbAdd"), Qt::Key(key));
    QCOMPARE(editor.values().size(), 3);

    // The same key on the same selected row now removes {1, 1}, so focus is the only difference
    // from the attempt before.
    listOf(editor)->setFocus();
    QTest::keyClick(listOf(editor), Qt::Key(key));
    QCOMPARE(editor.values(), ProgressiveValuePairList({{2, 2}, {3, 3}}));
    QCOMPARE(changed.size(), 1);

    // Nothing selected: nothing removed.
    listOf(editor)->setCurrentRow(-1);
    QTest::keyClick(listOf(editor), Qt::Key(key));
    QCOMPARE(editor.values().size(), 2);
    QCOMPARE(changed.size(), 1);
}

void TestProgressiveValuesEditor::doubleClickEdits_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<Step>("stored");

    QTest::newRow("plain") << Step(10, 2.5) << "10.00|2.50" << Step(10, 2.5);
    // A -1 in either half makes the dialog open with zeros in both boxes, so the 5 beside it is
    // not shown, and accepting stores {0, 0}.
    QTest::newRow("threshold -1") << Step(-1, 5) << "0.00|0.00" << Step(0, 0);
    QTest::newRow("amount -1") << Step(5, -1) << "0.00|0.00" << Step(0, 0);
    // The boxes stop at 1e9 and round to two decimals. Accepting without typing therefore still
    // changes the step from {2e9, 1.23456} to {1e9, 1.23}.
    QTest::newRow("beyond the boxes") << Step(2e9, 1.23456) << "1000000000.00|1.23" << Step(1e9, 1.23);
}

void TestProgressiveValuesEditor::doubleClickEdits()
{
    QFETCH(Step, step);
    QFETCH(QString, shown);
    QFETCH(Step, stored);

    ProgressiveValuesEditor editor;
    editor.setValues({step});
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    Answers answers;
    QListWidget *list = listOf(editor);
    // The item rectangle is in viewport coordinates, which is why the clicks go to the viewport
    // and not to the list itself.
    const QPoint centre = list->visualItemRect(list->item(0)).center();
    // An item view accepts a double click only on the item pressed before it, hence the single
    // click first. One recorded dialog afterwards shows that the single click opened none.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, centre);
    QCOMPARE(answers.seen.size(), 1);
    // Fields 4 and 5 of the record are the threshold and the amount as the boxes opened.
    QCOMPARE(answers.seen.first().section(QLatin1Char('|'), 4, 5), shown);
    // Accepted as the boxes show it.
    QCOMPARE(editor.values(), ProgressiveValuePairList({stored}));
}

void TestProgressiveValuesEditor::texts_data()
{
    QTest::addColumn<ProgressiveValuesDisplayTexts>("texts");
    QTest::addColumn<QStringList>("toolTips");
    QTest::addColumn<QString>("dialog");

    ProgressiveValuesDisplayTexts builtIn;
    // With the built-in label the text is only a part of the sentence, giving "total price".
    builtIn.moreText = QStringLiteral("price");
    builtIn.dialogTitle = QStringLiteral("Step");
    QTest::newRow("built-in") << builtIn
                              << QStringList{"Add a new value...", "Edit the current value...",
                                             "Remove the current value..."}
                              << "Step|If <b>total price</b> of the card is greater than|then shipping amount is";
    ProgressiveValuesDisplayTexts own;
    own.defaultToolTips = false;
    own.addToolTip = QStringLiteral("add");
    own.editToolTip = QStringLiteral("edit");
    own.removeToolTip = QStringLiteral("remove");
    // With the built-in label switched off, the same field is the whole label, so the dialog shows
    // just "Above". The title is left unset, hence the expected text begins with a bar.
    own.defaultMoreLabel = false;
    own.moreText = QStringLiteral("Above");
    own.defaultValueLabel = false;
    own.valueText = QStringLiteral("costs");
    QTest::newRow("caller's own") << own << QStringList{"add", "edit", "remove"} << "|Above|costs";
}

void TestProgressiveValuesEditor::texts()
{
    QFETCH(ProgressiveValuesDisplayTexts, texts);
    QFETCH(QStringList, toolTips);
    QFETCH(QString, dialog);

    ProgressiveValuesEditor editor;
    // No tooltips until the caller gives the texts.
    for (const char *name : {"sbAdd", "sbEdit", "sbRemove"})
        QCOMPARE(button(editor, name)->toolTip(), QString());
    editor.setDisplayTexts(texts);
    QCOMPARE(editor.displayTexts().moreText, texts.moreText);
    QCOMPARE((QStringList{button(editor, "sbAdd")->toolTip(), button(editor, "sbEdit")->toolTip(),
                          button(editor, "sbRemove")->toolTip()}),
             toolTips);
    Answers answers;
    // Cancelling is enough, since the title and labels are recorded as the dialog opens and
    // nothing has to be stored.
    answers.accept = false;
    QTest::mouseClick(button(editor, "sbAdd"), Qt::LeftButton);
    QCOMPARE(answers.seen.size(), 1);
    QCOMPARE(answers.seen.first().section(QLatin1Char('|'), 1, 3), dialog);
}

// Checks only that both pictures can be written; their content is not compared with anything.
void TestProgressiveValuesEditor::grab()
{
    const QString out = QStringLiteral(QV_BUILD_DIR "/grabs");
    QDir().mkpath(out);
    ProgressiveValuesEditor editor;
    ProgressiveValuesDisplayTexts texts;
    texts.moreText = QStringLiteral("price");
    texts.moreUnit = QStringLiteral("EUR");
    texts.valueUnit = QStringLiteral("EUR");
    editor.setDisplayTexts(texts);
    editor.setValues({{0, 10}, {50, 5}, {100, 0}, {12345.67, 1000000}});
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    listOf(editor)->setCurrentRow(1);
    QVERIFY(editor.grab().save(out + QStringLiteral("/progressive-values-editor.png")));

    // Declared before the dialog, which gets its address, so it is destroyed after the dialog. The
    // dialog is shown directly instead of being run from the editor, so no answering handler is
    // needed.
    const Step step(50, 5);
    UIProgressiveValueEditor dialog(&step, texts);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.grab().save(out + QStringLiteral("/progressive-value-dialog.png")));
}


// The test class with Q_OBJECT is declared in this source file, so its generated moc code has to
// be included after the class.
QV_TEST_MAIN(TestProgressiveValuesEditor)
#include "tst_ProgressiveValuesEditor.moc"
