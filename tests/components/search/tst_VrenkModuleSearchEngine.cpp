/*
 * Checks the search field on the page canvas: how it is inserted and painted, and how the property
 * sheets show and change it. A test places one or more fields in the scene, selects them so that
 * the inspector binds its sheets, works the sheets' widgets and then reads the field's data or the
 * undo stack. Painting is checked by rendering an item to an image and probing single pixels. The
 * view is set up anew around each test, so no selection, undo step or field is carried over.
 */
#include "support/ComponentFixture.h"
#include "support/ModalAnswers.h"
#include "support/SavedComponent.h"
// The form the sheet derives from; generated for this test too.
#include "ui_inspect_searchengine_general.h"

#include "canvas/WysiwygComponent.h"
#include "components/search/InspectorSearchEngine_general.h"
#include "components/search/VrenkDataSearchEngine.h"
#include "components/search/VrenkModuleSearchEngine.h"
#include "generation/SearchIndex.h"
#include "generation/UISearchSettings.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygInspectorSheet.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QtTest>

#include <functional>

namespace {

// Counts a pixel as painted as soon as it is not fully transparent, so soft shadow pixels count
// too.
bool opaque(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) > 0;
}

// A new button 100 x 30 as a page file holds it.
const QString kSavedButton = QStringLiteral(R"(<geometry><size width="100" height="30"/></geometry>)"
                                            R"(<graphic_props><text-style><align val="center"/></text-style></graphic_props>)");

} // namespace

// Search fields on the page canvas, their own sheet and the button sheets they share.
class TestVrenkModuleSearchEngine : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void insertedField();
    void paintedSizes_data();
    void paintedSizes();
    void minimumSize_data();
    void minimumSize();
    void noButtonShadowWhileResizing();
    void missingLanguageGetsEmptyRecord();

    void sheetShowsTheValues();
    void sheetStoresChoices();
    void twoFieldsEditedInOneStep();
    void sheetBindsNothingForAnotherKind();
    void indexationSettingsCancelled();
    void vectorisationFlag();

    void buttonSheetsEditTheSearchButton();

private:
    WysiwygComponent *place(const std::function<void(VrenkDataSearchEngine &)> &set = {});
    WysiwygComponent *insertNew();
    void select(const QList<WysiwygComponent *> &items);
    // Returns null if the inspector has no such sheet or if it is of another class, so a caller
    // has to check the result before using it.
    template <class T>
    T *sheet(const char *name) const
    {
        return qobject_cast<T *>(site.view->getInspector()->getSheet(QLatin1String(name)));
    }
    // A widget of a sheet that the field shares with the button kind, by its name in the sheet's form.
    template <class W>
    W *buttonSheetPart(const char *sheetName, const char *name) const
    {
        // Finds the widget by its object name at run time, so renaming it in the form breaks the
        // tests without a compiler error. A missing sheet or widget ends the program with a
        // message, which spares the callers a check for null.
        WysiwygInspectorSheet *shared = site.view->getInspector()->getSheet(QLatin1String(sheetName));
        W *part = shared ? shared->findChild<W *>(QLatin1String(name)) : nullptr;
        if (!part)
            qFatal("no %s in the sheet %s", name, sheetName);
        return part;
    }
    InspectorSearchEngine_general *searchSheet() const
    {
        return sheet<InspectorSearchEngine_general>("InspectorSearchEngine_general");
    }

    ComponentView<VrenkDataSearchEngine> site;
};

void TestVrenkModuleSearchEngine::init()
{
    site.setUp();
}

void TestVrenkModuleSearchEngine::cleanup()
{
    site.tearDown();
}

// Inserts a field with known values instead of the canvas defaults; it has no language record
// unless the callback adds one. The local field is gone when this returns, so tests read and
// change the inserted one through site.data().
WysiwygComponent *TestVrenkModuleSearchEngine::place(const std::function<void(VrenkDataSearchEngine &)> &set)
{
    VrenkDataSearchEngine field;
    field.setSize(QSize(260, 20));
    // The shadow would paint pixels beside the button, where the tests expect transparent ones.
    field.button_graphics.has_shadow = false;
    field.button_graphics.has_3d_effect = false;
    // Square ends, so that the button's edges can be probed.
    field.button_graphics.but_shape_type = 2;
    // The callback runs last, so that a test can override the values set above.
    if (set)
        set(field);
    WysiwygComponent *item = site.scene()->insertComponent(&field, QStringLiteral("add"), nullptr, false);
    // Leaves nothing selected, so that a test chooses by select() what the sheets are bound to.
    site.scene()->clearSelection();
    return item;
}

WysiwygComponent *TestVrenkModuleSearchEngine::insertNew()
{
    return site.insert(QStringLiteral("Add"));
}

// Replaces the selection. An empty list only clears it, which lets a test unbind the sheets and
// bind them again.
void TestVrenkModuleSearchEngine::select(const QList<WysiwygComponent *> &items)
{
    site.scene()->clearSelection();
    for (WysiwygComponent *item : items)
        item->setSelected(true);
}

void TestVrenkModuleSearchEngine::insertedField()
{
    // Goes through the canvas's own insertion, which gives a new field its defaults and a label.
    // place() inserts stored values and gets neither.
    WysiwygComponent *item = insertNew();
    QVERIFY(item);
    VrenkDataSearchEngine *d = site.data(item);
    QCOMPARE(d->geometry.size, QSize(260, 20));
    QCOMPARE(d->button_width, 70);
    QCOMPARE(d->field_corner, 0);
    QVERIFY(d->button_graphics.text_style.isBold());
    QCOMPARE(d->button_graphics.text_style.size(), 11.0);
    QCOMPARE(d->button_graphics.corner, 80);
    auto *module = qobject_cast<VrenkModuleSearchEngine *>(item->getModule());
    QCOMPARE(d->lang_datas.items().size(), 1);
    QCOMPARE(d->getLanguageData(module->getCurrentLangCode())->label, QStringLiteral("Search"));
    // No translation is loaded here.
    QCOMPARE(module->getInspectorTitle(), QStringLiteral("SearchEngine properties"));
    // Field 185 wide, square, white inside a black outline; the button after the gap.
    const QImage image = site.render(item);
    // The component's origin lies at (20, 20) in the image. The field is 260 - 70 - 5 = 185 wide,
    // so x = 180 is inside it and x = 186 is in the transparent gap. The button starts at 190, and
    // 35 more is its middle.
    QCOMPARE(QColor(image.pixel(20 + 100, 20)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(20 + 0, 20 + 0)), QColor(Qt::black));
    QCOMPARE(QColor(image.pixel(20 + 180, 20 + 10)), QColor(Qt::white));
    QVERIFY(!opaque(image, 20 + 186, 20 + 10));
    QVERIFY(opaque(image, 20 + 190 + 35, 20 + 10));
}

// The painted height is at most 30 and is centred with integer division: 50 gives a top of 10, 31
// gives 0. The shown button is at least 20 wide and at most the component's width less 15, so 10
// becomes 20, and 200 in a width of 100 becomes 85.
void TestVrenkModuleSearchEngine::paintedSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("buttonWidth");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("shownButton");
    QTest::newRow("H 50") << QSize(260, 50) << 70 << 10 << 30 << 70;
    QTest::newRow("H 31") << QSize(260, 31) << 70 << 0 << 30 << 70;
    QTest::newRow("H 20") << QSize(260, 20) << 70 << 0 << 20 << 70;
    QTest::newRow("button 10") << QSize(260, 20) << 10 << 0 << 20 << 20;
    QTest::newRow("W 100, button 200") << QSize(100, 20) << 200 << 0 << 20 << 85;
}

void TestVrenkModuleSearchEngine::paintedSizes()
{
    QFETCH(QSize, size);
    QFETCH(int, buttonWidth);
    QFETCH(int, top);
    QFETCH(int, height);
    QFETCH(int, shownButton);
    WysiwygComponent *item = place([&](VrenkDataSearchEngine &d) {
        d.setSize(size);
        d.button_width = buttonWidth;
        d.field_corner = 0;
        d.field_border_color.setColor(QColor(0, 0, 255));
    });
    QVERIFY(item);
    const QImage image = site.render(item);
    // The field gets what the shown button and the gap of 5 leave: 185 with a button of 70, and
    // just 10 in the row with 100 and 200.
    const int fieldWidth = size.width() - shownButton - 5;
    const int middle = 20 + top + height / 2;
    // The outline: top and bottom lines, nothing above or below.
    QCOMPARE(QColor(image.pixel(20 + fieldWidth / 2, 20 + top)), QColor(0, 0, 255));
    // The outline is one pixel thick: the last row has the border's colour, the row above it is
    // already white.
    QCOMPARE(QColor(image.pixel(20 + fieldWidth / 2, 20 + top + height - 1)), QColor(0, 0, 255));
    QCOMPARE(QColor(image.pixel(20 + fieldWidth / 2, 20 + top + height - 2)), QColor(Qt::white));
    QVERIFY(!opaque(image, 20 + fieldWidth / 2, 20 + top - 1));
    QVERIFY(!opaque(image, 20 + fieldWidth / 2, 20 + top + height));
    // Right edge probed above the sample text, which may run over a narrow field.
    QCOMPARE(QColor(image.pixel(20 + fieldWidth - 1, 20 + top + 1)), QColor(0, 0, 255));
    QCOMPARE(QColor(image.pixel(20 + fieldWidth - 2, 20 + top + 1)), QColor(Qt::white));
    // The button starts after the gap and is as wide as shown.
    QVERIFY(!opaque(image, 20 + fieldWidth + 4, middle));
    QVERIFY(opaque(image, 20 + fieldWidth + 5, middle));
    QVERIFY(opaque(image, 20 + fieldWidth + 5 + shownButton - 1, middle));
    // This pixel is the first one right of the component, since the field, the gap and the shown
    // button add up to its full width.
    QVERIFY(!opaque(image, 20 + fieldWidth + 5 + shownButton, middle));
    QVERIFY(opaque(image, 20 + fieldWidth + 5 + shownButton / 2, 20 + top));
    QVERIFY(!opaque(image, 20 + fieldWidth + 5 + shownButton / 2, 20 + top + height));
    QVERIFY(!opaque(image, 20 + fieldWidth + 5 + shownButton / 2, 20 + top - 1));
}

// The border counts on both sides: 3 adds 6 to the bare minimum of 70 x 20 and gives 76 x 26.
void TestVrenkModuleSearchEngine::minimumSize_data()
{
    QTest::addColumn<int>("border");
    QTest::addColumn<QSize>("minimum");
    QTest::newRow("border 3") << 3 << QSize(76, 26);
    QTest::newRow("no border") << 0 << QSize(70, 20);
}

void TestVrenkModuleSearchEngine::minimumSize()
{
    QFETCH(int, border);
    QFETCH(QSize, minimum);
    WysiwygComponent *item = place();
    site.change(item, [&](VrenkDataSearchEngine &d) { d.background.border_size = border; });
    // The minimum height is now 26 with the wider border, more than the component's 20. The new
    // limit alone must not resize it, which the next check confirms.
    QCOMPARE(QSize(item->minimumWidth, item->minimumHeight), minimum);
    // A border does not grow the component.
    QCOMPARE(site.data(item)->geometry.size, QSize(260, 20));
}

void TestVrenkModuleSearchEngine::noButtonShadowWhileResizing()
{
    WysiwygComponent *item = place([](VrenkDataSearchEngine &d) {
        d.button_graphics.has_shadow = true;
        d.button_width = 70;
    });
    // Counts the painted pixels in a strip of 10 columns just right of the component's 260. The
    // button ends at that edge, so only its shadow can paint there.
    auto shadowPixels = [&] {
        const QImage image = site.render(item);
        int count = 0;
        for (int x = 20 + 260; x < 20 + 260 + 10; ++x) {
            for (int y = 20; y < 20 + 26; ++y)
                count += opaque(image, x, y) ? 1 : 0;
        }
        return count;
    };
    QVERIFY(shadowPixels() > 0);
    // The flag is set directly, without dragging. Once it is cleared the shadow must come back, so
    // leaving it out is a matter of painting and does not touch the stored setting.
    item->resizing = true;
    QCOMPARE(shadowPixels(), 0);
    item->resizing = false;
    QVERIFY(shadowPixels() > 0);
}

void TestVrenkModuleSearchEngine::missingLanguageGetsEmptyRecord()
{
    WysiwygComponent *item = place();
    QCOMPARE(site.data(item)->lang_datas.items().size(), 0);
    // Rendering alone adds the record for the current language, so painting a field can change its
    // data.
    site.render(item);
    // The records are counted before getLanguageData() is called, because that call would create a
    // missing one itself and hide the result.
    QCOMPARE(site.data(item)->lang_datas.items().size(), 1);
    QVERIFY(site.data(item)->getLanguageData(site.view->getCurrentLangCode())->label.isEmpty());
}

void TestVrenkModuleSearchEngine::sheetShowsTheValues()
{
    // These values are stored in the field, so the sheet must show them and not the defaults of a
    // newly inserted field, which are checked further down.
    WysiwygComponent *stored = place([](VrenkDataSearchEngine &d) {
        d.button_width = 80;
        d.field_corner = 2;
        d.field_font_size = 11;
    });
    select({stored});
    InspectorSearchEngine_general *general = searchSheet();
    QVERIFY(general);
    QVERIFY(general->shown);
    QCOMPARE(general->cb_button_size->count(), 19);
    // The combo box is named after the button, but the value it shows and sets is the corner of
    // the field.
    QCOMPARE(general->cb_button_corner->count(), 11);
    QCOMPARE(general->cb_field_font_size->count(), 27);
    QCOMPARE(general->cb_button_size->currentText(), QStringLiteral("80"));
    QCOMPARE(general->cb_button_corner->currentText(), QStringLiteral("2"));
    QCOMPARE(general->cb_field_font_size->currentText(), QStringLiteral("11"));
    // A fixed height that belongs to the layout of the form; a change of the form has to be
    // matched here.
    QCOMPARE(general->getPreferredHeight(), 455);

    WysiwygComponent *inserted = insertNew();
    // The same sheet object is bound to the other field, so the pointer taken above stays in use
    // and must show the new values.
    select({inserted});
    QCOMPARE(general->cb_button_size->currentText(), QStringLiteral("70"));
    QCOMPARE(general->cb_button_corner->currentText(), QStringLiteral("0"));
}

void TestVrenkModuleSearchEngine::sheetStoresChoices()
{
    WysiwygComponent *item = place();
    select({item});
    InspectorSearchEngine_general *general = searchSheet();
    const int fontIndex = general->cb_field_font_size->findText(QStringLiteral("36"));
    general->cb_field_font_size->setCurrentIndex(fontIndex);
    // Setting the index in code does not emit activated(), which Qt sends only for a choice by the
    // user. The test therefore emits it itself to make the sheet store the value.
    emit general->cb_field_font_size->activated(fontIndex);
    QCOMPARE(site.data(item)->field_font_size, 36);
    const int sizeIndex = general->cb_button_size->findText(QStringLiteral("200"));
    general->cb_button_size->setCurrentIndex(sizeIndex);
    emit general->cb_button_size->activated(sizeIndex);
    QCOMPARE(site.data(item)->button_width, 200);
    // The limit is the width less 15. With 260 it is 245, so 200 is shown in full; after the
    // change to 150 the shown width falls to 135.
    QCOMPARE(site.data(item)->getDisplayButtonWidth(), 200);
    site.change(item, [](VrenkDataSearchEngine &d) { d.setSize(QSize(150, 20)); });
    QCOMPARE(site.data(item)->getDisplayButtonWidth(), 150 - 15);
}

void TestVrenkModuleSearchEngine::twoFieldsEditedInOneStep()
{
    WysiwygComponent *first = place([](VrenkDataSearchEngine &d) { d.field_corner = 0; });
    WysiwygComponent *second = place([](VrenkDataSearchEngine &d) { d.field_corner = 4; });
    select({first, second});
    InspectorSearchEngine_general *general = searchSheet();
    QVERIFY(general->shown);
    // The two fields have different corners, 0 and 4, so the box shows no entry. An edit from this
    // state must reach both fields.
    QCOMPARE(general->cb_button_corner->currentIndex(), -1);
    const int steps = site.scene()->undoStack.count();
    general->cb_button_corner->setCurrentIndex(6);
    emit general->cb_button_corner->activated(6);
    QCOMPARE(site.data(first)->field_corner, 6);
    QCOMPARE(site.data(second)->field_corner, 6);
    // Both changes form one undo step, and undoing it gives each field its own former value back
    // instead of a common one.
    QCOMPARE(site.scene()->undoStack.count(), steps + 1);
    site.scene()->undoStack.undo();
    QCOMPARE(site.data(first)->field_corner, 0);
    QCOMPARE(site.data(second)->field_corner, 4);
}

void TestVrenkModuleSearchEngine::sheetBindsNothingForAnotherKind()
{
    const std::unique_ptr<VrenkDataGeneric> button =
        savedComponent(QStringLiteral("VrenkDataButton"), kSavedButton);
    WysiwygComponent *buttonItem = site.scene()->insertComponent(button.get(), QStringLiteral("add"), nullptr, false);
    select({buttonItem});
    // The sheet exists although it is not shown for a button, so it can still be handed the
    // button's data directly.
    InspectorSearchEngine_general *general = searchSheet();
    QVERIFY(!general->shown);
    general->setModule(buttonItem->getComponentData(), buttonItem->getModule());
    const int steps = site.scene()->undoStack.count();
    general->cb_button_size->setCurrentIndex(3);
    emit general->cb_button_size->activated(3);
    // The choice must not reach the button: an unchanged undo stack shows that no edit was
    // recorded.
    QCOMPARE(site.scene()->undoStack.count(), steps);
}

void TestVrenkModuleSearchEngine::indexationSettingsCancelled()
{
    WysiwygComponent *item = place();
    select({item});
    const QString before = site.data(item)->toString(QStringLiteral("dump"), true);
    const QString settings = site.project->searchIndex()->toString(QStringLiteral("s"), true);
    int opened = 0;
    // The handler has to exist before the click, since the dialog is modal and the click returns
    // only after it is closed. It rejects whatever dialog opens and counts those that are the
    // search settings.
    ModalAnswers answers([&](QDialog *dialog) {
        opened += qobject_cast<UISearchSettings *>(dialog) ? 1 : 0;
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(searchSheet()->pbSettings, Qt::LeftButton);
    QCOMPARE(opened, 1);
    QCOMPARE(site.data(item)->toString(QStringLiteral("dump"), true), before);
    // The settings belong to the project and not to the field, so both are compared with their
    // text from before the click.
    QCOMPARE(site.project->searchIndex()->toString(QStringLiteral("s"), true), settings);
}

void TestVrenkModuleSearchEngine::vectorisationFlag()
{
    WysiwygComponent *item = place();
    select({item});
    QCheckBox *box = searchSheet()->cb_text_vectorization;
    QVERIFY(!box->isChecked());
    box->click();
    QVERIFY(site.data(item)->text_vector);
    // The button text sheet shows the same flag.
    select({});
    select({item});
    QVERIFY(buttonSheetPart<QCheckBox>("InspectorButton_text", "cb_text_vectorization")->isChecked());
}

void TestVrenkModuleSearchEngine::buttonSheetsEditTheSearchButton()
{
    const QString current = site.view->getCurrentLangCode();
    // The second language must differ from the current one, whichever that is, to show that typing
    // in the sheet changes only the current language's record.
    const QString other = current == QLatin1String("de") ? QStringLiteral("en") : QStringLiteral("de");
    WysiwygComponent *field = place([&](VrenkDataSearchEngine &d) {
        d.getLanguageData(current)->label = QStringLiteral("Find");
        d.getLanguageData(other)->label = QStringLiteral("Suchen");
    });
    const std::unique_ptr<VrenkDataGeneric> button =
        savedComponent(QStringLiteral("VrenkDataButton"), kSavedButton);
    WysiwygComponent *buttonItem = site.scene()->insertComponent(button.get(), QStringLiteral("add"), nullptr, false);

    select({field});
    for (const char *name : {"InspectorSearchEngine_general", "InspectorButton_general", "InspectorButton_text",
                             "InspectorGeometry"})
        QVERIFY2(site.view->getInspector()->getSheet(QLatin1String(name))->shown, name);
    const auto general = [this](const char *name) { return buttonSheetPart<QWidget>("InspectorButton_general", name); };
    auto *tabs = buttonSheetPart<QTabWidget>("InspectorButton_general", "tab_button");
    auto *label = buttonSheetPart<QLineEdit>("InspectorButton_text", "edit_button_label");
    // isHidden() tells whether a widget was hidden on purpose. isVisible() would also be false
    // where merely a parent or the window is not shown.
    QVERIFY(general("state_normal_bt_bg_img")->isHidden());
    QVERIFY(general("groupBox_normal_picto")->isHidden());
    QVERIFY(general("state_over_bt_bg_img")->isHidden());
    QVERIFY(general("state_over_picto_personalized")->isHidden());
    // The tab is taken out of the tab widget and not just disabled, hence the index of -1.
    QCOMPARE(tabs->indexOf(general("tab_3")), -1);
    QCOMPARE(tabs->currentIndex(), 0);

    buttonSheetPart<QAbstractButton>("InspectorButton_general", "cb_3d_effect")->click();
    QVERIFY(site.data(field)->button_graphics.has_3d_effect);
    QCOMPARE(label->text(), QStringLiteral("Find"));
    label->setFocus();
    // Selecting the text first makes the typed "Go" replace "Find" instead of being added to it.
    label->selectAll();
    QTest::keyClicks(label, QStringLiteral("Go"));
    QCOMPARE(site.data(field)->getLanguageData(current)->label, QStringLiteral("Go"));
    QCOMPARE(site.data(field)->getLanguageData(other)->label, QStringLiteral("Suchen"));
    QTest::keyClicks(buttonSheetPart<QWidget>("InspectorButton_text", "edit_tooltip"), QStringLiteral("Tip"));
    QCOMPARE(site.data(field)->getLanguageData(current)->toolip, QStringLiteral("Tip"));

    // A button bound afterwards gets the pictures, pictograms and the "Active" tab back.
    select({buttonItem});
    QVERIFY(!general("state_normal_bt_bg_img")->isHidden());
    QVERIFY(!general("groupBox_normal_picto")->isHidden());
    QVERIFY(!general("state_over_bt_bg_img")->isHidden());
    QVERIFY(!general("state_over_picto_personalized")->isHidden());
    // The tab must come back at its old place at the end, not just anywhere among the tabs.
    QCOMPARE(tabs->indexOf(general("tab_3")), tabs->count() - 1);
    QVERIFY(!sheet<InspectorSearchEngine_general>("InspectorSearchEngine_general")->shown);
}

QV_TEST_MAIN(TestVrenkModuleSearchEngine)
#include "tst_VrenkModuleSearchEngine.moc"
