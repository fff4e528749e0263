/*
 * Drives the promotional codes dialog through its named child widgets and compares what the list
 * shows with what promoCodes() returns. The helpers in the unnamed namespace find the widgets,
 * press the buttons and read the rows. Messages stands in for the user wherever a modal box may
 * appear, so it must exist before the click that could open one. The number given to new codes
 * outlives a single dialog, so the tests measure it with nextNumber() instead of assuming a start
 * value.
 */
#include "shop/UIPromotionalCodesOptions.h"
#include "util/Translations.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QtTest>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

// The promotional codes dialog: loading and returning "code=value" texts, editing an entry, new codes and the
// check for repeated codes.
class TestUIPromotionalCodesOptions : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void loading_data();
    void loading();
    void emptyList();
    void newEntries();
    void newEntryAfterPercentage();
    void typedValue_data();
    void typedValue();
    void percentFlips();
    void typedCode_data();
    void typedCode();
    void removeEntry();
    void repeatedCodes_data();
    void repeatedCodes();
    void frenchTexts();
    void grab();
};

namespace {

// Answers every modal box with Ok and notes its title and texts.
struct Messages
{
    // One entry for each modal dialog run: "title|main|info|extra" for a message box, the class
    // name for another kind of dialog. An empty list therefore proves that no box appeared.
    QStringList seen;
    ModalRunner::DialogHandler previous;

    Messages()
    {
        // The handler captures this, so it is valid only as long as this object lives at the same
        // address. It is kept as a plain local and must not be copied.
        previous = ModalRunner::setDialogHandler([this](QDialog *dialog) -> int {
            auto *box = qobject_cast<StylizedMessageBox *>(dialog);
            // The four texts go into one arg() call, which fills the places in a single pass. With
            // chained calls, a "%1" inside a title would be taken for a place to fill.
            seen << (box ? QStringLiteral("%1|%2|%3|%4")
                               .arg(box->windowTitle(), box->mainText(), box->infoText(), box->extraText())
                         : QString::fromLatin1(dialog->metaObject()->className()));
            return int(QDialogButtonBox::Ok);
        });
    }
    // Puts back the handler found at construction, also when a failed comparison leaves the test
    // early.
    ~Messages() { ModalRunner::setDialogHandler(previous); }
};

// Looks up a descendant by type and object name. The result is null if either does not match, and
// the callers use it unchecked, so renaming a widget in the dialog makes these tests crash rather
// than fail.
template<typename T>
T *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

QListWidget *list(QWidget *dialog)
{
    return child<QListWidget>(dialog, "lwCodes");
}

QStringList shownTexts(QWidget *dialog)
{
    QStringList texts;
    for (int row = 0; row < list(dialog)->count(); ++row)
        texts << list(dialog)->item(row)->text();
    return texts;
}

// Index 0 is the button that adds a code and index 1 the one that removes the selected entry. at()
// needs an index within the list.
StylizedButton *groupButton(QWidget *dialog, int index)
{
    return child<StylizedGroupButton>(dialog, "sgbEdit")->buttonList().at(index);
}

// click() runs the connected slots before it returns, so the dialog's result can be read on the
// next line.
void clickOk(QWidget *dialog)
{
    child<QDialogButtonBox>(dialog, "dbbButtons")->button(QDialogButtonBox::Ok)->click();
}

// The counter's value that the next new code takes.
int nextNumber()
{
    // Asking uses up a number: the probe adds a code itself, hence the + 1. If it gets
    // "PROMO_7=0.00", section() keeps "PROMO_7", mid(6) keeps "7" and the method returns 8. The
    // answer holds until some dialog adds another code.
    UIPromotionalCodesOptions probe({});
    groupButton(&probe, 0)->click();
    return probe.promoCodes().constFirst().section(QLatin1Char('='), 0, 0).mid(6).toInt() + 1;
}

} // namespace

// Qt Test calls this after each test function and each data row, even a failed one, so the French
// of frenchTexts() does not reach the English texts expected elsewhere.
void TestUIPromotionalCodesOptions::cleanup()
{
    Translations::setCurrentLanguage(QStringLiteral("en"));
}

void TestUIPromotionalCodesOptions::loading_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("returned");

    QTest::newRow("amount") << "SUMMER=12.5" << "SUMMER (12.50)" << "SUMMER=12.5";
    QTest::newRow("percentage") << "VIP=15%" << "VIP (15.00%)" << "VIP=15%";
    // The cap concerns the shown text alone: 150 is displayed as 100.00 while the entry still
    // returns "VIP=150%".
    QTest::newRow("percentage above 100 shown capped") << "VIP=150%" << "VIP (100.00%)" << "VIP=150%";
    QTest::newRow("more than two decimals") << "X=1.23456" << "X (1.23)" << "X=1.23456";
    QTest::newRow("parts after the second dropped") << "SALE=10=20" << "SALE (10.00)" << "SALE=10";
    // With the empty part before "=" gone, 5 moves into the place of the code and the value is
    // left empty, so the text comes back as "5=".
    QTest::newRow("empty code part dropped") << "=5" << "5 (0.00)" << "5=";
    QTest::newRow("no value") << "NOVALUE" << "NOVALUE (0.00)" << "NOVALUE=";
    QTest::newRow("unreadable value kept") << "X=abc" << "X (0.00)" << "X=abc";
    QTest::newRow("empty text") << "" << " (0.00)" << "=";
}

void TestUIPromotionalCodesOptions::loading()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(QString, returned);

    // The plain entry in front puts the tested text on row 1 and shows that an odd text leaves its
    // neighbour alone.
    UIPromotionalCodesOptions dialog({QStringLiteral("FIRST=1"), text});
    QCOMPARE(shownTexts(&dialog), (QStringList{"FIRST (1.00)", shown}));
    // No row is selected on opening. This matters because a selection can rewrite an entry's
    // value, as percentFlips() shows.
    QVERIFY(list(&dialog)->selectedItems().isEmpty());
    // The item carries the full pair beside its rounded text: for "X=1.23456" the row shows 1.23
    // but the pair keeps 1.23456.
    const PairPromoCode pair = list(&dialog)->item(1)->data(Qt::UserRole).value<PairPromoCode>();
    QCOMPARE(QStringLiteral("%1=%2").arg(pair.first, pair.second), returned);
    QCOMPARE(dialog.promoCodes(), (QStringList{"FIRST=1", returned}));
}

void TestUIPromotionalCodesOptions::emptyList()
{
    UIPromotionalCodesOptions dialog({});
    // fromName() finds a type only once it is registered under exactly that name, so this checks
    // the registration as well as the spelling.
    QCOMPARE(QMetaType::fromName("PairPromoCode"), QMetaType::fromType<PairPromoCode>());
    QVERIFY(!child<QLineEdit>(&dialog, "leCode")->isEnabled());
    QVERIFY(!child<QDoubleSpinBox>(&dialog, "dsbValue")->isEnabled());
    QVERIFY(!groupButton(&dialog, 1)->isEnabled());
    QVERIFY(groupButton(&dialog, 0)->isEnabled());
    QVERIFY(child<QCheckBox>(&dialog, "cbPercent")->isEnabled());
    // Ticking the box with no entry selected changes nothing.
    child<QCheckBox>(&dialog, "cbPercent")->click();
    Messages messages;
    clickOk(&dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(messages.seen.isEmpty());
    QCOMPARE(dialog.promoCodes(), QStringList());
}

// The numbers go on across dialogs, whatever codes the list holds.
void TestUIPromotionalCodesOptions::newEntries()
{
    // Taken once, before the dialogs under test add anything; all the expected codes below count
    // from it.
    const int n = nextNumber();
    // The list already holds the number after the next one. With n = 4 it starts with PROMO_5, yet
    // the new code is PROMO_4, and the second dialog goes on with PROMO_5 and PROMO_6. Loaded
    // codes do not move the counter.
    UIPromotionalCodesOptions first({QStringLiteral("PROMO_%1=5").arg(n + 1)});
    groupButton(&first, 0)->click();
    QCOMPARE(first.promoCodes().last(), QStringLiteral("PROMO_%1=0.00").arg(n));
    QCOMPARE(list(&first)->currentRow(), 1);
    QCOMPARE(child<QLineEdit>(&first, "leCode")->text(), QStringLiteral("PROMO_%1").arg(n));
    QVERIFY(child<QLineEdit>(&first, "leCode")->isEnabled());
    QCOMPARE(shownTexts(&first).last(), QStringLiteral("PROMO_%1 (0.00)").arg(n));

    UIPromotionalCodesOptions second({});
    groupButton(&second, 0)->click();
    groupButton(&second, 0)->click();
    QCOMPARE(second.promoCodes(),
             (QStringList{QStringLiteral("PROMO_%1=0.00").arg(n + 1), QStringLiteral("PROMO_%1=0.00").arg(n + 2)}));
    // A new code may repeat one already there: Ok then refuses it.
    Messages messages;
    clickOk(&first);
    QCOMPARE(first.result(), int(QDialog::Accepted));
    clickOk(&second);
    QCOMPARE(second.result(), int(QDialog::Accepted));
}

void TestUIPromotionalCodesOptions::newEntryAfterPercentage()
{
    // Adding selects the new entry, which clears the box that VIP had ticked. That flip rewrites
    // the new value from "0.00" to "0", unlike in newEntries(), where the box was clear from the
    // start.
    const int n = nextNumber();
    UIPromotionalCodesOptions dialog({QStringLiteral("VIP=15%")});
    list(&dialog)->setCurrentRow(0);
    QVERIFY(child<QCheckBox>(&dialog, "cbPercent")->isChecked());
    groupButton(&dialog, 0)->click();
    QVERIFY(!child<QCheckBox>(&dialog, "cbPercent")->isChecked());
    QCOMPARE(dialog.promoCodes(), (QStringList{"VIP=15%", QStringLiteral("PROMO_%1=0").arg(n)}));
}

void TestUIPromotionalCodesOptions::typedValue_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("returned");
    QTest::addColumn<QString>("shown");

    QTest::newRow("amount") << "A=1" << "7.5" << "A=7.5" << "A (7.50)";
    QTest::newRow("percentage") << "A=1%" << "7.5" << "A=7.5%" << "A (7.50%)";
    // The value text keeps six significant digits: 1234567.89 becomes 1.23457e+06. The shown text
    // is made from that shortened value, hence 1234570.00.
    QTest::newRow("six digits") << "A=1" << "1234567.89" << "A=1.23457e+06" << "A (1234570.00)";
}

void TestUIPromotionalCodesOptions::typedValue()
{
    QFETCH(QString, start);
    QFETCH(QString, typed);
    QFETCH(QString, returned);
    QFETCH(QString, shown);

    UIPromotionalCodesOptions dialog({start});
    list(&dialog)->setCurrentRow(0);
    auto *value = child<QDoubleSpinBox>(&dialog, "dsbValue");
    QVERIFY(value->isEnabled());
    // selectAll() on a spin box leaves out the suffix, so the typed digits replace the number
    // while the "%" of a percentage stays.
    value->selectAll();
    QTest::keyClicks(value, typed);
    QCOMPARE(dialog.promoCodes(), QStringList{returned});
    QCOMPARE(shownTexts(&dialog), QStringList{shown});
}

// A selection that flips the box rewrites the selected entry's value text; one that keeps it changes nothing.
void TestUIPromotionalCodesOptions::percentFlips()
{
    // The values are written with ".00" so that a rewrite shows: an entry the dialog has rewritten
    // reads 5 instead of 5.00.
    UIPromotionalCodesOptions dialog({QStringLiteral("AMT=5.00"), QStringLiteral("PCT=15.00%"),
                                      QStringLiteral("PCT2=20.00%")});
    auto *percent = child<QCheckBox>(&dialog, "cbPercent");
    auto *value = child<QDoubleSpinBox>(&dialog, "dsbValue");
    // The box is clear already and AMT is an amount, so nothing flips and 5.00 stays.
    list(&dialog)->setCurrentRow(0);
    QCOMPARE(dialog.promoCodes(), (QStringList{"AMT=5.00", "PCT=15.00%", "PCT2=20.00%"}));
    list(&dialog)->setCurrentRow(1);
    QVERIFY(percent->isChecked());
    QCOMPARE(value->suffix(), QStringLiteral("%"));
    QCOMPARE(value->value(), 15.0);
    QCOMPARE(dialog.promoCodes(), (QStringList{"AMT=5.00", "PCT=15%", "PCT2=20.00%"}));
    // From one percentage to another the box stays ticked, so PCT2 keeps its "20.00%".
    list(&dialog)->setCurrentRow(2);
    QCOMPARE(dialog.promoCodes(), (QStringList{"AMT=5.00", "PCT=15%", "PCT2=20.00%"}));
    list(&dialog)->setCurrentRow(0);
    QCOMPARE(value->suffix(), QString());
    QCOMPARE(dialog.promoCodes(), (QStringList{"AMT=5", "PCT=15%", "PCT2=20.00%"}));

    // The box itself converts nothing: 5 becomes 5%.
    percent->click();
    QCOMPARE(value->suffix(), QStringLiteral("%"));
    QCOMPARE(dialog.promoCodes().first(), QStringLiteral("AMT=5%"));
    QCOMPARE(shownTexts(&dialog).first(), QStringLiteral("AMT (5.00%)"));
    percent->click();
    QCOMPARE(dialog.promoCodes().first(), QStringLiteral("AMT=5"));

    // Nothing selected: the editors empty and lock.
    list(&dialog)->clearSelection();
    QCOMPARE(child<QLineEdit>(&dialog, "leCode")->text(), QString());
    QVERIFY(!value->isEnabled());
    QVERIFY(!percent->isEnabled());
    QVERIFY(!groupButton(&dialog, 1)->isEnabled());
    // Emptying the editors must not write back into the entry that was selected a moment before.
    QCOMPARE(dialog.promoCodes(), (QStringList{"AMT=5", "PCT=15%", "PCT2=20.00%"}));
}

void TestUIPromotionalCodesOptions::typedCode_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");
    QTest::newRow("letters, digits, underscore, hyphen") << "A_1-b" << "A_1-b";
    QTest::newRow("blank refused") << "a b" << "ab";
    // The one typed character is refused, which leaves an empty code. The dialog takes it as it
    // is: the entry becomes "=3".
    QTest::newRow("accented letter refused") << QString::fromUtf8("é") << "";
    QTest::newRow("symbols refused") << "x=%y" << "xy";
}

void TestUIPromotionalCodesOptions::typedCode()
{
    QFETCH(QString, typed);
    QFETCH(QString, code);

    UIPromotionalCodesOptions dialog({QStringLiteral("OLD=3")});
    list(&dialog)->setCurrentRow(0);
    auto *edit = child<QLineEdit>(&dialog, "leCode");
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    for (const QChar character : typed) {
        // Typed as a keyboard would, outside ASCII too.
        const QString text(character);
        // The key code uses the capital letter because Qt::Key numbers letters that way: "a"
        // becomes 0x41, Qt::Key_A. The text passed beside it is what the line edit inserts, so it
        // keeps its case.
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key(character.toUpper().unicode()), text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key(character.toUpper().unicode()), text, Qt::NoModifier);
    }
    QCOMPARE(edit->text(), code);
    QCOMPARE(dialog.promoCodes(), QStringList{code + QStringLiteral("=3")});
    QCOMPARE(shownTexts(&dialog), QStringList{code + QStringLiteral(" (3.00)")});
}

void TestUIPromotionalCodesOptions::removeEntry()
{
    UIPromotionalCodesOptions dialog({QStringLiteral("A=1"), QStringLiteral("B=2")});
    Messages messages;
    // Nothing selected: the button is off and removes nothing.
    groupButton(&dialog, 1)->click();
    QCOMPARE(dialog.promoCodes().size(), 2);
    list(&dialog)->setCurrentRow(0);
    QVERIFY(groupButton(&dialog, 1)->isEnabled());
    groupButton(&dialog, 1)->click();
    QCOMPARE(dialog.promoCodes(), QStringList{"B=2"});
    // Removing an entry asks for no confirmation.
    QVERIFY(messages.seen.isEmpty());
}

void TestUIPromotionalCodesOptions::repeatedCodes_data()
{
    QTest::addColumn<QStringList>("codes");
    // The row expected to be selected after the refusal, or -1 when Ok should accept the list.
    QTest::addColumn<int>("refusedRow");

    QTest::newRow("letter case") << QStringList{"SALE=10", "sale=5"} << 1;
    QTest::newRow("empty codes") << QStringList{"", "=="} << 1;
    // Two codes repeat here, A on rows 0 and 4 and B on rows 1 and 3. Row 3 is expected because it
    // is the first row, going down, whose code has appeared before; a search for the partner of
    // row 0 would give 4.
    QTest::newRow("later of the first pair") << QStringList{"A=1", "B=1", "C=1", "b=2", "a=3"} << 3;
    QTest::newRow("same value, other codes") << QStringList{"A=1", "B=1"} << -1;
}

void TestUIPromotionalCodesOptions::repeatedCodes()
{
    QFETCH(QStringList, codes);
    QFETCH(int, refusedRow);

    UIPromotionalCodesOptions dialog(codes);
    // The dialog is shown because the refusal is checked with isVisible(), which would be false
    // for a dialog never opened.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Messages messages;
    clickOk(&dialog);
    if (refusedRow < 0) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(messages.seen.isEmpty());
        return;
    }
    QCOMPARE(messages.seen, QStringList{"Informations...|The codes can't have the same name.||"});
    QVERIFY(dialog.isVisible());
    // A fresh QDialog has this result too, so it shows merely that Ok did not accept; the
    // visibility check before it shows that the dialog stayed open.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(list(&dialog)->currentRow(), refusedRow);
    // Current row and selection are separate states in a list widget, so both are checked.
    QCOMPARE(list(&dialog)->selectedItems(), QList<QListWidgetItem *>{list(&dialog)->item(refusedRow)});
}

void TestUIPromotionalCodesOptions::frenchTexts()
{
    const QString catalogues = QStringLiteral(QV_BUILD_DIR "/datas/languages/");
    // The catalogue is loaded and chosen before the dialog is built, so its labels are created in
    // French.
    QVERIFY(Translations::loadTranslations(catalogues + QStringLiteral("app_"), {QStringLiteral("fr")}));
    QVERIFY(Translations::setCurrentLanguage(QStringLiteral("fr")));
    UIPromotionalCodesOptions dialog({QStringLiteral("A=1"), QStringLiteral("a=1")});
    QCOMPARE(child<QLabel>(&dialog, "lValue")->text(), QStringLiteral("Valeur:"));
    QCOMPARE(child<QCheckBox>(&dialog, "cbPercent")->text(), QStringLiteral("Pourcentage global"));
    Messages messages;
    clickOk(&dialog);
    QCOMPARE(messages.seen,
             QStringList{QString::fromUtf8("Informations...|Les codes ne peuvent pas avoir le même nom.||")});
}

void TestUIPromotionalCodesOptions::grab()
{
    const QString out = QStringLiteral(QV_BUILD_DIR "/grabs");
    // save() does not create folders, so the path is made first; mkpath() also succeeds when it
    // already exists.
    QDir().mkpath(out);
    UIPromotionalCodesOptions dialog({QStringLiteral("SUMMER=12.5"), QStringLiteral("VIP=150%"),
                                      QStringLiteral("WELCOME=5")});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Selecting the 150% entry fills the editors, so the picture shows them in use together with
    // the capped value.
    list(&dialog)->setCurrentRow(1);
    QVERIFY(dialog.grab().save(out + QStringLiteral("/promotional-codes-dialog.png")));
}

QV_TEST_MAIN(TestUIPromotionalCodesOptions)
#include "tst_UIPromotionalCodesOptions.moc"
