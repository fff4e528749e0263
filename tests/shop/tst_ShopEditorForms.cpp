/*
 * Checks how three shop forms come out, both as bare Ui classes on plain windows and as finished
 * widgets of their owner classes. initTestCase() builds one owner of each kind; the table-driven
 * tests look these up by name and only read them, so their order does not matter. Tests that show,
 * resize or click build windows of their own. A dialog handler in place for the whole run counts
 * the dialogs asked for and refuses each at once, which keeps the test from waiting on a modal
 * window.
 */
#include "ui_ProgressiveValuesEditor.h"
#include "ui_UIProgressiveValueEditor.h"
#include "ui_UIPromotionalCodesOptions.h"

#include "shop/ProgressiveValuesEditor.h"
#include "shop/UIProgressiveValueEditor.h"
#include "shop/UIPromotionalCodesOptions.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"

#include <QtTest>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <map>
#include <memory>

// The widgets of the step editor, the step dialog and the promotional codes dialog as their owners leave them.
class TestShopEditorForms : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void owners_data();
    void owners();
    void givenNameKept();
    void widgets_data();
    void widgets();
    void spinBoxes_data();
    void spinBoxes();
    void sizesUnderResize();
    void buttonsReachTheirSlotsOnce();

private:
    // Keyed by class name, which owners() also expects as the object name. The owners are created
    // without a parent, so this map is what deletes them.
    std::map<QString, std::unique_ptr<QWidget>> owners_;
    // Put back by cleanupTestCase(), because the handler installed here captures this object and
    // must not outlive it.
    ModalRunner::DialogHandler previous;
    int opened = 0;
};

namespace {

const QString smallFont = QStringLiteral("*{font-size:11px;font-weight:normal}");

} // namespace

void TestShopEditorForms::initTestCase()
{
    // Rejected stands for a user who cancels, so the add and edit clicks in
    // buttonsReachTheirSlotsOnce() ask for a dialog and leave the values alone.
    previous = ModalRunner::setDialogHandler([this](QDialog *) {
        ++opened;
        return int(QDialog::Rejected);
    });
    owners_[QStringLiteral("ProgressiveValuesEditor")] = std::make_unique<ProgressiveValuesEditor>();
    owners_[QStringLiteral("UIProgressiveValueEditor")] =
        std::make_unique<UIProgressiveValueEditor>(nullptr, ProgressiveValuesDisplayTexts());
    owners_[QStringLiteral("UIPromotionalCodesOptions")] = std::make_unique<UIPromotionalCodesOptions>(QStringList());
}

void TestShopEditorForms::cleanupTestCase()
{
    owners_.clear();
    ModalRunner::setDialogHandler(previous);
}

void TestShopEditorForms::owners_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QSize>("size");
    QTest::newRow("step editor") << "ProgressiveValuesEditor" << QSize(401, 300);
    QTest::newRow("step dialog") << "UIProgressiveValueEditor" << QSize(452, 132);
    QTest::newRow("codes dialog") << "UIPromotionalCodesOptions" << QSize(576, 311);
}

void TestShopEditorForms::owners()
{
    QFETCH(QString, form);
    QFETCH(QSize, size);
    // at() throws on an unknown name, where operator[] would insert a null owner and hand it on.
    QWidget *owner = owners_.at(form).get();
    QCOMPARE(owner->objectName(), form);
    QCOMPARE(owner->size(), size);
    QCOMPARE(owner->windowTitle(), QString());
}

// setupUi() names the window only if it has no name yet. Each window is named before the call and
// must keep that name, so code that looks it up under its own name goes on working.
void TestShopEditorForms::givenNameKept()
{
    QWidget editor;
    editor.setObjectName(QStringLiteral("given"));
    Ui::ProgressiveValuesEditor editorForm;
    editorForm.setupUi(&editor);
    QCOMPARE(editor.objectName(), QStringLiteral("given"));
    QDialog step;
    step.setObjectName(QStringLiteral("given"));
    Ui::UIProgressiveValueEditor stepForm;
    stepForm.setupUi(&step);
    QCOMPARE(step.objectName(), QStringLiteral("given"));
    QDialog codes;
    codes.setObjectName(QStringLiteral("given"));
    Ui::UIPromotionalCodesOptions codesForm;
    codesForm.setupUi(&codes);
    QCOMPARE(codes.objectName(), QStringLiteral("given"));
}

void TestShopEditorForms::widgets_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("text");

    const auto row = [](const QString &form, const char *object) {
        // Names the row form/object, because lValue, dsbValue and dbbButtons occur in two forms.
        // newRow() returns a reference that a plain lambda return would turn into a copy, and
        // QTestData cannot be copied; hence the pointer, which the callers dereference to stream
        // the remaining five columns.
        return &(QTest::newRow(qPrintable(form + QLatin1Char('/') + QLatin1String(object)))
                 << form << QString::fromLatin1(object));
    };
    // An editor with an empty list: adding is possible, editing and removing are not.
    const QString editor = QStringLiteral("ProgressiveValuesEditor");
    *row(editor, "sgbValues") << "StylizedGroupButton" << editor << QString() << true << QString();
    // The owner moved the form's buttons into the group.
    *row(editor, "sbAdd") << "StylizedButton" << "sgbValues" << smallFont << true << QString();
    *row(editor, "sbEdit") << "StylizedButton" << "sgbValues" << smallFont << false << QString();
    *row(editor, "sbRemove") << "StylizedButton" << "sgbValues" << smallFont << false << QString();
    *row(editor, "lwValues") << "QListWidget" << editor << smallFont << true << QString();

    const QString step = QStringLiteral("UIProgressiveValueEditor");
    *row(step, "lMore") << "QLabel" << step << smallFont << true << "If <b>total </b> of the card is greater than";
    *row(step, "dsbMore") << "QDoubleSpinBox" << step << smallFont << true << QString();
    *row(step, "lValue") << "QLabel" << step << smallFont << true << "then shipping amount is";
    *row(step, "dsbValue") << "QDoubleSpinBox" << step << smallFont << true << QString();
    *row(step, "dbbButtons") << "QDialogButtonBox" << step << QString() << true << QString();

    // No codes were passed in, so there is none to edit: the line edit and the value box are
    // expected disabled, the check box enabled.
    const QString codes = QStringLiteral("UIPromotionalCodesOptions");
    *row(codes, "sgbEdit") << "StylizedGroupButton" << codes << QString() << true << QString();
    *row(codes, "lwCodes") << "QListWidget" << codes << smallFont << true << QString();
    *row(codes, "lCode") << "QLabel" << codes << smallFont << true << "Code:";
    *row(codes, "leCode") << "QLineEdit" << codes << smallFont << false << QString();
    *row(codes, "lValue") << "QLabel" << codes << smallFont << true << "Value:";
    *row(codes, "dsbValue") << "QDoubleSpinBox" << codes << smallFont << false << QString();
    *row(codes, "cbPercent") << "QCheckBox" << codes << smallFont << true << "Global Percentage";
    *row(codes, "dbbButtons") << "QDialogButtonBox" << codes << QString() << true << QString();
}

void TestShopEditorForms::widgets()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(QString, className);
    QFETCH(QString, parent);
    QFETCH(QString, style);
    QFETCH(bool, enabled);
    QFETCH(QString, text);

    // findChild() searches the whole tree, so buttons nested in a group are found as well as
    // direct children.
    auto *widget = owners_.at(form)->findChild<QWidget *>(object);
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->styleSheet(), style);
    QCOMPARE(widget->isEnabled(), enabled);
    QCOMPARE(widget->toolTip(), QString());
    // The text column counts for labels and check boxes only; rows of other widgets leave it empty
    // and it is not compared.
    if (auto *label = qobject_cast<QLabel *>(widget))
        QCOMPARE(label->text(), text);
    else if (auto *box = qobject_cast<QCheckBox *>(widget))
        QCOMPARE(box->text(), text);
    if (auto *buttons = qobject_cast<QDialogButtonBox *>(widget))
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    if (auto *list = qobject_cast<QListWidget *>(widget)) {
        QCOMPARE(list->count(), 0);
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    }
}

void TestShopEditorForms::spinBoxes_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("maximumWidth");
    QTest::addColumn<int>("minimumHeight");

    // The step dialog puts a blank before the (here empty) unit.
    QTest::newRow("threshold") << "UIProgressiveValueEditor" << "dsbMore" << 1e9 << " " << 90 << 25;
    QTest::newRow("amount") << "UIProgressiveValueEditor" << "dsbValue" << 1e9 << " " << 90 << 25;
    // QWIDGETSIZE_MAX and 0 are Qt's defaults: this box has no width or height limit of its own,
    // unlike the two of the step dialog.
    QTest::newRow("code value") << "UIPromotionalCodesOptions" << "dsbValue" << 6400000.0 << "" << QWIDGETSIZE_MAX
                                << 0;
}

void TestShopEditorForms::spinBoxes()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(double, maximum);
    QFETCH(QString, suffix);
    QFETCH(int, maximumWidth);
    QFETCH(int, minimumHeight);

    auto *box = owners_.at(form)->findChild<QDoubleSpinBox *>(object);
    QVERIFY(box);
    QCOMPARE(box->minimum(), 0.0);
    QCOMPARE(box->maximum(), maximum);
    QCOMPARE(box->decimals(), 2);
    QCOMPARE(box->value(), 0.0);
    QCOMPARE(box->prefix(), QString());
    QCOMPARE(box->suffix(), suffix);
    QCOMPARE(box->maximumWidth(), maximumWidth);
    QCOMPARE(box->minimumHeight(), minimumHeight);
}

// The step boxes never widen and the codes' button bar never changes size, whatever the window's size.
void TestShopEditorForms::sizesUnderResize()
{
    QDialog step;
    Ui::UIProgressiveValueEditor stepForm;
    stepForm.setupUi(&step);
    step.show();
    QVERIFY(QTest::qWaitForWindowExposed(&step));
    for (const QSize &size : {QSize(452, 132), QSize(900, 300)}) {
        step.resize(size);
        // Lets pending resize and layout events run; before that the children may still have the
        // geometry of the previous size.
        QCoreApplication::processEvents();
        for (QDoubleSpinBox *box : {stepForm.dsbMore, stepForm.dsbValue}) {
            QVERIFY(box->width() <= 90);
            QVERIFY(box->height() >= 25);
        }
        QVERIFY(stepForm.dbbButtons->height() <= 32);
        // Across both columns.
        QCOMPARE(stepForm.dbbButtons->geometry().left(), stepForm.lMore->geometry().left());
        QVERIFY(stepForm.dbbButtons->geometry().right() >= stepForm.dsbMore->geometry().right());
    }

    UIPromotionalCodesOptions codes({});
    codes.show();
    QVERIFY(QTest::qWaitForWindowExposed(&codes));
    auto *group = codes.findChild<StylizedGroupButton *>(QStringLiteral("sgbEdit"));
    QCOMPARE(group->buttonList().size(), 2);
    // The form's own size, a larger and a smaller one; the group must measure exactly 61 by 26 at
    // each.
    for (const QSize &size : {QSize(576, 311), QSize(1000, 700), QSize(300, 200)}) {
        codes.resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(group->size(), QSize(61, 26));
    }
}

// A slot connected twice, say by name in setupUi() and again by hand, would run twice per click:
// the first click would leave opened at 2, and a single Ok would emit accepted() twice.
void TestShopEditorForms::buttonsReachTheirSlotsOnce()
{
    ProgressiveValuesEditor editor;
    editor.setValues({{1, 1}, {2, 2}});
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto *list = editor.findChild<QListWidget *>(QStringLiteral("lwValues"));
    // Editing and removing need a current row. The spy below is made after filling and selecting,
    // so it counts the changes made by the clicks alone.
    list->setCurrentRow(0);
    QSignalSpy changes(&editor, qOverload<>(&ProgressiveValuesEditor::valuesChanged));

    opened = 0;
    QTest::mouseClick(editor.findChild<StylizedButton *>(QStringLiteral("sbAdd")), Qt::LeftButton);
    QCOMPARE(opened, 1);
    QTest::mouseClick(editor.findChild<StylizedButton *>(QStringLiteral("sbEdit")), Qt::LeftButton);
    QCOMPARE(opened, 2);
    // Both dialogs were refused, so removing row 0 is the one change: {1, 1} goes and {2, 2}
    // stays.
    QTest::mouseClick(editor.findChild<StylizedButton *>(QStringLiteral("sbRemove")), Qt::LeftButton);
    QCOMPARE(changes.size(), 1);
    QCOMPARE(editor.values(), ProgressiveValuePairList({{2, 2}}));

    QDialog step;
    Ui::UIProgressiveValueEditor stepForm;
    stepForm.setupUi(&step);
    QSignalSpy accepted(&step, &QDialog::accepted);
    QSignalSpy rejected(&step, &QDialog::rejected);
    // click() also works on a dialog that was never shown. Ok and Cancel must each reach the
    // dialog once, through connections the form itself makes.
    stepForm.dbbButtons->button(QDialogButtonBox::Ok)->click();
    stepForm.dbbButtons->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(accepted.size(), 1);
    QCOMPARE(rejected.size(), 1);

    // Ok runs the dialog's own accept(), which refuses the repeated code once.
    UIPromotionalCodesOptions codes({QStringLiteral("A=1"), QStringLiteral("a=2")});
    // The two codes differ only in case and still count as repeated. result() starts out as
    // Rejected, so finding it unchanged shows that the dialog was not closed with Accepted.
    opened = 0;
    auto *buttons = codes.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"));
    buttons->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(opened, 1);
    QCOMPARE(codes.result(), int(QDialog::Rejected));
    QSignalSpy codesRejected(&codes, &QDialog::rejected);
    buttons->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(codesRejected.size(), 1);
}

// The class is declared in a source file, so the moc output with its meta-object code is included
// below.
QV_TEST_MAIN(TestShopEditorForms)
#include "tst_ShopEditorForms.moc"
