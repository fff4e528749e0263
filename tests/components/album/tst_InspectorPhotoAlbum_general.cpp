/*
 * Drives the real sheet inside a site view fixture. insertAlbum() puts an album on the page and
 * bind() selects it, so that the inspector hands out its sheet. The tests then work the sheet's
 * widgets and read the outcome back from the album's live data and the undo stack. The helpers
 * read the album and sheet members those two calls set, so the calls come first and in that order,
 * while the tests of the bare form build a sheet of their own. Dialogs are answered by handlers
 * given to ModalRunner, and init() and cleanup() set and restore the working folder around each
 * run.
 */
#include "canvas/SiteViewFixture.h"

#include "canvas/WysiwygComponent.h"
#include "components/album/InspectorPhotoAlbum_general.h"
#include "components/album/PhotoAlbumImagesView.h"
#include "components/album/PhotoAlbumLayoutChooser.h"
#include "components/album/PhotoAlbumThumbnailPropertiesDlg.h"
#include "components/album/VrenkDataPhotoAlbum.h"
#include "components/album/VrenkLanguageDataPhotoAlbum.h"
#include "components/album/VrenkModulePhotoAlbum.h"
#include "inspector/PickerComboListIntWidget.h"
#include "inspector/WysiwygInspector.h"
#include "resources/ResourcesManagerDialog.h"
#include "resources/VirtualTreeView.h"
#include "widgets/ColourPalette.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "ui_PhotoAlbumLayoutChooser.h"
#include "ui_ResourcesManagerDialog.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <QtTest>

#include <functional>

// The album's general sheet, bound to an album on the page canvas: its form, photo list,
// palettes, resolution and dialogs, each change one undo step of the album.
class TestInspectorPhotoAlbum_general : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void formAsBuilt();
    void resolutionEntries();
    void boundSheetShowsItsPhotos();
    void sliderSizesTheListWithOneStepPerValue();
    void wheelOverThePalettesChangesNothing();
    void palettes_data();
    void palettes();
    void themeChoiceFollowsTheTheme();
    void missingPaletteFileHidesTheCombo();
    void enabling_data();
    void enabling();
    void movingCarriesTheTexts();
    void removingMakesTheNextPhotoCurrent_data();
    void removingMakesTheNextPhotoCurrent();
    void adding();
    void photoProperties_data();
    void photoProperties();
    void keysActOnlyWithTheListFocused();
    void layoutChooser();
    void cancelledDialogsChangeNothing();
    void resolutionChoice();

private:
    WysiwygComponent *insertAlbum(int photos);
    InspectorPhotoAlbum_general *bind(WysiwygComponent *item);
    // Fetched from the component at each call, so a test need not assume that the same data object
    // survives an edit or an undo. Needs album to be set.
    VrenkDataPhotoAlbum *live() const { return dynamic_cast<VrenkDataPhotoAlbum *>(album->getComponentData()); }
    // Compared as a difference: a test reads it after separate(), whose move adds a step of its
    // own, and again after the action, before it calls undo().
    int undoCount() const { return site.scene()->undoStack.count(); }
    // Read from the stored album, not from the list widget, so it proves that a change reached the
    // data.
    QStringList order() const { return live()->img_collection.imageNames(); }
    QStringList descriptions(const QString &code) const;
    // A move of the album between two edits, so that the next property change is a step of
    // its own instead of merging into the one before.
    void separate();

    // One fixture serves all tests; setUp() in init() and tearDown() in cleanup() give each run
    // its own page.
    SiteViewFixture site;
    // The working folder belongs to the whole process, so the one found at the start is kept here
    // and put back in cleanup().
    QString previousFolder;
    // Set by insertAlbum() and not deleted here; cleared in cleanup() before the page it belongs
    // to is torn down.
    WysiwygComponent *album = nullptr;
    // Set by bind() from the inspector's sheets; null if the inspector has no sheet of this class.
    InspectorPhotoAlbum_general *sheet = nullptr;
};

namespace {

// Numbers start at 1 while list rows and image indexes start at 0: photoName(2) is "p2.png", found
// at row 1.
QString photoName(int i)
{
    return QStringLiteral("p%1.png").arg(i);
}

} // namespace

// Qt Test runs this before each test function and again for each data row, so no row sees the
// edits of another.
void TestInspectorPhotoAlbum_general::init()
{
    previousFolder = QDir::currentPath();
    // The palette file and the layout templates are read from the data folder.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_SOURCE_DIR "/data")));
    site.setUp();
    // QImage::save() creates no folders, so the image folder must exist before insertAlbum()
    // writes its photos there.
    QVERIFY(QDir().mkpath(site.project->projectContext().imagesPath()));
}

// Resets belong here rather than at the end of a test, because a failed QVERIFY or QCOMPARE
// returns from the test at once and skips the rest of it.
void TestInspectorPhotoAlbum_general::cleanup()
{
    // The handlers capture locals of the finished test by reference, so no later dialog may reach
    // them.
    ModalRunner::setDialogHandler({});
    // themeChoiceFollowsTheTheme() sets a theme outside the fixture; without this reset its
    // colours would carry over into later tests.
    setThemePalette(ColourPalette());
    album = nullptr;
    sheet = nullptr;
    site.tearDown();
    // Also covers missingPaletteFileHidesTheCombo() when a check there returns while the empty
    // folder is still current.
    QDir::setCurrent(previousFolder);
}

// Adds an album and fills it with the given number of photos through a single property change.
// With 0 photos the album stays as it was created. Returns null, leaving the album member as it
// was, if the new component is not found.
WysiwygComponent *TestInspectorPhotoAlbum_general::insertAlbum(int photos)
{
    ComponentDataBase *inserted =
        site.view->addNewComponent(QStringLiteral("VrenkDataPhotoAlbum"), QStringLiteral("Add album"));
    // addNewComponent() returns the data, not the item on the canvas, so the item is found by
    // comparing data pointers.
    WysiwygComponent *item = nullptr;
    for (WysiwygComponent *candidate : site.components(true)) {
        if (candidate->getComponentData() == inserted)
            item = candidate;
    }
    if (!item)
        return nullptr;
    album = item;
    if (photos > 0) {
        auto *module = qobject_cast<VrenkModulePhotoAlbum *>(item->getModule());
        const QStringList codes = module->getLanguageCodes();
        // The edits go into a copy made by writing the live data to a string and reading it back.
        // The live album changes when the scene receives the finished string, the way any property
        // change does.
        VrenkDataPhotoAlbum edited;
        edited.fromString(live()->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
        // Each photo gets a flat colour of its own: photo 2 is (20, 100, 200), which
        // boundSheetShowsItsPhotos() looks for. Red is 10 * i, so it stays within 255 for up to 25
        // photos.
        for (int i = 1; i <= photos; ++i) {
            QImage image(60, 40, QImage::Format_RGB32);
            image.fill(QColor(10 * i, 100, 200));
            image.save(site.project->projectContext().imagesPath() + photoName(i), "PNG");
            edited.img_collection.addImageNamed(photoName(i));
            // Photos and texts are paired by position, so each language gets one text per photo.
            // The text names both: for a code "xx", photo 2 gets "xx:2", and a text that strays
            // from its photo or language can be recognised.
            for (const QString &code : codes) {
                PhotoAlbumItemText text;
                text.description = code + QLatin1Char(':') + QString::number(i);
                edited.getLanguageData(code)->addItem(text);
            }
        }
        site.scene()->registerPropertyChange({item}, {edited.toString(QStringLiteral("dump"), true)});
    }
    return item;
}

// The old selection is cleared first, because the sheet does not accept several components and
// selecting the album anew makes the inspector bind it. A null result fails the caller's QVERIFY.
InspectorPhotoAlbum_general *TestInspectorPhotoAlbum_general::bind(WysiwygComponent *item)
{
    site.scene()->clearSelection();
    item->setSelected(true);
    sheet = qobject_cast<InspectorPhotoAlbum_general *>(
        site.view->getInspector()->getSheet(QStringLiteral("InspectorPhotoAlbum_general")));
    return sheet;
}

// Selecting the album again also binds the sheet again, so the tests choose rows in the photo list
// after this call, not before.
void TestInspectorPhotoAlbum_general::separate()
{
    site.scene()->clearSelection();
    album->setSelected(true);
    site.scene()->moveSelectionBy(QPoint(1, 0));
}

// Index n is the text of the photo at index n, in the order stored for that language.
QStringList TestInspectorPhotoAlbum_general::descriptions(const QString &code) const
{
    QStringList texts;
    for (const PhotoAlbumItemText &text : live()->getLanguageData(code)->items)
        texts << text.description;
    return texts;
}

// Builds the sheet without inspector or album, so the values checked are those of the form alone,
// before any binding fills or changes them.
void TestInspectorPhotoAlbum_general::formAsBuilt()
{
    InspectorPhotoAlbum_general built;
    QCOMPARE(built.objectName(), QStringLiteral("inspect_photoalbum_generalClass"));
    QCOMPARE(built.size(), QSize(209, 539));
    QCOMPARE(built.getIconName(), QStringLiteral("inspect_photoalbum_general.png"));
    QCOMPARE(built.getPreferredHeight(), 510);
    QVERIFY(!built.acceptsMultipleSelection());

    // Three blocks, top to bottom.
    QLayout *top = built.layout();
    // The widgets are reached by position from the outer layout inwards, so a block that is moved
    // or inserted shows up here. The count is checked before itemAt(), which returns null past the
    // end.
    QCOMPARE(top->objectName(), QStringLiteral("verticalLayout_2"));
    QCOMPARE(top->spacing(), 0);
    QCOMPARE(top->count(), 3);
    QCOMPARE(top->itemAt(0)->layout()->objectName(), QStringLiteral("verticalLayout_5"));
    QCOMPARE(top->itemAt(0)->layout()->itemAt(0)->layout()->itemAt(0)->widget(), built.but_layout_wizard);
    QCOMPARE(top->itemAt(0)->layout()->itemAt(1)->layout()->objectName(), QStringLiteral("_4"));
    QCOMPARE(top->itemAt(0)->layout()->itemAt(1)->layout()->itemAt(0)->widget(), built.cb_predefined_palettes);
    QCOMPARE(top->itemAt(1)->layout()->itemAt(0)->widget(), built.treeview_images);
    QCOMPARE(top->itemAt(1)->layout()->itemAt(1)->widget(), built.grp_button_images_treview);
    QCOMPARE(top->itemAt(2)->layout()->itemAt(0)->widget(), built.slider_thumbnail);
    QCOMPARE(top->itemAt(2)->layout()->itemAt(1)->widget(), built.label);
    QCOMPARE(top->itemAt(2)->layout()->itemAt(2)->widget(), built.cb_images_maximum_resolution);
    QCOMPARE(top->itemAt(2)->layout()->contentsMargins().top(), 6);

    QCOMPARE(built.but_layout_wizard->text(), QStringLiteral("Album wizard"));
    QCOMPARE(built.label->text(), QStringLiteral("Image format"));
    QVERIFY(!built.but_layout_wizard->icon().isNull());
    QCOMPARE(built.but_layout_wizard->focusPolicy(), Qt::NoFocus);
    QCOMPARE(built.cb_predefined_palettes->focusPolicy(), Qt::NoFocus);
    QCOMPARE(built.cb_predefined_palettes->maximumHeight(), 25);
    // The palette entries arrive with the binding; palettes() counts them on a bound sheet.
    QCOMPARE(built.cb_predefined_palettes->count(), 0);
    QCOMPARE(built.slider_thumbnail->minimum(), 0);
    QCOMPARE(built.slider_thumbnail->maximum(), 100);
    QCOMPARE(built.slider_thumbnail->value(), 0);
    QCOMPARE(built.slider_thumbnail->maximumWidth(), 100);
    QCOMPARE(built.cb_images_maximum_resolution->maxVisibleItems(), 20);
    QCOMPARE(built.cb_images_maximum_resolution->maximumSize(), QSize(1000, 1000));
    QCOMPARE(built.treeview_images->flow(), QListView::TopToBottom);
    QVERIFY(!built.treeview_images->isWrapping());
    QCOMPARE(built.treeview_images->movement(), QListView::Static);
    QVERIFY(built.treeview_images->uniformItemSizes());
    QCOMPARE(built.grp_button_images_treview->minimumWidth(), 35);

    // The bar: add, remove, properties, up, down; only add enabled before any binding.
    QCOMPARE(built.grp_button_images_treview->barOrientation(), Qt::Vertical);
    QStringList tips;
    QList<bool> enabled;
    // Texts and states are collected in bar order, so one comparison covers both the set of
    // buttons and their sequence.
    for (StylizedButton *button : built.grp_button_images_treview->buttonList()) {
        tips << button->toolTip();
        enabled << button->isEnabled();
    }
    QCOMPARE(tips, QStringList({"Add photo(s)", "Remove photo(s)", "Photo properties", "Move photo(s) up",
                                "Move photo(s) down"}));
    QCOMPARE(enabled, QList<bool>({true, false, false, false, false}));
}

// The number behind an entry is what the album stores, not its text. "Original size" carries -1,
// the value resolutionChoice() expects in the data after picking the last entry.
void TestInspectorPhotoAlbum_general::resolutionEntries()
{
    InspectorPhotoAlbum_general built;
    QStringList texts;
    QList<int> values;
    for (int i = 0; i < built.cb_images_maximum_resolution->count(); ++i) {
        texts << built.cb_images_maximum_resolution->itemText(i);
        values << built.cb_images_maximum_resolution->itemData(i).toInt();
    }
    QCOMPARE(texts, QStringList({"320x320", "600x600", "800x800", "1024x1024", "1240x1240", "1600x1600",
                                 "Original size"}));
    QCOMPARE(values, QList<int>({320, 600, 800, 1024, 1240, 1600, -1}));
}

void TestInspectorPhotoAlbum_general::boundSheetShowsItsPhotos()
{
    QVERIFY(bind(insertAlbum(3)));
    // The width the form is built with and the preferred height that formAsBuilt() checks.
    sheet->resize(209, 510);
    sheet->slider_thumbnail->setValue(30);
    PhotoAlbumImagesView *list = sheet->treeview_images;
    // A row can exist before its icon does. QTRY_VERIFY keeps the event loop running until the
    // icon is there or the wait times out; a grab taken earlier could miss the thumbnails.
    QTRY_VERIFY(!list->item(2)->icon().isNull());
    const QImage picture = sheet->grab().toImage();
    // Kept for looking at by eye; the test does not depend on the file being written.
    picture.save(QStringLiteral(QV_BUILD_DIR "/tests/photo_album_general_sheet.png"));
    // The second photo's colour shows in the list.
    int matching = 0;
    // Exact comparison works because the photo is one flat colour, which scaling leaves unchanged
    // inside the thumbnail. A lower bound is used instead of an exact count, so the thumbnail's
    // precise size does not matter here.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            matching += picture.pixelColor(x, y) == QColor(20, 100, 200);
    QVERIFY(matching > 100);
}

void TestInspectorPhotoAlbum_general::sliderSizesTheListWithOneStepPerValue()
{
    QVERIFY(bind(insertAlbum(2)));
    // The expected sizes lie on a line: the width is 30 plus 1.3 per slider step and the height is
    // 2 less. At 50 that is 30 + 65 = 95 by 93, at 100 it is 160 by 158. Neighbouring values
    // differ, since QSlider sends no valueChanged for the value it already has.
    const QList<QPair<int, QSize>> steps{{50, QSize(95, 93)}, {100, QSize(160, 158)}, {0, QSize(30, 28)}};
    for (const auto &step : steps) {
        // Without this the change to 100 would merge into the one to 50 and the count would not
        // rise.
        separate();
        const int before = undoCount();
        sheet->slider_thumbnail->setValue(step.first);
        QCOMPARE(sheet->treeview_images->iconSize(), step.second);
        QCOMPARE(live()->UI_ThumbnailSize, step.first);
        QCOMPARE(undoCount(), before + 1);
    }
    // Takes back the last step alone, the change from 100 to 0, so 100 is stored again.
    site.scene()->undoStack.undo();
    QCOMPARE(live()->UI_ThumbnailSize, 100);
    // Bound again to the stored value: the slider and the list follow it.
    site.scene()->clearSelection();
    album->setSelected(true);
    QCOMPARE(sheet->slider_thumbnail->value(), 100);
    QCOMPARE(sheet->treeview_images->iconSize(), QSize(160, 158));
    // Moving the slider during binding must not write some other value into the album.
    QCOMPARE(live()->UI_ThumbnailSize, 100);
}

void TestInspectorPhotoAlbum_general::wheelOverThePalettesChangesNothing()
{
    QVERIFY(bind(insertAlbum(0)));
    const int before = undoCount();
    // The string form serves as a snapshot of the design, so any stored colour that changes is
    // noticed.
    const QString design = live()->design.toString(QStringLiteral("d"), true);
    QComboBox *combo = sheet->cb_predefined_palettes;
    QCOMPARE(combo->currentIndex(), 0);
    const QPointF at(combo->width() / 2.0, combo->height() / 2.0);
    // An angle delta of -120 is one notch downwards. A plain QComboBox usually answers it by
    // moving to the next entry, here "$default", which would recolour the album while the user
    // only meant to scroll.
    QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    QCOMPARE(combo->currentIndex(), 0);
    QCOMPARE(undoCount(), before);
    QCOMPARE(live()->design.toString(QStringLiteral("d"), true), design);
}

void TestInspectorPhotoAlbum_general::palettes_data()
{
    // A key for the test, not always an item's data. palettes() recognises "$default" and "file";
    // the first row matches neither and keeps index 0, the choice that must change nothing.
    QTest::addColumn<QString>("entry");
    QTest::newRow("customize") << "";
    QTest::newRow("default colors") << "$default";
    QTest::newRow("a file palette") << "file";
}

// Works out the expected design on a copy of the starting one, makes the choice in the combo, and
// compares the two in string form.
void TestInspectorPhotoAlbum_general::palettes()
{
    QFETCH(QString, entry);
    QVERIFY(bind(insertAlbum(0)));
    QComboBox *combo = sheet->cb_predefined_palettes;
    const QList<ColourPalette> filePalettes =
        loadPaletteFile(InspectorPhotoAlbum_general::paletteFileName());
    // The first and the last file palette are both used, one to start from and one to choose, so
    // they must be two different entries.
    QVERIFY(filePalettes.size() >= 2);
    // Three fixed entries come first: customize, "$default" and "$theme". The file palettes
    // follow, so the first of them has index 3.
    QCOMPARE(combo->count(), 3 + filePalettes.size());
    QCOMPARE(combo->itemText(0), QStringLiteral("Customize Palette"));
    QVERIFY(combo->itemIcon(0).isNull());
    QCOMPARE(combo->itemData(1).toString(), QStringLiteral("$default"));
    QCOMPARE(combo->itemData(2).toString(), QStringLiteral("$theme"));
    QCOMPARE(combo->itemText(3), filePalettes.first().name());

    // Start from the last file palette, so that every choice has something to change.
    combo->setCurrentIndex(combo->count() - 1);
    // The combo returns to its first entry after a choice, so it works like a menu and the same
    // palette can be chosen twice in a row.
    QCOMPARE(combo->currentIndex(), 0);
    const QString start = live()->design.toString(QStringLiteral("d"), true);
    separate();
    const int before = undoCount();

    // Starting from the album's own design keeps the settings that a palette does not touch, so
    // the whole strings can be compared.
    PhotoAlbumDesignSettings expected;
    expected.fromString(start, QStringLiteral("d"));
    int index = 0;
    if (entry == QLatin1String("$default")) {
        index = 1;
        expected.copyColorsFrom(PhotoAlbumDesignSettings());
    } else if (entry == QLatin1String("file")) {
        index = 3;
        expected.applyPalette(filePalettes.first());
    }
    // For the first row this sets the index the combo already has, and QComboBox then sends no
    // currentIndexChanged.
    combo->setCurrentIndex(index);

    QCOMPARE(live()->design.toString(QStringLiteral("d"), true), expected.toString(QStringLiteral("d"), true));
    QCOMPARE(undoCount(), before + (index == 0 ? 0 : 1));
    QCOMPARE(combo->currentIndex(), 0);
    if (index == 1) {
        // The design's own defaults, not the greys of the swatch.
        QCOMPARE(live()->design.selector_bg_color.color(), PhotoAlbumDesignSettings().selector_bg_color.color());
    }
    // One undo must bring back the whole starting design, that of the last file palette, not just
    // some of its colours.
    if (index != 0) {
        site.scene()->undoStack.undo();
        QCOMPARE(live()->design.toString(QStringLiteral("d"), true), start);
    }
}

// Chooses "$theme" first and sets the theme afterwards, without touching the sheet again. Colours
// merely copied at the time of the choice would fail the comparisons at the end.
void TestInspectorPhotoAlbum_general::themeChoiceFollowsTheTheme()
{
    QVERIFY(bind(insertAlbum(0)));
    separate();
    const int before = undoCount();
    sheet->cb_predefined_palettes->setCurrentIndex(2);
    QCOMPARE(undoCount(), before + 1);
    QCOMPARE(sheet->cb_predefined_palettes->currentIndex(), 0);

    // A later theme: the album's colours are those of the new theme palette.
    ColourPalette theme;
    theme.setColors({QColor(200, 10, 10), QColor(10, 200, 10), QColor(10, 10, 200), QColor(90, 90, 0),
                     QColor(0, 90, 90)});
    setThemePalette(theme);
    // This starts from a default design rather than the album's, so single colours are compared
    // instead of the whole string form.
    PhotoAlbumDesignSettings expected;
    expected.applyPalette(theme);
    const PhotoAlbumDesignSettings &design = live()->design;
    QCOMPARE(design.selector_bg_color.color(), expected.selector_bg_color.color());
    QCOMPARE(design.selector_images_border_color.color(), expected.selector_images_border_color.color());
    QCOMPARE(design.selector_selection_color.color(), expected.selector_selection_color.color());
    QCOMPARE(design.preview_bg_color.color(), expected.preview_bg_color.color());
    QCOMPARE(design.selector_navbar_col_bg1.color(), expected.selector_navbar_col_bg1.color());
}

void TestInspectorPhotoAlbum_general::missingPaletteFileHidesTheCombo()
{
    QVERIFY(bind(insertAlbum(0)));
    // Confirms that the combo is there to begin with, so the empty folder is what hides it.
    // isHidden() is used because isVisible() is also false for widgets of a window that is not
    // shown.
    QVERIFY(!sheet->cb_predefined_palettes->isHidden());
    QTemporaryDir empty;
    // The palette file is looked up relative to the working folder, so an empty folder stands for
    // a missing file when the sheets refresh.
    QVERIFY(QDir::setCurrent(empty.path()));
    site.view->getInspector()->refreshVisibleSheets();
    QVERIFY(sheet->cb_predefined_palettes->isHidden());
    // The temporary folder is deleted when it goes out of scope, and some platforms refuse to
    // delete the current folder.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_SOURCE_DIR "/data")));
}

// Remove and properties need at least one selected row. Up is off as soon as row 0 is selected and
// down as soon as the last row is, even when other selected rows could still move: rows 0 and 2 of
// three switch both off.
void TestInspectorPhotoAlbum_general::enabling_data()
{
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<bool>("removeAndEdit");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::newRow("none") << QList<int>() << false << false << false;
    QTest::newRow("first") << QList<int>{0} << true << false << true;
    QTest::newRow("middle") << QList<int>{1} << true << true << true;
    QTest::newRow("last") << QList<int>{2} << true << true << false;
    QTest::newRow("first and last") << QList<int>{0, 2} << true << false << false;
    QTest::newRow("first two") << QList<int>{0, 1} << true << false << true;
    QTest::newRow("all") << QList<int>{0, 1, 2} << true << false << false;
}

void TestInspectorPhotoAlbum_general::enabling()
{
    QFETCH(QList<int>, rows);
    QFETCH(bool, removeAndEdit);
    QFETCH(bool, up);
    QFETCH(bool, down);
    QVERIFY(bind(insertAlbum(3)));
    // The data rows reach up to row 2, and item() returns null for a row that does not exist.
    QCOMPARE(sheet->treeview_images->count(), 3);
    // Selected in the list only: the form's connection by name tells the sheet.
    sheet->treeview_images->clearSelection();
    for (int row : rows)
        sheet->treeview_images->item(row)->setSelected(true);
    QCOMPARE(sheet->removeButton->isEnabled(), removeAndEdit);
    QCOMPARE(sheet->propertiesButton->isEnabled(), removeAndEdit);
    QCOMPARE(sheet->upButton->isEnabled(), up);
    QCOMPARE(sheet->downButton->isEnabled(), down);
    QVERIFY(sheet->addButton->isEnabled());
}

// Photos 1 2 3 4 with rows 1 and 2 selected become 1 4 2 3: the selected block keeps its inner
// order and photo 4 passes above it. The texts of every language must take the same order, or a
// photo would show another one's description.
void TestInspectorPhotoAlbum_general::movingCarriesTheTexts()
{
    QVERIFY(bind(insertAlbum(4)));
    const QStringList codes = sheet->languageCodes;
    // With no languages the loop over the codes would pass without checking anything.
    QVERIFY(!codes.isEmpty());
    separate();
    const int before = undoCount();
    sheet->treeview_images->clearSelection();
    sheet->treeview_images->item(1)->setSelected(true);
    sheet->treeview_images->item(2)->setSelected(true);
    QTest::mouseClick(sheet->downButton, Qt::LeftButton);
    QCOMPARE(order(), QStringList({photoName(1), photoName(4), photoName(2), photoName(3)}));
    for (const QString &code : codes) {
        const QString p = code + QLatin1Char(':');
        QCOMPARE(descriptions(code), QStringList({p + "1", p + "4", p + "2", p + "3"}));
    }
    // Both photos and the texts of all languages move in a single undo step.
    QCOMPARE(undoCount(), before + 1);
    // Still selected: down is no longer possible, up is.
    QVERIFY(!sheet->downButton->isEnabled());
    // No row is selected again before this click, so it works only if the selection followed the
    // photos to rows 2 and 3.
    QTest::mouseClick(sheet->upButton, Qt::LeftButton);
    QCOMPARE(order(), QStringList({photoName(1), photoName(2), photoName(3), photoName(4)}));
}

void TestInspectorPhotoAlbum_general::removingMakesTheNextPhotoCurrent_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("remove button") << false;
    QTest::newRow("Delete key") << true;
}

// The button and the Delete key must end in the same state, so both rows share every check after
// the removal.
void TestInspectorPhotoAlbum_general::removingMakesTheNextPhotoCurrent()
{
    QFETCH(bool, byKey);
    QVERIFY(bind(insertAlbum(4)));
    separate();
    const int before = undoCount();
    PhotoAlbumImagesView *list = sheet->treeview_images;
    // Current row and selection are separate things in an item view. Clearing and selecting again
    // leaves row 1 as both the current row and the one selected row.
    list->setCurrentRow(1);
    list->clearSelection();
    list->item(1)->setSelected(true);
    if (byKey) {
        // The sheet takes the key only while the list has focus, as
        // keysActOnlyWithTheListFocused() shows, and focus needs an active window. Activation is
        // asynchronous, hence the waits.
        QWidget *window = list->window();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QTest::keyClick(list, Qt::Key_Delete);
    } else {
        QTest::mouseClick(sheet->removeButton, Qt::LeftButton);
    }
    QCOMPARE(order(), QStringList({photoName(1), photoName(3), photoName(4)}));
    QCOMPARE(undoCount(), before + 1);
    // The list moved its current row to the photo above; that photo is selected now.
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem *>({list->item(0)}));
    auto *current = static_cast<PhotoAlbumImagesViewItem *>(list->currentItem());
    QCOMPARE(current->image().imageName(), photoName(1));
    QVERIFY(sheet->removeButton->isEnabled());
    // The removed photo's text goes from each language too; otherwise the texts after it would
    // slip to the wrong photos.
    for (const QString &code : sheet->languageCodes)
        QCOMPARE(descriptions(code).size(), 3);
}

void TestInspectorPhotoAlbum_general::adding()
{
    QVERIFY(bind(insertAlbum(2)));
    for (const QString &name : {QStringLiteral("new1.png"), QStringLiteral("new2.png")}) {
        QImage image(30, 30, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(site.project->projectContext().imagesPath() + name, "PNG"));
    }
    // The new files were written straight to disk, so the project has to read its folders again
    // before the resources manager can list them.
    site.project->loadVirtualDirectories(false);
    // p2.png is already in the album and is chosen again on purpose. It must not be added twice,
    // so 2 photos plus 3 chosen names give 4, not 5.
    const QSet<QString> chosen{photoName(2), QStringLiteral("new1.png"), QStringLiteral("new2.png")};
    bool asked = false;
    // Called while the click on the add button is still being handled. The message box about the
    // unsaved page comes here too; rejecting it still lets the manager open, as
    // cancelledDialogsChangeNothing() shows.
    ModalRunner::setDialogHandler([&](QDialog *dialog) {
        auto *manager = qobject_cast<ResourcesManagerDialog *>(dialog);
        if (!manager)
            return int(QDialog::Rejected);
        asked = true;
        auto *tree = manager->findChild<VirtualTreeView *>(QStringLiteral("treeWidget_images"));
        tree->selectKeys(QStringList(chosen.begin(), chosen.end()));
        manager->doAccept();
        // The dialog may finish accepting only after events have been processed, so this waits up
        // to two seconds and then returns whatever result the dialog has.
        QTest::qWaitFor([manager] { return manager->result() == QDialog::Accepted; }, 2000);
        return manager->result();
    });
    separate();
    const int before = undoCount();
    QTest::mouseClick(sheet->addButton, Qt::LeftButton);
    QVERIFY(asked);
    const QStringList names = order();
    QCOMPARE(names.size(), 4);
    QCOMPARE(names.mid(0, 2), QStringList({photoName(1), photoName(2)}));
    // The chosen names come from a QSet, which has no fixed order, so the new photos are compared
    // as a set; only their place after the old ones is checked.
    QCOMPARE(QSet<QString>(names.begin() + 2, names.end()), QSet<QString>({"new1.png", "new2.png"}));
    QCOMPARE(undoCount(), before + 1);
    QCOMPARE(sheet->treeview_images->count(), 4);
    // Reads the last added photo: it starts without a description in every language instead of
    // taking over a text from its neighbours.
    for (const QString &code : sheet->languageCodes) {
        QVERIFY(live()->img_collection.images.at(3).textsForLanguage(code).description.isEmpty());
    }
    site.scene()->undoStack.undo();
    QCOMPARE(order(), QStringList({photoName(1), photoName(2)}));
}

void TestInspectorPhotoAlbum_general::photoProperties_data()
{
    QTest::addColumn<bool>("byDoubleClick");
    QTest::newRow("properties button") << false;
    QTest::newRow("double click") << true;
}

// Rows 1 and 2 are both selected but row 1 is current, and it alone may be edited.
void TestInspectorPhotoAlbum_general::photoProperties()
{
    QFETCH(bool, byDoubleClick);
    QVERIFY(bind(insertAlbum(3)));
    separate();
    const QString code = sheet->languageCode;
    sheet->treeview_images->setCurrentRow(1);
    sheet->treeview_images->item(2)->setSelected(true);
    ModalRunner::setDialogHandler([&](QDialog *dialog) {
        auto *properties = qobject_cast<PhotoAlbumThumbnailPropertiesDlg *>(dialog);
        if (!properties)
            return int(QDialog::Rejected);
        // A reference to the dialog's own photo: the changes are made in place, and accepting the
        // dialog passes them on to the album.
        PhotoAlbumImage &photo = properties->photo();
        // Rejecting on the wrong photo leaves the album unchanged, and the check of the undo count
        // then fails.
        if (photo.imageName() != photoName(2))
            return int(QDialog::Rejected);
        photo.rotate(90);
        // Read, changed and written back, so the other fields of the text stay as they were.
        PhotoAlbumItemText text = photo.textsForLanguage(code);
        text.description = QStringLiteral("edited");
        photo.setTextsForLanguage(code, text);
        return int(QDialog::Accepted);
    });
    const int before = undoCount();
    if (byDoubleClick) {
        PhotoAlbumImagesView *list = sheet->treeview_images;
        list->window()->show();
        QVERIFY(QTest::qWaitForWindowExposed(list->window()));
        // The list must be on screen for its rows to have positions. Item views take mouse events
        // on their viewport, and a real double click begins with a single one, so both are sent
        // there.
        const QPoint onPhoto = list->visualItemRect(list->item(1)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, onPhoto);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, onPhoto);
    } else {
        QTest::mouseClick(sheet->propertiesButton, Qt::LeftButton);
    }
    QCOMPARE(undoCount(), before + 1);
    // rotate(90) ends up as 360 - 90 = 270 in thumbnailRotation().
    QCOMPARE(live()->img_collection.images.at(1).thumbnailRotation(), 270);
    QCOMPARE(live()->img_collection.images.at(2).thumbnailRotation(), 0);
    QCOMPARE(descriptions(code).at(1), QStringLiteral("edited"));
    // The other selected photo keeps its own text, just as its rotation above stays 0.
    QCOMPARE(descriptions(code).at(2), code + QStringLiteral(":3"));
}

void TestInspectorPhotoAlbum_general::keysActOnlyWithTheListFocused()
{
    QVERIFY(bind(insertAlbum(3)));
    PhotoAlbumImagesView *list = sheet->treeview_images;
    list->clearSelection();
    // False means that the sheet left the key to others. Were it to take these without focus,
    // Delete pressed elsewhere would remove photos.
    QVERIFY(!sheet->processKeySequence(QKeySequence(QKeySequence::SelectAll)));
    QVERIFY(!sheet->processKeySequence(QKeySequence(QKeySequence::Delete)));
    QVERIFY(list->selectedItems().isEmpty());
    QWidget *window = list->window();
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    QVERIFY(sheet->processKeySequence(QKeySequence(QKeySequence::SelectAll)));
    QCOMPARE(list->selectedItems().size(), 3);
    // Focus alone is not enough: a key the sheet has no use for is still passed on.
    QVERIFY(!sheet->processKeySequence(QKeySequence(Qt::Key_F2)));
    QVERIFY(sheet->processKeySequence(QKeySequence(QKeySequence::Delete)));
    QCOMPARE(order(), QStringList());
}

void TestInspectorPhotoAlbum_general::layoutChooser()
{
    QVERIFY(insertAlbum(1));
    // A design without its full page, which choosing a full-page layout turns on.
    VrenkDataPhotoAlbum edited;
    edited.fromString(live()->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
    edited.design.b_has_fullpage_config = false;
    site.scene()->registerPropertyChange({album}, {edited.toString(QStringLiteral("dump"), true)});
    // Bound after the edit, so the sheet starts from the design without its full page.
    QVERIFY(bind(album));
    const QString main = live()->config.toString(QStringLiteral("c"), true);
    const QString fullPage = live()->config_fullpage.toString(QStringLiteral("c"), true);
    const QString design = live()->design.toString(QStringLiteral("d"), true);
    ModalRunner::setDialogHandler([&](QDialog *dialog) {
        auto *chooser = qobject_cast<PhotoAlbumLayoutChooser *>(dialog);
        if (!chooser)
            return int(QDialog::Rejected);
        // With the main group off and the secondary one on, the choice concerns the full page
        // alone, so the main layout must come out unchanged.
        chooser->form()->groupBox_main_layout->setChecked(false);
        chooser->form()->groupBox_secondary_layout->setChecked(true);
        chooser->form()->secondary_layout->setCurrentRow(0);
        // Called by name through the meta-object, which works even where accept() is not public in
        // the class.
        QMetaObject::invokeMethod(chooser, "accept");
        return chooser->result();
    });
    separate();
    const int before = undoCount();
    QTest::mouseClick(sheet->but_layout_wizard, Qt::LeftButton);
    QCOMPARE(undoCount(), before + 1);
    QCOMPARE(live()->config.toString(QStringLiteral("c"), true), main);
    QVERIFY(live()->config_fullpage.toString(QStringLiteral("c"), true) != fullPage);
    QVERIFY(live()->design.b_has_fullpage_config);
    // A single undo takes back the new full-page layout and the switch in the design together.
    site.scene()->undoStack.undo();
    QCOMPARE(live()->config_fullpage.toString(QStringLiteral("c"), true), fullPage);
    QCOMPARE(live()->design.toString(QStringLiteral("d"), true), design);
}

void TestInspectorPhotoAlbum_general::cancelledDialogsChangeNothing()
{
    QVERIFY(bind(insertAlbum(2)));
    // The properties button needs a selected photo, or its click would open no dialog.
    sheet->treeview_images->setCurrentRow(0);
    const QString before = live()->toString(QStringLiteral("dump"), true);
    const int steps = undoCount();
    QStringList seen;
    ModalRunner::setDialogHandler([&](QDialog *dialog) {
        // Logged before the dialog is answered, so the list shows which dialogs opened and in
        // which order, and a button that opens nothing cannot pass unnoticed.
        seen << QString::fromLatin1(dialog->metaObject()->className());
        if (auto *chooser = qobject_cast<PhotoAlbumLayoutChooser *>(dialog)) {
            // Templates clicked, then cancelled.
            chooser->form()->groupBox_main_layout->setChecked(true);
            chooser->form()->main_layout->setCurrentRow(1);
        }
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(sheet->but_layout_wizard, Qt::LeftButton);
    QTest::mouseClick(sheet->propertiesButton, Qt::LeftButton);
    QTest::mouseClick(sheet->addButton, Qt::LeftButton);
    // The resources manager first says that the page is not saved yet.
    QCOMPARE(seen, QStringList({"PhotoAlbumLayoutChooser", "PhotoAlbumThumbnailPropertiesDlg", "StylizedMessageBox",
                                "ResourcesManagerDialog"}));
    // A cancelled dialog must not leave even an empty step behind, which comparing the data alone
    // would miss.
    QCOMPARE(undoCount(), steps);
    QCOMPARE(live()->toString(QStringLiteral("dump"), true), before);
}

void TestInspectorPhotoAlbum_general::resolutionChoice()
{
    QVERIFY(bind(insertAlbum(1)));
    PickerComboListIntWidget *combo = sheet->cb_images_maximum_resolution;
    QCOMPARE(combo->currentData().toInt(), live()->images_max_resolution);
    separate();
    const int before = undoCount();
    const int last = combo->count() - 1;
    combo->setCurrentIndex(last);
    // QComboBox sends activated() for a choice by the user, not for setCurrentIndex(), so the
    // signal is sent by hand to act as that choice.
    emit combo->activated(last);
    QCOMPARE(live()->images_max_resolution, -1);
    QCOMPARE(undoCount(), before + 1);
    site.scene()->undoStack.undo();
    // 800 is the value the album had before the choice, also the one the combo showed after
    // binding.
    QCOMPARE(live()->images_max_resolution, 800);
}

QV_TEST_MAIN(TestInspectorPhotoAlbum_general)
#include "tst_InspectorPhotoAlbum_general.moc"
