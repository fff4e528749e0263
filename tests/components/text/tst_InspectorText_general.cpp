/*
 * Opens a text component in a site page view, brings up its general inspector sheet and compares
 * the sheet's controls with the VrenkDataText record and the undo count. The usual path is
 * openSheet(), then a key press or an item pick on a control, then a fresh look at the record
 * through TextSheetSite::dataOf(). The site and the opened component are members shared by the
 * tests, so cleanup() resets both between runs. Tests with a _data() partner run once per row, and
 * their rows carry the object name of the control to use.
 */
#include "TextSheetSite.h"
#include "support/SavedComponent.h"

#include "components/text/InspectorText_general.h"
#include "widgets/ColorControlPicker.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QTranslator>

// The text component's general sheet, in the inspector of a site page view.
class TestInspectorText_general : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void registeredSheet();
    void form();
    void comboItems();
    void defaultsShownWithoutEdit();
    void picksStoreItemData_data();
    void picksStoreItemData();
    void checkBoxesAndVectorText_data();
    void checkBoxesAndVectorText();
    void scrollingEnablesItsControls();
    void unlistedMarginSelectsNothing();
    void notOfferedForTwoComponents();
    void otherModuleBindsNothing();
    void frenchInterface();

private:
    // Returns null when the component or the sheet can't be had, so callers check the result
    // before they touch a control. The optional setUp gives the component's record values other
    // than the defaults.
    InspectorText_general *openSheet(const std::function<void(VrenkDataText *)> &setUp = {});

    TextSheetSite text;
    // Set by openSheet() only. Tests that open components in another way, or none at all, leave it
    // null.
    WysiwygComponent *item = nullptr;
};

// Qt Test calls this after each test function and after each data row, also when one has failed,
// so every row starts with a new site.
void TestInspectorText_general::cleanup()
{
    text.site.tearDown();
    item = nullptr;
}

// Stores the opened component in item before it looks for the sheet, because the tests need both:
// the sheet to act on and the component to read the record from. The sheet is shown only if it was
// found; a null sheet goes back to the caller unchanged.
InspectorText_general *TestInspectorText_general::openSheet(const std::function<void(VrenkDataText *)> &setUp)
{
    item = text.openOne(setUp);
    if (!item)
        return nullptr;
    auto *sheet = text.sheet<InspectorText_general>("InspectorText_general");
    if (sheet)
        text.showSheet(sheet);
    return sheet;
}

void TestInspectorText_general::registeredSheet()
{
    InspectorText_general *sheet = openSheet();
    QVERIFY(sheet);
    QCOMPARE(sheet->getIconName(), QStringLiteral("text_general.png"));
    // QPixmap stays null for a missing or unreadable file, so this checks that the icon named by
    // the sheet really exists among the skin images of the source tree.
    QVERIFY(!QPixmap(QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/") + sheet->getIconName())
                 .isNull());
    QVERIFY(!sheet->acceptsMultipleSelection());
    QCOMPARE(sheet->getPreferredHeight(), 500);
    // No translator is installed here, so the title appears as its bare translation key.
    // frenchInterface() expects the translated wording of the same title.
    QCOMPARE(sheet->windowTitle(), QStringLiteral("inspect_text_generalClass"));
    QCOMPARE(sheet->objectName(), QStringLiteral("inspect_text_generalClass"));
    QCOMPARE(sheet->button->toolTip(), sheet->windowTitle());
    QVERIFY(sheet->button->isVisible());
    QCOMPARE(text.inspector()->getCurrentSheet(), sheet);

    // Offered first for a text, as its module names it.
    QList<QString> offered;
    // findChildren() searches at every depth, so sheets nested in other widgets of the inspector
    // are found as well. The shown flag then separates the offered sheets from those that merely
    // exist.
    const QList<WysiwygInspectorSheet *> all = text.inspector()->findChildren<WysiwygInspectorSheet *>();
    for (WysiwygInspectorSheet *each : all) {
        if (each->shown)
            offered << QString::fromLatin1(each->metaObject()->className());
    }
    QVERIFY(offered.contains(QStringLiteral("InspectorText_general")));
    QVERIFY(offered.contains(QStringLiteral("InspectorText_blog")));
}

void TestInspectorText_general::form()
{
    InspectorText_general *sheet = openSheet();
    QVERIFY(sheet);
    // One row per control. The geometry is relative to the parent: label_2 at y 20 inside
    // gb_text_scrolling at y 251 lies at y 271 of the sheet.
    struct Expected
    {
        QWidget *widget;
        QWidget *parent;
        QRect geometry;
        // The title of a group box or the text of a label or button. For a combo box it isn't
        // compared.
        QString text;
    };
    const QList<Expected> table = {
        {sheet->gb_text_scrolling, sheet, {0, 251, 201, 121}, "Text scrolling"},
        {sheet->label_2, sheet->gb_text_scrolling, {10, 20, 181, 21}, "Speed"},
        {sheet->cb_text_scrolling_speed, sheet->gb_text_scrolling, {10, 40, 104, 22}, ""},
        {sheet->cb_text_scrolling_orientation, sheet->gb_text_scrolling, {10, 85, 104, 22}, ""},
        {sheet->label_3, sheet->gb_text_scrolling, {10, 65, 181, 21}, "Orientation"},
        {sheet->groupBox, sheet, {0, 0, 201, 121}, "Links apparence"},
        {sheet->bt_color_link, sheet->groupBox, {10, 40, 25, 24}, ""},
        {sheet->label_5, sheet->groupBox, {10, 70, 181, 21}, "Link style over"},
        {sheet->label_4, sheet->groupBox, {10, 20, 181, 21}, "Link style"},
        {sheet->cb_link_underline_over, sheet->groupBox, {40, 90, 121, 21}, "Underlined"},
        {sheet->bt_color_link_over, sheet->groupBox, {10, 90, 25, 24}, ""},
        {sheet->cb_link_underline, sheet->groupBox, {40, 40, 121, 21}, "Underlined"},
        {sheet->groupBox_2, sheet, {0, 130, 201, 51}, "Inner margin"},
        {sheet->cb_inner_margin, sheet->groupBox_2, {10, 22, 104, 22}, ""},
        {sheet->groupBox_3, sheet, {0, 187, 201, 51}, "Scrollbar"},
        {sheet->cb_hide_scrollbar_auto, sheet->groupBox_3, {10, 24, 181, 21}, "Hide automatically"},
        {sheet->cb_optimize_text_layout, sheet, {5, 395, 181, 21}, "Optimize text layout"},
        {sheet->label, sheet, {25, 410, 176, 18}, "(text won't be selectable)"},
        {sheet->line, sheet, {5, 380, 196, 16}, ""},
        {sheet->cb_text_vectorization, sheet, {5, 435, 196, 41}, "Active text vectorization"},
    };
    // Child widgets inherit the font of their group box, which is bold. This style sets them back
    // to normal weight at the same 11 pixels.
    const QString small = QStringLiteral("*{font-size:11px;font-weight:normal}");
    QWidgetList order;
    for (const Expected &e : table) {
        QVERIFY(e.widget);
        QCOMPARE(e.widget->parentWidget(), e.parent);
        QCOMPARE(e.widget->geometry(), e.geometry);
        // Collects the widgets in table order for the comparison with the creation order further
        // down.
        order << e.widget;
        if (auto *box = qobject_cast<QGroupBox *>(e.widget)) {
            QCOMPARE(box->title(), e.text);
            QVERIFY(box->isFlat());
            // Only the scrolling box can be checked; the other boxes just group their controls.
            QCOMPARE(box->isCheckable(), box == sheet->gb_text_scrolling);
            QCOMPARE(box->font().pixelSize(), 11);
            QVERIFY(box->font().bold());
            QVERIFY(box->styleSheet().isEmpty());
        } else if (qobject_cast<QLabel *>(e.widget) || qobject_cast<QAbstractButton *>(e.widget)
                   || qobject_cast<QComboBox *>(e.widget)) {
            if (auto *label = qobject_cast<QLabel *>(e.widget))
                QCOMPARE(label->text(), e.text);
            else if (auto *button = qobject_cast<QAbstractButton *>(e.widget))
                QCOMPARE(button->text(), e.text);
            // The colour pickers are the exception among the buttons: they must carry no style
            // sheet of their own.
            const bool picker = qobject_cast<ColorControlPicker *>(e.widget);
            QCOMPARE(e.widget->styleSheet(), picker ? QString() : small);
        }
    }
    // Created in the table's order, which is also the order of the keyboard focus.
    const QWidgetList created = sheet->findChildren<QWidget *>(QString(), Qt::FindChildrenRecursively);
    QWidgetList named;
    // The recursive search lists a child, then that child's own descendants, then the next
    // sibling, which is why the table names each box directly before its contents. Widgets that Qt
    // creates inside the controls are in the list too and are filtered out here.
    for (QWidget *w : created) {
        if (order.contains(w))
            named << w;
    }
    QCOMPARE(named, order);
    QCOMPARE(sheet->line->frameShape(), QFrame::HLine);
    QCOMPARE(sheet->line->frameShadow(), QFrame::Sunken);
    QVERIFY(!sheet->autoFillBackground());
    QVERIFY(!sheet->groupBox_3->autoFillBackground());
}

void TestInspectorText_general::comboItems()
{
    InspectorText_general *sheet = openSheet();
    QVERIFY(sheet);
    // Builds the expected values: 0 to 10 in steps of 1 gives 11 items, 15 to 50 in steps of 5
    // gives 8 more, 19 in all. From index 11 on, the value differs from the index.
    QList<int> margins;
    for (int m = 0; m <= 10; ++m)
        margins << m;
    for (int m = 15; m <= 50; m += 5)
        margins << m;
    // The count is compared first, since the loop alone wouldn't notice surplus items at the end.
    QCOMPARE(sheet->cb_inner_margin->count(), 19);
    for (int i = 0; i < margins.size(); ++i) {
        QCOMPARE(sheet->cb_inner_margin->itemData(i).toInt(), margins.at(i));
        QCOMPARE(sheet->cb_inner_margin->itemText(i), QString::number(margins.at(i)));
    }
    QCOMPARE(sheet->cb_text_scrolling_speed->count(), 19);
    for (int i = 0; i < 19; ++i) {
        // Index 0 holds 5 and index 18 holds 95. The number is kept as item data, apart from the
        // label with its unit.
        QCOMPARE(sheet->cb_text_scrolling_speed->itemData(i).toInt(), 5 + 5 * i);
        QCOMPARE(sheet->cb_text_scrolling_speed->itemText(i), QStringLiteral("%1 px / Sec").arg(5 + 5 * i));
    }
    QCOMPARE(sheet->cb_text_scrolling_orientation->count(), 2);
    QCOMPARE(sheet->cb_text_scrolling_orientation->itemData(0).toInt(), 0);
    QCOMPARE(sheet->cb_text_scrolling_orientation->itemData(1).toInt(), 1);
    QCOMPARE(sheet->cb_text_scrolling_orientation->itemText(0), QStringLiteral("Vertical"));
    QCOMPARE(sheet->cb_text_scrolling_orientation->itemText(1), QStringLiteral("Horizontal"));
    QVERIFY(!sheet->cb_inner_margin->isEditable());
}

void TestInspectorText_general::defaultsShownWithoutEdit()
{
    InspectorText_general *sheet = openSheet();
    QVERIFY(sheet);
    QCOMPARE(text.undoCount(), 0);
    const QColor blue(0, 0, 255);
    QCOMPARE(sheet->bt_color_link->color, blue);
    QCOMPARE(sheet->bt_color_link_over->color, blue);
    QVERIFY(sheet->cb_link_underline->isChecked());
    QVERIFY(sheet->cb_link_underline_over->isChecked());
    QCOMPARE(sheet->cb_inner_margin->currentText(), QStringLiteral("0"));
    QVERIFY(sheet->cb_hide_scrollbar_auto->isChecked());
    QVERIFY(!sheet->gb_text_scrolling->isChecked());
    QCOMPARE(sheet->cb_text_scrolling_speed->currentText(), QStringLiteral("10 px / Sec"));
    QCOMPARE(sheet->cb_text_scrolling_orientation->currentText(), QStringLiteral("Vertical"));
    // An unchecked QGroupBox disables its children, so the speed and orientation boxes and even
    // the label are greyed out while scrolling is off.
    QVERIFY(!sheet->cb_text_scrolling_speed->isEnabled());
    QVERIFY(!sheet->cb_text_scrolling_orientation->isEnabled());
    QVERIFY(!sheet->label_2->isEnabled());
    QVERIFY(!sheet->cb_optimize_text_layout->isChecked());
    QVERIFY(!sheet->cb_text_vectorization->isChecked());
    // Showing values is no edit.
    QCOMPARE(text.undoCount(), 0);
    QVERIFY(!text.site.view->isWindowModified());
}

void TestInspectorText_general::picksStoreItemData_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("stored");
    // The value 15 sits at index 11, so a sheet that stored the index instead of the item data
    // would fail this row. For "margin 7" index and value are the same.
    QTest::newRow("margin 15, item 11") << "cb_inner_margin" << "15" << 15;
    QTest::newRow("margin 50") << "cb_inner_margin" << "50" << 50;
    QTest::newRow("margin 7") << "cb_inner_margin" << "7" << 7;
    QTest::newRow("speed 95") << "cb_text_scrolling_speed" << "95 px / Sec" << 95;
    QTest::newRow("speed 5") << "cb_text_scrolling_speed" << "5 px / Sec" << 5;
    QTest::newRow("horizontal") << "cb_text_scrolling_orientation" << "Horizontal" << 1;
}

void TestInspectorText_general::picksStoreItemData()
{
    QFETCH(QString, combo);
    QFETCH(QString, item);
    QFETCH(int, stored);
    // Scrolling on, so that its controls can be reached.
    InspectorText_general *sheet = openSheet([](VrenkDataText *d) { d->data.marquee = true; });
    QVERIFY(sheet);
    // Reads the record field that belongs to the combo box of the row; a name other than the first
    // two means the orientation.
    auto field = [&](VrenkDataText *d) -> int {
        if (combo == QLatin1String("cb_inner_margin"))
            return d->data.text_margin;
        if (combo == QLatin1String("cb_text_scrolling_speed"))
            return d->data.marquee_speed;
        return d->data.orientation;
    };
    VrenkDataText *data = TextSheetSite::dataOf(this->item);
    const int previous = field(data);
    // The dump covers the record as a whole, so an undo that put back the picked field but
    // disturbed another one would be noticed.
    const QString dumpBefore = data->toString(QStringLiteral("dump"));
    auto *box = sheet->findChild<QComboBox *>(combo);
    QVERIFY(box);
    QVERIFY(box->isEnabled());

    QVERIFY(TextSheetSite::pick(box, item));
    // The record is fetched again instead of going through the earlier pointer, so the check holds
    // even if an edit or an undo puts another data object in place.
    QCOMPARE(field(TextSheetSite::dataOf(this->item)), stored);
    QCOMPARE(text.undoCount(), 1);

    text.undo();
    QCOMPARE(field(TextSheetSite::dataOf(this->item)), previous);
    QCOMPARE(TextSheetSite::dataOf(this->item)->toString(QStringLiteral("dump")), dumpBefore);
}

void TestInspectorText_general::checkBoxesAndVectorText_data()
{
    QTest::addColumn<QString>("box");
    QTest::newRow("underlined") << "cb_link_underline";
    QTest::newRow("underlined over") << "cb_link_underline_over";
    QTest::newRow("hide scroll bar") << "cb_hide_scrollbar_auto";
    QTest::newRow("optimised layout") << "cb_optimize_text_layout";
    QTest::newRow("vector text") << "cb_text_vectorization";
}

void TestInspectorText_general::checkBoxesAndVectorText()
{
    QFETCH(QString, box);
    InspectorText_general *sheet = openSheet();
    QVERIFY(sheet);
    // Maps the object name of the row to its field. The first three lie in the nested data, the
    // last two directly in the VrenkDataText.
    auto field = [&](VrenkDataText *d) -> bool {
        if (box == QLatin1String("cb_link_underline"))
            return d->data.normal_link_underlined;
        if (box == QLatin1String("cb_link_underline_over"))
            return d->data.over_link_underlined;
        if (box == QLatin1String("cb_hide_scrollbar_auto"))
            return d->data.hide_scrollbar_automatically;
        if (box == QLatin1String("cb_optimize_text_layout"))
            return d->optimized_text_adjustment;
        return d->text_vector;
    };
    // The expectations are built from the value found, so the test works for boxes that start
    // checked and for boxes that start unchecked.
    const bool previous = field(TextSheetSite::dataOf(item));
    auto *check = sheet->findChild<QCheckBox *>(box);
    QVERIFY(check);
    // A key press takes the same way as a user's input, whereas setting the field directly would
    // bypass the sheet.
    QTest::keyClick(check, Qt::Key_Space);
    QCOMPARE(check->isChecked(), !previous);
    QCOMPARE(field(TextSheetSite::dataOf(item)), !previous);
    QCOMPARE(text.undoCount(), 1);
    text.undo();
    QCOMPARE(field(TextSheetSite::dataOf(item)), previous);
}

void TestInspectorText_general::scrollingEnablesItsControls()
{
    // The speed 35 and the orientation 1 differ from the defaults 10 and 0, so a reset to the
    // defaults while toggling can't pass unseen.
    InspectorText_general *sheet = openSheet([](VrenkDataText *d) {
        d->data.marquee = true;
        d->data.marquee_speed = 35;
        d->data.orientation = 1;
    });
    QVERIFY(sheet);
    QVERIFY(sheet->gb_text_scrolling->isChecked());
    QVERIFY(sheet->cb_text_scrolling_speed->isEnabled());
    QCOMPARE(sheet->cb_text_scrolling_speed->currentText(), QStringLiteral("35 px / Sec"));
    QCOMPARE(sheet->cb_text_scrolling_orientation->currentText(), QStringLiteral("Horizontal"));

    // Space toggles a checkable QGroupBox. Switching scrolling off may clear only the marquee
    // flag: speed and orientation stay in the record and stay visible in the disabled boxes, so
    // that switching it on again brings back the same scrolling.
    QTest::keyClick(sheet->gb_text_scrolling, Qt::Key_Space);
    VrenkDataText *data = TextSheetSite::dataOf(item);
    QCOMPARE(data->data.marquee, false);
    QCOMPARE(data->data.marquee_speed, 35);
    QCOMPARE(data->data.orientation, 1);
    QCOMPARE(text.undoCount(), 1);
    QVERIFY(!sheet->cb_text_scrolling_speed->isEnabled());
    QVERIFY(!sheet->cb_text_scrolling_orientation->isEnabled());
    QCOMPARE(sheet->cb_text_scrolling_speed->currentText(), QStringLiteral("35 px / Sec"));
    QCOMPARE(sheet->cb_text_scrolling_orientation->currentText(), QStringLiteral("Horizontal"));

    QTest::keyClick(sheet->gb_text_scrolling, Qt::Key_Space);
    data = TextSheetSite::dataOf(item);
    QCOMPARE(data->data.marquee, true);
    QCOMPARE(data->data.marquee_speed, 35);
    QCOMPARE(data->data.orientation, 1);
    QVERIFY(sheet->cb_text_scrolling_speed->isEnabled());
    QVERIFY(sheet->cb_text_scrolling_orientation->isEnabled());
    QCOMPARE(sheet->cb_text_scrolling_speed->currentText(), QStringLiteral("35 px / Sec"));
    // Both toggles of the same component make one step, which undo takes back whole.
    QCOMPARE(text.undoCount(), 1);
}

void TestInspectorText_general::unlistedMarginSelectsNothing()
{
    // Both lists go from 10 straight to 15, so 12 has no item in either of them.
    InspectorText_general *sheet = openSheet([](VrenkDataText *d) {
        d->data.text_margin = 12;
        d->data.marquee_speed = 12;
    });
    QVERIFY(sheet);
    // No item holds 12: the combo boxes keep what they showed, the field keeps its value.
    QCOMPARE(sheet->cb_inner_margin->findData(12), -1);
    QVERIFY(sheet->cb_inner_margin->currentData().toInt() != 12);
    QVERIFY(sheet->cb_text_scrolling_speed->currentData().toInt() != 12);
    QCOMPARE(TextSheetSite::dataOf(item)->data.text_margin, 12);
    QCOMPARE(TextSheetSite::dataOf(item)->data.marquee_speed, 12);
    QCOMPARE(text.undoCount(), 0);
}

void TestInspectorText_general::notOfferedForTwoComponents()
{
    // Two components with empty set-ups, opened directly because openSheet() handles just one.
    const QList<WysiwygComponent *> items = text.open({{}, {}});
    QCOMPARE(items.size(), 2);
    auto *sheet = text.sheet<InspectorText_general>("InspectorText_general");
    QVERIFY(sheet);
    // Checked before both are selected, so that the hidden button below is known to result from
    // the selection.
    QVERIFY(sheet->button->isVisible());
    text.select(items);
    QVERIFY(!sheet->shown);
    QVERIFY(!sheet->button->isVisible());
    // Another sheet is still offered for the pair, so the general sheet is missing because it
    // refuses multiple selection, not because the inspector is empty.
    QVERIFY(text.inspector()->getSheet(QStringLiteral("InspectorBackground"))->shown);
}

void TestInspectorText_general::otherModuleBindsNothing()
{
    InspectorText_general *sheet = openSheet();
    QVERIFY(sheet);
    auto *snapshot = static_cast<VrenkDataText *>(item->getModule()->getDataSnapshot());
    // Releases the binding made when the sheet was opened; otherwise the key press below could
    // still reach the text through its own module.
    sheet->clear();
    // The text's own snapshot with a module of another kind: nothing is bound.
    const std::unique_ptr<WysiwygModuleGeneric> other(savedComponent(QStringLiteral("VrenkDataImage"))->createModule());
    sheet->setModule(snapshot, other.get());
    // The box changes on screen from checked to unchecked, but the snapshot, the component's
    // record and the undo count must all stay as they were.
    QTest::keyClick(sheet->cb_link_underline, Qt::Key_Space);
    QVERIFY(!sheet->cb_link_underline->isChecked());
    QVERIFY(snapshot->data.normal_link_underlined);
    QVERIFY(TextSheetSite::dataOf(item)->data.normal_link_underlined);
    QCOMPARE(text.undoCount(), 0);
}

void TestInspectorText_general::frenchInterface()
{
    QTranslator french;
    QVERIFY(french.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_fr.qm")));
    // Must come before the sheet is constructed, as the texts are translated at that point. The
    // translator is removed right afterwards, before any check can leave the function early, so
    // that later tests see the untranslated texts.
    QCoreApplication::installTranslator(&french);
    InspectorText_general sheet;
    QCoreApplication::removeTranslator(&french);
    QCOMPARE(sheet.cb_text_scrolling_speed->itemText(0), QStringLiteral("5 px / Sec"));
    QCOMPARE(sheet.cb_text_scrolling_speed->itemText(18), QStringLiteral("95 px / Sec"));
    QCOMPARE(sheet.cb_text_scrolling_orientation->itemText(0), QStringLiteral("Verticale"));
    QCOMPARE(sheet.cb_text_scrolling_orientation->itemText(1), QStringLiteral("Horizontale"));
    QCOMPARE(sheet.gb_text_scrolling->title(), QStringLiteral("Défilement du texte"));
    QCOMPARE(sheet.windowTitle(), QStringLiteral("Réglages du texte"));
}

QV_TEST_MAIN(TestInspectorText_general)
#include "tst_InspectorText_general.moc"
