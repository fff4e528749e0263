/*
 * Drives the background sheet through a real scene, view and inspector: init() builds them afresh
 * for each test, components are inserted from XML dumps and selected, and the sheet's widgets are
 * then read. User picks are imitated on the combo boxes, after which the component records and the
 * undo stack are checked. Two rules run through the tests: showing a value changes no record, and
 * a size picked by the user reaches the bound components as one undo step. SheetView's callback is
 * how init() gets hold of the sheet under test.
 */
#include "KindFixture.h"
#include "support/ProbeComponent.h"

#include "canvas/WysiwygComponent.h"
#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygTessalineView.h"
#include "components/common/InspectorBackground.h"
#include "inspector/PickerColorWidget.h"
#include "inspector/PickerGradientWidget.h"
#include "inspector/PickerImageWidget.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/TransparencySlider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QtTest>

#include <functional>

// A page view that registers the sheets a test gives it.
class SheetView : public WysiwygTessalineView
{
public:
    using WysiwygTessalineView::WysiwygTessalineView;
    using WysiwygTessalineView::resourcesPath;

    // Has to be set before initializeView(), which leads to the registration below. Left empty,
    // the view simply registers no sheet.
    std::function<void(WysiwygInspector *)> sheets;

protected:
    void registerInspectorSheets() override
    {
        if (sheets)
            sheets(inspector.data());
    }
};

class TestInspectorBackground : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void registeredSheet();
    void sizeCombos_data();
    void sizeCombos();
    void pickingWritesTheItemValue();
    void pageFollowsTheImage_data();
    void pageFollowsTheImage();
    void colourPageKeepsTheImage();
    void twoComponents();
    void mixedFields();
    void borderWidthGrowsAroundTheContent();
    void valueNotAmongTheItems_data();
    void valueNotAmongTheItems();
    void otherModulesBindNothing();

private:
    WysiwygComponent *insert(const VrenkDataKind &data);
    // Valid just for components made by insert(). The cast is unchecked, so the probe component in
    // otherModulesBindNothing() must not be passed here.
    VrenkDataKind *dataOf(WysiwygComponent *item) { return static_cast<VrenkDataKind *>(item->getComponentData()); }
    void select(const QList<WysiwygComponent *> &items);
    // As the combo's popup reports a user's pick.
    void pick(QComboBox *combo, const QString &text);
    // Compared before and after a step: one more means the change can be undone as a whole, an
    // equal count means that nothing was recorded.
    int undoCount() const { return scene->undoStack.count(); }

    WysiwygScene *scene = nullptr;
    SheetView *view = nullptr;
    // Created with the inspector as its parent, so the test does not delete it. cleanup() resets
    // it to null, which lets init() tell whether the callback ran this time.
    InspectorBackground *sheet = nullptr;
};

void TestInspectorBackground::init()
{
    scene = new WysiwygScene;
    scene->setSceneRect(0, 0, 800, 600);
    view = new SheetView;
    // Set before initializeView(), since the sheets are built there and registeredSheet() expects
    // the button's icon to have been found in this folder.
    view->resourcesPath = QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/");
    view->setWysiwygScene(scene);
    view->sheets = [this](WysiwygInspector *owner) {
        sheet = new InspectorBackground(owner);
        owner->addSheet(sheet);
    };
    view->initializeView();
    QVERIFY(sheet);
}

void TestInspectorBackground::cleanup()
{
    // The view goes before the scene it was given, so it is not left holding a deleted scene while
    // it is torn down.
    delete view;
    view = nullptr;
    delete scene;
    scene = nullptr;
    sheet = nullptr;
}

// The component is built from the XML dump, so it has a record of its own and the caller's data
// may be a local variable; later checks have to read dataOf(item), not the data passed in. The
// sheet name is set here, before any selection asks the module for its sheets. Returns null if the
// scene has no component under the key.
WysiwygComponent *TestInspectorBackground::insert(const VrenkDataKind &data)
{
    const QString key = scene->addElement(QStringLiteral("VrenkDataKind"),
                                          const_cast<VrenkDataKind &>(data).toString(QStringLiteral("dump")), true,
                                          QString(), false);
    WysiwygComponent *item = scene->components.value(key);
    if (item)
        static_cast<KindModule *>(item->getModule())->sheetNames = {QStringLiteral("InspectorBackground")};
    return item;
}

// Items are added one after the other, so choosing two passes through a selection of just the
// first. An empty list leaves nothing selected.
void TestInspectorBackground::select(const QList<WysiwygComponent *> &items)
{
    scene->clearSelection();
    for (WysiwygComponent *item : items)
        item->setSelected(true);
}

// QComboBox emits activated() for user actions and not for setCurrentIndex(), so the signal is
// sent by hand after the row is set. A text that is not in the list fails the test, but the check
// returns from this helper alone and the caller runs on.
void TestInspectorBackground::pick(QComboBox *combo, const QString &text)
{
    const int row = combo->findText(text);
    QVERIFY2(row >= 0, qPrintable(text));
    combo->setCurrentIndex(row);
    emit combo->activated(row);
}

void TestInspectorBackground::registeredSheet()
{
    WysiwygInspector *inspector = view->getInspector();
    QCOMPARE(inspector->getSheet(QStringLiteral("InspectorBackground")), sheet);
    QCOMPARE(sheet->getIconName(), QStringLiteral("background.png"));
    // Found in the canvas image folder under exactly that name.
    QVERIFY(!sheet->button->icon().pixmap(30, 30).isNull());
    QCOMPARE(sheet->getPreferredHeight(), 380);
    QVERIFY(sheet->acceptsMultipleSelection());
    QCOMPARE(sheet->swBackground->currentIndex(), 0);
}

// Builds the expected lists step by step. The border list is taken from the corner list while that
// holds just 0 to 10, before the coarser steps are added. Corner ends with 33 values up to 190,
// border with 18 up to 45 and blur with 21 up to 20.
void TestInspectorBackground::sizeCombos_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("values");
    QList<int> corner, border, blur;
    for (int v = 0; v <= 10; ++v)
        corner << v;
    border = corner;
    for (int v = 15; v <= 50; v += 5)
        corner << v;
    for (int v = 60; v <= 190; v += 10)
        corner << v;
    for (int v = 15; v <= 45; v += 5)
        border << v;
    for (int v = 0; v <= 20; ++v)
        blur << v;
    QTest::newRow("corner") << QStringLiteral("cb_corner") << corner;
    QTest::newRow("border") << QStringLiteral("cb_border_size") << border;
    QTest::newRow("blur") << QStringLiteral("cb_blur") << blur;
}

void TestInspectorBackground::sizeCombos()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, values);
    const auto *combo = sheet->findChild<QComboBox *>(name);
    QVERIFY(combo);
    QList<int> data;
    for (int i = 0; i < combo->count(); ++i) {
        // The visible text has to be the number kept as item data, because the tests find rows by
        // text while the value is what belongs in the record.
        QCOMPARE(combo->itemText(i), QString::number(combo->itemData(i).toInt()));
        data << combo->itemData(i).toInt();
    }
    // Comparing whole lists fixes the order of the rows too, on which the row numbers in other
    // tests depend.
    QCOMPARE(data, values);
}

void TestInspectorBackground::pickingWritesTheItemValue()
{
    VrenkDataKind data;
    data.background.corner_size = 4;
    WysiwygComponent *item = insert(data);
    select({item});
    QCOMPARE(sheet->cb_corner->currentText(), QStringLiteral("4"));
    const int before = undoCount();

    pick(sheet->cb_corner, QStringLiteral("60"));
    // Rows 0 to 10 hold 0 to 10 and rows 11 to 18 hold 15 to 50, so 60 is row 19. Row and value
    // differ here, which shows that the item's value is stored and not its index.
    QCOMPARE(sheet->cb_corner->currentIndex(), 19);
    QCOMPARE(dataOf(item)->background.corner_size, 60);
    QCOMPARE(undoCount(), before + 1);

    scene->undoStack.undo();
    QCOMPARE(dataOf(item)->background.corner_size, 4);
}

// Covers both pages as the one left over from before, so that a right result cannot come from the
// page having been there already.
void TestInspectorBackground::pageFollowsTheImage_data()
{
    QTest::addColumn<bool>("image");
    QTest::addColumn<int>("shownBefore");
    QTest::newRow("image, colour page shown") << true << 0;
    QTest::newRow("image, image page shown") << true << 1;
    QTest::newRow("no image, image page shown") << false << 1;
    QTest::newRow("no image, colour page shown") << false << 0;
}

void TestInspectorBackground::pageFollowsTheImage()
{
    QFETCH(bool, image);
    QFETCH(int, shownBefore);
    // No activated() is sent here: the change of index is enough to switch the stacked page, even
    // with nothing selected.
    sheet->cbBackground->setCurrentIndex(shownBefore);
    QCOMPARE(sheet->swBackground->currentIndex(), shownBefore);
    VrenkDataKind data;
    if (image)
        data.background.setImage(QStringLiteral("vdir_my_images/sky.png"));
    select({insert(data)});
    QCOMPARE(sheet->cbBackground->currentIndex(), image ? 1 : 0);
    QCOMPARE(sheet->swBackground->currentWidget(), image ? sheet->wImage : sheet->wDegradeColor);
    // With one component the image button stays usable whether or not an image is set;
    // twoComponents() shows the case where it is disabled.
    QVERIFY(sheet->bt_image_background->isEnabled());
}

// Switching to the colour page is a change of view and not an edit. The record keeps its image and
// no undo step appears, so going through the pages cannot lose a background.
void TestInspectorBackground::colourPageKeepsTheImage()
{
    VrenkDataKind data;
    data.background.setImage(QStringLiteral("vdir_my_images/sky.png"));
    data.background.gradient.has_gradient = true;
    WysiwygComponent *item = insert(data);
    select({item});
    QCOMPARE(sheet->swBackground->currentWidget(), sheet->wImage);
    const int before = undoCount();

    pick(sheet->cbBackground, QStringLiteral("Couleur(s)"));
    QCOMPARE(sheet->swBackground->currentWidget(), sheet->wDegradeColor);
    QVERIFY(sheet->gradient_bg_box->isChecked());
    QVERIFY(dataOf(item)->background.bg_image.isSet());
    QCOMPARE(undoCount(), before);
}

// Covers a selection whose records differ in image and blur. One pick has to reach both records,
// and one undo has to give each its former value back.
void TestInspectorBackground::twoComponents()
{
    VrenkDataKind withImage;
    withImage.background.setImage(QStringLiteral("vdir_my_images/sky.png"));
    withImage.background.border_blur = 3;
    VrenkDataKind plain;
    plain.background.border_blur = 5;
    WysiwygComponent *a = insert(withImage);
    WysiwygComponent *b = insert(plain);
    select({a, b});
    QCOMPARE(sheet->propertiesManager->getModules().size(), 2);
    QVERIFY(view->getInspector()->getSheet(QStringLiteral("InspectorBackground"))->shown);

    QVERIFY(!sheet->bt_image_background->isEnabled());
    // The order of the modules is not taken for granted: the page shown follows whichever module
    // comes first in the properties manager.
    const bool firstHasImage = sheet->propertiesManager->getModules().first() == a->getModule();
    QCOMPARE(sheet->cbBackground->currentIndex(), firstHasImage ? 1 : 0);
    // Blur 3 and blur 5 have no common value, so no row is current.
    QCOMPARE(sheet->cb_blur->currentIndex(), -1);

    const int before = undoCount();
    pick(sheet->cb_blur, QStringLiteral("12"));
    QCOMPARE(dataOf(a)->background.border_blur, 12);
    QCOMPARE(dataOf(b)->background.border_blur, 12);
    QVERIFY(dataOf(a)->background.bg_image.isSet());
    QCOMPARE(undoCount(), before + 1);

    scene->undoStack.undo();
    // The single undo step holds the old value of each component, so 12 goes back to 3 in one and
    // to 5 in the other rather than to a shared value.
    QCOMPARE(dataOf(a)->background.border_blur, 3);
    QCOMPARE(dataOf(b)->background.border_blur, 5);
}

void TestInspectorBackground::mixedFields()
{
    VrenkDataKind first;
    first.background.corner_size = 10;
    first.background.border_size = 2;
    first.background.has_shadow = true;
    first.background.setOpacity(40);
    first.background.border_color.setColor(Qt::red);
    first.background.setImage(QStringLiteral("vdir_my_images/sky.png"));
    // Left at its defaults, so it differs from the first record in the fields set above, while
    // blur, set in neither, stays equal.
    VrenkDataKind second;
    WysiwygComponent *a = insert(first);
    WysiwygComponent *b = insert(second);

    // Selecting the first component alone proves that its values do reach the widgets. The mixed
    // display checked afterwards is then a real change and not just an untouched initial state.
    select({a});
    QCOMPARE(sheet->cb_shadow->checkState(), Qt::Checked);
    QCOMPARE(sheet->slider_opacity->value(), 40);
    QCOMPARE(sheet->bt_color_border->color, QColor(Qt::red));
    QVERIFY(!sheet->bt_color_border->isTransparent);
    QVERIFY(!sheet->bt_image_background->isUndefined());

    select({a, b});
    QCOMPARE(sheet->cb_corner->currentIndex(), -1);
    QCOMPARE(sheet->cb_border_size->currentIndex(), -1);
    QCOMPARE(sheet->cb_blur->currentIndex(), 0); // equal blur
    QCOMPARE(sheet->cb_shadow->checkState(), Qt::PartiallyChecked);
    QCOMPARE(sheet->slider_opacity->findChild<QSpinBox *>()->prefix(), QStringLiteral("#")); // mixed
    QVERIFY(sheet->bt_color_border->isTransparent); // shown as no colour
    QVERIFY(sheet->bt_image_background->isUndefined());
}

// Going from 2 to 5 adds 3 on every side so that the content keeps its place: the position moves
// from 100, 80 to 97, 77 and the size grows by 6 from 50 x 40 to 56 x 46. Width and geometry share
// one undo step, so undoing cannot restore one without the other.
void TestInspectorBackground::borderWidthGrowsAroundTheContent()
{
    VrenkDataKind data;
    data.geometry.pos = QPoint(100, 80);
    data.geometry.size = QSize(50, 40);
    data.background.border_size = 2;
    WysiwygComponent *item = insert(data);
    select({item});
    const int before = undoCount();

    pick(sheet->cb_border_size, QStringLiteral("5"));
    QCOMPARE(dataOf(item)->background.border_size, 5);
    QCOMPARE(dataOf(item)->geometry.pos, QPoint(97, 77));
    QCOMPARE(dataOf(item)->geometry.size, QSize(56, 46));
    QCOMPARE(undoCount(), before + 1);

    scene->undoStack.undo();
    QCOMPARE(dataOf(item)->background.border_size, 2);
    QCOMPARE(dataOf(item)->geometry.pos, QPoint(100, 80));
    QCOMPARE(dataOf(item)->geometry.size, QSize(50, 40));
}

// The values miss the lists in different ways: 12 and 11 fall in the gap between 10 and 15, 200
// and 25 lie above the last entry, and -1 lies below the first.
void TestInspectorBackground::valueNotAmongTheItems_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("value");
    QTest::newRow("corner 12") << QStringLiteral("cb_corner") << 12;
    QTest::newRow("corner 200") << QStringLiteral("cb_corner") << 200;
    QTest::newRow("border 11") << QStringLiteral("cb_border_size") << 11;
    QTest::newRow("border -1") << QStringLiteral("cb_border_size") << -1;
    QTest::newRow("blur 25") << QStringLiteral("cb_blur") << 25;
}

void TestInspectorBackground::valueNotAmongTheItems()
{
    QFETCH(QString, name);
    QFETCH(int, value);
    auto *combo = sheet->findChild<QComboBox *>(name);
    QVERIFY(combo);
    // Returns a reference, so the same helper sets up a record and reads it back. Any name other
    // than the two tested here means the blur.
    const auto field = [&name](VrenkDataKind &data) -> int & {
        if (name == QLatin1String("cb_corner"))
            return data.background.corner_size;
        if (name == QLatin1String("cb_border_size"))
            return data.background.border_size;
        return data.background.border_blur;
    };
    VrenkDataKind shown;
    // 3 is an entry in all three combos, so each row of the table starts from a value that can be
    // shown.
    field(shown) = 3;
    VrenkDataKind odd;
    field(odd) = value;
    WysiwygComponent *a = insert(shown);
    WysiwygComponent *b = insert(odd);
    select({a});
    QCOMPARE(combo->currentText(), QStringLiteral("3"));
    const int before = undoCount();

    select({b});
    // A value without a row leaves the combo on what it showed before, here 3, unlike differing
    // values, which clear it. The text may thus not match the record, so what counts is that the
    // record keeps its odd value and nothing is written back.
    QCOMPARE(combo->currentText(), QStringLiteral("3"));
    QCOMPARE(field(*dataOf(b)), value);
    QCOMPARE(undoCount(), before);
}

void TestInspectorBackground::otherModulesBindNothing()
{
    VrenkDataKind data;
    data.background.border_blur = 7;
    WysiwygComponent *kind = insert(data);
    select({kind});
    QCOMPARE(sheet->cb_blur->currentText(), QStringLiteral("7"));

    // A component of a kind outside the framework, bound as the inspector binds it.
    VrenkDataProbe probeData;
    WysiwygComponent *probe = scene->insertComponent(&probeData, QStringLiteral("add"), nullptr, false);
    QVERIFY(probe);
    // clear() comes before the new binding, so that the pick below has no earlier component to
    // write to. The 7 still shown is left over from the first component and is not a value of the
    // probe.
    sheet->clear();
    sheet->bindModule(probe->getModule());
    sheet->setModule(probe->getModule()->getDataSnapshot(), probe->getModule());
    QCOMPARE(sheet->cb_blur->currentText(), QStringLiteral("7"));
    const int before = undoCount();
    pick(sheet->cb_blur, QStringLiteral("9"));
    // The component bound earlier keeps 7 although the combo now says 9, and the undo stack does
    // not grow.
    QCOMPARE(dataOf(kind)->background.border_blur, 7);
    QCOMPARE(undoCount(), before);
}

QV_TEST_MAIN(TestInspectorBackground)
#include "tst_InspectorBackground.moc"
#include "moc_KindFixture.cpp"
#include "moc_ProbeComponent.cpp"
