/*
 * Checks how the inspector window follows the canvas selection: which sheets it shows, what they
 * are bound to, and when a binding must end. Each test row gets a new canvas, and a factory given
 * to the view registers four sheets, the geometry sheet and three small ones that count bindings
 * or record keys. The probe components name the sheet classes they want, so a test sets those
 * names first, then selects and looks at the inspector. Several tests compare the length of the
 * undo stack before and after, because an edit that reaches a component would leave a command
 * there.
 */
#include "support/ProbeComponent.h"
#include "support/CanvasFixture.h"

#include "inspector/InspectorGeometry.h"
#include "inspector/PickerColorWidget.h"
#include "inspector/PickerImageWidget.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygInspectorSheet.h"
#include "inspector/WysiwygPropertiesManager.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>
#include <QtTest>

// A sheet that edits the probe's caption and accepts one selected component only.
class InspectorProbeLink : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    using WysiwygInspectorSheet::WysiwygInspectorSheet;
    // This is why the sheet disappears from the three-component row and why rememberedSheet()
    // falls back to another one when a second component is selected.
    bool acceptsMultipleSelection() const override { return false; }
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *) override
    {
        // The cast is unchecked, so the sheet may only be used with components whose data is a
        // VrenkDataProbe. The line edit is bound to the address of the caption inside the
        // snapshot, so the binding must not outlive it.
        propertiesManager->bindLineEdit(&caption, &static_cast<VrenkDataProbe *>(snapshot)->caption);
        ++bound;
    }
    // Small on purpose: windowHeight() expects a window 300 high for a sheet that asks for only
    // 100.
    int getPreferredHeight() const override { return 100; }

    QLineEdit caption;
    int bound = 0;
};

// Accepts any number of components and takes every key it is offered. Returning true marks the key
// as used, so the recorded list shows exactly what was passed on to this sheet.
class InspectorExtra : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    using WysiwygInspectorSheet::WysiwygInspectorSheet;
    bool acceptsMultipleSelection() const override { return true; }
    void setModule(ComponentDataBase *, WysiwygModuleGeneric *) override { ++bound; }
    bool processKeySequence(const QKeySequence &sequence) override
    {
        keys.append(sequence);
        return true;
    }
    int bound = 0;
    QList<QKeySequence> keys;
};

// Adds nothing but a class name. Sheets are looked up by that name, and without its own Q_OBJECT
// the meta object would still report the base class.
class InspectorProbeText : public InspectorExtra
{
    Q_OBJECT

public:
    using InspectorExtra::InspectorExtra;
};

class TestWysiwygInspector : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sheetsForSelection_data();
    void sheetsForSelection();
    void secondSheetOfAClassIgnored();
    void rememberedSheet();
    void emptySelectionDropsBindings();
    void windowHeight();
    void fading();
    void closingEndsEditing();
    void windowStateRefused();
    void draggingShowsGeometryWithoutCommand();
    void deletedComponentReceivesNothing_data();
    void deletedComponentReceivesNothing();
    void pickersOpenOverTheView();
    void editKeysReachTheShownSheet();

private:
    QStringList visibleButtons() const;
    QList<WysiwygComponent *> addProbes(int count, const QStringList &sheets);

    CanvasFixture canvas;
    // This pointer and the four below are set anew by init() for each row, so none may be carried
    // over from one test to the next.
    WysiwygInspector *inspector = nullptr;
    InspectorGeometry *geometry = nullptr;
    InspectorProbeLink *hyperlink = nullptr;
    InspectorExtra *extra = nullptr;
    InspectorProbeText *text = nullptr;
};

void TestWysiwygInspector::init()
{
    canvas.setUp();
    // Has to be set before initializeView(), which registers the sheets, because their buttons
    // take their icons from this folder.
    canvas.scene->resourcesPath = QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/");
    canvas.view->sheets = [this](WysiwygInspector *owner) {
        geometry = new InspectorGeometry(owner);
        hyperlink = new InspectorProbeLink(owner);
        extra = new InspectorExtra(owner);
        text = new InspectorProbeText(owner);
        // The order matters. Where no choice is remembered, the first registered sheet among those
        // shown is opened, and the expected lists of shown sheets follow the same order.
        for (WysiwygInspectorSheet *sheet : {static_cast<WysiwygInspectorSheet *>(geometry),
                                             static_cast<WysiwygInspectorSheet *>(hyperlink),
                                             static_cast<WysiwygInspectorSheet *>(extra),
                                             static_cast<WysiwygInspectorSheet *>(text)})
            owner->addSheet(sheet);
    };
    canvas.view->initializeView();
    inspector = canvas.view->getInspector();
}

void TestWysiwygInspector::cleanup()
{
    canvas.tearDown();
}

QStringList TestWysiwygInspector::visibleButtons() const
{
    QStringList names;
    for (WysiwygInspectorSheet *sheet : {static_cast<WysiwygInspectorSheet *>(geometry),
                                         static_cast<WysiwygInspectorSheet *>(hyperlink),
                                         static_cast<WysiwygInspectorSheet *>(extra),
                                         static_cast<WysiwygInspectorSheet *>(text)}) {
        // isVisibleTo() tells whether the button would be visible if the inspector were, so the
        // check also works while the window is hidden. A button that disagrees with its sheet adds
        // a text that no expected list contains, which makes the caller's comparison fail.
        if (sheet->button->isVisibleTo(inspector) != sheet->shown)
            names.append(QStringLiteral("button out of step"));
        if (sheet->shown)
            names.append(QString::fromLatin1(sheet->metaObject()->className()));
    }
    return names;
}

QList<WysiwygComponent *> TestWysiwygInspector::addProbes(int count, const QStringList &sheets)
{
    QList<WysiwygComponent *> items;
    for (int i = 0; i < count; ++i) {
        // Each probe is 40 wide and starts 60 after the one before, which leaves gaps of 20. The
        // left edges are 20, 80 and 140, so the probes never overlap and a click or drag hits just
        // one.
        WysiwygComponent *item = canvas.add(QRect(20 + 60 * i, 20, 40, 40));
        probeModule(item)->sheetNames = sheets;
        items.append(item);
    }
    return items;
}

void TestWysiwygInspector::sheetsForSelection_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("sheets");
    QTest::addColumn<QStringList>("editSheets");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("title");
    const QStringList both{"InspectorGeometry", "InspectorProbeLink"};
    QTest::newRow("one component") << 1 << both << QStringList() << both << "Probe";
    QTest::newRow("three components") << 3 << both << QStringList() << QStringList{"InspectorGeometry"}
                                      << "Properties inspector (3 elements)";
    // A name that matches no registered sheet leaves the inspector as if nothing were selected: no
    // sheet, the neutral title and an empty module list, although one component is selected.
    QTest::newRow("unknown sheet") << 1 << QStringList{"InspectorNone"} << QStringList() << QStringList()
                                   << "Inspector";
    // The geometry sheet is named by both lists but must appear once. The result follows the
    // registration order and not the order of the edit mode list, which names the text sheet
    // first.
    QTest::newRow("edit mode sheets added once")
        << 1 << QStringList{"InspectorGeometry"} << QStringList{"InspectorProbeText", "InspectorGeometry"}
        << QStringList{"InspectorGeometry", "InspectorProbeText"} << "Probe";
}

void TestWysiwygInspector::sheetsForSelection()
{
    QFETCH(int, count);
    QFETCH(QStringList, sheets);
    QFETCH(QStringList, editSheets);
    QFETCH(QStringList, shown);
    QFETCH(QString, title);
    const QList<WysiwygComponent *> items = addProbes(count, sheets);
    if (!editSheets.isEmpty()) {
        // Names and the editable flag are set before the component is selected and enters edit
        // mode, so that they count when the inspector works out its sheets.
        probeModule(items.first())->editSheetNames = editSheets;
        probeModule(items.first())->editable = true;
        items.first()->setSelected(true);
        items.first()->setEditMode(true);
        QVERIFY(items.first()->isInEditMode());
    }
    for (WysiwygComponent *item : items)
        item->setSelected(true);
    // Selecting the components has already bound the sheet. The counter is reset so that it
    // measures only the explicit call that follows.
    hyperlink->bound = 0;
    inspector->slot_selectionChanged(canvas.scene->selectedComponents(), true);

    QCOMPARE(visibleButtons(), shown);
    QCOMPARE(inspector->windowTitle(), title);
    QCOMPARE(inspector->getSelectedModules().size(), shown.isEmpty() ? 0 : count);
    if (!shown.isEmpty()) {
        QCOMPARE(inspector->getCurrentSheet(), inspector->getSheet(shown.first()));
        QVERIFY(inspector->getCurrentSheet()->button->isChecked());
    }
    // The hyperlink sheet binds only when it is shown, and then for one component.
    QCOMPARE(hyperlink->bound, shown.contains(QLatin1String("InspectorProbeLink")) ? 1 : 0);
    if (hyperlink->bound)
        QCOMPARE(hyperlink->boundData, items.first()->getModule()->getDataSnapshot());
}

void TestWysiwygInspector::secondSheetOfAClassIgnored()
{
    auto *second = new InspectorProbeLink(inspector);
    inspector->addSheet(second);
    QCOMPARE(inspector->getSheet(QStringLiteral("InspectorProbeLink")), hyperlink);
    // A sheet gets its button when it is registered, so one that was refused has none.
    QVERIFY(!second->button);
    QCOMPARE(inspector->getGeometrySheet(), geometry);

    // Each button shows its sheet's icon from the canvas image folder.
    QCOMPARE(hyperlink->button->icon().pixmap(30, 30).toImage().pixelColor(15, 15),
             QImage(canvas.scene->resourcesPath + QStringLiteral("Background.png")).pixelColor(15, 15));
    QCOMPARE(geometry->button->icon().pixmap(30, 30).toImage().pixelColor(6, 15),
             QImage(canvas.scene->resourcesPath + QStringLiteral("geometry.png")).pixelColor(6, 15));
    // Guards the comparison above. If this pixel of the image were fully transparent, an empty
    // icon could match it and the test would prove nothing.
    QVERIFY(QImage(canvas.scene->resourcesPath + QStringLiteral("geometry.png")).pixelColor(6, 15).alpha() > 0);
    QVERIFY(!hyperlink->button->icon().isNull());
}

void TestWysiwygInspector::rememberedSheet()
{
    const QStringList sheets{"InspectorExtra", "InspectorGeometry", "InspectorProbeLink"};
    const QList<WysiwygComponent *> items = addProbes(3, sheets);
    items.at(0)->setSelected(true);
    // The components name the extra sheet first, yet geometry opens, since it was registered
    // earlier.
    QCOMPARE(inspector->getCurrentSheet(), geometry); // registration order
    hyperlink->button->click();
    QCOMPARE(inspector->getCurrentSheet(), hyperlink);

    // Another component of the same class opens the chosen sheet again.
    canvas.scene->clearSelection();
    items.at(1)->setSelected(true);
    QCOMPARE(inspector->getCurrentSheet(), hyperlink);

    // A choice made with two selected is not remembered.
    items.at(0)->setSelected(true);
    // The remembered sheet takes only one component, so it cannot open here and the first
    // registered sheet steps in.
    QCOMPARE(inspector->getCurrentSheet(), geometry);
    extra->button->click();
    QCOMPARE(inspector->getCurrentSheet(), extra);
    canvas.scene->clearSelection();
    items.at(2)->setSelected(true);
    QCOMPARE(inspector->getCurrentSheet(), hyperlink);
}

void TestWysiwygInspector::emptySelectionDropsBindings()
{
    const QList<WysiwygComponent *> items = addProbes(1, {"InspectorProbeLink"});
    items.first()->setSelected(true);
    QCOMPARE(hyperlink->caption.isEnabled(), true);
    const QString title = inspector->windowTitle();
    // Called by hand with an empty list while the component is still selected in the scene. The
    // inspector has to go by the list it is given.
    inspector->slot_selectionChanged({}, true);
    QVERIFY(!hyperlink->shown);
    QVERIFY(inspector->getSelectedModules().isEmpty());
    QVERIFY(!hyperlink->boundData);
    // The last sheet and title stay in place, so the window does not change its look when the
    // selection is cleared; only the data behind it is let go.
    QCOMPARE(inspector->getCurrentSheet(), hyperlink);
    QCOMPARE(inspector->windowTitle(), title);
    const int before = canvas.scene->undoStack.count();
    // Typing after the binding is gone must neither push a command nor reach the probe, whose
    // caption is still empty.
    hyperlink->caption.setText(QStringLiteral("late"));
    QCOMPARE(canvas.scene->undoStack.count(), before);
    QCOMPARE(probeModule(items.first())->probe()->caption, QString());
    // A refresh without a selection must not bind again, so the count stays at the 1 from the
    // selection at the start.
    inspector->refreshVisibleSheets();
    QCOMPARE(hyperlink->bound, 1);
}

void TestWysiwygInspector::windowHeight()
{
    inspector->showSheet(hyperlink);
    QCOMPARE(inspector->height(), 300);
    inspector->showSheet(extra);
    // Only a lower limit, because the extra sheet does not set a preferred height of its own and
    // uses the one it inherits.
    QVERIFY(inspector->height() >= 380);
}

void TestWysiwygInspector::fading()
{
    inspector->fadeIn();
    QVERIFY(inspector->isVisible());
    // The opacity changes over time, so QTRY_COMPARE keeps the event loop running until the value
    // is reached or its time limit passes. Visibility needs no such wait after fadeIn().
    QTRY_COMPARE(inspector->windowOpacity(), 1.0);
    inspector->close();
    QVERIFY(inspector->isHiddenByUser());
    QTRY_COMPARE(inspector->windowOpacity(), 0.0);
    QVERIFY(!inspector->isVisible());
    // Once the user has closed the window, a fade-in has no effect. Only setShownByUser(true)
    // lifts that, and it brings the window back by itself.
    inspector->fadeIn();
    QVERIFY(!inspector->isVisible());
    inspector->setShownByUser(true);
    QVERIFY(inspector->isVisible());
    QTRY_COMPARE(inspector->windowOpacity(), 1.0);
}

void TestWysiwygInspector::closingEndsEditing()
{
    const QList<WysiwygComponent *> items = addProbes(1, {"InspectorGeometry"});
    probeModule(items.first())->editable = true;
    items.first()->setSelected(true);
    items.first()->setEditMode(true);
    QVERIFY(items.first()->isInEditMode());
    inspector->close();
    // Checked without waiting for the fade to finish, so editing has to end within close() itself.
    QVERIFY(!items.first()->isInEditMode());
}

void TestWysiwygInspector::windowStateRefused()
{
    inspector->fadeIn();
    inspector->setWindowState(Qt::WindowMinimized);
    // The active flag is masked out because the window system sets it when the window gets the
    // focus; it says nothing about whether minimizing was refused.
    QCOMPARE(inspector->windowState() & ~Qt::WindowActive, Qt::WindowNoState);
    inspector->setWindowState(Qt::WindowMaximized);
    QCOMPARE(inspector->windowState() & ~Qt::WindowActive, Qt::WindowNoState);
    inspector->setWindowState(Qt::WindowFullScreen);
    QCOMPARE(inspector->windowState() & ~Qt::WindowActive, Qt::WindowNoState);
}

void TestWysiwygInspector::draggingShowsGeometryWithoutCommand()
{
    const QList<WysiwygComponent *> items = addProbes(1, {"InspectorGeometry"});
    items.first()->setSelected(true);
    QCOMPARE(geometry->geo_posx->value(), 20);
    QVERIFY(geometry->geo_posx->isEnabled());
    const int before = canvas.scene->undoStack.count();
    // The drag starts in the middle of the probe and moves by (100, 50), which takes the position
    // from (20, 20) to (120, 70). The spin boxes must follow without adding commands of their own.
    canvas.drag(QPointF(40, 40), QPointF(140, 90));
    QCOMPARE(items.first()->geometry.pos, QPoint(120, 70));
    QCOMPARE(geometry->geo_posx->value(), 120);
    QCOMPARE(geometry->geo_posy->value(), 70);
    QCOMPARE(geometry->geo_width->value(), 40);
    QCOMPARE(canvas.scene->undoStack.count(), before + 1); // the move itself, nothing more
}

void TestWysiwygInspector::deletedComponentReceivesNothing_data()
{
    QTest::addColumn<bool>("deselectFirst");
    QTest::newRow("deleted while selected") << false;
    QTest::newRow("deleted after deselection") << true;
}

void TestWysiwygInspector::deletedComponentReceivesNothing()
{
    QFETCH(bool, deselectFirst);
    const QList<WysiwygComponent *> items = addProbes(2, {"InspectorGeometry", "InspectorProbeLink"});
    WysiwygComponent *survivor = items.at(1);
    items.first()->setSelected(true);
    QCOMPARE(inspector->getSelectedModules().size(), 1);
    if (deselectFirst) {
        canvas.scene->clearSelection();
        // By now nothing is selected, so the component is removed by its key, while the other
        // branch deletes whatever is selected.
        canvas.scene->pushRemoveCommand({items.first()->getKey()});
    } else {
        canvas.scene->action_global_Delete();
    }
    // The module may be destroyed only after control returns to the event loop, so the test waits
    // until the survivor's is the only one left. Edits made earlier could still find a living
    // target.
    QTRY_COMPARE(ProbeModule::alive, 1);
    const int before = canvas.scene->undoStack.count();

    // From here every bound kind of field is touched. A binding left over would show as a new
    // command or as a change in the survivor, which must still be at (80, 20) with an empty
    // caption.
    hyperlink->button->click();
    hyperlink->caption.setText(QStringLiteral("late"));
    geometry->button->click();
    geometry->geo_posx->setValue(333);
    geometry->geo_width->setValue(77);
    geometry->geo_height->setValue(66);
    geometry->geo_cb_keep_size_ratio->click();
    QCOMPARE(canvas.scene->undoStack.count(), before);
    QCOMPARE(survivor->geometry.pos, QPoint(80, 20));
    QCOMPARE(probeModule(survivor)->probe()->caption, QString());
}

void TestWysiwygInspector::pickersOpenOverTheView()
{
    auto *image = new PickerImageWidget(extra);
    auto *colour = new PickerColorWidget(extra);
    const QList<WysiwygComponent *> items = addProbes(1, {"InspectorExtra"});
    items.first()->setSelected(true);
    QCOMPARE(extra->bound, 1);
    // The pickers are children of a sheet inside the inspector, yet whatever they open has to
    // belong to the canvas view.
    QCOMPARE(image->dialogParent(), canvas.view);
    QCOMPARE(colour->popupParent(), canvas.view);
}

// The main function may stand before the last test body, because the slot is already declared in
// the class. The moc include has to come after the class definition.
QV_TEST_MAIN(TestWysiwygInspector)
// A key that no component in edit mode takes goes to the sheet shown, and only to it.
void TestWysiwygInspector::editKeysReachTheShownSheet()
{
    const QKeySequence copy(QKeySequence::Copy);
    QList<WysiwygComponent *> items = addProbes(1, {QStringLiteral("InspectorGeometry")});
    items.first()->setSelected(true);
    inspector->slot_selectionChanged(canvas.scene->selectedComponents(), true);
    QCOMPARE(inspector->getCurrentSheet(), geometry);
    // The geometry sheet does not take the key, so the dispatch reports it as unused. The extra
    // sheet would take it but is not the one shown, and it must not be asked.
    QVERIFY(!canvas.scene->dispatchKeySequence(copy));
    QVERIFY(extra->keys.isEmpty());

    inspector->showSheet(extra);
    QVERIFY(canvas.scene->dispatchKeySequence(copy));
    QCOMPARE(extra->keys, QList<QKeySequence>{copy});

    // A component in edit mode takes it first.
    ProbeModule *module = probeModule(items.first());
    module->editable = true;
    // With edit mode on, the component is asked before the sheet. Its module records the key, and
    // the sheet's list stays at the one entry from before.
    items.first()->setEditMode(true);
    QVERIFY(items.first()->isInEditMode());
    QVERIFY(canvas.scene->dispatchKeySequence(copy));
    QCOMPARE(module->keySequences, QList<QKeySequence>{copy});
    QCOMPARE(extra->keys.size(), 1);
}

#include "tst_WysiwygInspector.moc"
#include "moc_ProbeComponent.cpp"
