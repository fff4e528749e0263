/*
 * Checks that the inspector's small pickers show a bound variable, write changes back into it and
 * tell a receiver slot. The make() method wraps a picker of a named kind in closures for binding,
 * acting and reading, so two table-driven tests can put different widget classes through the same
 * steps. The remaining tests cover what is particular to single pickers, such as theme colours,
 * alignment bits or a missing combo value. Pickers are bound to addresses of variables owned by
 * the test, so the variables have to outlive the widgets; init() resets the shared ones and
 * cleanup() deletes the window with its children.
 */
#include "inspector/ComboBoxInteger.h"
#include "inspector/GroupTextAlignmentButtonWidget.h"
#include "inspector/PickerBoolButtonWidget.h"
#include "inspector/PickerBoolCheckWidget.h"
#include "inspector/PickerBoolGroupWidget.h"
#include "inspector/PickerColorWidget.h"
#include "inspector/PickerComboListIntWidget.h"
#include "inspector/PickerComboListStringWidget.h"
#include "inspector/PickerEditStringWidget.h"
#include "inspector/PickerSpinBoxIntWidget.h"
#include "widgets/ColourPalette.h"
#include "widgets/StylizedButton.h"

#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <memory>

// Counts the notices a dialog's receiver slot gets.
class Receiver : public QObject
{
    Q_OBJECT
public:
    // Set back to 0 by init(), so a test sees only its own notices.
    int calls = 0;
    // Optional; runs inside the notification, which lets a test look at the variable at the very
    // moment the receiver is told.
    std::function<void()> onCall;
public slots:
    // The pickers get this slot by its text, SLOT(onChanged()), so a changed name or parameter
    // list would show up only at run time.
    void onChanged()
    {
        ++calls;
        if (onCall)
            onCall();
    }
};

// One picker of each kind with its variable, so one table can drive them all.
struct BoundPicker
{
    // Belongs to the test's window. Signals are spied on through this base pointer by name, as the
    // picker classes are not known here.
    QWidget *widget = nullptr;
    // What the widget displays, in the same form as variable() returns, so that the two can be
    // compared directly.
    std::function<QVariant()> shown;
    std::function<QVariant()> variable;
    // Ties the picker to its variable and the receiver. It is separate from construction so that a
    // test can act on an unbound picker.
    std::function<void()> bind;
    // Takes "user" for simulated input, "current" for picking a combo's present item again, and
    // other texts for a change made by code. Kinds with a single way to change ignore it.
    std::function<void(const QString &action)> act;
};

class TestValuePickers : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void bindingShowsValueSilently_data();
    void bindingShowsValueSilently();
    void changesWriteAndNotify_data();
    void changesWriteAndNotify();
    void unboundPickersStaySilent();
    void lineEditWithoutVariable();
    void comboBoundToMissingValue();
    void checkBoxPressedWhenTrue();
    void secondBindingNotifiesTwice();
    void colourIntoQColor();
    void colourIntoVrenkColor();
    void themeAlphaShownAsGiven_data();
    void themeAlphaShownAsGiven();
    void paletteEntryPicked();
    void alignmentGroup();
    void comboBoxInteger();

private:
    BoundPicker make(const QString &kind);

    // Parent of the pickers, and so their owner.
    std::unique_ptr<QWidget> window;
    // The variables the pickers write into. They are declared after the window and would be
    // destroyed before it, which is why cleanup() deletes the window first.
    bool flag = false;
    int number = 0;
    QString text;
    QColor plain;
    VrenkColor themed;
    Receiver receiver;
};

void TestValuePickers::init()
{
    // Dynamic colours depend on the theme palette, so each test starts from a default one.
    setThemePalette(ColourPalette());
    window = std::make_unique<QWidget>();
    window->resize(300, 200);
    flag = true;
    // This value and the text after it lie inside the ranges that make() sets up, so one step
    // forward still lands on a valid entry.
    number = 2;
    text = QStringLiteral("b");
    plain = QColor(10, 20, 30);
    themed = VrenkColor(QColor(40, 50, 60));
    receiver.calls = 0;
    // A callback left by the previous test refers to that test's locals, which are gone by now.
    receiver.onCall = nullptr;
}

void TestValuePickers::cleanup()
{
    window.reset();
}

// Builds a picker on the window without binding it. A kind not listed here yields a null widget
// and empty functions, and calling an empty std::function throws.
BoundPicker TestValuePickers::make(const QString &kind)
{
    BoundPicker p;
    QWidget *parent = window.get();
    Receiver *r = &receiver;
    if (kind == QLatin1String("button") || kind == QLatin1String("check") || kind == QLatin1String("group")) {
        // Stays null for the group, which is a group box and no QAbstractButton; the else branch
        // further down handles it.
        QAbstractButton *button = nullptr;
        if (kind == QLatin1String("button")) {
            auto *picker = new PickerBoolButtonWidget(parent);
            button = picker;
            p.bind = [this, picker, r] { picker->setValuePtr(&flag, r, SLOT(onChanged())); };
        } else if (kind == QLatin1String("check")) {
            auto *picker = new PickerBoolCheckWidget(parent);
            button = picker;
            p.bind = [this, picker, r] { picker->setValuePtr(&flag, r, SLOT(onChanged())); };
        }
        if (button) {
            p.widget = button;
            p.shown = [button] { return button->isChecked(); };
            // A user click goes to x = 5 at half height, where the check box has its indicator;
            // the middle of a wide check box may lie beyond its clickable part.
            p.act = [button](const QString &action) {
                if (action == QLatin1String("user"))
                    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, button->height() / 2));
                else
                    button->setChecked(!button->isChecked());
            };
        } else {
            auto *picker = new PickerBoolGroupWidget(parent);
            // A group box ignores setChecked() unless it is checkable.
            picker->setCheckable(true);
            p.widget = picker;
            p.bind = [this, picker, r] { picker->setValuePtr(&flag, r, SLOT(onChanged())); };
            p.shown = [picker] { return picker->isChecked(); };
            p.act = [picker](const QString &) { picker->setChecked(!picker->isChecked()); };
        }
        p.variable = [this] { return flag; };
    } else if (kind == QLatin1String("comboInt") || kind == QLatin1String("comboString")) {
        // Item i carries the data i, or the i-th letter, so the current index alone tells which
        // value is shown.
        QComboBox *combo = nullptr;
        if (kind == QLatin1String("comboInt")) {
            auto *picker = new PickerComboListIntWidget(parent);
            for (int i = 0; i < 4; ++i)
                picker->addItem(QStringLiteral("item %1").arg(i), i);
            combo = picker;
            p.bind = [this, picker, r] { picker->setValuePtr(&number, r, SLOT(onChanged())); };
            p.variable = [this] { return QString::number(number); };
        } else {
            auto *picker = new PickerComboListStringWidget(parent);
            for (const char *data : {"a", "b", "c", "d"})
                picker->addItem(QStringLiteral("item %1").arg(QLatin1String(data)), QString::fromLatin1(data));
            combo = picker;
            p.bind = [this, picker, r] { picker->setValuePtr(&text, r, SLOT(onChanged())); };
            // Turns the letter into the index of its item, as a digit: 'b' is 1 after 'a', which
            // gives "1", the text shown() returns for that item. The bound text must not be empty.
            p.variable = [this] { return QString(QChar(text.at(0).unicode() - 'a' + '0')); };
        }
        p.widget = combo;
        p.shown = [combo] { return QString::number(combo->currentIndex()); };
        // A key press moves to the next item as a user would. For "current" only activated() is
        // emitted while the index stays, and a change by code moves the index without emitting
        // activated().
        p.act = [combo](const QString &action) {
            if (action == QLatin1String("user"))
                QTest::keyClick(combo, Qt::Key_Down);
            else if (action == QLatin1String("current"))
                emit combo->activated(combo->currentIndex());
            else
                combo->setCurrentIndex(combo->currentIndex() + 1);
        };
    } else if (kind == QLatin1String("edit")) {
        auto *picker = new PickerEditStringWidget(parent);
        p.widget = picker;
        p.bind = [this, picker, r] { picker->setValuePtr(&text, r, SLOT(onChanged())); };
        p.shown = [picker] { return picker->text(); };
        p.variable = [this] { return text; };
        p.act = [picker](const QString &action) {
            if (action == QLatin1String("user"))
                QTest::keyClicks(picker, QStringLiteral("x"));
            else
                picker->setText(picker->text() + QLatin1Char('y'));
        };
    } else if (kind == QLatin1String("spin")) {
        auto *picker = new PickerSpinBoxIntWidget(parent);
        // Set before binding, as a spin box clips its value to the range.
        picker->setRange(0, 10);
        p.widget = picker;
        p.bind = [this, picker, r] { picker->setValuePtr(&number, r, SLOT(onChanged())); };
        p.shown = [picker] { return picker->value(); };
        p.variable = [this] { return number; };
        p.act = [picker](const QString &action) {
            if (action == QLatin1String("user"))
                QTest::keyClick(picker, Qt::Key_Up);
            else
                picker->setValue(picker->value() + 1);
        };
    } else if (kind == QLatin1String("colour") || kind == QLatin1String("themed")) {
        auto *picker = new PickerColorWidget(parent);
        p.widget = picker;
        if (kind == QLatin1String("colour")) {
            p.bind = [this, picker, r] { picker->setValuePtr(&plain, r, SLOT(onChanged())); };
            p.variable = [this] { return plain; };
        } else {
            p.bind = [this, picker, r] { picker->setValuePtr(&themed, r, SLOT(onChanged())); };
            p.variable = [this] { return themed.color(); };
        }
        p.shown = [picker] { return picker->effectiveColor(); };
        p.act = [picker](const QString &) {
            // Takes the place of a choice in the colour dialog by calling the slot by name. It
            // sends the same colour whatever the action, which unboundPickersStaySilent() uses to
            // repeat a pick.
            QMetaObject::invokeMethod(picker, "onColorChanged", Q_ARG(QColor, QColor(1, 2, 3)));
        };
    }
    return p;
}

void TestValuePickers::bindingShowsValueSilently_data()
{
    QTest::addColumn<QString>("kind");
    // Each name must be one that make() knows.
    for (const char *kind : {"button", "check", "group", "comboInt", "comboString", "edit", "spin", "colour", "themed"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestValuePickers::bindingShowsValueSilently()
{
    QFETCH(QString, kind);
    BoundPicker picker = make(kind);
    window->show();
    // Read before binding, so that a picker writing its own initial state into the variable would
    // be noticed.
    const QVariant before = picker.variable();
    // The old string form is needed because the widget pointer has no common picker type declaring
    // changed().
    QSignalSpy changed(picker.widget, SIGNAL(changed()));
    picker.bind();
    QCOMPARE(picker.shown(), before);
    QCOMPARE(picker.variable(), before);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(receiver.calls, 0);
}

void TestValuePickers::changesWriteAndNotify_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("notifies");
    QTest::newRow("check: user click") << "check" << "user" << true;
    QTest::newRow("check: setChecked by code") << "check" << "code" << true;
    QTest::newRow("button: user click") << "button" << "user" << true;
    QTest::newRow("group: setChecked by code") << "group" << "code" << true;
    QTest::newRow("combo int: user pick") << "comboInt" << "user" << true;
    // Picking the item that is already current is announced too, although the value stays the
    // same.
    QTest::newRow("combo int: current item picked") << "comboInt" << "current" << true;
    // The combos are the exception in this table: a new index set by code is neither written nor
    // announced, whereas the other kinds report changes by code like those of a user.
    QTest::newRow("combo int: setCurrentIndex by code") << "comboInt" << "code" << false;
    QTest::newRow("combo string: user pick") << "comboString" << "user" << true;
    QTest::newRow("combo string: setCurrentIndex by code") << "comboString" << "code" << false;
    QTest::newRow("edit: typing") << "edit" << "user" << true;
    QTest::newRow("edit: setText by code") << "edit" << "code" << true;
    QTest::newRow("spin: arrow key") << "spin" << "user" << true;
    QTest::newRow("spin: setValue by code") << "spin" << "code" << true;
    QTest::newRow("colour: user pick") << "colour" << "user" << true;
    QTest::newRow("themed colour: user pick") << "themed" << "user" << true;
}

void TestValuePickers::changesWriteAndNotify()
{
    QFETCH(QString, kind);
    QFETCH(QString, action);
    QFETCH(bool, notifies);
    BoundPicker picker = make(kind);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    picker.widget->setFocus();
    picker.bind();
    const QVariant before = picker.variable();
    QSignalSpy changed(picker.widget, SIGNAL(changed()));
    // The receiver reads the new value when it is told.
    QVariant seenByReceiver;
    // Shows that the variable is written before the receiver is told: a notice sent too early
    // would record the old value. The lambda refers to locals of this function, so it must not run
    // after the function returns.
    receiver.onCall = [&] { seenByReceiver = picker.variable(); };
    picker.act(action);

    if (notifies) {
        QCOMPARE(changed.count(), 1);
        QCOMPARE(receiver.calls, 1);
        QCOMPARE(seenByReceiver, picker.variable());
        QCOMPARE(picker.variable(), picker.shown());
        // The "current" action picks the same item again, so there the variable is expected to
        // stay as it was.
        if (action != QLatin1String("current"))
            QVERIFY(picker.variable() != before);
    } else {
        QCOMPARE(changed.count(), 0);
        QCOMPARE(receiver.calls, 0);
        QCOMPARE(picker.variable(), before);
        // The widget has moved on while the variable has not, so the two differ until the user
        // picks an item.
        QVERIFY(picker.shown() != before);
    }
}

void TestValuePickers::unboundPickersStaySilent()
{
    for (const char *kind : {"button", "check", "group", "comboInt", "edit", "spin"}) {
        BoundPicker picker = make(QString::fromLatin1(kind));
        QSignalSpy changed(picker.widget, SIGNAL(changed()));
        picker.act(QStringLiteral("code"));
        QVERIFY2(changed.isEmpty(), kind);
    }
    // The colour picker is kept out of the loop because it announces a pick even without a
    // variable. The second pick sends the same colour and is announced again, so equal colours are
    // not filtered out.
    BoundPicker colour = make(QStringLiteral("colour"));
    QSignalSpy changed(colour.widget, SIGNAL(changed()));
    colour.act(QStringLiteral("user"));
    colour.act(QStringLiteral("user"));
    QCOMPARE(changed.count(), 2);
}

void TestValuePickers::lineEditWithoutVariable()
{
    PickerEditStringWidget edit(window.get());
    edit.setText(QStringLiteral("kept"));
    // A null variable is accepted, but nothing is tied: the text stays, and later changes reach
    // neither the signal nor the receiver.
    edit.setValuePtr(nullptr, &receiver, SLOT(onChanged()));
    QSignalSpy changed(&edit, &PickerEditStringWidget::changed);
    QCOMPARE(edit.text(), QStringLiteral("kept"));
    edit.setText(QStringLiteral("other"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(receiver.calls, 0);
}

void TestValuePickers::comboBoundToMissingValue()
{
    PickerComboListIntWidget combo(window.get());
    for (int i = 0; i < 4; ++i)
        combo.addItem(QString::number(i), i);
    combo.setCurrentIndex(1);
    // No item carries 7, so binding leaves both the selection at index 1 and the variable at 7.
    // They disagree until an item is activated; activating index 3 then writes that item's data,
    // 3.
    number = 7;
    combo.setValuePtr(&number);
    QCOMPARE(combo.currentIndex(), 1);
    QCOMPARE(number, 7);
    emit combo.activated(3);
    QCOMPARE(number, 3);
}

void TestValuePickers::checkBoxPressedWhenTrue()
{
    bool on = true;
    bool off = false;
    PickerBoolCheckWidget checked(window.get());
    PickerBoolCheckWidget unchecked(window.get());
    checked.setValuePtr(&on);
    unchecked.setValuePtr(&off);
    // A true value makes the box look pressed as well as checked, and a false one does not.
    QVERIFY(checked.isDown());
    QVERIFY(checked.isChecked());
    QVERIFY(!unchecked.isDown());
}

// A second binding adds to the first and does not replace it: one setValue() then reaches the
// receiver more than once. Code that counts notices has to bind only once.
void TestValuePickers::secondBindingNotifiesTwice()
{
    PickerSpinBoxIntWidget spin(window.get());
    spin.setRange(0, 10);
    spin.setValuePtr(&number, &receiver, SLOT(onChanged()));
    spin.setValuePtr(&number, &receiver, SLOT(onChanged()));
    spin.setValue(5);
    QCOMPARE(number, 5);
    QVERIFY(receiver.calls > 1);
}

void TestValuePickers::colourIntoQColor()
{
    PickerColorWidget picker(window.get());
    picker.setText(QStringLiteral("label"));
    picker.setValuePtr(&plain, &receiver, SLOT(onChanged()));
    // Binding clears the label, since the button is there to show a colour.
    QVERIFY(picker.text().isEmpty());
    // A plain QColor cannot hold a palette entry, so theme handling is off for it; binding a
    // VrenkColor turns it on, as colourIntoVrenkColor() shows.
    QVERIFY(!picker.dynamicColorManagement);
    QSignalSpy changed(&picker, &PickerColorWidget::changed);

    // With true as second argument the colour is written without a signal; without it the same
    // call also emits changed().
    picker.setColor(QColor(Qt::red), true);
    QCOMPARE(plain, QColor(Qt::red));
    QCOMPARE(changed.count(), 0);
    picker.setColor(QColor(Qt::blue));
    QCOMPARE(plain, QColor(Qt::blue));
    QCOMPARE(changed.count(), 1);

    // A VrenkColor is shown and announced but never written into a bound QColor.
    VrenkColor green(QColor(Qt::green));
    picker.setColor(green);
    QCOMPARE(picker.effectiveColor(), QColor(Qt::green));
    QCOMPARE(plain, QColor(Qt::blue));
    QCOMPARE(changed.count(), 2);
    // The bound variable is what value() reads, so it still gives blue while effectiveColor()
    // gives the green on show.
    QCOMPARE(picker.value().color(), QColor(Qt::blue));

    // By name, as the properties manager calls it: the picker's own slot answers.
    QVERIFY(QMetaObject::invokeMethod(&picker, "setColor", Q_ARG(QColor, QColor(Qt::yellow))));
    QCOMPARE(plain, QColor(Qt::yellow));
    QCOMPARE(changed.count(), 3);
}

void TestValuePickers::colourIntoVrenkColor()
{
    PickerColorWidget picker(window.get());
    // Binding takes over the palette index of a dynamic colour, so the picker starts on that
    // entry.
    themed.setDynamicColor(2, QPalette::Dark, 40);
    picker.setValuePtr(&themed);
    QVERIFY(picker.dynamicColorManagement);
    QCOMPARE(picker.paletteIndex, 2);
    QSignalSpy changed(&picker, &PickerColorWidget::changed);

    picker.setColor(QColor(1, 2, 3), true);
    // Writing a fixed colour ends the tie to the palette entry.
    QVERIFY(!themed.isDynamic());
    QCOMPARE(themed.color(), QColor(1, 2, 3));
    QCOMPARE(changed.count(), 0);

    // An invalid colour means no colour: it is stored as fully transparent black with opacity 0,
    // and is announced like other choices.
    picker.setColor(QColor());
    QCOMPARE(themed.color(), QColor(0, 0, 0, 0));
    QCOMPARE(themed.opacity(), 0);
    QVERIFY(picker.isTransparent);
    QCOMPARE(changed.count(), 1);

    VrenkColor entry;
    entry.setDynamicColor(3, QPalette::Light, 70);
    // A palette entry is stored whole, with index, role and opacity, and not merely as the colour
    // it gives at present. Being silent, it leaves the count at 1.
    picker.setColor(entry, true);
    QCOMPARE(themed, entry);
    QCOMPARE(picker.value(), entry);
    QCOMPARE(changed.count(), 1);
    // Without a bound variable there is no value to return, hence the invalid colour.
    QVERIFY(!PickerColorWidget(window.get()).value().isValid());
}

void TestValuePickers::themeAlphaShownAsGiven_data()
{
    QTest::addColumn<int>("alpha");
    QTest::newRow("0") << 0;
    // A percentage that does not survive a detour through 0 to 255 in whole numbers: 37 becomes
    // 94, and 94 comes back as 36. The other two rows are the ends of the range.
    QTest::newRow("37") << 37;
    QTest::newRow("100") << 100;
}

void TestValuePickers::themeAlphaShownAsGiven()
{
    QFETCH(int, alpha);
    PickerColorWidget picker(window.get());
    picker.setValuePtr(&themed);
    VrenkColor entry;
    entry.setDynamicColor(1, QPalette::Mid, alpha);
    picker.setColor(entry);
    QCOMPARE(picker.alphaPercent, alpha);
    QCOMPARE(picker.paletteIndex, 1);
    QCOMPARE(themed.opacity(), alpha);
}

void TestValuePickers::paletteEntryPicked()
{
    PickerColorWidget picker(window.get());
    picker.setValuePtr(&themed, &receiver, SLOT(onChanged()));
    QSignalSpy changed(&picker, &PickerColorWidget::changed);
    // One choice sets index, role and opacity together and must count as one change, not as three.
    picker.chooseThemeColor(4, QPalette::Dark, 60);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(receiver.calls, 1);
    QVERIFY(themed.isDynamic());
    QCOMPARE(themed.paletteIndex(), 4);
    QCOMPARE(themed.role(), int(QPalette::Dark));
    QCOMPARE(themed.opacity(), 60);
}

void TestValuePickers::alignmentGroup()
{
    GroupTextAlignmentButtonWidget group(window.get());
    // The order is that of creation: left, centre, right. Their values are not in that order,
    // being 1, 4 and 2.
    const QList<StylizedButton *> buttons = group.findChildren<StylizedButton *>();
    QCOMPARE(buttons.size(), 3);
    StylizedButton *left = buttons.at(0);
    StylizedButton *centre = buttons.at(1);
    // Before a value is set, the group answers -1, the same as for mixed texts.
    QCOMPARE(group.value(), -1);
    QSignalSpy changed(&group, &GroupTextAlignmentButtonWidget::valueChanged);

    // 5 holds the bits of both the left button, 1, and the centre one, 4. The centre wins, and the
    // signal carries the reduced value 4, not 5.
    group.setValue(5);
    QVERIFY(centre->isChecked());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.takeFirst().at(0).toInt(), 4);
    // Equals the reduced value already held, so nothing is emitted.
    group.setValue(4);
    QCOMPARE(changed.count(), 0);
    // No button stands for 8, so the earlier choice stays and nothing is emitted.
    group.setValue(8);
    QVERIFY(centre->isChecked());
    QCOMPARE(changed.count(), 0);

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::mouseClick(left, Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    // Taking the entry out also empties the spy, so the next count starts from 0 again.
    QCOMPARE(changed.takeFirst().at(0).toInt(), 1);
    // A second click on the chosen button neither releases it nor reports anything.
    QTest::mouseClick(left, Qt::LeftButton);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(group.value(), 1);

    // -1, the mixed value of several selected texts, shows no button as chosen and emits nothing.
    group.setValue(-1);
    for (StylizedButton *button : buttons)
        QVERIFY(!button->isChecked());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(group.value(), -1);
    // Any choice then is a change.
    QTest::mouseClick(buttons.at(2), Qt::LeftButton);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.takeFirst().at(0).toInt(), 2);
    QVERIFY(buttons.at(2)->isChecked() && !left->isChecked() && !centre->isChecked());
}

void TestValuePickers::comboBoxInteger()
{
    ComboBoxInteger even(window.get(), "even", 4, 0, 10, 2);
    QCOMPARE(even.objectName(), QStringLiteral("even"));
    QStringList items;
    for (int i = 0; i < even.count(); ++i)
        items.append(even.itemText(i));
    // The upper bound is left out: from 0 in steps of 2 below 10 there are five items, and 10 is
    // not among them.
    QCOMPARE(items, QStringList({"0", "2", "4", "6", "8"}));
    QCOMPARE(even.currentIndex(), 0);
    QCOMPARE(even.value(), 0);

    // With equal bounds there is no item at all, and value() falls back to 0, although 0 lies
    // outside the given bounds. A caller has to look at count() to tell an empty box from a chosen
    // 0.
    ComboBoxInteger empty(window.get(), "empty", 5, 5, 5, 1);
    QCOMPARE(empty.count(), 0);
    QCOMPARE(empty.value(), 0);
}

// Receiver and the test class are both declared with Q_OBJECT in this source file, so its moc
// output has to be included after them.
QV_TEST_MAIN(TestValuePickers)
#include "tst_ValuePickers.moc"
