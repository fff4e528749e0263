/*
 * Checks how WysiwygPropertiesManager ties widgets to values: first its static equality functions,
 * then binding to plain local variables, then editing components on a canvas with undo. In the
 * binding tests each bind call hands the manager the address of a value; the widget shows that
 * value, or a mixed display when the values bound to it differ, and an edit is written to all of
 * those addresses. The canvas tests call setScene, then addModule, then bind widgets to fields of
 * the component's snapshot; a reported change is carried from the snapshot to the live data by a
 * command on the scene's undo stack. Expected stack counts are relative to the count taken after
 * the components were added.
 */
#include "support/ProbeComponent.h"
#include "support/CanvasFixture.h"
#include "support/SliderDrag.h"

#include "inspector/GroupTextAlignmentButtonWidget.h"
#include "inspector/PickerColorWidget.h"
#include "inspector/PickerGradientWidget.h"
#include "inspector/PickerImageWidget.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "references/ImageReference.h"
#include "values/GradientValue.h"
#include "values/VrenkColor.h"
#include "widgets/ColourPalette.h"
#include "widgets/TransparencySlider.h"
#include "widgets/WheelSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <deque>
#include <memory>

// A widget that takes part only through the slots and signals called by name, and records
// what the manager shows on it.
class ProtocolProbe : public QWidget
{
    Q_OBJECT

public:
    // Grows by one with each setValue call, so last() is what is shown now and size() tells how
    // often the manager showed something.
    QList<int> ints;
    QStringList texts;

signals:
    // Tests emit these by hand to play the user's edit. The slots below emit nothing back, unlike
    // a QSpinBox, so an edit and a display update can be told apart.
    void valueChanged(int value);
    void valueXmlChanged(const QString &xml);

public slots:
    void setValue(int value) { ints.append(value); }
    void setXmlValue(const QString &xml) { texts.append(xml); }
};

// Qt Test runs the private slots in the order they are declared, calling a function's _data slot
// first to build its rows. cleanupTestCase is called once after the last test.
class TestWysiwygPropertiesManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void plainValues();
    void strings_data();
    void strings();
    void themeColours();
    void xmlRecords();

    void newEntriesComeFirst();
    void intProtocol_data();
    void intProtocol();
    void intWidgets_data();
    void intWidgets();
    void textWidgets_data();
    void textWidgets();
    void richTextShownAsPlainText();
    void combos();
    void fontCombo();
    void checkables();
    void checkBoxMixedState();
    void colours();
    void xmlValues();
    void xmlPickers();
    void singleSelectionWidget();

    void editWritesEverySnapshotOnce();
    void geometryChanges_data();
    void geometryChanges();
    void onlyChangedComponentsEnterTheCommand();
    void destroyedModuleIsForgotten();
    void oneStepPerGesture();
};

void TestWysiwygPropertiesManager::cleanupTestCase()
{
    // themeColours and colours replace the theme palette and leave it in place, so a default one
    // is put back at the end.
    setThemePalette(ColourPalette());
}

void TestWysiwygPropertiesManager::plainValues()
{
    // t and t2 are separate objects with the same value: equality has to come from the values
    // pointed to, not from the addresses.
    const bool t = true, f = false, t2 = true;
    QVERIFY(WysiwygPropertiesManager::isEqualBool(&t, &t2));
    QVERIFY(!WysiwygPropertiesManager::isEqualBool(&t, &f));
    const int a = 5, b = 7, c = 5;
    QVERIFY(WysiwygPropertiesManager::isEqualInt(&a, &c));
    QVERIFY(!WysiwygPropertiesManager::isEqualInt(&a, &b));
    // halfRed differs from red in alpha alone, 128 against 255, which must be enough to make the
    // colours unequal.
    const QColor red(Qt::red), alsoRed(255, 0, 0), halfRed(255, 0, 0, 128);
    QVERIFY(WysiwygPropertiesManager::isEqualColor(&red, &alsoRed));
    QVERIFY(!WysiwygPropertiesManager::isEqualColor(&red, &halfRed));
}

void TestWysiwygPropertiesManager::strings_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("equal");
    QTest::newRow("both empty") << QString("") << QString("") << true;
    // isNull() tells these two apart, but as a property value a missing text and an empty one
    // count as the same.
    QTest::newRow("null and empty") << QString() << QString("") << true;
    QTest::newRow("same") << QString("Arial") << QString("Arial") << true;
    QTest::newRow("case differs") << QString("Arial") << QString("arial") << false;
}

void TestWysiwygPropertiesManager::strings()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QTEST(WysiwygPropertiesManager::isEqualString(&a, &b), "equal");
}

void TestWysiwygPropertiesManager::themeColours()
{
    ColourPalette palette;
    // Indexes start at 0, so entry 1 is the blue that the theme colour below resolves to.
    palette.setColors({QColor(255, 0, 0), QColor(0, 0, 255)});
    setThemePalette(palette);

    // The arguments are palette index, colour role and opacity in percent. Entry 1 at 100 percent
    // gives (0, 0, 255), equal to plain, while other is one step off in blue.
    const VrenkColor theme(1, 17, 100);
    const VrenkColor plain(QColor(0, 0, 255));
    const VrenkColor other(QColor(0, 0, 254));
    QCOMPARE(theme.color(), plain.color());
    QVERIFY(WysiwygPropertiesManager::isEqualVrenkColor(&theme, &plain));
    QVERIFY(!WysiwygPropertiesManager::isEqualVrenkColor(&theme, &other));
    // Written forms differ although the colours are the same.
    QVERIFY(!WysiwygPropertiesManager::isEqualXml(&theme, &plain));
}

void TestWysiwygPropertiesManager::xmlRecords()
{
    VrenkDataProbe a;
    VrenkDataProbe b;
    a.caption = QStringLiteral("same");
    b.caption = QStringLiteral("same");
    // Members that the mapping does not write make no difference.
    a.unmapped = 1;
    QVERIFY(WysiwygPropertiesManager::isEqualXml(&a, &b));
    // Called for its effect alone: asking for a language adds a record to b, and that record is
    // written to the XML. Code that only means to look must therefore reckon with a changed
    // record.
    b.languageData(QStringLiteral("en"));
    QVERIFY(!WysiwygPropertiesManager::isEqualXml(&a, &b));
    // A null operand makes the comparison false.
    QVERIFY(!WysiwygPropertiesManager::isEqualXml(&a, nullptr));
}

void TestWysiwygPropertiesManager::newEntriesComeFirst()
{
    // The bind compares against the entries of a widget newest first.
    QMultiMap<int, int> map;
    // No manager takes part here. The test pins the order QMultiMap gives for entries under one
    // key, so a different container would have to keep it too.
    map.insert(1, 10);
    map.insert(1, 20);
    QCOMPARE(map.values(1), QList<int>({20, 10}));
}

void TestWysiwygPropertiesManager::intProtocol_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("shown");
    QTest::newRow("one module") << QList<int>{5} << 5;
    // -1 stands for mixed. The three-value rows put the odd value at either end: comparing just
    // the two newest would miss the 9 in 9/4/4, and comparing just the two oldest would miss it in
    // 4/4/9.
    QTest::newRow("5/7") << QList<int>{5, 7} << -1;
    QTest::newRow("4/4/9") << QList<int>{4, 4, 9} << -1;
    QTest::newRow("9/4/4") << QList<int>{9, 4, 4} << -1;
    QTest::newRow("4/4/4") << QList<int>{4, 4, 4} << 4;
}

void TestWysiwygPropertiesManager::intProtocol()
{
    QFETCH(QList<int>, values);
    QFETCH(int, shown);
    WysiwygPropertiesManager manager;
    ProtocolProbe probe;
    // Blocked on purpose before binding. The bind must leave the signals unblocked, otherwise the
    // valueChanged emitted further down would reach nobody.
    probe.blockSignals(true);
    // Iterates by reference because the manager keeps the address of each element. The list must
    // not be resized or reallocated while it is bound.
    for (int &value : values)
        manager.bindIntValue(&probe, &value);
    QCOMPARE(probe.ints.last(), shown);
    QVERIFY(!probe.signalsBlocked());

    // An edit reaches every bound field; without a scene nothing is registered.
    QSignalSpy changed(&manager, &WysiwygPropertiesManager::propertiesChanged);
    // For 4/4/9 this one signal turns the fields into 3/3/3, and propertiesChanged is counted
    // once, not once per field.
    emit probe.valueChanged(3);
    for (int value : values)
        QCOMPARE(value, 3);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(probe.ints.size(), values.size()); // showing never loops back

    // Only a widget sends to the manager; another sender writes nothing.
    QObject notWidget;
    // With the manager as context object, sender() seen from the manager is notWidget while the
    // lambda runs. The direct invocation keeps the slot inside that call, so it meets a sender
    // that is a plain QObject.
    QObject::connect(&notWidget, &QObject::objectNameChanged, &manager, [&]() {
        QMetaObject::invokeMethod(&manager, "onCustomValueChanged", Qt::DirectConnection, Q_ARG(int, 8));
    });
    notWidget.setObjectName(QStringLiteral("x"));
    QCOMPARE(values.first(), 3);
    QCOMPARE(changed.count(), 1);
}

void TestWysiwygPropertiesManager::intWidgets_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<int>("shown");
    QTest::newRow("spin box") << "spin" << QList<int>{30} << 30;
    // The mixed display depends on the widget: the spin box and the alignment group report -1, the
    // wheel reads 359.
    QTest::newRow("spin box mixed") << "spin" << QList<int>{30, 40} << -1;
    QTest::newRow("slider") << "slider" << QList<int>{30, 30} << 30;
    QTest::newRow("wheel") << "wheel" << QList<int>{90} << 90;
    QTest::newRow("wheel mixed") << "wheel" << QList<int>{90, 180} << 359;
    QTest::newRow("alignment") << "alignment" << QList<int>{int(Qt::AlignRight)} << int(Qt::AlignRight);
    QTest::newRow("alignment mixed") << "alignment" << QList<int>{int(Qt::AlignLeft), int(Qt::AlignRight)} << -1;
}

void TestWysiwygPropertiesManager::intWidgets()
{
    QFETCH(QString, kind);
    QFETCH(QList<int>, values);
    QFETCH(int, shown);
    std::unique_ptr<QWidget> widget;
    // value and edit hide how each widget is read and changed, so binding and checking below are
    // the same for every kind.
    std::function<int()> value;
    std::function<void(int)> edit;
    if (kind == QLatin1String("spin")) {
        auto *box = new QSpinBox;
        // QSpinBox clamps to its range, which starts at 0 by default. Without -1 in the range the
        // mixed display would come out as 0.
        box->setRange(-1, 100);
        widget.reset(box);
        value = [box]() { return box->value(); };
        edit = [box](int v) { box->setValue(v); };
    } else if (kind == QLatin1String("slider")) {
        auto *slider = new TransparencySlider;
        widget.reset(slider);
        value = [slider]() { return slider->value(); };
        edit = [slider](int v) { slider->setValue(v); };
    } else if (kind == QLatin1String("wheel")) {
        auto *wheel = new WheelSpinBox;
        widget.reset(wheel);
        value = [wheel]() { return wheel->value(); };
        edit = [wheel](int v) { wheel->setValue(v); };
    } else {
        auto *group = new GroupTextAlignmentButtonWidget;
        widget.reset(group);
        value = [group]() { return group->value(); };
        // Sends valueChanged itself after setValue, as a user's choice would, instead of relying
        // on setValue to signal.
        edit = [group](int v) {
            group->setValue(v);
            emit group->valueChanged(v);
        };
    }
    WysiwygPropertiesManager manager;
    // By reference again: the addresses of the list elements are what gets bound.
    for (int &v : values)
        manager.bindIntValue(widget.get(), &v);
    QCOMPARE(value(), shown);
    // A mixed alignment checks no button.
    if (shown == -1) {
        // The mixed spin box row also gets here. A QSpinBox has no button children, so the loop
        // has nothing to check for it.
        for (const QAbstractButton *button : widget->findChildren<QAbstractButton *>())
            QVERIFY(!button->isChecked());
    }
    // Used as a plain number for every kind. It is 4, which no row starts with, so the widget
    // really changes and sends its signal.
    edit(int(Qt::AlignHCenter));
    for (int v : values)
        QCOMPARE(v, int(Qt::AlignHCenter));
}

void TestWysiwygPropertiesManager::textWidgets_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("shown");
    // Gives nine rows, three for each kind of widget. Text is compared with case, so Abc and abc
    // are mixed, and mixed text is shown as an empty field.
    for (const char *kind : {"line", "plain", "text"}) {
        QTest::addRow("%s one", kind) << kind << QStringList{"Abc"} << "Abc";
        QTest::addRow("%s same", kind) << kind << QStringList{"Abc", "Abc"} << "Abc";
        QTest::addRow("%s case differs", kind) << kind << QStringList{"Abc", "abc"} << "";
    }
}

void TestWysiwygPropertiesManager::textWidgets()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, values);
    QFETCH(QString, shown);
    WysiwygPropertiesManager manager;
    std::unique_ptr<QWidget> widget;
    std::function<QString()> text;
    // QLineEdit::setText sends textChanged but not textEdited, so the final check also requires
    // that changes made from code reach the bound strings.
    std::function<void(const QString &)> edit;
    if (kind == QLatin1String("line")) {
        auto *line = new QLineEdit;
        widget.reset(line);
        for (QString &v : values)
            manager.bindLineEdit(line, &v);
        text = [line]() { return line->text(); };
        edit = [line](const QString &t) { line->setText(t); };
    } else if (kind == QLatin1String("plain")) {
        auto *plain = new QPlainTextEdit;
        widget.reset(plain);
        for (QString &v : values)
            manager.bindPlainTextEdit(plain, &v);
        text = [plain]() { return plain->toPlainText(); };
        edit = [plain](const QString &t) { plain->setPlainText(t); };
    } else {
        auto *rich = new QTextEdit;
        widget.reset(rich);
        for (QString &v : values)
            manager.bindTextEdit(rich, &v);
        text = [rich]() { return rich->toPlainText(); };
        edit = [rich](const QString &t) { rich->setPlainText(t); };
    }
    // Showing the empty mixed text must not count as an edit. The scene test
    // editWritesEverySnapshotOnce checks this by undoing back to the two different captions.
    QCOMPARE(text(), shown);
    edit(QStringLiteral("New"));
    for (const QString &v : std::as_const(values))
        QCOMPARE(v, QStringLiteral("New"));
}

void TestWysiwygPropertiesManager::richTextShownAsPlainText()
{
    QTextEdit edit;
    // Carries the markup that QTextEdit itself writes, with one bold word, to see what is left of
    // the formatting once it is bound.
    QString html = QStringLiteral("<!DOCTYPE HTML><html><head><meta name=\"qrichtext\" content=\"1\" /></head>"
                                  "<body><p><b>Bold</b> words</p></body></html>");
    WysiwygPropertiesManager manager;
    manager.bindTextEdit(&edit, &html);
    QCOMPARE(edit.toPlainText(), QStringLiteral("Bold words"));
    // charFormat() describes the character before the cursor, so it is moved past the first letter
    // of the word that was bold in the markup.
    QTextCursor start(edit.document());
    start.movePosition(QTextCursor::Right);
    QVERIFY(start.charFormat().fontWeight() != QFont::Bold);
    // The first edit replaces the whole field with the widget's plain text: the markup is gone
    // from html and not merged with the new words.
    edit.textCursor().insertText(QStringLiteral("Some "));
    QCOMPARE(html, QStringLiteral("Some Bold words"));
}

void TestWysiwygPropertiesManager::combos()
{
    QComboBox combo;
    combo.addItem(QStringLiteral("One"), 1);
    combo.addItem(QStringLiteral("Two"), 2);
    combo.addItem(QStringLiteral("Three"), 3);
    // Starts on the last row so that keeping the row can be told from falling back to row 0 or to
    // no row.
    combo.setCurrentIndex(2);

    // A value that no row holds keeps the current row.
    int missing = 9;
    WysiwygPropertiesManager manager;
    manager.bindComboBoxIndex(&combo, &missing);
    QCOMPARE(combo.currentIndex(), 2);

    // Drops the binding to missing. Otherwise its 9 would still be compared with the values below
    // and make the combo mixed.
    manager.clear();
    int a = 2, b = 2;
    manager.bindComboBoxIndex(&combo, &a);
    manager.bindComboBoxIndex(&combo, &b);
    QCOMPARE(combo.currentIndex(), 1); // by data, not by row
    // Values 2, 2 and 3 are mixed, which a combo shows by having no current row.
    int c = 3;
    manager.bindComboBoxIndex(&combo, &c);
    QCOMPARE(combo.currentIndex(), -1);
    // A key press takes the user's path through the combo, sending activated as well as
    // currentIndexChanged. From no row, Down goes to row 0, whose data is 1, and that is written
    // to a, b and c.
    QTest::keyClick(&combo, Qt::Key_Down);
    QCOMPARE(combo.currentIndex(), 0);
    QCOMPARE(a, 1);
    QCOMPARE(c, 1);

    QComboBox names;
    names.addItem(QStringLiteral("Left"), QStringLiteral("left"));
    names.addItem(QStringLiteral("Right"), QStringLiteral("right"));
    // y equals the visible text of row 1 and x equals its data. Binding x selects row 1, so rows
    // are matched by data here as well.
    QString x = QStringLiteral("right"), y = QStringLiteral("Right");
    WysiwygPropertiesManager texts;
    texts.bindComboBoxText(&names, &x);
    QCOMPARE(names.currentIndex(), 1);
    texts.bindComboBoxText(&names, &y); // case-sensitive
    QCOMPARE(names.currentIndex(), -1);
    QTest::keyClick(&names, Qt::Key_Down);
    QCOMPARE(x, QStringLiteral("left"));
    QCOMPARE(y, QStringLiteral("left"));
}

void TestWysiwygPropertiesManager::fontCombo()
{
    QFontComboBox combo;
    const QString shownBefore = combo.currentFont().family();
    QString a = QStringLiteral("Some Family"), b = QStringLiteral("Other Family");
    WysiwygPropertiesManager manager;
    manager.bindFontComboBox(&combo, &a);
    // Binding a may have changed the font shown. The first font is set again so that the mixed
    // bind has a known one to keep; a font combo does not go blank when values differ.
    combo.setCurrentFont(QFont(shownBefore));
    manager.bindFontComboBox(&combo, &b);
    QCOMPARE(combo.currentFont().family(), shownBefore);
    // Needs a second font to switch to, which a machine with few fonts may not have. The index
    // picked differs from the current one, since setting the same row again would send no change.
    if (combo.count() > 1) {
        combo.setCurrentIndex(combo.currentIndex() == 0 ? 1 : 0);
        QCOMPARE(a, combo.currentFont().family());
        QCOMPARE(b, a);
    }
}

void TestWysiwygPropertiesManager::checkables()
{
    QPushButton button;
    button.setCheckable(true);
    QGroupBox group;
    group.setCheckable(true);
    // The button gets two equal values and the group box two different ones. Both sets are bound
    // to one manager, which compares them per widget.
    bool b1 = true, b2 = true, g1 = true, g2 = false;
    WysiwygPropertiesManager manager;
    manager.bindCheckButton(&button, &b1);
    manager.bindCheckButton(&button, &b2);
    manager.bindGroupBox(&group, &g1);
    manager.bindGroupBox(&group, &g2);
    QVERIFY(button.isChecked());
    QVERIFY(!group.isChecked()); // mixed
    // The button is shown checked, so one click unchecks it and writes false to both values.
    button.click();
    QVERIFY(!b1 && !b2);
    // As the mixed group is shown unchecked, checking it is a real change and is written to both
    // values. setChecked(false) would change nothing and send no signal, leaving g1 and g2
    // different.
    group.setChecked(true);
    QVERIFY(g1 && g2);
}

void TestWysiwygPropertiesManager::checkBoxMixedState()
{
    QCheckBox box;
    bool a = true, b = false;
    WysiwygPropertiesManager manager;
    manager.bindCheckBox(&box, &a);
    // One value needs two states only. The third state is switched on when a differing value is
    // bound, because it is what shows the mix.
    QVERIFY(!box.isTristate());
    QCOMPARE(box.checkState(), Qt::Checked);
    manager.bindCheckBox(&box, &b);
    QVERIFY(box.isTristate());
    QCOMPARE(box.checkState(), Qt::PartiallyChecked);

    // A click from unchecked lands on the partially checked state: nothing is written.
    QSignalSpy changed(&manager, &WysiwygPropertiesManager::propertiesChanged);
    // Leaving the partial state for unchecked is a definite choice, so false goes to both values
    // and one change is reported.
    box.setCheckState(Qt::Unchecked);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!a && !b);
    box.click();
    QCOMPARE(box.checkState(), Qt::PartiallyChecked);
    QCOMPARE(changed.count(), 1);
    QVERIFY(!a && !b);
    // A tristate box cycles from unchecked to partially checked to checked. The first click
    // stopped at the partial state and wrote nothing; this second one reaches checked, writes true
    // to both values and brings the count to 2.
    box.click();
    QVERIFY(a && b);
    QCOMPARE(changed.count(), 2);
}

void TestWysiwygPropertiesManager::colours()
{
    ColourPalette palette;
    palette.setColors({QColor(255, 0, 0), QColor(0, 0, 255)});
    setThemePalette(palette);

    // Plain colours.
    PickerColorWidget plain;
    QColor red(Qt::red), blue(Qt::blue);
    WysiwygPropertiesManager manager;
    manager.bindColor(&plain, &red);
    QCOMPARE(plain.color, QColor(Qt::red));
    QVERIFY(!plain.dynamicColorManagement);
    // Red and blue differ, and the manager shows a mix of colours by handing the picker an invalid
    // one.
    manager.bindColor(&plain, &blue);
    QVERIFY(plain.isTransparent); // how the picker shows an invalid colour
    // colorChanged has two overloads: this one carries a plain colour, the other a palette index,
    // role and opacity. Both have to be connected, and each is emitted in this test.
    emit plain.colorChanged(QColor(Qt::green));
    QCOMPARE(red, QColor(Qt::green));
    QCOMPARE(blue, QColor(Qt::green));

    // A theme entry shows as such; a plain colour of the same value counts as equal.
    PickerColorWidget themed;
    VrenkColor faded(1, 17, 60);
    manager.bindColor(&themed, &faded);
    QVERIFY(themed.dynamicColorManagement);
    QCOMPARE(themed.paletteIndex, 1);
    QCOMPARE(themed.alphaPercent, 60);
    // Without this, faded at 60 percent would still be compared and the next binds would be mixed.
    manager.clear();
    // entry resolves through palette entry 1 to (0, 0, 255), the same as the plain colour in same,
    // so the two are not mixed and the picker stays in its theme form. The third colour makes them
    // mixed and the theme form is dropped.
    VrenkColor entry(1, 17, 100), same(QColor(0, 0, 255)), other(QColor(1, 2, 3));
    manager.bindColor(&themed, &entry);
    manager.bindColor(&themed, &same);
    QVERIFY(themed.dynamicColorManagement);
    QCOMPARE(themed.color, QColor(0, 0, 255));
    manager.bindColor(&themed, &other);
    QVERIFY(!themed.dynamicColorManagement);
    QVERIFY(themed.isTransparent);

    // Turns all three into theme colours, including the two that were plain: entry 0 at 40
    // percent.
    emit themed.colorChanged(0, QPalette::ColorRole(17), 40);
    for (const VrenkColor *c : {&entry, &same, &other}) {
        QVERIFY(c->isDynamic());
        QCOMPARE(c->paletteIndex(), 0);
        QCOMPARE(c->opacity(), 40);
    }
    // The reverse way: a plain colour replaces the theme reference in every bound value instead of
    // altering its opacity or index.
    emit themed.colorChanged(QColor(9, 9, 9));
    for (const VrenkColor *c : {&entry, &same, &other}) {
        QVERIFY(!c->isDynamic());
        QCOMPARE(c->color(), QColor(9, 9, 9));
    }
}

void TestWysiwygPropertiesManager::xmlValues()
{
    // a and b are separate records with equal content and must not count as mixed; c differs and
    // makes the shown text empty.
    VrenkColor a(QColor(1, 1, 1)), b(QColor(1, 1, 1)), c(QColor(2, 2, 2));
    ProtocolProbe probe;
    WysiwygPropertiesManager manager;
    manager.bindXmlValue(&probe, &a);
    manager.bindXmlValue(&probe, &b);
    QCOMPARE(probe.texts.last(), a.toString(QStringLiteral("dump"), true));
    QVERIFY(probe.texts.last().startsWith(QLatin1String("<?xml")));
    manager.bindXmlValue(&probe, &c);
    QCOMPARE(probe.texts.last(), QString());

    VrenkColor edited(QColor(7, 7, 7));
    // The edit arrives as the XML of a whole record with the root name dump, and each bound record
    // takes over its content.
    emit probe.valueXmlChanged(edited.toString(QStringLiteral("dump"), true));
    for (const VrenkColor *record : {&a, &b, &c})
        QCOMPARE(record->color(), QColor(7, 7, 7));

    // Another root or no XML at all leaves the records, and still notifies.
    QSignalSpy changed(&manager, &WysiwygPropertiesManager::propertiesChanged);
    // The content would be valid, but the root name differs from dump, so no record is loaded from
    // it.
    emit probe.valueXmlChanged(VrenkColor(QColor(8, 8, 8)).toString(QStringLiteral("other"), true));
    emit probe.valueXmlChanged(QStringLiteral("not xml"));
    QCOMPARE(a.color(), QColor(7, 7, 7));
    QCOMPARE(changed.count(), 2);
}

void TestWysiwygPropertiesManager::xmlPickers()
{
    GradientValue first, second;
    // Makes the picker show itself as checked once first is bound.
    first.has_gradient = true;
    first.col1.setColor(QColor(10, 20, 30));
    second.col1.setColor(QColor(40, 50, 60));
    PickerGradientWidget gradient;
    WysiwygPropertiesManager manager;
    manager.bindXmlValue(&gradient, &first);
    QCOMPARE(gradient.value()->col1.color(), QColor(10, 20, 30));
    QVERIFY(gradient.isChecked());
    manager.bindXmlValue(&gradient, &second); // mixed: the picker keeps what it showed
    QCOMPARE(gradient.value()->col1.color(), QColor(10, 20, 30));

    ImageReference one(QStringLiteral("images/one.png")), two(QStringLiteral("images/two.png"));
    PickerImageWidget image;
    // The same manager already holds two different gradients for the other picker. Values are
    // compared per widget, so they do not make this image mixed.
    manager.bindXmlValue(&image, &one);
    QVERIFY(!image.isUndefined());
    // Unlike the gradient picker, which stays with the value it had, the image picker has an
    // undefined state to show a mix.
    manager.bindXmlValue(&image, &two);
    QVERIFY(image.isUndefined());
}

void TestWysiwygPropertiesManager::singleSelectionWidget()
{
    QWidget widget;
    WysiwygPropertiesManager manager;
    // Disabled at first so that the bind itself has to enable it.
    widget.setEnabled(false);
    manager.bindSingleSelectionWidget(&widget);
    QVERIFY(widget.isEnabled());
    // Binding the same widget a second time means a second selected module, and the widget is for
    // one only, so it is disabled.
    manager.bindSingleSelectionWidget(&widget);
    QVERIFY(!widget.isEnabled());
    manager.clear();
    QVERIFY(!widget.isEnabled()); // clearing changes no widget
    // clear() has also reset the count: this bind is a first one again and enables the widget.
    manager.bindSingleSelectionWidget(&widget);
    QVERIFY(widget.isEnabled());
}

namespace {

// Joins a canvas with a manager for the scene tests. They bind widgets to snapshot() and look at
// data() for the outcome, which shows that a command carried the change across. The manager is
// declared after the canvas and is therefore destroyed before it.
struct Bound
{
    CanvasFixture canvas;
    WysiwygPropertiesManager manager;

    WysiwygComponent *add(const QRect &rect, const QString &caption = QString())
    {
        WysiwygComponent *item = canvas.add(rect);
        probeModule(item)->probe()->caption = caption;
        // The caption was set on the live data just before. Copying that data now makes the two
        // equal, so the first difference found later is the edit under test and not a leftover
        // from this setup.
        ComponentDataBase *snapshot = probeModule(item)->getDataSnapshot();
        snapshot->copyDataFrom(probeModule(item)->getComponentData());
        return item;
    }
    VrenkDataProbe *snapshot(WysiwygComponent *item) const
    {
        // The cast is unchecked and holds only for components whose module keeps its data in a
        // VrenkDataProbe.
        return static_cast<VrenkDataProbe *>(item->getModule()->getDataSnapshot());
    }
    VrenkDataProbe *data(WysiwygComponent *item) const { return probeModule(item)->probe(); }
    const QUndoCommand *lastCommand() const
    {
        // Reads the topmost command, even if it has been undone. On an empty stack
        // QUndoStack::command returns null, so callers must first have checked that something was
        // pushed.
        const QUndoStack &stack = canvas.scene->undoStack;
        return stack.command(stack.count() - 1);
    }
};

} // namespace

void TestWysiwygPropertiesManager::editWritesEverySnapshotOnce()
{
    Bound bound;
    bound.canvas.setUp(false);
    WysiwygComponent *a = bound.add(QRect(0, 0, 10, 10), QStringLiteral("5"));
    WysiwygComponent *b = bound.add(QRect(20, 0, 10, 10), QStringLiteral("7"));
    // Taken after both adds, so whatever those put on the stack does not count as part of the
    // edit.
    const int before = bound.canvas.scene->undoStack.count();
    QLineEdit edit;
    bound.manager.setScene(bound.canvas.scene);
    for (WysiwygComponent *item : {a, b}) {
        bound.manager.addModule(item->getModule());
        bound.manager.bindLineEdit(&edit, &bound.snapshot(item)->caption);
    }
    QCOMPARE(edit.text(), QString());
    // One text change gives one command covering both components. Undoing it brings back 5 and 7,
    // so each component's own old value is kept.
    edit.setText(QStringLiteral("3"));
    QCOMPARE(bound.canvas.scene->undoStack.count(), before + 1);
    QCOMPARE(bound.data(a)->caption, QStringLiteral("3"));
    QCOMPARE(bound.data(b)->caption, QStringLiteral("3"));
    bound.canvas.scene->undoStack.undo();
    QCOMPARE(bound.data(a)->caption, QStringLiteral("5"));
    QCOMPARE(bound.data(b)->caption, QStringLiteral("7"));
    bound.canvas.tearDown();
}

void TestWysiwygPropertiesManager::geometryChanges_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QList<QRect>>("rects");
    // Read for the rot and x rows only; the kp_ratio row clicks a check box and the z row writes
    // the snapshot directly.
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<ComponentGeometry>>("after");

    ComponentGeometry turned;
    // Turning keeps the centre in place. The rectangle (0, 0, 100, 50) has its centre at (50, 25);
    // after a quarter turn it covers 50 by 100, so its corner is at (50 - 25, 25 - 50) = (25,
    // -25). The stored size stays unturned.
    turned.pos = QPoint(25, -25);
    turned.size = QSize(100, 50);
    turned.rot = 90;
    QTest::newRow("rotation") << "rot" << QList<QRect>{QRect(0, 0, 100, 50)} << 0 << 90 << "rotation"
                              << QList<ComponentGeometry>{turned};

    ComponentGeometry left, right;
    // x was 100 and 200, hence shown as -1. Both become 150 while each component keeps its own y,
    // 0 and 50.
    left.pos = QPoint(150, 0);
    left.size = QSize(10, 10);
    right.pos = QPoint(150, 50);
    right.size = QSize(10, 10);
    QTest::newRow("move both") << "x" << QList<QRect>{QRect(100, 0, 10, 10), QRect(200, 50, 10, 10)} << -1 << 150
                               << "Move" << QList<ComponentGeometry>{left, right};

    ComponentGeometry kept;
    kept.pos = QPoint(5, 5);
    kept.size = QSize(40, 30);
    kept.kp_ratio = true;
    // Switching the ratio lock on also records the size at that moment, 40 by 30, although the
    // check box is bound to the flag alone.
    kept.size_kp_ratio = QSize(40, 30);
    QTest::newRow("keep ratio") << "kp_ratio" << QList<QRect>{QRect(5, 5, 40, 30)} << 0 << 1 << "keep_ratio"
                                << QList<ComponentGeometry>{kept};

    ComponentGeometry raised;
    raised.pos = QPoint(5, 5);
    raised.size = QSize(40, 30);
    // A change of z alone has no command name of its own and gets the general geometry text.
    raised.z = 12;
    QTest::newRow("only z") << "z" << QList<QRect>{QRect(5, 5, 40, 30)} << 0 << 12 << "**geometry changed**"
                            << QList<ComponentGeometry>{raised};
}

void TestWysiwygPropertiesManager::geometryChanges()
{
    QFETCH(QString, field);
    QFETCH(QList<QRect>, rects);
    QFETCH(int, shown);
    QFETCH(int, value);
    QFETCH(QString, name);
    QFETCH(QList<ComponentGeometry>, after);

    Bound bound;
    bound.canvas.setUp(false);
    QList<WysiwygComponent *> items;
    for (const QRect &rect : rects)
        items.append(bound.add(rect));
    const int before = bound.canvas.scene->undoStack.count();
    QList<ComponentGeometry> original;
    for (WysiwygComponent *item : items)
        original.append(bound.data(item)->geometry);

    ProtocolProbe probe;
    QCheckBox box;
    bound.manager.setScene(bound.canvas.scene);
    for (WysiwygComponent *item : items) {
        bound.manager.addModule(item->getModule());
        // A reference into the snapshot, since the binds below need addresses that stay valid.
        // pos.rx() yields the x inside the point, so y is never written through it.
        ComponentGeometry &g = bound.snapshot(item)->geometry;
        if (field == QLatin1String("rot"))
            bound.manager.bindIntValue(&probe, &g.rot);
        else if (field == QLatin1String("x"))
            bound.manager.bindIntValue(&probe, &g.pos.rx());
        else if (field == QLatin1String("kp_ratio"))
            bound.manager.bindCheckBox(&box, &g.kp_ratio);
    }
    if (field == QLatin1String("kp_ratio")) {
        box.click();
    } else if (field == QLatin1String("z")) {
        // The route for code that changes a snapshot field without a bound widget: write first,
        // then notify, and the manager finds the difference between snapshot and live data.
        bound.snapshot(items.first())->geometry.z = value;
        bound.manager.notifyPropertyChanged();
    } else {
        QCOMPARE(probe.ints.last(), shown);
        emit probe.valueChanged(value);
    }

    QCOMPARE(bound.canvas.scene->undoStack.count(), before + 1);
    // Only the beginning is compared because the text may go on with the component's caption, as
    // in Move Moved.
    QVERIFY2(bound.lastCommand()->text().startsWith(name), qPrintable(bound.lastCommand()->text()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Both the stored data and the component on the canvas have to follow the command.
        QCOMPARE(bound.data(items.at(i))->geometry, after.at(i));
        QCOMPARE(items.at(i)->geometry, after.at(i));
    }
    bound.canvas.scene->undoStack.undo();
    for (qsizetype i = 0; i < items.size(); ++i)
        QCOMPARE(bound.data(items.at(i))->geometry, original.at(i));
    bound.canvas.tearDown();
}

void TestWysiwygPropertiesManager::onlyChangedComponentsEnterTheCommand()
{
    Bound bound;
    bound.canvas.setUp(false);
    WysiwygComponent *moved = bound.add(QRect(100, 0, 10, 10), QStringLiteral("Moved"));
    // Already at x 150, the value about to be entered.
    WysiwygComponent *kept = bound.add(QRect(150, 50, 10, 10), QStringLiteral("Kept"));
    ProtocolProbe probe;
    bound.manager.setScene(bound.canvas.scene);
    for (WysiwygComponent *item : {moved, kept}) {
        bound.manager.addModule(item->getModule());
        bound.manager.bindIntValue(&probe, &bound.snapshot(item)->geometry.pos.rx());
    }
    // Writes 150 into both snapshots, but only the first then differs from its live data (100
    // against 150). The command names just that component, which shows the other was left out.
    emit probe.valueChanged(150);
    QCOMPARE(bound.lastCommand()->text(), QStringLiteral("Move Moved"));
    QCOMPARE(bound.data(moved)->geometry.pos, QPoint(150, 0));
    QCOMPARE(bound.data(kept)->geometry.pos, QPoint(150, 50));
    bound.canvas.tearDown();
}

void TestWysiwygPropertiesManager::destroyedModuleIsForgotten()
{
    Bound bound;
    bound.canvas.setUp(false);
    WysiwygComponent *gone = bound.add(QRect(0, 0, 10, 10), QStringLiteral("a"));
    WysiwygComponent *stays = bound.add(QRect(20, 0, 10, 10), QStringLiteral("a"));
    QLineEdit edit;
    bound.manager.setScene(bound.canvas.scene);
    for (WysiwygComponent *item : {gone, stays}) {
        bound.manager.addModule(item->getModule());
        bound.manager.bindLineEdit(&edit, &bound.snapshot(item)->caption);
    }
    bound.canvas.scene->pushRemoveCommand({gone->getKey()});
    // Waits with the event loop running until one module is left, as the removed one need not be
    // destroyed within the push itself.
    QTRY_COMPARE(ProbeModule::alive, 1);
    QCOMPARE(bound.manager.getModules().size(), 1);
    // The address bound for the removed component pointed into its snapshot. That binding has to
    // be gone along with the module, or this edit would write into freed memory.
    edit.setText(QStringLiteral("b"));
    QCOMPARE(bound.data(stays)->caption, QStringLiteral("b"));
    bound.canvas.tearDown();
}

// The many changes of one drag or one typing run are one step; the next drag or run is another.
void TestWysiwygPropertiesManager::oneStepPerGesture()
{
    Bound bound;
    bound.canvas.setUp(false);
    WysiwygComponent *item = bound.add(QRect(0, 0, 10, 10));
    const QUndoStack &stack = bound.canvas.scene->undoStack;
    const int before = stack.count();
    QWidget sheet;
    auto *layout = new QVBoxLayout(&sheet);
    auto *slider = new QSlider(Qt::Horizontal, &sheet);
    slider->setRange(0, 100);
    auto *caption = new QLineEdit(&sheet);
    // Bound to nothing; it exists to take the focus away and so end a typing run in another field.
    auto *elsewhere = new QLineEdit(&sheet);
    auto *note = new QLineEdit(&sheet);
    layout->addWidget(slider);
    layout->addWidget(caption);
    layout->addWidget(elsewhere);
    layout->addWidget(note);
    sheet.resize(300, 200);
    sheet.show();
    sheet.activateWindow();
    // Focus changes take effect only in an active window, and the typing runs below are divided by
    // focus.
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
    bound.manager.setScene(bound.canvas.scene);
    bound.manager.addModule(item->getModule());
    bound.manager.bindIntValue(slider, &bound.snapshot(item)->geometry.pos.rx());
    bound.manager.bindLineEdit(caption, &bound.snapshot(item)->caption);

    dragSliderHandle(slider, {10, 30, 60, 90});
    // The exact x depends on how the style maps handle pixels to values, so it is remembered for
    // the undo check instead of being written as a number.
    const int firstDrag = bound.data(item)->geometry.pos.x();
    QVERIFY(firstDrag > 20);
    QCOMPARE(stack.count(), before + 1);
    // Lets anything the first drag has queued run before the next drag starts. No focus change
    // separates the two drags, yet they must be two steps.
    QCoreApplication::processEvents();
    dragSliderHandle(slider, {15, 30});
    QVERIFY(bound.data(item)->geometry.pos.x() > firstDrag);
    QCOMPARE(stack.count(), before + 2);

    caption->setFocus();
    QTest::keyClicks(caption, QStringLiteral("abc"));
    QCOMPARE(stack.count(), before + 3);
    // Leaving the field and coming back ends the run. A plain setFocus does not select the text,
    // as tabbing in would, so de is appended to abc.
    elsewhere->setFocus();
    caption->setFocus();
    QTest::keyClicks(caption, QStringLiteral("de"));
    QCOMPARE(bound.data(item)->caption, QStringLiteral("abcde"));
    QCOMPARE(stack.count(), before + 4);

    // A sheet that writes its own field and reports the change itself: the same runs.
    connect(note, &QLineEdit::textChanged, &sheet, [&](const QString &text) {
        // The manager has no binding for note and learns of the change only through the notify
        // call. The runs must still be split by the focus: xy is one step and z another.
        bound.snapshot(item)->languageData(QStringLiteral("en"))->text = text;
        bound.manager.notifyPropertyChanged();
    });
    note->setFocus();
    QTest::keyClicks(note, QStringLiteral("xy"));
    elsewhere->setFocus();
    note->setFocus();
    QTest::keyClicks(note, QStringLiteral("z"));
    QCOMPARE(stack.count(), before + 6);
    // The undos from here on take back the six steps in reverse: z, xy, de, abc, the second drag
    // and the first. Each must restore the state at the end of the run before it.
    bound.canvas.scene->undoStack.undo();
    QCOMPARE(bound.data(item)->languageData(QStringLiteral("en"))->text, QStringLiteral("xy"));
    bound.canvas.scene->undoStack.undo();

    bound.canvas.scene->undoStack.undo();
    QCOMPARE(bound.data(item)->caption, QStringLiteral("abc"));
    bound.canvas.scene->undoStack.undo();
    QCOMPARE(bound.data(item)->caption, QString());
    bound.canvas.scene->undoStack.undo();
    QCOMPARE(bound.data(item)->geometry.pos.x(), firstDrag);
    bound.canvas.scene->undoStack.undo();
    QCOMPARE(bound.data(item)->geometry.pos.x(), 0);
    bound.canvas.tearDown();
}

// The two Q_OBJECT classes are defined in a .cpp, so the moc output for them has to be included
// after their definitions.
QV_TEST_MAIN(TestWysiwygPropertiesManager)
#include "tst_WysiwygPropertiesManager.moc"
#include "moc_ProbeComponent.cpp"
