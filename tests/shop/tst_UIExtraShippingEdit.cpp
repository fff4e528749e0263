/*
 * Drives the extra shipping dialog the way a user would and checks the texts it shows and the list
 * it hands back. Child widgets are reached by object name, so those names are part of what is
 * tested. Dialogs that would wait for a person are answered by a handler set through ModalRunner,
 * and the code that sets one puts the previous one back. The interface language is shared by the
 * whole program, so it returns to English after each test.
 */
#include "shop/ProgressiveValuesEditor.h"
#include "shop/UIExtraShippingEdit.h"
#include "util/Translations.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedButton.h"

#include <QtTest>

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

// The extra shipping dialog: its editor's texts for each mode, and the list it hands back.
class TestUIExtraShippingEdit : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void frame();
    void modes_data();
    void modes();
    void okReturnsSorted_data();
    void okReturnsSorted();
    void cancelAfterChanges();
    void frenchTexts();
    void grab();
};

namespace {

using Units = QPair<QString, QString>;

// The lookup matches both type and object name, so renaming the widget in the dialog breaks the
// tests that go through here.
ProgressiveValuesEditor *editorOf(UIExtraShippingEdit &dialog)
{
    return dialog.findChild<ProgressiveValuesEditor *>(QStringLiteral("pveValues"));
}

QPushButton *standardButton(UIExtraShippingEdit &dialog, QDialogButtonBox::StandardButton which)
{
    return dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which);
}

// Opens the step dialog from the dialog's editor and gives back its caption and the two suffixes.
QStringList stepDialogTexts(UIExtraShippingEdit &dialog)
{
    // The handler below writes into this local list by reference, so it has to run before this
    // function returns.
    QStringList seen;
    const ModalRunner::DialogHandler previous = ModalRunner::setDialogHandler([&seen](QDialog *step) {
        seen << step->windowTitle() << step->findChild<QLabel *>(QStringLiteral("lMore"))->text()
             << step->findChild<QDoubleSpinBox *>(QStringLiteral("dsbMore"))->suffix()
             << step->findChild<QLabel *>(QStringLiteral("lValue"))->text()
             << step->findChild<QDoubleSpinBox *>(QStringLiteral("dsbValue"))->suffix();
        // Rejecting closes the step dialog without confirming a step, which lets modes() read the
        // starting row afterwards.
        return int(QDialog::Rejected);
    });
    // click() emits its signal synchronously, so the handler has already filled the list when this
    // line is done.
    editorOf(dialog)->findChild<StylizedButton *>(QStringLiteral("sbAdd"))->click();
    // Left in place, the handler would keep a reference to a list that no longer exists.
    ModalRunner::setDialogHandler(previous);
    return seen;
}

} // namespace

void TestUIExtraShippingEdit::cleanup()
{
    // Qt Test calls this after each test function and data row, even after a failed check, so
    // French set in one test does not reach the next.
    Translations::setCurrentLanguage(QStringLiteral("en"));
}

void TestUIExtraShippingEdit::frame()
{
    UIExtraShippingEdit dialog(1, Units("EUR", "EUR"), {});
    QCOMPARE(dialog.objectName(), QStringLiteral("UIExtraShippingEdit"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit extra shipping"));
    QCOMPARE(dialog.size(), QSize(400, 300));
    QCOMPARE(editorOf(dialog)->parentWidget(), &dialog);
    QCOMPARE(editorOf(dialog)->findChild<StylizedButton *>(QStringLiteral("sbEdit"))->toolTip(),
             QStringLiteral("Edit the current value..."));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The dialog starts 300 high, so an editor taller than 300 proves that it grew with the window
    // and left less than 180 for the rest.
    dialog.resize(640, 480);
    // The window system may apply a resize later, hence the retrying comparison.
    QTRY_COMPARE(dialog.size(), QSize(640, 480));
    // The editor takes the room above the buttons.
    QVERIFY(editorOf(dialog)->height() > 300);
}

// The expected lists follow the order of stepDialogTexts: caption, threshold label, threshold
// suffix, amount label, amount suffix. The caption is empty, and each suffix begins with a space
// that the unit itself does not have.
void TestUIExtraShippingEdit::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<Units>("units");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("by order total") << 1 << Units("EUR", "EUR")
                                    << QStringList{"", "If <b>total price</b> of the card is greater than", " EUR",
                                                   "then shipping amount is", " EUR"};
    QTest::newRow("by weight") << 2 << Units("kg", "EUR")
                               << QStringList{"", "If <b>total weight</b> of the card is greater than", " kg",
                                              "then shipping amount is", " EUR"};
    // Mode 7 shares the weight wording of mode 2, so a number without a wording of its own still
    // gives complete texts.
    QTest::newRow("any other mode") << 7 << Units("lb", "$")
                                    << QStringList{"", "If <b>total weight</b> of the card is greater than", " lb",
                                                   "then shipping amount is", " $"};
}

void TestUIExtraShippingEdit::modes()
{
    QFETCH(int, mode);
    QFETCH(Units, units);
    QFETCH(QStringList, expected);
    // One step with threshold 5 and amount 1; with kg and EUR its row reads "> 5 kg (1 EUR)".
    UIExtraShippingEdit dialog(mode, units, {{5, 1}});
    QCOMPARE(stepDialogTexts(dialog), expected);
    QCOMPARE(editorOf(dialog)->findChild<QListWidget *>(QStringLiteral("lwValues"))->item(0)->text(),
             QStringLiteral("> 5 %1 (1 %2)").arg(units.first, units.second));
}

void TestUIExtraShippingEdit::okReturnsSorted_data()
{
    QTest::addColumn<ProgressiveValuePairList>("start");
    QTest::addColumn<ProgressiveValuePairList>("expected");
    QTest::newRow("empty") << ProgressiveValuePairList() << ProgressiveValuePairList();
    // Steps are ordered by threshold and then by amount, and equal thresholds are both kept: 20/1,
    // 10/3, 10/2 becomes 10/2, 10/3, 20/1.
    QTest::newRow("unsorted") << ProgressiveValuePairList{{20, 1}, {10, 3}, {10, 2}}
                              << ProgressiveValuePairList{{10, 2}, {10, 3}, {20, 1}};
}

void TestUIExtraShippingEdit::okReturnsSorted()
{
    QFETCH(ProgressiveValuePairList, start);
    QFETCH(ProgressiveValuePairList, expected);
    UIExtraShippingEdit dialog(2, Units("kg", "EUR"), start);
    // -1 is neither Accepted nor Rejected, so it cannot be mistaken for an answer.
    int result = -1;
    const ModalRunner::DialogHandler previous = ModalRunner::setDialogHandler([&](QDialog *shown) {
        shown->show();
        // Pressing OK sets the dialog's result, which the handler then returns as the outcome of
        // exec.
        standardButton(dialog, QDialogButtonBox::Ok)->click();
        return shown->result();
    });
    result = ModalRunner::exec(&dialog);
    ModalRunner::setDialogHandler(previous);
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog.values(), expected);
}

void TestUIExtraShippingEdit::cancelAfterChanges()
{
    const ProgressiveValuePairList steps{{10, 1}, {20, 2}};
    UIExtraShippingEdit dialog(1, Units("EUR", "EUR"), steps);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    editorOf(dialog)->findChild<QListWidget *>(QStringLiteral("lwValues"))->setCurrentRow(0);
    editorOf(dialog)->findChild<StylizedButton *>(QStringLiteral("sbRemove"))->click();
    // The removal shows in values() before any button is pressed, so the list says nothing about
    // acceptance; the result does.
    QCOMPARE(dialog.values().size(), 1);
    // A spy records signals from its construction on, so it must exist before the key press.
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(rejected.size(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

void TestUIExtraShippingEdit::frenchTexts()
{
    const QString catalogues = QStringLiteral(QV_BUILD_DIR "/datas/languages/");
    QVERIFY(Translations::loadTranslations(catalogues + QStringLiteral("app_"), {QStringLiteral("fr")}));
    // The language is set before the dialogs are built, so they take their texts in French from
    // the start.
    QVERIFY(Translations::setCurrentLanguage(QStringLiteral("fr")));
    UIExtraShippingEdit dialog(1, Units("EUR", "EUR"), {});
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("Modifier les frais de port supplémentaires"));
    QCOMPARE(editorOf(dialog)->findChild<StylizedButton *>(QStringLiteral("sbAdd"))->toolTip(),
             QStringLiteral("Ajouter une nouvelle valeur..."));
    const QStringList texts = stepDialogTexts(dialog);
    // value() gives an empty string for a missing index, so a step dialog that never opened fails
    // the comparison instead of stopping the program.
    QCOMPARE(texts.value(1), QString::fromUtf8("Si le <b>prix total</b> du panier est supérieur à"));
    QCOMPARE(texts.value(3), QStringLiteral("alors les frais de port sont de"));
    UIExtraShippingEdit byWeight(2, Units("kg", "EUR"), {});
    QCOMPARE(stepDialogTexts(byWeight).value(1),
             QString::fromUtf8("Si le <b>poids total</b> du panier est supérieur à"));
}

void TestUIExtraShippingEdit::grab()
{
    const QString out = QStringLiteral(QV_BUILD_DIR "/grabs");
    // Saving an image does not create folders, so the folder has to exist first.
    QDir().mkpath(out);
    UIExtraShippingEdit dialog(2, Units("kg", "EUR"), {{0, 4.5}, {2, 7.9}, {10, 15}});
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.grab().save(out + QStringLiteral("/extra-shipping-dialog.png")));
}

// The class with Q_OBJECT is declared in a .cpp file, which is why its moc output is included at
// the end.
QV_TEST_MAIN(TestUIExtraShippingEdit)
#include "tst_UIExtraShippingEdit.moc"
