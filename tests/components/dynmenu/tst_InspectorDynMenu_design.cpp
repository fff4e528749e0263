/*
 * Drives the menu's design sheet through its child widgets and checks that an edit reaches the
 * menu data and can be undone. A test usually adds a menu to the fixture's site, selects it and
 * then asks for the sheet, whose widgets it finds by object name. The core is a table:
 * bindings_data() pairs a widget name with a Field that reads the matching value, edit() changes
 * the widget and returns the value expected, and bindings() compares the two. Other tests cover
 * mixed values, a corner size outside the list, the over-style box and icons by language.
 */
#include "MenuSheetFixture.h"

#include "inspector/GroupTextAlignmentButtonWidget.h"
#include "inspector/PickerBoolGroupWidget.h"
#include "inspector/PickerColorWidget.h"
#include "inspector/PickerGradientWidget.h"
#include "util/Translations.h"
#include "widgets/ColorControlPicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

using Field = std::function<QVariant(VrenkDataDynMenu &)>;
// Test data columns carry their values through the metatype system, so a std::function type has to
// be declared to it before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(Field)

class tst_InspectorDynMenu_design : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every data row too, so the rows of bindings() don't
    // see each other's undo steps or selection.
    void init() { f.setUp(); }
    void cleanup() { f.site.tearDown(); }

    void sheetEntries();
    void bindings_data();
    void bindings();
    void twoMenus();
    void cornerSizes();
    void overStyleOffDisablesItsWidgets();
    void frenchIcons();

private:
    MenuSheetFixture f;
};

void tst_InspectorDynMenu_design::sheetEntries()
{
    WysiwygComponent *item = f.addMenu(fillABC);
    item->setSelected(true);
    InspectorDynMenu_design *s = f.design();
    QVERIFY(s);
    QCOMPARE(s->getIconName(), QStringLiteral("dynmenu_design.png"));
    // getIconName() gives a bare file name, which would compare equal even with no such picture;
    // this looks for the file itself in the source tree.
    QVERIFY(QFile::exists(QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/dynmenu_design.png")));
    QVERIFY(s->acceptsMultipleSelection());
    QCOMPARE(s->getPreferredHeight(), 445);
    // A false result means the sheet did not take the key. The general sheet, in contrast, answers
    // true for Delete when it removes a menu item.
    QVERIFY(!s->processKeySequence(QKeySequence(QKeySequence::Delete)));
    auto *tabs = s->findChild<QTabWidget *>(QStringLiteral("tabWidget_2"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("tab:Sub menu"));
    // isVisibleTo() asks whether the box would show if the sheet did; isVisible() would also need
    // the whole chain of parents to be on screen.
    QVERIFY(s->findChild<QCheckBox *>(QStringLiteral("cb_text_vectorization"))->isVisibleTo(s));
    auto *sizes = s->findChild<QComboBox *>(QStringLiteral("comboSize_2"));
    QCOMPARE(sizes->count(), 27);
    // Item data compared by value: the stored size selects its item.
    QCOMPARE(sizes->currentData().toInt(), int(f.data(item)->menu_graphics.submenu_style.text_style.size()));
    // With no current item, currentData() is an invalid QVariant and toInt() gives 0, so the index
    // is checked as well as the value.
    QVERIFY(sizes->currentIndex() >= 0);
    auto *fonts = s->findChild<QComboBox *>(QStringLiteral("comboFont_1"));
    QCOMPARE(fonts->count(), TextStyle::availableFamilies().size());

    // grab() renders the widget without a window on screen, so the size has to be set by hand
    // first. The test only checks that the two pictures can be saved, not what they show.
    s->resize(214, 485);
    QVERIFY(s->grab().save(QDir::tempPath() + QStringLiteral("/dynmenu_design_main.png")));
    tabs->setCurrentIndex(1);
    QVERIFY(s->grab().save(QDir::tempPath() + QStringLiteral("/dynmenu_design_sub.png")));
}

// Edits a bound widget the way its user would, so that it emits what the binding listens to;
// returns the value the field must then hold.
static QVariant edit(QWidget *widget)
{
    // The index must differ from the current one, or the edit would change nothing: from 2 it goes
    // to 3, from 0 or -1 it goes to 2. A programmatic setCurrentIndex() does not emit activated(),
    // which Qt reserves for a user's choice, so it is emitted here, after the index is in place.
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        const int index = combo->currentIndex() == 2 ? 3 : 2;
        combo->setCurrentIndex(index);
        emit combo->activated(index);
        return combo->itemData(index);
    }
    // Only the signal is sent and the widget itself is left as it was. The value is fixed, so the
    // menu must start with another alignment for bindings() to see a change.
    if (auto *align = qobject_cast<GroupTextAlignmentButtonWidget *>(widget)) {
        emit align->valueChanged(int(Qt::AlignRight));
        return int(Qt::AlignRight);
    }
    // The first cast that matches wins. The project's own pickers are tried before the plain Qt
    // boxes and buttons, which leaves the general branches below for widgets that matched none of
    // these.
    if (auto *color = qobject_cast<ColorControlPicker *>(widget)) {
        emit color->colorChanged(QColor(10, 200, 30));
        return QColor(10, 200, 30);
    }
    // This signal carries the gradient as text, so a whole value is built and serialised. The
    // result is just the blue of col1, because that is the part the gradient row's Field reads
    // back.
    if (auto *gradient = qobject_cast<PickerGradientWidget *>(widget)) {
        GradientValue value;
        value.has_gradient = true;
        value.col1 = VrenkColor(QColor(Qt::blue));
        emit gradient->valueXmlChanged(value.toString(QStringLiteral("dump"), true));
        return QColor(Qt::blue);
    }
    // QGroupBox has no click(), so the state is flipped with setChecked(). It is read again
    // afterwards to return the new state.
    if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        group->setChecked(!group->isChecked());
        return group->isChecked();
    }
    // click() flips the box and emits clicked() as a mouse would, while setChecked() would emit no
    // clicked(). It does nothing on a disabled widget, which is why bindings() first turns on the
    // group box around it.
    if (auto *check = qobject_cast<QCheckBox *>(widget)) {
        check->click();
        return check->isChecked();
    }
    // The last case is taken without a test, so a row of bindings_data() must name a tool button
    // or one of the kinds handled above.
    auto *button = qobject_cast<QToolButton *>(widget);
    button->click();
    return button->isChecked();
}

// Builds 31 rows: 14 widgets for each of the two levels, whose names end in _1 for the root bar
// and _2 for the sub-menus, and three that exist once.
void tst_InspectorDynMenu_design::bindings_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<Field>("field");
    // Without the written return type the lambda would return a copy of the style, which the
    // reference result of Level could not be bound to.
    auto root = [](VrenkDataDynMenu &m) -> MenuLevelStyle & { return m.menu_graphics.root_style; };
    auto sub = [](VrenkDataDynMenu &m) -> MenuLevelStyle & { return m.menu_graphics.submenu_style; };
    using Level = std::function<MenuLevelStyle &(VrenkDataDynMenu &)>;
    // The pairs name their type because the two lambdas have different types, and a braced list in
    // a for loop needs elements of one type.
    for (const auto &[n, level] : {std::pair<int, Level>{1, root}, std::pair<int, Level>{2, sub}}) {
        const QString k = QString::number(n);
        // The Field parameter turns each lambda into the column's type. This helper may capture by
        // reference since it is only called within the loop; the Fields capture by value because
        // bindings() calls them long after this function has returned.
        auto row = [&](const QString &name, Field field) {
            QTest::newRow(qPrintable(name)) << name << field;
        };
        row("comboFont_" + k, [level](VrenkDataDynMenu &m) { return QVariant(level(m).text_style.family()); });
        row("comboSize_" + k, [level](VrenkDataDynMenu &m) { return QVariant(int(level(m).text_style.size())); });
        row("group_text_align_" + k, [level](VrenkDataDynMenu &m) { return QVariant(level(m).text_style.alignment()); });
        row("bt_bold_" + k, [level](VrenkDataDynMenu &m) { return QVariant(level(m).text_style.isBold()); });
        row("bt_italic_" + k, [level](VrenkDataDynMenu &m) { return QVariant(level(m).text_style.isItalic()); });
        row("bt_underline_" + k, [level](VrenkDataDynMenu &m) { return QVariant(level(m).text_style.isUnderline()); });
        row("bt_text_color_" + k, [level](VrenkDataDynMenu &m) { return QVariant(level(m).text_style.color().color()); });
        // The gradient, the corner size and the border colour are not part of MenuLevelStyle but
        // separate members of menu_graphics, so these rows choose by n instead of by level.
        row("gradient_bg_menu_" + k, [n](VrenkDataDynMenu &m) {
            return QVariant((n == 1 ? m.menu_graphics.gradient_bg_main_menu : m.menu_graphics.gradient_bg_sub_menu).col1.color());
        });
        row("cb_over_style_box_" + k, [level](VrenkDataDynMenu &m) { return QVariant(level(m).over_style.isEnabled()); });
        row("bt_over_text_color_" + k, [level](VrenkDataDynMenu &m) { return QVariant(level(m).over_style.textColor().color()); });
        row("bt_over_bg_color_" + k, [level](VrenkDataDynMenu &m) { return QVariant(level(m).over_style.backgroundColor().color()); });
        row("cb_over_text_underlined_" + k, [level](VrenkDataDynMenu &m) { return QVariant(level(m).over_style.isUnderlined()); });
        row("cb_menu_corner_size_" + k, [n](VrenkDataDynMenu &m) {
            return QVariant(n == 1 ? m.menu_graphics.main_menu_corner_size : m.menu_graphics.sub_menu_corner_size);
        });
        row("bt_menu_border_color_" + k, [n](VrenkDataDynMenu &m) {
            return QVariant((n == 1 ? m.menu_graphics.main_menu_border_color : m.menu_graphics.sub_menu_border_color).color());
        });
    }
    // The << operator takes the type from its argument, so outside the row helper the lambda has
    // to be wrapped in Field to match the column.
    QTest::newRow("bt_separator_color_1") << QStringLiteral("bt_separator_color_1")
                                          << Field([](VrenkDataDynMenu &m) { return QVariant(m.menu_graphics.color_separator.color()); });
    QTest::newRow("cb_sub_menu_has_shadow") << QStringLiteral("cb_sub_menu_has_shadow")
                                            << Field([](VrenkDataDynMenu &m) { return QVariant(m.menu_graphics.sub_menu_has_shadow); });
    QTest::newRow("cb_text_vectorization") << QStringLiteral("cb_text_vectorization")
                                           << Field([](VrenkDataDynMenu &m) { return QVariant(m.text_vector); });
}

// One row of the table: the edit must change the bound field to the expected value, add one undo
// step, and be reversed by undoing that step.
void tst_InspectorDynMenu_design::bindings()
{
    QFETCH(QString, widget);
    QFETCH(Field, field);
    WysiwygComponent *item = f.addMenu(fillABC);
    item->setSelected(true);
    InspectorDynMenu_design *s = f.design();
    QWidget *bound = s->findChild<QWidget *>(widget);
    QVERIFY(bound);
    // The over-style widgets only take input while their box is checked.
    for (QGroupBox *box : s->findChildren<QGroupBox *>()) {
        // A widget is not its own ancestor, so the rows for cb_over_style_box_1 and _2 do not get
        // their own box checked here; edit() flips it.
        if (box->isCheckable() && box->isAncestorOf(bound))
            box->setChecked(true);
    }
    // Both readings are taken after the boxes were checked, since checking an over-style box is
    // itself an edit with its own undo step, which must not be counted below.
    const QVariant before = field(*f.data(item));
    const int steps = f.site.scene()->undoStack.count();
    const QVariant expected = edit(bound);
    QCOMPARE(field(*f.data(item)), expected);
    // Guards the row itself: if the edited value equalled the starting one, the comparison above
    // would pass even with no binding at all.
    QVERIFY(field(*f.data(item)) != before);
    QCOMPARE(f.site.scene()->undoStack.count(), steps + 1);
    f.site.scene()->undoStack.undo();
    QCOMPARE(field(*f.data(item)), before);
}

void tst_InspectorDynMenu_design::twoMenus()
{
    WysiwygComponent *first = f.addMenu([](VrenkDataDynMenu &m) {
        fillABC(m);
        m.menu_graphics.root_style.text_style.setFamily(TextStyle::availableFamilies().value(0));
        m.menu_graphics.main_menu_border_color = VrenkColor(QColor(Qt::red));
        m.menu_graphics.sub_menu_has_shadow = true;
    });
    // Font and border colour differ from the first menu's on purpose. The shadow is not set here,
    // so it must be off by default for the check box to show a mixed state.
    WysiwygComponent *second = f.addMenu([](VrenkDataDynMenu &m) {
        fillABC(m);
        m.menu_graphics.root_style.text_style.setFamily(TextStyle::availableFamilies().value(1));
        m.menu_graphics.main_menu_border_color = VrenkColor(QColor(Qt::blue));
    }, QPoint(10, 100));
    first->setSelected(true);
    second->setSelected(true);
    InspectorDynMenu_design *s = f.design();
    // An index of -1 is a combo without a current item, which is how two different fonts are
    // shown.
    QCOMPARE(s->findChild<QComboBox *>(QStringLiteral("comboFont_1"))->currentIndex(), -1);
    // How the picker shows mixed colours: no colour.
    QVERIFY(s->findChild<ColorControlPicker *>(QStringLiteral("bt_menu_border_color_1"))->isTransparent);
    auto *shadow = s->findChild<QCheckBox *>(QStringLiteral("cb_sub_menu_has_shadow"));
    QCOMPARE(shadow->checkState(), Qt::PartiallyChecked);

    const int steps = f.site.scene()->undoStack.count();
    // An edit made while the value is mixed goes to both menus but counts as one step. Undoing it
    // gives red back to the first and blue to the second, so the step must hold an old value for
    // each menu.
    emit s->findChild<ColorControlPicker *>(QStringLiteral("bt_menu_border_color_1"))->colorChanged(QColor(Qt::green));
    QCOMPARE(f.data(first)->menu_graphics.main_menu_border_color.color(), QColor(Qt::green));
    QCOMPARE(f.data(second)->menu_graphics.main_menu_border_color.color(), QColor(Qt::green));
    QCOMPARE(f.site.scene()->undoStack.count(), steps + 1);
    f.site.scene()->undoStack.undo();
    QCOMPARE(f.data(first)->menu_graphics.main_menu_border_color.color(), QColor(Qt::red));
    QCOMPARE(f.data(second)->menu_graphics.main_menu_border_color.color(), QColor(Qt::blue));
}

void tst_InspectorDynMenu_design::cornerSizes()
{
    // One more than the largest size the combo offers, to see how a stored value without an item
    // is treated.
    WysiwygComponent *item = f.addMenu([](VrenkDataDynMenu &m) { m.menu_graphics.sub_menu_corner_size = 11; });
    item->setSelected(true);
    InspectorDynMenu_design *s = f.design();
    for (const char *name : {"cb_menu_corner_size_1", "cb_menu_corner_size_2"}) {
        auto *combo = s->findChild<QComboBox *>(QLatin1String(name));
        // Eleven items for 0 to 10, where the index equals the stored size and 0 is shown as a
        // word.
        QCOMPARE(combo->count(), 11);
        QCOMPARE(combo->itemText(0), QStringLiteral("No"));
        QCOMPARE(combo->itemData(0).toInt(), 0);
        QCOMPARE(combo->itemText(10), QStringLiteral("10 px"));
        QCOMPARE(combo->itemData(10).toInt(), 10);
    }
    QCOMPARE(s->findChild<QComboBox *>(QStringLiteral("cb_menu_corner_size_1"))->currentText(), QStringLiteral("No"));
    // 11 px is not offered: nothing is selected for it.
    QCOMPARE(s->findChild<QComboBox *>(QStringLiteral("cb_menu_corner_size_2"))->findData(11), -1);
    QVERIFY(s->findChild<QComboBox *>(QStringLiteral("cb_menu_corner_size_2"))->currentText() != QStringLiteral("11 px"));
    // Showing the menu must not write to it. If the sheet stored the combo's state while filling
    // itself, the 11 would be lost here.
    QCOMPARE(f.data(item)->menu_graphics.sub_menu_corner_size, 11);
}

void tst_InspectorDynMenu_design::overStyleOffDisablesItsWidgets()
{
    // Enabled from the start, so that the widgets inside are first seen enabled and the later
    // check proves a change.
    WysiwygComponent *item = f.addMenu([](VrenkDataDynMenu &m) { m.menu_graphics.submenu_style.over_style.setEnabled(true); });
    item->setSelected(true);
    InspectorDynMenu_design *s = f.design();
    auto *box = s->findChild<QGroupBox *>(QStringLiteral("cb_over_style_box_2"));
    QVERIFY(box->isChecked());
    const QStringList inside{"bt_over_text_color_2", "bt_over_bg_color_2", "cb_over_text_underlined_2"};
    for (const QString &name : inside)
        QVERIFY(s->findChild<QWidget *>(name)->isEnabled());
    // An unchecked QGroupBox disables its children, and isEnabled() includes the state of the
    // parents. The same click also has to turn the style off in the data.
    box->setChecked(false);
    QVERIFY(!f.data(item)->menu_graphics.submenu_style.over_style.isEnabled());
    for (const QString &name : inside)
        QVERIFY2(!s->findChild<QWidget *>(name)->isEnabled(), qPrintable(name));
}

void tst_InspectorDynMenu_design::frenchIcons()
{
    // The program's own catalogues, as start-up loads them.
    const QString folder = QStringLiteral(QV_BUILD_DIR "/datas/languages/");
    // The language list and the default are set before the catalogues are loaded, and the loading
    // comes before currentLanguage() is read.
    Translations::setLanguages(Translations::languagesInFolder(folder, QStringLiteral("app_")));
    Translations::setDefaultLanguage(QStringLiteral("en"));
    Translations::reloadTranslations({folder + QStringLiteral("app_"), folder + QStringLiteral("qt_")});
    const QString previous = Translations::currentLanguage();
    for (const QString &language : {QStringLiteral("fr"), QStringLiteral("en")}) {
        // The language is set before the sheet is built, and each language gets a new sheet, so
        // the test covers what the constructor chooses and not a switch while the sheet exists.
        Translations::setCurrentLanguage(language);
        InspectorDynMenu_design sheet;
        const QString suffix = language == QLatin1String("fr") ? QStringLiteral("_fr.png") : QStringLiteral("_en.png");
        for (const QString &name : {QStringLiteral("bold"), QStringLiteral("italic"), QStringLiteral("underline")}) {
            // Italic uses the _en picture in both languages: for French the files are bold_fr.png,
            // italic_en.png and underline_fr.png.
            const QString file = name == QLatin1String("italic") ? QStringLiteral("_en.png") : suffix;
            // QImage's comparison also looks at the pixel format, so both sides are converted to
            // the same one.
            const QImage expected = QImage(QStringLiteral(":/text/") + name + file).convertToFormat(QImage::Format_ARGB32);
            // A missing resource gives a null image, and two null images compare equal, so this
            // has to be ruled out before the buttons are compared.
            QVERIFY(!expected.isNull());
            for (const QString &level : {QStringLiteral("_1"), QStringLiteral("_2")}) {
                auto *button = sheet.findChild<QToolButton *>(QStringLiteral("bt_") + name + level);
                QCOMPARE(button->icon().pixmap(expected.size()).toImage().convertToFormat(QImage::Format_ARGB32), expected);
            }
        }
        if (language == QLatin1String("fr")) {
            QCOMPARE(sheet.findChild<QCheckBox *>(QStringLiteral("cb_sub_menu_has_shadow"))->text(), QStringLiteral("Ombre"));
            QCOMPARE(sheet.findChild<QComboBox *>(QStringLiteral("cb_menu_corner_size_1"))->itemText(0), QStringLiteral("Non"));
        }
    }
    // The current language is shared by the whole process, so the earlier one is put back for
    // whatever runs next.
    Translations::setCurrentLanguage(previous);
}

// The Q_OBJECT class is defined in a .cpp file, so the moc output has to be included after it for
// the slots to be found and linked.
QV_TEST_MAIN(tst_InspectorDynMenu_design)
#include "tst_InspectorDynMenu_design.moc"
