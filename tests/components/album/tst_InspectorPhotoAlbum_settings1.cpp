/*
 * Drives the photo album's settings sheet on a real page canvas and checks that what the user does
 * in it reaches the stored album data and the undo stack. Tests that need an album insert it into
 * the fixture's site and select it, which binds the sheet, then work its widgets and read the
 * album data back. The expected form and the widget-to-field pairs sit in two tables, and
 * data-driven tests receive an index into them. Dialogs are answered by a handler that must be
 * installed in ModalRunner before the click that opens them. Viewer file changes arrive through
 * the event loop, so they are awaited with QTRY macros, while plain edits are compared at once.
 */
#include "canvas/SiteViewFixture.h"

#include "canvas/WysiwygComponent.h"
#include "components/album/AdvancedLayoutPropertiesDlg.h"
#include "components/album/InspectorPhotoAlbum_settings1.h"
#include "components/album/PhotoAlbumLayoutCustomScene.h"
#include "components/album/VrenkDataPhotoAlbum.h"
#include "components/album/VrenkModulePhotoAlbum.h"
#include "components/media/UIFlashVariablesEditor.h"
#include "inspector/GroupTextAlignmentButtonWidget.h"
#include "inspector/PickerColorWidget.h"
#include "inspector/VrenkLinkDialog.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "references/VirtualFolderNode.h"
#include "resources/ProjectFileRegistry.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/ModalRunner.h"
#include "ui_AdvancedLayoutPropertiesDlg.h"
#include "ui_inspect_photoalbum_settings1.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>

// The album's settings sheet on the page canvas: its form, value lists, bindings with undo,
// thumbnail unit, compression, the outside gallery viewer and the dialogs it opens.
class TestInspectorPhotoAlbum_settings1 : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this pair around each data row, not once per test function, so each row starts
    // with its own site and an unbound sheet.
    void init();
    void cleanup();

    // Qt Test finds the tests among the private slots by itself; a slot ending in _data supplies
    // the rows for the slot of the same name without that ending.
    void formWidgets_data();
    void formWidgets();
    void formSetUp();
    void valueLists_data();
    void valueLists();
    void identityAndFonts();
    void bindings_data();
    void bindings();
    void bindingShowsFirstPageAndKeepsSizes();
    void twoAlbums();
    void backgroundPageFollowsTheImage();
    void thumbnailUnit_data();
    void thumbnailUnit();
    void compression_data();
    void compression();
    void viewerImport();
    void pickedViewerFile_data();
    void pickedViewerFile();
    void missingFreeViewer();
    void nameClash();
    void failedCopyRegistersNothing();
    void layoutDialogs_data();
    void layoutDialogs();
    void fullPageControls();
    void propsChangedRefreshesOnce();
    void variablesEditors_data();
    void variablesEditors();
    void frenchInterface();

private:
    // Returns the scene item of the new album and also remembers it in album, so live() without an
    // argument reads the album inserted last.
    WysiwygComponent *insertAlbum(int photos = 0);
    // Selects exactly these items and returns the sheet, or null if it has no album bound. The
    // items must not be null, since each one is dereferenced.
    InspectorPhotoAlbum_settings1 *bind(const QList<WysiwygComponent *> &items);
    // Gives null when the item holds another kind of component data. The pointer is looked up on
    // each call, so a check does not lean on one fetched before an edit.
    static VrenkDataPhotoAlbum *live(WysiwygComponent *item)
    {
        return dynamic_cast<VrenkDataPhotoAlbum *>(item->getComponentData());
    }
    VrenkDataPhotoAlbum *live() const { return live(album); }
    // Compared before and after an edit. A difference of one proves that a user action with
    // several effects was still recorded as a single step.
    int undoCount() const { return site.scene()->undoStack.count(); }
    // A move between two edits, so that the next property change is an undo step of its own.
    void separate();
    // Imitates a user's choice in a combo box, including the signal that a change made by the
    // program does not send.
    void choose(QComboBox *combo, int index);
    void chooseViewer(int index);
    // The path ends in a separator, so file names are appended to it directly.
    QString filesPath() const { return site.project->projectContext().filesPath(); }
    // Installs the answer for the next link dialog. It stays in force until another handler
    // replaces it or cleanup() removes it.
    void answerLinkDialog(const HyperLink &link);

    // Holds the project, the view and the scene. It is set up in init() for the tests that need a
    // site.
    SiteViewFixture site;
    // The working folder is shared by the whole process, so it is kept here and put back after
    // each row.
    QString previousFolder;
    // The album inserted last, not the one bound last. With two albums, tests have to pass the
    // item to live() themselves.
    WysiwygComponent *album = nullptr;
    // Filled by bind(); null until then. chooseViewer() and the tests use it without a null check,
    // so bind() has to come first.
    InspectorPhotoAlbum_settings1 *sheet = nullptr;
};

namespace {

// One expected widget of the bare form, as setupUi() leaves it before the sheet's own code has
// filled or restyled anything.
struct FormRow
{
    // The object name used to look the widget up, and also the tag of the test row.
    const char *name;
    // Compared with the exact run-time class name, so a plain QCheckBox in place of a
    // PickerBoolCheckWidget fails although it would work as a base class.
    const char *className;
    // Object name of the direct parent widget. A widget that moved into another group or page
    // fails even if it is still found.
    const char *parent;
    // Relative to the parent, not to the form. For example label_14 at y 90 lies in
    // cb_diaporama_enabled, itself at y 5, so it sits at y 95 on page_2.
    QRect geometry;
    // A null pointer skips the text check, while "" demands that the widget's text is empty.
    const char *text;
    // '-' demands an empty style sheet; other keys are turned into the expected text by styleOf().
    char style;
};

// The rows do not depend on each other, since each one is checked on a freshly built form. Their
// order matters only for the order in which tests run, so a new widget can be added anywhere.
const FormRow kForm[] = {
    {"groupBox", "QGroupBox", "page", QRect(0, 0, 201, 146), "Image navigator", '-'},
    {"selector_col_bg", "ColorControlPicker", "groupBox", QRect(10, 25, 21, 21), "", '-'},
    {"selector_col_border", "ColorControlPicker", "groupBox", QRect(10, 50, 21, 21), "", '-'},
    {"selector_col_selection", "ColorControlPicker", "groupBox", QRect(10, 75, 21, 21), "", '-'},
    {"selector_col_thumb_border", "ColorControlPicker", "groupBox", QRect(10, 100, 21, 21), "", '-'},
    {"label_2", "QLabel", "groupBox", QRect(40, 25, 171, 21), "Background", 'N'},
    {"label_3", "QLabel", "groupBox", QRect(40, 50, 171, 21), "Border", 'N'},
    {"label_4", "QLabel", "groupBox", QRect(40, 75, 171, 21), "Selection", 'N'},
    {"label_5", "QLabel", "groupBox", QRect(40, 100, 171, 21), "Thumbnail border", 'N'},
    {"selector_bg_shadow", "QCheckBox", "groupBox", QRect(10, 125, 191, 21), "Has shadow", 'N'},
    {"groupBox_3", "QGroupBox", "page", QRect(0, 360, 201, 101), "Comment zone", '-'},
    {"comment_col_bg", "ColorControlPicker", "groupBox_3", QRect(10, 25, 21, 21), "", '-'},
    {"comment_col_border", "ColorControlPicker", "groupBox_3", QRect(10, 50, 21, 21), "", '-'},
    {"label_10", "QLabel", "groupBox_3", QRect(40, 50, 161, 21), "Border", 'N'},
    {"label_11", "QLabel", "groupBox_3", QRect(40, 25, 161, 21), "Background", 'N'},
    {"comment_col_text", "ColorControlPicker", "groupBox_3", QRect(10, 75, 21, 21), "", '-'},
    {"label_12", "QLabel", "groupBox_3", QRect(40, 75, 161, 21), "Text", 'N'},
    {"groupBox_2", "QGroupBox", "page", QRect(0, 265, 201, 101), "Main image zone", '-'},
    {"main_image_col_border", "ColorControlPicker", "groupBox_2", QRect(10, 25, 21, 21), "", '-'},
    {"main_image_border_size", "QComboBox", "groupBox_2", QRect(10, 50, 71, 21), nullptr, 'N'},
    {"label", "QLabel", "groupBox_2", QRect(40, 25, 171, 21), "Border", 'N'},
    {"label_7", "QLabel", "groupBox_2", QRect(90, 50, 126, 21), "Size Border", 'N'},
    {"main_image_shadow", "QCheckBox", "groupBox_2", QRect(10, 75, 201, 21), "Has shadow", 'N'},
    {"groupBox_5", "QGroupBox", "page", QRect(0, 145, 201, 126), "Navigation bar", '-'},
    {"label_9", "QLabel", "groupBox_5", QRect(65, 75, 146, 21), "Button normal / over", 'N'},
    {"selector_navbar_col_button_over", "ColorControlPicker", "groupBox_5", QRect(35, 75, 21, 21), "", '-'},
    {"selector_navbar_col_bg2", "ColorControlPicker", "groupBox_5", QRect(35, 25, 21, 21), "", '-'},
    {"selector_navbar_col_bg1", "ColorControlPicker", "groupBox_5", QRect(10, 25, 21, 21), "", '-'},
    {"selector_navbar_col_button_normal", "ColorControlPicker", "groupBox_5", QRect(10, 75, 21, 21), "", '-'},
    {"label_6", "QLabel", "groupBox_5", QRect(65, 25, 146, 21), "Gradient Background", 'N'},
    {"label_8", "QLabel", "groupBox_5", QRect(40, 50, 166, 21), "Border", 'N'},
    {"selector_navbar_col_border", "ColorControlPicker", "groupBox_5", QRect(10, 50, 21, 21), "", '-'},
    {"selector_navbar_button_shadow", "QCheckBox", "groupBox_5", QRect(10, 100, 201, 21), "Shadow under buttons", 'N'},
    {"cb_diaporama_enabled", "QGroupBox", "page_2", QRect(0, 5, 196, 161), "Enable slideshow", '-'},
    {"label_14", "QLabel", "cb_diaporama_enabled", QRect(10, 90, 201, 18), "Delay between images", 'N'},
    {"cb_random_diaporama", "PickerBoolCheckWidget", "cb_diaporama_enabled", QRect(0, 45, 211, 16), "", 'N'},
    {"cb_default_diaporama_time", "PickerComboListIntWidget", "cb_diaporama_enabled", QRect(10, 110, 71, 21), nullptr, 'N'},
    {"cb_diaporama_at_startup", "PickerBoolCheckWidget", "cb_diaporama_enabled", QRect(0, 25, 236, 18), "Launch at startup", 'N'},
    {"label_20", "QLabel", "cb_diaporama_enabled", QRect(20, 45, 181, 26), "Random slideshow", 'N'},
    {"gb_selector_normal_mode", "QGroupBox", "page_3", QRect(0, 0, 201, 231), "Normal mode", '-'},
    {"cb_nav_horizontal_flow", "PickerComboListIntWidget", "gb_selector_normal_mode", QRect(10, 35, 111, 21), nullptr, 'N'},
    {"label_selector_thumb_direction", "QLabel", "gb_selector_normal_mode", QRect(10, 20, 181, 16), "Thumbnails direction", 'N'},
    {"thumbnail_size_is_percent", "PickerBoolCheckWidget", "gb_selector_normal_mode", QRect(10, 60, 201, 21), "Thumbnail size in percent", 'N'},
    {"thumbnail_size", "PickerComboListIntWidget", "gb_selector_normal_mode", QRect(10, 98, 61, 21), nullptr, 'N'},
    {"label_selector_thumb_spacing_2", "QLabel", "gb_selector_normal_mode", QRect(10, 163, 196, 16), "Navbar position", 'N'},
    {"selector_images_spacing", "PickerComboListIntWidget", "gb_selector_normal_mode", QRect(10, 138, 61, 21), nullptr, 'N'},
    {"label_selector_thumb_spacing", "QLabel", "gb_selector_normal_mode", QRect(10, 123, 201, 16), "Thumbnail spacing", 'N'},
    {"selector_navbar_button_position", "PickerComboListIntWidget", "gb_selector_normal_mode", QRect(10, 178, 91, 21), nullptr, 'N'},
    {"label_selector_thumb_size", "QLabel", "gb_selector_normal_mode", QRect(10, 83, 201, 16), "Thumbnails size", 'N'},
    {"gb_selector_fullpage_mode", "QGroupBox", "page_3", QRect(0, 212, 201, 211), "Full page mode", '-'},
    {"cb_nav_horizontal_flow_2", "PickerComboListIntWidget", "gb_selector_fullpage_mode", QRect(10, 35, 111, 21), nullptr, 'N'},
    {"thumbnail_size_2", "PickerComboListIntWidget", "gb_selector_fullpage_mode", QRect(10, 98, 61, 21), nullptr, 'N'},
    {"selector_images_spacing_2", "PickerComboListIntWidget", "gb_selector_fullpage_mode", QRect(10, 138, 61, 21), nullptr, 'N'},
    {"label_selector_thumb_spacing_3", "QLabel", "gb_selector_fullpage_mode", QRect(10, 123, 196, 16), "Thumbnail spacing", 'N'},
    {"label_selector_thumb_spacing_4", "QLabel", "gb_selector_fullpage_mode", QRect(10, 163, 201, 16), "Navbar position", 'N'},
    {"selector_navbar_button_position_2", "PickerComboListIntWidget", "gb_selector_fullpage_mode", QRect(10, 178, 91, 21), nullptr, 'N'},
    {"label_selector_thumb_direction_2", "QLabel", "gb_selector_fullpage_mode", QRect(10, 20, 196, 16), "Thumbnails direction", 'N'},
    {"label_selector_thumb_size_2", "QLabel", "gb_selector_fullpage_mode", QRect(10, 83, 201, 16), "Thumbnails size", 'N'},
    {"thumbnail_size_is_percent_2", "PickerBoolCheckWidget", "gb_selector_fullpage_mode", QRect(10, 60, 196, 21), "Thumbnail size in percent", 'N'},
    {"cb_display_tooltip_on_selector", "QGroupBox", "page_4", QRect(0, 165, 201, 171), "", '-'},
    {"cb_add_img_number_to_tooltip", "PickerBoolCheckWidget", "cb_display_tooltip_on_selector", QRect(0, 36, 216, 21), "Display image number", 'N'},
    {"cb_fill_img_name_to_tooltip", "PickerBoolCheckWidget", "cb_display_tooltip_on_selector", QRect(0, 55, 211, 21), "Display image filename", 'N'},
    {"cb_fill_comment_in_tooltip_by_default", "PickerBoolCheckWidget", "cb_display_tooltip_on_selector", QRect(0, 76, 206, 21), "Display comment", 'N'},
    {"label_13", "QLabel", "cb_display_tooltip_on_selector", QRect(20, 100, 171, 81), "Display comment in tooltip if tooltip is not defined", 'N'},
    {"label_19", "QLabel", "cb_display_tooltip_on_selector", QRect(25, 5, 171, 31), "Display tooltip", 'B'},
    {"cb_enabled_comment_zone", "QGroupBox", "page_4", QRect(5, 5, 201, 156), "Display comment zone", '-'},
    {"cb_comment_font_family", "QFontComboBox", "cb_enabled_comment_zone", QRect(5, 25, 186, 22), nullptr, 'N'},
    {"cb_comment_font_size", "QComboBox", "cb_enabled_comment_zone", QRect(135, 50, 55, 22), nullptr, 'N'},
    {"cb_comment_text_align", "GroupTextAlignmentButtonWidget", "cb_enabled_comment_zone", QRect(5, 50, 81, 26), nullptr, '-'},
    {"cb_enabled_comment_zone_closing", "PickerBoolCheckWidget", "cb_enabled_comment_zone", QRect(0, 85, 211, 21), "Enable comment closing", 'N'},
    {"cb_add_img_number_to_comments", "PickerBoolCheckWidget", "cb_enabled_comment_zone", QRect(0, 105, 211, 21), "Display image number", 'N'},
    {"cb_fill_img_name_to_comments", "PickerBoolCheckWidget", "cb_enabled_comment_zone", QRect(0, 125, 211, 21), "Display image filename", 'N'},
    {"cb_text_vectorization", "QCheckBox", "page_4", QRect(0, 315, 206, 51), "Active text vectorization", 'N'},
    {"cb_has_fullpage_mode", "PickerBoolCheckWidget", "page_5", QRect(0, 5, 201, 18), "", 'M'},
    {"groupBox_6", "QGroupBox", "page_5", QRect(0, 205, 201, 56), "Image compression", '-'},
    {"cb_image_compression", "QComboBox", "groupBox_6", QRect(10, 25, 190, 22), nullptr, 'N'},
    {"groupBox_7", "QGroupBox", "page_5", QRect(0, 265, 201, 91), "Advanced layout", '-'},
    {"bt_advanced_layout_1", "QPushButton", "groupBox_7", QRect(10, 25, 171, 26), "Normal mode", 'N'},
    {"bt_advanced_layout_2", "QPushButton", "groupBox_7", QRect(10, 50, 171, 26), "Fullpage mode", 'N'},
    {"gb_fullpage_background", "QWidget", "page_5", QRect(5, 30, 206, 176), nullptr, '-'},
    {"label_17", "QLabel", "gb_fullpage_background", QRect(5, 15, 181, 26), "Full page background", 'M'},
    {"cbBackground", "QComboBox", "gb_fullpage_background", QRect(0, 45, 192, 22), nullptr, 'N'},
    {"swBackground", "QStackedWidget", "gb_fullpage_background", QRect(5, 70, 196, 101), nullptr, 'M'},
    {"gradient_bg_fullpage_box", "PickerGradientWidget", "wDegradeColor", QRect(15, 15, 166, 81), nullptr, 'E'},
    {"bt_bg_img_fullpage", "PickerImageWidget", "wImage", QRect(57, 3, 58, 58), nullptr, '-'},
    {"type_bg_img_fullpage", "PickerComboListIntWidget", "wImage", QRect(26, 70, 120, 25), nullptr, 'N'},
    {"label_18", "QLabel", "page_5", QRect(20, 5, 181, 31), "Has fullpage mode", 'B'},
    {"label_15", "QLabel", "page_6", QRect(12, 12, 181, 46), "You can generate third party gallery plugins", 'N'},
    {"cb_plugin_list", "QComboBox", "page_6", QRect(9, 70, 186, 22), nullptr, 'N'},
    {"cb_plugin_groupBox", "QGroupBox", "page_6", QRect(12, 105, 197, 266), "", '-'},
    {"label_plugin_info", "QLabel", "cb_plugin_groupBox", QRect(0, 10, 191, 56), "", 'N'},
    {"bt_plugin_swf", "QPushButton", "cb_plugin_groupBox", QRect(3, 67, 188, 25), "Plugin file", 'N'},
    {"label_file_plugin", "QLabel", "cb_plugin_groupBox", QRect(9, 92, 176, 16), "", 'B'},
    {"cb_open_plugin_in_fullscreen", "QCheckBox", "cb_plugin_groupBox", QRect(0, 117, 196, 18), "Plugin display", 'N'},
    {"label_16", "QLabel", "cb_plugin_groupBox", QRect(20, 141, 171, 36), "Display plugin when album is maximized", 'N'},
    {"line", "QFrame", "cb_plugin_groupBox", QRect(9, 180, 176, 16), nullptr, '-'},
    {"pbEditObjectVariables", "QPushButton", "cb_plugin_groupBox", QRect(3, 190, 188, 25), "Edit object variables", 'N'},
    {"pbEditXmlVariables", "QPushButton", "cb_plugin_groupBox", QRect(3, 215, 188, 25), "Edit Xml variables", 'N'},
};

// The sheets are compared character by character, so 'N' and 'M' are separate keys although they
// differ just in the final semicolon. A key without a case, such as 'E', yields an empty string
// and so demands an empty sheet.
QString styleOf(char key)
{
    switch (key) {
    case 'S':
        return QStringLiteral("*{font-size:11px;}");
    case 'N':
        return QStringLiteral("*{font-size:11px;font-weight:normal}");
    case 'M':
        return QStringLiteral("*{font-size:11px;font-weight:normal;}");
    case 'B':
        return QStringLiteral("*{font-size:11px;font-weight:bold;}");
    default:
        return QString();
    }
}

// Keeps the order of the entries, because tests choose entries by index and a reordered list would
// make them pick another value.
QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Reads the default user role of each entry, the value that the bindings store, as opposed to the
// text the user sees.
QVariantList itemData(const QComboBox *combo)
{
    QVariantList data;
    for (int i = 0; i < combo->count(); ++i)
        data << combo->itemData(i);
    return data;
}

// Builds a link the way the viewer import leaves it: type 4 with the file's key as its address. No
// file has to exist under that key.
HyperLink fileLink(const QString &key)
{
    HyperLink link;
    link.setLinkType(4);
    link.setUrl(key);
    return link;
}

// Relative to the data folder, so it resolves only while init()'s working folder is in force. The
// registry is expected to remember this same relative text as the file's source.
const QString kSimplePath =
    QStringLiteral("datas/resources_project/file_resources/flash/album_plugin/simple_viewer/kx_free_simpleviewer.swf");

} // namespace

void TestInspectorPhotoAlbum_settings1::init()
{
    // Must be read before the folder is changed, or cleanup() would put back the data folder
    // instead of the original one.
    previousFolder = QDir::currentPath();
    // The free viewer files and the layout templates come from the data folder.
    QVERIFY(QDir::setCurrent(QStringLiteral(QV_SOURCE_DIR "/data")));
    // The form and the value lists need no site.
    const QByteArray test = QTest::currentTestFunction();
    // For these tests the fixture stays without a site, so they must not call insertAlbum() or
    // bind(). cleanup() still runs site.tearDown() for them, which therefore has to cope without a
    // setUp() before it.
    if (test == "formWidgets" || test == "formSetUp" || test == "valueLists")
        return;
    site.setUp();
    // QImage::save() does not create folders and insertAlbum() does not look at its result, so the
    // picture folder has to exist beforehand.
    QVERIFY(QDir().mkpath(site.project->projectContext().imagesPath()));
}

void TestInspectorPhotoAlbum_settings1::cleanup()
{
    // Some handlers capture a test's local variables by reference. Dropping the handler here keeps
    // it from being called after those locals are gone.
    ModalRunner::setDialogHandler({});
    // Both pointers lead into the site that is about to be torn down, so they are cleared with it
    // and a later row cannot pick up an old object.
    album = nullptr;
    sheet = nullptr;
    site.tearDown();
    // Also brings the process back from the temporary folder that missingFreeViewer() moves to.
    QDir::setCurrent(previousFolder);
}

// Adds the album through the view, as the editor does, then finds its scene item. With photos
// above zero it also writes that many small pictures and adds them to the album as a recorded
// property change.
WysiwygComponent *TestInspectorPhotoAlbum_settings1::insertAlbum(int photos)
{
    // The view hands back the component's data, not the scene item, and selecting needs the item.
    // The loop below finds it by comparing data pointers.
    ComponentDataBase *inserted =
        site.view->addNewComponent(QStringLiteral("VrenkDataPhotoAlbum"), QStringLiteral("Add album"));
    WysiwygComponent *item = nullptr;
    for (WysiwygComponent *candidate : site.components(true)) {
        if (candidate->getComponentData() == inserted)
            item = candidate;
    }
    // On failure album keeps its earlier value, so callers should go by the returned pointer.
    if (!item)
        return nullptr;
    album = item;
    // The photos go into a detached copy made by writing the live data to text and reading it
    // back. Registering the copy's text sends the change through the scene's property mechanism
    // instead of altering the live object behind its back.
    if (photos > 0) {
        VrenkDataPhotoAlbum edited;
        edited.fromString(live(item)->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
        // Numbering starts at 1, so two photos give p1.png and p2.png. A second album reuses the
        // same names and writes the same picture again, which leaves both albums pointing at one
        // file.
        for (int i = 1; i <= photos; ++i) {
            const QString name = QStringLiteral("p%1.png").arg(i);
            QImage image(60, 40, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            // imagesPath() is joined to the name without a separator, so it must end in one. The
            // file is written before the collection hears of its name.
            image.save(site.project->projectContext().imagesPath() + name, "PNG");
            edited.img_collection.addImageNamed(name);
        }
        // One item is paired with one dump. Tests read undoCount() after this call, so the set-up
        // does not enter their count.
        site.scene()->registerPropertyChange({item}, {edited.toString(QStringLiteral("dump"), true)});
    }
    return item;
}

// Nothing here hands the albums to the sheet directly: the selection is what binds it. Clearing
// first makes the binding start from these items alone.
InspectorPhotoAlbum_settings1 *TestInspectorPhotoAlbum_settings1::bind(const QList<WysiwygComponent *> &items)
{
    site.scene()->clearSelection();
    for (WysiwygComponent *item : items)
        item->setSelected(true);
    // The member is set even when null is returned below, so the return value tells whether the
    // sheet is usable, which is why tests wrap the call in QVERIFY.
    sheet = qobject_cast<InspectorPhotoAlbum_settings1 *>(
        site.view->getInspector()->getSheet(QStringLiteral("InspectorPhotoAlbum_settings1")));
    // Without albumData the sheet exists but shows no album, and that counts as a failure here.
    return sheet && sheet->albumData ? sheet : nullptr;
}

void TestInspectorPhotoAlbum_settings1::separate()
{
    // Moves the selected items, so it needs a bind() first. The move can add a step of its own,
    // hence undoCount() is read after this call and not before.
    site.scene()->moveSelectionBy(QPoint(1, 0));
}

// A combo box emits activated() for a user's choice, not for setCurrentIndex(), so both halves are
// done by hand.
void TestInspectorPhotoAlbum_settings1::choose(QComboBox *combo, int index)
{
    // Comes first so that a slot connected to activated() already finds the new entry when it
    // reads the current data.
    combo->setCurrentIndex(index);
    // Sent even if the index was already current, in which case setCurrentIndex() itself emits
    // nothing.
    emit combo->activated(index);
}

// Index 0 is no viewer, 1 the simple viewer and 2 the tilt viewer. The file behind the choice is
// set later from the event loop, so callers wait for the link's address.
void TestInspectorPhotoAlbum_settings1::chooseViewer(int index)
{
    choose(sheet->form->cb_plugin_list, index);
}

void TestInspectorPhotoAlbum_settings1::answerLinkDialog(const HyperLink &link)
{
    // The link is captured by copy because the handler runs after this function has returned.
    ModalRunner::setDialogHandler([link](QDialog *dialog) {
        // Any other dialog is rejected, so a wrong one opening shows up as an edit that did not
        // happen rather than as a hanging test.
        auto *linkDialog = qobject_cast<VrenkLinkDialog *>(dialog);
        if (!linkDialog)
            return int(QDialog::Rejected);
        // Calls the slot by name, which sets the link as if the user had edited it in the dialog's
        // own widgets. A renamed slot would still compile but would no longer be found.
        QMetaObject::invokeMethod(linkDialog, "onValueChanged", Q_ARG(HyperLink, link));
        // Equals QDialog::Accepted.
        return 1;
    });
}

void TestInspectorPhotoAlbum_settings1::formWidgets_data()
{
    // The index travels instead of the row itself, since a column type has to be known to Qt's
    // meta-type system and a plain int already is.
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kForm)); ++i)
        QTest::newRow(kForm[i].name) << i;
}

// Builds the bare form once per row and compares a single widget, so one wrong widget fails one
// row and leaves the others readable.
void TestInspectorPhotoAlbum_settings1::formWidgets()
{
    QFETCH(int, row);
    const FormRow &expected = kForm[row];
    // The host is never shown, so the geometry checked below is the designed one and not the
    // result of a later layout pass.
    QWidget host;
    Ui::inspect_photoalbum_settings1Class form;
    form.setupUi(&host);
    // Searches all levels below the host, which is why the parent is checked separately.
    auto *widget = host.findChild<QWidget *>(QString::fromLatin1(expected.name));
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), QString::fromLatin1(expected.className));
    QVERIFY(widget->parentWidget());
    QCOMPARE(widget->parentWidget()->objectName(), QString::fromLatin1(expected.parent));
    QCOMPARE(widget->geometry(), expected.geometry);
    // '-' is handled apart so that the failure points at an unexpected style sheet rather than at
    // a mismatch of two strings.
    if (expected.style == '-')
        QVERIFY(widget->styleSheet().isEmpty());
    else
        QCOMPARE(widget->styleSheet(), styleOf(expected.style));
    // Text is read by widget kind, as Qt has no common accessor for titles, labels and button
    // texts. A widget of none of these kinds leaves the string empty, which only matches a row
    // with "".
    if (expected.text) {
        QString text;
        if (auto *group = qobject_cast<QGroupBox *>(widget))
            text = group->title();
        else if (auto *label = qobject_cast<QLabel *>(widget))
            text = label->text();
        else if (auto *button = qobject_cast<QAbstractButton *>(widget))
            text = button->text();
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            text = itemTexts(combo).join(QLatin1Char('|'));
        QCOMPARE(text, QString::fromUtf8(expected.text));
    }
}

// Checks what the table cannot express: defaults of the whole form, repeated translation, enabled
// states, fonts and size limits.
void TestInspectorPhotoAlbum_settings1::formSetUp()
{
    QWidget named;
    // setupUi() sets the host's name only if it is empty. A host named beforehand therefore keeps
    // its name, while the unnamed sheet at the end of this test gets the form's name.
    named.setObjectName(QStringLiteral("host"));
    Ui::inspect_photoalbum_settings1Class form;
    form.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("host"));
    QCOMPARE(named.size(), QSize(221, 489));
    QCOMPARE(named.windowTitle(), QStringLiteral("inspect_photoalbum_settings1Class"));
    QCOMPARE(form.verticalLayout->spacing(), 5);
    QCOMPARE(form.verticalLayout->itemAt(0)->widget(), form.cb_prop_selector);
    QCOMPARE(form.verticalLayout->itemAt(1)->widget(), form.stackedWidget);
    QStringList pages;
    for (int i = 0; i < form.stackedWidget->count(); ++i)
        pages << form.stackedWidget->widget(i)->objectName();
    // The order is the meaning here: the page selector's entries carry the indexes 0 to 5 into
    // this stack, so page_6 is reached by index 5.
    QCOMPARE(pages, QStringList({"page", "page_2", "page_3", "page_4", "page_5", "page_6"}));
    // The bare form opens on page_4. Binding an album moves the sheet to index 0, which another
    // test checks.
    QCOMPARE(form.stackedWidget->currentIndex(), 3);
    QCOMPARE(form.swBackground->currentWidget(), form.wDegradeColor);
    QCOMPARE(form.swBackground->widget(1), form.wImage);

    // Each re-translation leaves exactly the two background entries.
    const QStringList entries{"Couleur(s)", "Image"};
    QCOMPARE(itemTexts(form.cbBackground), entries);
    form.retranslateUi(&named);
    form.retranslateUi(&named);
    QCOMPARE(itemTexts(form.cbBackground), entries);
    // The other lists stay empty in the form because the sheet's constructor fills them. Entries
    // placed in the form as well would end up in front of or behind those.
    for (QComboBox *combo : named.findChildren<QComboBox *>()) {
        // The font box lists the system's fonts by itself.
        if (combo != form.cbBackground && !qobject_cast<QFontComboBox *>(combo))
            QVERIFY2(combo->count() == 0, qPrintable(combo->objectName()));
    }

    // The three checkable groups start checked; unchecking the slide show disables its widgets.
    QVERIFY(form.cb_diaporama_enabled->isChecked());
    QVERIFY(form.cb_display_tooltip_on_selector->isChecked());
    QVERIFY(form.cb_enabled_comment_zone->isChecked());
    // Unchecking a checkable QGroupBox disables its children, so the slide show options need no
    // enabling code of their own.
    form.cb_diaporama_enabled->setChecked(false);
    for (QWidget *inside : std::initializer_list<QWidget *>{form.label_14, form.cb_random_diaporama,
                                                            form.cb_default_diaporama_time,
                                                            form.cb_diaporama_at_startup, form.label_20})
        QVERIFY2(!inside->isEnabled(), qPrintable(inside->objectName()));

    for (QWidget *normal : std::initializer_list<QWidget *>{form.cb_comment_font_family, form.cb_comment_font_size,
                                                            form.cb_comment_text_align, form.bt_advanced_layout_1,
                                                            form.bt_advanced_layout_2}) {
        // The mask tells that the weight was set on the widget itself. Comparing the weight alone
        // would also pass for a default font, which could still inherit the bold of its group.
        QVERIFY(normal->font().resolveMask() & QFont::WeightResolved);
        QCOMPARE(normal->font().weight(), QFont::Normal);
    }
    QCOMPARE(form.cb_comment_font_size->maximumSize(), QSize(55, 25));
    QCOMPARE(form.bt_advanced_layout_1->maximumHeight(), 32);
    QCOMPARE(form.bt_plugin_swf->maximumHeight(), 25);
    QCOMPARE(form.bt_bg_img_fullpage->minimumSize(), QSize(51, 51));
    QCOMPARE(form.gradient_bg_fullpage_box->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QVERIFY(form.thumbnail_size_is_percent->isCheckable());
    QVERIFY(!form.thumbnail_size_is_percent->isTristate());
    // The purchase link is opened by the label itself, so the sheet needs no slot for a click on
    // it.
    QVERIFY(form.label_plugin_info->openExternalLinks());
    QCOMPARE(form.label_plugin_info->textInteractionFlags(), Qt::TextBrowserInteraction);
    QCOMPARE(form.line->frameShape(), QFrame::HLine);

    // Built without a name on purpose to see the form's name applied, the other half of the check
    // on the named host.
    InspectorPhotoAlbum_settings1 unnamed;
    QCOMPARE(unnamed.objectName(), QStringLiteral("inspect_photoalbum_settings1Class"));
}

// Each row gives a combo box with its texts and, in the same order, the stored values. Where the
// two differ, the value is what ends up in the album.
void TestInspectorPhotoAlbum_settings1::valueLists_data()
{
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QVariantList>("data");

    QStringList texts;
    QVariantList data;
    // Fifteen entries, from "1 s" with 1 to "15 s" with 15. There is no zero, so a delay of
    // nothing cannot be chosen.
    for (int i = 1; i <= 15; ++i) {
        texts << QStringLiteral("%1 s").arg(i);
        data << i;
    }
    QTest::newRow("diaporama time") << "cb_default_diaporama_time" << texts << data;
    // The lists are reused for the next range. The row added above already holds its own copies,
    // so clearing does not touch it.
    texts.clear();
    data.clear();
    // Twenty-six entries, because 0 px, meaning no border width, is offered too.
    for (int i = 0; i <= 25; ++i) {
        texts << QStringLiteral("%1 px").arg(i);
        data << i;
    }
    QTest::newRow("border size") << "main_image_border_size" << texts << data;
    QTest::newRow("pages") << "cb_prop_selector"
                           << QStringList{"Colors / Design", "Slideshow", "Selector", "Comments", "Advanced",
                                          "Plugins"}
                           << QVariantList{0, 1, 2, 3, 4, 5};
    // The value is a flag and not the index: "Horizontal" comes first and stores 1, "Vertical"
    // stores 0.
    for (const char *name : {"cb_nav_horizontal_flow", "cb_nav_horizontal_flow_2"})
        QTest::newRow(name) << name << QStringList{"Horizontal", "Vertical"} << QVariantList{1, 0};
    texts.clear();
    data.clear();
    // Forty-one entries, 0% to 40%, shared by the normal and the full page spacing.
    for (int i = 0; i <= 40; ++i) {
        texts << QStringLiteral("%1%").arg(i);
        data << i;
    }
    for (const char *name : {"selector_images_spacing", "selector_images_spacing_2"})
        QTest::newRow(name) << name << texts << data;
    // The stored codes follow neither the index nor a running order; "Left", the fourth entry,
    // stores 3. Looking a value up by index would store the wrong side.
    for (const char *name : {"selector_navbar_button_position", "selector_navbar_button_position_2"})
        QTest::newRow(name) << name << QStringList{"Top", "Right", "Bottom", "Left"} << QVariantList{1, 5, 7, 3};
    // Here index and value are far apart: entry 0 stores -1, entry 6 stores 50, entry 8 stores 30
    // and entry 11 stores 0. Other tests choose by these indexes.
    QTest::newRow("compression") << "cb_image_compression"
                                 << QStringList{"Default compression (recommended)", "Better quality", "90%", "80%",
                                                "70%", "60%", "50%", "40%", "30%", "20%", "10%", "Lowest quality"}
                                 << QVariantList{-1, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10, 0};
    QTest::newRow("background image") << "type_bg_img_fullpage" << QStringList{"Mosaic image", "Stretch image"}
                                      << QVariantList{0, 1};
    // The identifiers are the ones kept in plugin_gallery_type, while the texts are what the user
    // reads.
    QTest::newRow("viewers") << "cb_plugin_list" << QStringList{"No plugin", "Simple Viewer", "Tilt Viewer"}
                             << QVariantList{QString(), QStringLiteral("simpleviewer"),
                                             QStringLiteral("tiltviewer")};
}

void TestInspectorPhotoAlbum_settings1::valueLists()
{
    QFETCH(QString, combo);
    QFETCH(QStringList, texts);
    QFETCH(QVariantList, data);
    // A sheet built on its own, with no site and no album, must already have its lists, so they
    // have to come from the constructor and not from a binding.
    InspectorPhotoAlbum_settings1 built;
    auto *box = built.findChild<QComboBox *>(combo);
    QVERIFY(box);
    QCOMPARE(itemTexts(box), texts);
    QCOMPARE(itemData(box), data);
}

// Checks what the inspector asks of a sheet, such as icon, height and multiple selection, then the
// fonts and the registration with the view.
void TestInspectorPhotoAlbum_settings1::identityAndFonts()
{
    InspectorPhotoAlbum_settings1 built;
    QCOMPARE(built.getIconName(), QStringLiteral("inspect_photoalbum_settings1.png"));
    QVERIFY(QFile::exists(QStringLiteral(QV_SOURCE_DIR "/data/datas/skins/default/images/wysiwyg/") +
                          built.getIconName()));
    QCOMPARE(built.getPreferredHeight(), 500);
    QVERIFY(built.acceptsMultipleSelection());
    // Twenty sizes from 5 to 100. The thumbnail list offers them while the unit is percent, and
    // another test finds "5%" and "100%" at its ends.
    QCOMPARE(built.percentSizes.size(), 20);
    QCOMPARE(built.percentSizes.first(), 5);
    QCOMPARE(built.percentSizes.last(), 100);
    const QList<QGroupBox *> groups = built.findChildren<QGroupBox *>();
    // The exact count guards the loop below: if no group were found, the loop would pass without
    // checking anything.
    QCOMPARE(groups.size(), 12);
    for (QGroupBox *group : groups) {
        QCOMPARE(group->font().pixelSize(), 11);
        QVERIFY2(group->font().bold(), qPrintable(group->objectName()));
    }
    QCOMPARE(built.form->bt_advanced_layout_1->font().pixelSize(), 11);
    // The button sits inside a bold group, so it must carry a normal weight of its own to avoid
    // inheriting it.
    QVERIFY(!built.form->bt_advanced_layout_1->font().bold());
    QVERIFY(built.form->cb_comment_font_size->count() > 0);
    // The background kind switches its page.
    built.form->cbBackground->setCurrentIndex(1);
    // Nothing emitted activated() here, so the page has to follow the index change itself. That
    // also lets a binding switch the page simply by setting the index.
    QCOMPARE(built.form->swBackground->currentWidget(), built.form->wImage);

    // The sheet is registered right after the album's general sheet.
    QVERIFY(site.view->getInspector()->getSheet(QStringLiteral("InspectorPhotoAlbum_settings1")));
}

namespace {

// Ties one widget of the sheet to the album field it edits, so a single test body can serve them
// all.
struct BindingRow
{
    const char *widget;
    // 'c' is a check box, 'g' a checkable group, 'i' a combo box with integer data, 'f' a font
    // list, 'a' the alignment buttons and 'k' a colour picker. It selects the casts below, which
    // are unchecked, so a wrong letter is undefined behaviour and not a failed test.
    char kind;
    // Returns the field as text, so flags, numbers, colours and font names can all be compared in
    // the same way.
    std::function<QString(const VrenkDataPhotoAlbum &)> field;
};

// Uses the same two strings for the stored flag and for the state of a widget, which is what makes
// them comparable.
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The table is built on first use and then kept, so references to its rows stay valid for the
// whole run. Adding a row here adds a test, as the data function walks the list.
const QList<BindingRow> &bindingRows()
{
    using A = const VrenkDataPhotoAlbum &;
    static const QList<BindingRow> rows = {
        {"cb_diaporama_enabled", 'g', [](A a) { return flag(a.design.enabled_diaporama); }},
        {"cb_random_diaporama", 'c', [](A a) { return flag(a.design.random_diaporama_startup); }},
        {"cb_default_diaporama_time", 'i', [](A a) { return QString::number(a.default_diaporama_time); }},
        {"cb_diaporama_at_startup", 'c', [](A a) { return flag(a.design.b_diapo_at_startup); }},
        {"selector_col_bg", 'k', [](A a) { return a.design.selector_bg_color.color().name(); }},
        {"selector_col_border", 'k', [](A a) { return a.design.selector_border_color.color().name(); }},
        {"selector_col_selection", 'k', [](A a) { return a.design.selector_selection_color.color().name(); }},
        {"selector_col_thumb_border", 'k',
         [](A a) { return a.design.selector_images_border_color.color().name(); }},
        {"main_image_col_border", 'k', [](A a) { return a.design.preview_bg_color.color().name(); }},
        {"main_image_border_size", 'i', [](A a) { return QString::number(a.design.preview_border_size); }},
        {"main_image_shadow", 'c', [](A a) { return flag(a.design.preview_has_shadow); }},
        {"cb_enabled_comment_zone", 'g', [](A a) { return flag(a.design.display_comment_zone); }},
        {"cb_enabled_comment_zone_closing", 'c', [](A a) { return flag(a.design.enabled_comment_zone_closing); }},
        {"cb_add_img_number_to_comments", 'c', [](A a) { return flag(a.design.comment_display_ImageNumber); }},
        {"cb_fill_img_name_to_comments", 'c', [](A a) { return flag(a.design.comment_display_ImageFileName); }},
        {"cb_display_tooltip_on_selector", 'g', [](A a) { return flag(a.design.display_tooltip_on_selector); }},
        {"cb_add_img_number_to_tooltip", 'c', [](A a) { return flag(a.design.tooltip_display_ImageNumber); }},
        {"cb_fill_img_name_to_tooltip", 'c', [](A a) { return flag(a.design.tooltip_display_ImageFileName); }},
        {"cb_fill_comment_in_tooltip_by_default", 'c',
         [](A a) { return flag(a.design.tooltip_display_comment_by_default); }},
        {"cb_text_vectorization", 'c', [](A a) { return flag(a.text_vector); }},
        {"cb_comment_font_family", 'f', [](A a) { return a.design.comment_font_family; }},
        {"cb_comment_font_size", 'i', [](A a) { return QString::number(a.design.comment_font_size); }},
        {"cb_comment_text_align", 'a', [](A a) { return QString::number(a.design.comment_text_align); }},
        {"comment_col_bg", 'k', [](A a) { return a.design.comment_bg_color.color().name(); }},
        {"comment_col_border", 'k', [](A a) { return a.design.comment_border_color.color().name(); }},
        {"comment_col_text", 'k', [](A a) { return a.design.comment_font_color.color().name(); }},
        {"selector_navbar_col_bg1", 'k', [](A a) { return a.design.selector_navbar_col_bg1.color().name(); }},
        {"selector_navbar_col_bg2", 'k', [](A a) { return a.design.selector_navbar_col_bg2.color().name(); }},
        {"selector_navbar_col_border", 'k',
         [](A a) { return a.design.selector_navbar_col_border.color().name(); }},
        {"selector_navbar_col_button_normal", 'k',
         [](A a) { return a.design.selector_navbar_col_button_normal.color().name(); }},
        {"selector_navbar_col_button_over", 'k',
         [](A a) { return a.design.selector_navbar_col_button_over.color().name(); }},
        {"cb_nav_horizontal_flow", 'i', [](A a) { return QString::number(a.config.nav_has_horizontal_flow); }},
        {"thumbnail_size", 'i', [](A a) { return QString::number(a.config.thumbnail_size); }},
        {"selector_bg_shadow", 'c', [](A a) { return flag(a.design.selector_bg_shadow); }},
        {"selector_navbar_button_shadow", 'c', [](A a) { return flag(a.design.selector_button_shadow); }},
        {"selector_images_spacing", 'i',
         [](A a) { return QString::number(a.config.selector_images_spacing_percent); }},
        {"selector_navbar_button_position", 'i',
         [](A a) { return QString::number(a.config.orientation_nav_buttons); }},
        {"cb_nav_horizontal_flow_2", 'i',
         [](A a) { return QString::number(a.config_fullpage.nav_has_horizontal_flow); }},
        {"thumbnail_size_2", 'i', [](A a) { return QString::number(a.config_fullpage.thumbnail_size); }},
        {"selector_images_spacing_2", 'i',
         [](A a) { return QString::number(a.config_fullpage.selector_images_spacing_percent); }},
        {"selector_navbar_button_position_2", 'i',
         [](A a) { return QString::number(a.config_fullpage.orientation_nav_buttons); }},
        {"cb_has_fullpage_mode", 'c', [](A a) { return flag(a.design.b_has_fullpage_config); }},
        {"type_bg_img_fullpage", 'i', [](A a) { return QString::number(a.design.type_bg_img_full_page); }},
        {"cb_open_plugin_in_fullscreen", 'c', [](A a) { return flag(a.plugin.plugin_gallery_open_in_fullscreen); }},
    };
    return rows;
}

// What the widget shows, in the field's own terms.
QString shown(QWidget *widget, char kind)
{
    // The result has to match the text the row's field function gives. A combo entry "5 px"
    // carries the number 5 and so reads as "5", like QString::number(5).
    switch (kind) {
    case 'c':
        return flag(static_cast<QCheckBox *>(widget)->isChecked());
    case 'g':
        return flag(static_cast<QGroupBox *>(widget)->isChecked());
    case 'i':
        return static_cast<QComboBox *>(widget)->currentData().toString();
    case 'f':
        return static_cast<QFontComboBox *>(widget)->currentFont().family();
    case 'a':
        return QString::number(static_cast<GroupTextAlignmentButtonWidget *>(widget)->value());
    // Colour pickers end up here. The empty string is no real reading, so the caller skips its
    // comparisons for kind 'k'.
    default:
        return QString();
    }
}

} // namespace

// Tags each row with the widget's name, so a failure names the broken binding.
void TestInspectorPhotoAlbum_settings1::bindings_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < bindingRows().size(); ++i)
        QTest::newRow(bindingRows().at(i).widget) << i;
}

// For one widget: the sheet shows the stored value, a user's change reaches the field as one undo
// step, a refresh shows the new value, and undo restores the old one.
void TestInspectorPhotoAlbum_settings1::bindings()
{
    QFETCH(int, row);
    const BindingRow &binding = bindingRows().at(row);
    QVERIFY(bind({insertAlbum()}));
    auto *widget = sheet->findChild<QWidget *>(QString::fromLatin1(binding.widget));
    QVERIFY(widget);
    // Taken from a freshly inserted album, so the starting value is the album's default and the
    // edit below has to move away from it.
    const QString before = binding.field(*live());
    if (binding.kind != 'k')
        QCOMPARE(shown(widget, binding.kind), before);

    // Keeps the coming edit apart from the insertion, so it cannot be merged into an earlier step
    // and the count can be trusted.
    separate();
    const int steps = undoCount();
    switch (binding.kind) {
    case 'c':
        // click() toggles the box and sends the same signals as a user would. It does nothing on a
        // disabled box, so the option must be enabled for a default album.
        static_cast<QCheckBox *>(widget)->click();
        break;
    case 'g':
        // setChecked() with the opposite state emits the group's toggled signal; with the same
        // state it would emit nothing.
        static_cast<QGroupBox *>(widget)->setChecked(!static_cast<QGroupBox *>(widget)->isChecked());
        break;
    case 'i': {
        auto *combo = static_cast<QComboBox *>(widget);
        QVERIFY(combo->count() > 1);
        // Takes the next entry and wraps at the end: in a list of 15, index 14 goes to (14 + 1) %
        // 15 = 0. With no current entry, index -1 goes to 0. The check above for more than one
        // entry ensures that the new index differs.
        choose(combo, (combo->currentIndex() + 1) % combo->count());
        break;
    }
    case 'f':
        // The family has to differ from the one stored by default, or there would be no change to
        // record.
        static_cast<QFontComboBox *>(widget)->setCurrentFont(QFont(QStringLiteral("Liberation Mono")));
        break;
    case 'a':
        // The signal is sent by hand and leaves the buttons as they were. The later comparison
        // with the shown value therefore proves that the refresh updated them.
        emit static_cast<GroupTextAlignmentButtonWidget *>(widget)->valueChanged(Qt::AlignRight);
        break;
    case 'k':
        // The colour is sent as a signal, without opening a picker. The field then reads
        // "#010203", which is unlikely to be a default.
        emit static_cast<ColorControlPicker *>(widget)->colorChanged(QColor(1, 2, 3));
        break;
    }
    const QString after = binding.field(*live());
    // Checked before the step count, so a binding that does nothing is reported with its unchanged
    // value.
    QVERIFY2(after != before, qPrintable(after));
    QCOMPARE(undoCount(), steps + 1);

    // A fresh binding shows the stored value; undo brings the old one back.
    site.view->getInspector()->refreshVisibleSheets();
    if (binding.kind != 'k')
        QCOMPARE(shown(widget, binding.kind), after);
    // One undo has to be enough, since the edit was a single step.
    site.scene()->undoStack.undo();
    QCOMPARE(binding.field(*live()), before);
}

// Binding must only display. Values that the lists cannot show have to survive it, and no undo
// step may appear.
void TestInspectorPhotoAlbum_settings1::bindingShowsFirstPageAndKeepsSizes()
{
    WysiwygComponent *item = insertAlbum();
    VrenkDataPhotoAlbum edited;
    edited.fromString(live(item)->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
    // A size that the percent list does not offer, and a pixel unit for the full page.
    edited.config.thumbnail_size_is_percent = true;
    // The percent list goes up in fives here, so 33 has no entry. Filling the list makes the combo
    // box settle on some entry, and that must not be written back.
    edited.config.thumbnail_size = 33;
    edited.config_fullpage.thumbnail_size_is_percent = false;
    // The pixel list runs from 30 to 170 in tens, so 110 does have an entry and can be checked as
    // the shown value below.
    edited.config_fullpage.thumbnail_size = 110;
    site.scene()->registerPropertyChange({item}, {edited.toString(QStringLiteral("dump"), true)});
    // Read after the change above was registered, so any later difference would come from the
    // binding.
    const int steps = undoCount();
    QVERIFY(bind({item}));
    QCOMPARE(sheet->form->stackedWidget->currentIndex(), 0);
    QCOMPARE(sheet->form->cb_prop_selector->currentIndex(), 0);
    QCOMPARE(live()->config.thumbnail_size, 33);
    QVERIFY(live()->config.thumbnail_size_is_percent);
    QCOMPARE(live()->config_fullpage.thumbnail_size, 110);
    // Twenty entries show that the normal layout got the percent list although its own value is
    // not in it.
    QCOMPARE(sheet->form->thumbnail_size->count(), 20);
    QCOMPARE(sheet->form->thumbnail_size_2->currentData().toInt(), 110);
    QCOMPARE(undoCount(), steps);

    // Choosing a page shows it.
    choose(sheet->form->cb_prop_selector, 5);
    // Index 5 is the sixth page, hence page_6.
    QCOMPARE(sheet->form->stackedWidget->currentWidget(), sheet->form->page_6);
}

// With two albums selected, plain bindings write to both, while some actions work on a single one.
// The test pins down which is which.
void TestInspectorPhotoAlbum_settings1::twoAlbums()
{
    WysiwygComponent *first = insertAlbum(1);
    WysiwygComponent *second = insertAlbum(1);
    QVERIFY(bind({first, second}));
    // albumData points to the album bound last. It is recognised by its unid, so the test does not
    // assume in which order the selection is handed over.
    WysiwygComponent *last = sheet->albumData->unid == live(second)->unid ? second : first;
    WysiwygComponent *other = last == first ? second : first;
    // Remembered before any edit, to prove later that the other album's size and picture quality
    // were left alone.
    const int otherSize = live(other)->config.thumbnail_size;
    const int otherQuality = live(other)->img_collection.images.first().bigImage().transformation().quality();

    // A plain binding edits both.
    sheet->form->selector_bg_shadow->click();
    // A new album has this shadow switched on, so one click must leave it off in both.
    QVERIFY(!live(first)->design.selector_bg_shadow);
    QVERIFY(!live(second)->design.selector_bg_shadow);

    // The unit's size reset, the compression and the variables act on the last bound album.
    sheet->form->thumbnail_size_is_percent->click();
    QVERIFY(!live(first)->config.thumbnail_size_is_percent);
    QVERIFY(!live(second)->config.thumbnail_size_is_percent);
    // The unit flag changes in both albums, but the matching new size of 60 pixels goes only to
    // the last one.
    QCOMPARE(live(last)->config.thumbnail_size, 60);
    QCOMPARE(live(other)->config.thumbnail_size, otherSize);

    // Entry 6 is "50%", whose stored value is 50.
    choose(sheet->form->cb_image_compression, 6);
    QCOMPARE(live(last)->img_collection.images.first().bigImage().transformation().quality(), 50);
    QCOMPARE(live(other)->img_collection.images.first().bigImage().transformation().quality(), otherQuality);
    // The choice itself is stored in both.
    QCOMPARE(live(other)->custom_image_compression, 50);
    QCOMPARE(live(last)->custom_image_compression, 50);

    ModalRunner::setDialogHandler([](QDialog *dialog) {
        auto *editor = qobject_cast<UIFlashVariablesEditor *>(dialog);
        if (!editor)
            return int(QDialog::Rejected);
        // The variable is added straight to the editor's list. Its table is not part of what is
        // tested here.
        FlashVariable variable;
        variable.name = QStringLiteral("v");
        variable.value = QStringLiteral("1");
        editor->getVariables()->append(variable);
        return int(QDialog::Accepted);
    });
    sheet->form->pbEditXmlVariables->click();
    // Waiting for the last album first gives the edit time to land, so the zero for the other
    // album is read after the fact and not too early.
    QTRY_COMPARE(live(last)->plugin.plugin_gallery_xml_vars.size(), 1);
    QCOMPARE(live(other)->plugin.plugin_gallery_xml_vars.size(), 0);
}

// Which background page is shown follows from the data: with an image reference it is the image
// page, without one the colour page.
void TestInspectorPhotoAlbum_settings1::backgroundPageFollowsTheImage()
{
    WysiwygComponent *item = insertAlbum();
    QVERIFY(bind({item}));
    QCOMPARE(sheet->form->cbBackground->currentIndex(), 0);
    QCOMPARE(sheet->form->swBackground->currentWidget(), sheet->form->wDegradeColor);
    VrenkDataPhotoAlbum edited;
    edited.fromString(live(item)->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
    // Just the reference counts. No picture was written for this album, so the choice of page
    // cannot depend on the file.
    edited.design.bg_img_full_page.setRef(QStringLiteral("p1.png"));
    site.scene()->registerPropertyChange({item}, {edited.toString(QStringLiteral("dump"), true)});
    // Binding again makes the sheet read the changed data.
    QVERIFY(bind({item}));
    QCOMPARE(sheet->form->cbBackground->currentIndex(), 1);
    QCOMPARE(sheet->form->swBackground->currentWidget(), sheet->form->wImage);
}

void TestInspectorPhotoAlbum_settings1::thumbnailUnit_data()
{
    QTest::addColumn<bool>("fullPage");
    QTest::newRow("normal") << false;
    QTest::newRow("full page") << true;
}

// Switching the unit makes the old number meaningless, so the size is reset and the list of sizes
// replaced along with it. Both layouts have to behave alike.
void TestInspectorPhotoAlbum_settings1::thumbnailUnit()
{
    QFETCH(bool, fullPage);
    QVERIFY(bind({insertAlbum()}));
    QCheckBox *unit = fullPage ? sheet->form->thumbnail_size_is_percent_2 : sheet->form->thumbnail_size_is_percent;
    QComboBox *sizes = fullPage ? sheet->form->thumbnail_size_2 : sheet->form->thumbnail_size;
    // Looks the layout up anew on each call, so the checks after a click read the current data.
    auto layout = [&]() -> PhotoAlbumConfig & { return fullPage ? live()->config_fullpage : live()->config; };
    // The test starts from percent; the first click goes to pixels and the second one back.
    QVERIFY(layout().thumbnail_size_is_percent);

    separate();
    const int steps = undoCount();
    unit->click();
    QVERIFY(!layout().thumbnail_size_is_percent);
    QCOMPARE(layout().thumbnail_size, 60);
    // Flag and size belong to one user action, so a single undo must take back both.
    QCOMPARE(undoCount(), steps + 1);
    QStringList pixels;
    // Fifteen sizes, from 30 to 170 in steps of 10. The reset value of 60 is among them, so the
    // combo box can show it.
    for (int size = 30; size <= 170; size += 10)
        pixels << QString::number(size);
    QCOMPARE(itemTexts(sizes), pixels);
    QCOMPARE(sizes->currentData().toInt(), 60);

    unit->click();
    QVERIFY(layout().thumbnail_size_is_percent);
    // Going back does not bring the earlier number back but sets 90, which the percent list
    // contains.
    QCOMPARE(layout().thumbnail_size, 90);
    QCOMPARE(sizes->count(), 20);
    QCOMPARE(sizes->itemText(0), QStringLiteral("5%"));
    QCOMPARE(sizes->itemText(19), QStringLiteral("100%"));
    QCOMPARE(sizes->currentText(), QStringLiteral("90%"));
}

// Gives the chosen entry, the value stored in the album and the quality the pictures get.
void TestInspectorPhotoAlbum_settings1::compression_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("quality");
    // The stored -1 is a marker and not a quality; the pictures are then made with 80.
    QTest::newRow("default") << 0 << -1 << 80;
    QTest::newRow("better") << 1 << 100 << 100;
    QTest::newRow("30%") << 8 << 30 << 30;
    // Zero is a real quality here and must not be taken for an unset value.
    QTest::newRow("lowest") << 11 << 0 << 0;
}

// Choosing a compression has to reach the big picture and the thumbnail of each photo, together
// with their sizes, as one undo step.
void TestInspectorPhotoAlbum_settings1::compression()
{
    QFETCH(int, entry);
    QFETCH(int, stored);
    QFETCH(int, quality);
    WysiwygComponent *item = insertAlbum(2);
    VrenkDataPhotoAlbum edited;
    edited.fromString(live(item)->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
    // No entry of the list stores 55, so each row is a real change. An album already at -1 would
    // leave the default row with nothing to record.
    edited.custom_image_compression = 55;
    // The big pictures are limited to this on both sides, which gives the 600 by 600 expected
    // below.
    edited.images_max_resolution = 600;
    site.scene()->registerPropertyChange({item}, {edited.toString(QStringLiteral("dump"), true)});
    QVERIFY(bind({item}));
    separate();
    const int steps = undoCount();
    choose(sheet->form->cb_image_compression, entry);
    QCOMPARE(live()->custom_image_compression, stored);
    QCOMPARE(undoCount(), steps + 1);
    // The layout's own thumbnails are smaller: the generated ones keep at least 120 pixels.
    QVERIFY(live()->thumbnailSize() < 120);
    // Holds because the layout's own size is below 120, as just checked; a larger one would not
    // show the lower limit at work.
    const QSize side(120, 120);
    // Walks both photos, so updating just the first would be noticed.
    for (PhotoAlbumImage &photo : live()->img_collection.images) {
        QCOMPARE(photo.bigImage().transformation().quality(), quality);
        QCOMPARE(photo.bigImage().transformation().size(), QSize(600, 600));
        QCOMPARE(photo.thumbnailImage().transformation().quality(), quality);
        QCOMPARE(photo.thumbnailImage().transformation().size(), side);
    }
    // The refresh rebinds the sheet, yet the compression's page stays in view.
    QCOMPARE(sheet->form->stackedWidget->currentWidget(), sheet->form->page_5);
    // Binding opens the first page and this test never opened page_5 itself, so the sheet must
    // have gone there as part of the refresh.
    QCOMPARE(sheet->form->cb_image_compression->currentData().toInt(), stored);
}

// Follows the viewer's file from the data folder into the project: first import, reuse by a second
// album, a change of viewer and finally no viewer.
void TestInspectorPhotoAlbum_settings1::viewerImport()
{
    WysiwygComponent *first = insertAlbum();
    QVERIFY(bind({first}));
    ProjectFileRegistry *registry = site.project->fileRegistry();
    QVERIFY(registry);
    // The key is the plain file name of the source, used alike for the link, the project folder
    // and the registry.
    const QString key = QStringLiteral("kx_free_simpleviewer.swf");

    chooseViewer(1);
    // The update runs later from the event loop, so the address is awaited; the checks after it
    // can then read the finished state.
    QTRY_COMPARE(live(first)->plugin.plugin_gallery_swf.url(), key);
    QCOMPARE(live(first)->plugin.plugin_gallery_type, QStringLiteral("simpleviewer"));
    QCOMPARE(live(first)->plugin.plugin_gallery_swf.linkType(), 4);
    QVERIFY(FileSystemUtil::equalFiles(filesPath() + key, kSimplePath));
    QVERIFY(site.project->filesDirectory()->findByKey(key));
    ProjectFileEntry entry;
    QVERIFY(registry->find(key, entry));
    // The registry keeps where the file came from, as the same relative path that was imported.
    QCOMPARE(entry.fileSource(), kSimplePath);
    QVERIFY(QFile::exists(registry->path()));
    // isHidden() asks whether the group itself was hidden. isVisible() would also be false just
    // because a parent is not on screen.
    QVERIFY(!sheet->form->cb_plugin_groupBox->isHidden());
    QCOMPARE(sheet->form->label_file_plugin->text(), QStringLiteral("<font color=\"#009900\">%1</font>").arg(key));
    // Brings the plugin page to the front so that the grabbed picture contains the file's name.
    sheet->showPage(5);
    sheet->resize(221, 489);
    const QImage picture = sheet->grab().toImage();
    // The picture is for looking at; no check depends on whether it could be saved.
    picture.save(QStringLiteral(QV_BUILD_DIR "/tests/photo_album_settings_sheet.png"));
    // The file's name shows in green.
    int green = 0;
    // The label's colour #009900 is red 0, green 153, blue 0, so its pixels pass both limits.
    // White has too much red and black too little green, so neither is counted.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            green += picture.pixelColor(x, y).green() > 120 && picture.pixelColor(x, y).red() < 60;
    // A small minimum is enough, since blended letter edges may fall outside the limits and their
    // number varies with the font.
    QVERIFY(green > 10);
    // No purchase page known: no link that would open nothing.
    QCOMPARE(sheet->form->label_plugin_info->text(), QStringLiteral("You can put PRO version of this plugin below"));


    // A second album finds the identical file: nothing copied, the registry not written again.
    QVERIFY(QFile::remove(registry->path()));
    // The registry file was just deleted as a probe: if it is still absent after the second
    // import, nothing was written.
    WysiwygComponent *second = insertAlbum();
    QVERIFY(bind({second}));
    chooseViewer(1);
    QTRY_COMPARE(live(second)->plugin.plugin_gallery_swf.url(), key);
    QVERIFY(!QFile::exists(registry->path()));
    // A single file shows that the identical viewer was reused and not copied again under a
    // numbered name.
    QCOMPARE(QDir(filesPath()).entryList(QStringList(QStringLiteral("*.swf")), QDir::Files).size(), 1);

    // Another viewer brings its own file; the first stays.
    chooseViewer(2);
    QTRY_COMPARE(live(second)->plugin.plugin_gallery_swf.url(), QStringLiteral("kx_free_tiltviewer.swf"));
    // The first album still links to this file, so a change of viewer in the second one must not
    // remove it.
    QVERIFY(QFile::exists(filesPath() + key));
    QCOMPARE(sheet->form->label_file_plugin->text(),
             QStringLiteral("<font color=\"#009900\">kx_free_tiltviewer.swf</font>"));

    // No viewer: the group hides and the link keeps no file.
    chooseViewer(0);
    QTRY_VERIFY(live(second)->plugin.plugin_gallery_swf.url().isEmpty());
    // The type stays that of a file link even though its address is now empty.
    QCOMPARE(live(second)->plugin.plugin_gallery_swf.linkType(), 4);
    QVERIFY(sheet->form->cb_plugin_groupBox->isHidden());
    QVERIFY(!sheet->form->label_plugin_info->text().contains(QLatin1String("href=")));
}

// The first file differs in name from the imported one and in letter case from what is usual, yet
// has to count as a simple viewer file. The second belongs to no known viewer.
void TestInspectorPhotoAlbum_settings1::pickedViewerFile_data()
{
    QTest::addColumn<QString>("picked");
    QTest::addColumn<bool>("recognised");
    QTest::newRow("PRO file in other case") << "Viewer.SWF" << true;
    QTest::newRow("another file") << "slides.swf" << false;
}

// A file picked by hand is stored as given, coloured by whether it fits the chosen viewer, and
// possibly replaced by the next viewer update.
void TestInspectorPhotoAlbum_settings1::pickedViewerFile()
{
    QFETCH(QString, picked);
    QFETCH(bool, recognised);
    QVERIFY(bind({insertAlbum()}));
    chooseViewer(1);
    QTRY_COMPARE(live()->plugin.plugin_gallery_swf.url(), QStringLiteral("kx_free_simpleviewer.swf"));

    // The import must be finished before this point, or its late update could overwrite the picked
    // file.
    answerLinkDialog(fileLink(picked));
    separate();
    const int steps = undoCount();
    QTest::mouseClick(sheet->form->bt_plugin_swf, Qt::LeftButton);
    // Compared without waiting: the dialog is answered inside the click, so the link is already
    // stored when the click returns.
    QCOMPARE(live()->plugin.plugin_gallery_swf.url(), picked);
    QCOMPARE(undoCount(), steps + 1);
    // The label shows the name in lower case while the link keeps its spelling: "Viewer.SWF" is
    // stored and "viewer.swf" is shown.
    QCOMPARE(sheet->form->label_file_plugin->text(),
             QStringLiteral("<font color=\"%1\">%2</font>")
                 .arg(recognised ? QStringLiteral("#009900") : QStringLiteral("#ff0000"), picked.toLower()));

    // A full-screen toggle keeps a viewer file of the chosen type and replaces any other.
    sheet->form->cb_open_plugin_in_fullscreen->click();
    // The unknown file gives way to the free viewer, whereas a recognised one stays.
    const QString expected = recognised ? picked : QStringLiteral("kx_free_simpleviewer.swf");
    QTRY_COMPARE(live()->plugin.plugin_gallery_swf.url(), expected);
    // For a recognised file the wait above ends at once, because the address was right all along.
    // This lets pending updates run, and the second comparison shows that they left the file
    // alone.
    QTest::qWait(0);
    QCOMPARE(live()->plugin.plugin_gallery_swf.url(), expected);

    // "No link" shows as such, in red; a cancelled dialog changes nothing.
    answerLinkDialog(HyperLink());
    // An empty link has type 0, unlike a viewer without a file, whose link keeps type 4.
    QTest::mouseClick(sheet->form->bt_plugin_swf, Qt::LeftButton);
    QCOMPARE(live()->plugin.plugin_gallery_swf.linkType(), 0);
    QCOMPARE(sheet->form->label_file_plugin->text(), QStringLiteral("<font color=\"#ff0000\">no link defined</font>"));
    ModalRunner::setDialogHandler([](QDialog *) { return int(QDialog::Rejected); });
    // Read after the empty link was stored, so only the cancelled dialog could change the count.
    const int before = undoCount();
    QTest::mouseClick(sheet->form->bt_plugin_swf, Qt::LeftButton);
    QCOMPARE(undoCount(), before);
    QCOMPARE(live()->plugin.plugin_gallery_swf.linkType(), 0);
}

// If the free viewer cannot be read, the choice of viewer is kept, but no file is linked or
// created.
void TestInspectorPhotoAlbum_settings1::missingFreeViewer()
{
    QVERIFY(bind({insertAlbum()}));
    QTemporaryDir elsewhere;
    // The viewer's path is relative, so from an empty folder it leads nowhere. The album is bound
    // before this, while the data folder is still current.
    QVERIFY(QDir::setCurrent(elsewhere.path()));
    // Has to be announced before the action. Qt Test also fails the test if the message does not
    // come, so this proves that the unreadable file was really tried.
    QTest::ignoreMessage(QtDebugMsg, "computeCRC error");
    chooseViewer(1);
    QTRY_COMPARE(live()->plugin.plugin_gallery_type, QStringLiteral("simpleviewer"));
    // An empty name in red is what the label shows for a viewer without a file, and awaiting it
    // tells that the deferred update has finished.
    QTRY_COMPARE(sheet->form->label_file_plugin->text(), QStringLiteral("<font color=\"#ff0000\"></font>"));
    QCOMPARE(live()->plugin.plugin_gallery_swf.linkType(), 4);
    QVERIFY(live()->plugin.plugin_gallery_swf.url().isEmpty());
    QVERIFY(!QFile::exists(filesPath() + QStringLiteral("kx_free_simpleviewer.swf")));
}

// The import may not overwrite a project file that merely has the same name. It takes a numbered
// name and finds that copy again the next time.
void TestInspectorPhotoAlbum_settings1::nameClash()
{
    // A different file of the user's already holds the viewer's name.
    QVERIFY(QDir().mkpath(filesPath()));
    // Its content differs from the viewer's, which is what separates this case from the reuse of
    // an identical file.
    QFile own(filesPath() + QStringLiteral("kx_free_simpleviewer.swf"));
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.write("the user's own file");
    // Closing writes the buffered text to disk, so the import compares against the real content.
    own.close();

    // Called directly and without a sheet; the function is static and works on the current
    // project.
    const QString first = InspectorPhotoAlbum_settings1::importPluginFile(kSimplePath);
    // The number goes between the base name and the extension and starts at 0.
    QCOMPARE(first, QStringLiteral("kx_free_simpleviewer0.swf"));
    QVERIFY(FileSystemUtil::equalFiles(filesPath() + first, kSimplePath));
    QFile kept(filesPath() + QStringLiteral("kx_free_simpleviewer.swf"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("the user's own file"));
    ProjectFileEntry entry;
    QVERIFY(site.project->fileRegistry()->find(first, entry));

    // Importing again finds that copy.
    QCOMPARE(InspectorPhotoAlbum_settings1::importPluginFile(kSimplePath), first);
    // The user's file and one copy; a third would mean that the second import had copied again.
    QCOMPARE(QDir(filesPath()).entryList(QStringList(QStringLiteral("*.swf")), QDir::Files).size(), 2);

    // Without a current project there is nowhere to import to, and the result is an empty name.
    WebProject::setCurrentProject(nullptr);
    QVERIFY(InspectorPhotoAlbum_settings1::importPluginFile(kSimplePath).isEmpty());
    // Put back so that the fixture finds its project as the current one when it is torn down.
    WebProject::setCurrentProject(site.project.get());
}

// When the copy fails, neither the project's file tree nor its registry may mention the file, or
// they would list something that is not on disk.
void TestInspectorPhotoAlbum_settings1::failedCopyRegistersNothing()
{
    // A plain file where the files folder should be: nothing can be copied into it.
    const QString folder = filesPath().chopped(1);
    // The last character, the separator, was cut off so that the name can serve for a plain file.
    // The folder itself has to go first, as a file cannot be opened under the name of an existing
    // folder.
    QDir(folder).removeRecursively();
    QFile blocker(folder);
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(bind({insertAlbum()}));
    chooseViewer(1);
    QTRY_COMPARE(live()->plugin.plugin_gallery_type, QStringLiteral("simpleviewer"));
    // The same label as for an unreadable viewer: the chosen type is kept and the name is empty.
    QTRY_COMPARE(sheet->form->label_file_plugin->text(), QStringLiteral("<font color=\"#ff0000\"></font>"));
    QVERIFY(live()->plugin.plugin_gallery_swf.url().isEmpty());
    QVERIFY(!site.project->filesDirectory()->findByKey(QStringLiteral("kx_free_simpleviewer.swf")));
    ProjectFileEntry entry;
    QVERIFY(!site.project->fileRegistry()->find(QStringLiteral("kx_free_simpleviewer.swf"), entry));
}

void TestInspectorPhotoAlbum_settings1::layoutDialogs_data()
{
    QTest::addColumn<bool>("fullPage");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("normal, OK") << false << true;
    QTest::newRow("normal, Cancel") << false << false;
    QTest::newRow("full page, OK") << true << true;
    QTest::newRow("full page, Cancel") << true << false;
}

// Opens the layout editor for one of the two layouts and changes one option in it. OK must alter
// that layout alone, Cancel nothing.
void TestInspectorPhotoAlbum_settings1::layoutDialogs()
{
    QFETCH(bool, fullPage);
    QFETCH(bool, accepted);
    QVERIFY(bind({insertAlbum()}));
    const QSize albumSize = live()->geometry.size;
    // The full page editor starts at 800 by 600. If the album had that size too, the check of the
    // starting size could not tell the two cases apart.
    QVERIFY(albumSize != QSize(800, 600));
    auto layout = [&]() -> PhotoAlbumConfig & { return fullPage ? live()->config_fullpage : live()->config; };
    // This is the layout that is not being edited. It is held by reference, so it relies on the
    // album keeping the same data object, whereas layout() looks it up each time.
    PhotoAlbumConfig &other = fullPage ? live()->config : live()->config_fullpage;
    // Layouts are compared as text, which covers all the fields they write out.
    const QString before = layout().toString(QStringLiteral("c"), true);
    const QString otherBefore = other.toString(QStringLiteral("c"), true);
    // Filled by the handler while the dialog is up and checked after the click. If another dialog
    // opened, it would stay invalid and fail the comparison.
    QSize started;
    bool wasFullPage = false;
    ModalRunner::setDialogHandler([&](QDialog *dialog) {
        auto *editor = qobject_cast<AdvancedLayoutPropertiesDlg *>(dialog);
        if (!editor)
            return int(QDialog::Rejected);
        started = editor->customScene()->album().size();
        // True when the dialog's parent is the site view, which is expected for both layouts
        // alike.
        wasFullPage = editor->parentWidget() == site.view;
        // Any change would do. Without one, accepting the dialog would leave the layout's text as
        // it was and prove nothing.
        editor->form()->cb_comment_is_included->toggle();
        return int(accepted ? QDialog::Accepted : QDialog::Rejected);
    });
    // Goes to the page with the two layout buttons, so the index 4 checked at the end tells
    // whether the sheet was bound again.
    sheet->showPage(4);
    separate();
    const int steps = undoCount();
    QTest::mouseClick(fullPage ? sheet->form->bt_advanced_layout_2 : sheet->form->bt_advanced_layout_1,
                      Qt::LeftButton);
    // The normal editor works at the size the album has on the page, the full page one at its
    // fixed starting size.
    QCOMPARE(started, fullPage ? QSize(800, 600) : albumSize);
    QVERIFY(wasFullPage);
    QCOMPARE(live()->config_fullpage.toString(QStringLiteral("c"), true) != otherBefore || !fullPage, true);
    if (!accepted) {
        // The option was toggled in the dialog here as well, so the editor must work on something
        // other than the stored layout until it is accepted.
        QCOMPARE(layout().toString(QStringLiteral("c"), true), before);
        QCOMPARE(undoCount(), steps);
        QCOMPARE(sheet->form->stackedWidget->currentIndex(), 4);
        return;
    }
    QVERIFY(layout().toString(QStringLiteral("c"), true) != before);
    QCOMPARE(other.toString(QStringLiteral("c"), true), otherBefore);
    QCOMPARE(undoCount(), steps + 1);
    // Only the normal layout rebinds the sheets, which shows the first page again.
    QCOMPARE(sheet->form->stackedWidget->currentIndex(), fullPage ? 4 : 0);
}

// Three controls make sense only with a full page layout, so they follow the switch both on a
// click and on a later binding.
void TestInspectorPhotoAlbum_settings1::fullPageControls()
{
    QVERIFY(bind({insertAlbum()}));
    QVERIFY(live()->design.b_has_fullpage_config);
    QWidget *const controls[] = {sheet->form->gb_selector_fullpage_mode, sheet->form->gb_fullpage_background,
                                 sheet->form->bt_advanced_layout_2};
    for (QWidget *control : controls)
        QVERIFY(control->isEnabled());
    sheet->form->cb_has_fullpage_mode->click();
    QVERIFY(!live()->design.b_has_fullpage_config);
    for (QWidget *control : controls)
        QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    // The normal layout's button must not be caught by the switch.
    QVERIFY(sheet->form->bt_advanced_layout_1->isEnabled());
    // A fresh binding follows the stored switch.
    site.view->getInspector()->refreshVisibleSheets();
    QVERIFY(!sheet->form->bt_advanced_layout_2->isEnabled());
    site.scene()->undoStack.undo();
    // Binding again after the undo makes the sheet read the restored switch before the button is
    // checked.
    QVERIFY(bind({album}));
    QVERIFY(sheet->form->bt_advanced_layout_2->isEnabled());
}

// An edit makes the sheet refresh the album, which could in turn report a change and start over.
// The exact counts would expose such a loop.
void TestInspectorPhotoAlbum_settings1::propsChangedRefreshesOnce()
{
    QVERIFY(bind({insertAlbum()}));
    // The album's XML definition before the edit; a different text at the end proves that the
    // refresh rebuilt it.
    const QString stamp = live()->xml_definition.toString(QStringLiteral("d"), true);
    // Created after bind(), so signals sent while binding are not counted.
    QSignalSpy changes(sheet->propertiesManager, &WysiwygPropertiesManager::propertiesChanged);
    separate();
    const int steps = undoCount();
    sheet->form->main_image_shadow->click();
    // The edit's own report and the one after the refresh; no more.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(undoCount(), steps + 1);
    QVERIFY(live()->xml_definition.toString(QStringLiteral("d"), true) != stamp);
}

// The "OK unchanged" row shows that accepting the dialog runs the viewer update even when no
// variable was added.
void TestInspectorPhotoAlbum_settings1::variablesEditors_data()
{
    QTest::addColumn<bool>("xml");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("edited");
    QTest::newRow("xml, OK") << true << true << true;
    QTest::newRow("xml, OK unchanged") << true << true << false;
    QTest::newRow("xml, Cancel") << true << false << true;
    QTest::newRow("object, OK") << false << true << true;
    QTest::newRow("object, Cancel") << false << false << true;
}

// Both variable editors share one pattern: store the list on OK, then let the viewer update run
// later. Cancel must do neither.
void TestInspectorPhotoAlbum_settings1::variablesEditors()
{
    QFETCH(bool, xml);
    QFETCH(bool, accepted);
    QFETCH(bool, edited);
    QVERIFY(bind({insertAlbum()}));
    chooseViewer(1);
    QTRY_COMPARE(live()->plugin.plugin_gallery_swf.url(), QStringLiteral("kx_free_simpleviewer.swf"));
    // A picked file of another name shows whether the viewer update ran.
    answerLinkDialog(fileLink(QStringLiteral("mine.swf")));
    // From here the link holds "mine.swf", which fits no viewer, so the update is bound to replace
    // it and thereby becomes visible.
    QTest::mouseClick(sheet->form->bt_plugin_swf, Qt::LeftButton);

    QString label;
    // Replaces the handler for the link dialog, which would reject this editor.
    ModalRunner::setDialogHandler([&](QDialog *dialog) {
        auto *editor = qobject_cast<UIFlashVariablesEditor *>(dialog);
        if (!editor)
            return int(QDialog::Rejected);
        // Takes the first label found in the dialog, whose text tells which of the two editors was
        // opened.
        label = editor->findChild<QLabel *>() ? editor->findChild<QLabel *>()->text() : QString();
        if (edited) {
            FlashVariable variable;
            variable.name = QStringLiteral("frameColor");
            variable.value = QStringLiteral("0x336699");
            editor->getVariables()->append(variable);
        }
        return int(accepted ? QDialog::Accepted : QDialog::Rejected);
    });
    // Keeps the picked file's step apart, so the count below covers the variables and the viewer
    // update alone.
    separate();
    const int steps = undoCount();
    // Reached through the form's connection by name alone.
    QTest::mouseClick(xml ? sheet->form->pbEditXmlVariables : sheet->form->pbEditObjectVariables, Qt::LeftButton);
    QCOMPARE(label, xml ? QStringLiteral("Optional xml variables") : QStringLiteral("Optional object variables"));
    // Taken after the dialog has closed but before the deferred update, so the references rely on
    // the album keeping its data object while events are processed.
    const XmlMappingVector<FlashVariable> &list =
        xml ? live()->plugin.plugin_gallery_xml_vars : live()->plugin.plugin_gallery_swfobject_vars;
    const XmlMappingVector<FlashVariable> &otherList =
        xml ? live()->plugin.plugin_gallery_swfobject_vars : live()->plugin.plugin_gallery_xml_vars;
    if (!accepted) {
        // Gives an unwanted deferred update the chance to run, as otherwise the checks would pass
        // just by being early.
        QTest::qWait(0);
        // The handler did append a variable in the Cancel rows, so an empty list shows that the
        // editor worked on a copy.
        QCOMPARE(list.size(), 0);
        QCOMPARE(undoCount(), steps);
        QCOMPARE(live()->plugin.plugin_gallery_swf.url(), QStringLiteral("mine.swf"));
        return;
    }
    // Stored at once, then the deferred viewer update replaces the picked file and records it.
    QTRY_COMPARE(live()->plugin.plugin_gallery_swf.url(), QStringLiteral("kx_free_simpleviewer.swf"));
    // In the unchanged row the list stays empty, and the replaced file is the sole content of the
    // undo step.
    QCOMPARE(list.size(), edited ? 1 : 0);
    if (edited)
        QCOMPARE(list.first().value, QStringLiteral("0x336699"));
    // Guards against both buttons writing to the same list.
    QCOMPARE(otherList.size(), 0);
    // Variables and viewer file together make one step, although they are stored at different
    // moments.
    QCOMPARE(undoCount(), steps + 1);
}

// Checks texts from the form, from the value lists and from the binding with the French
// translation installed.
void TestInspectorPhotoAlbum_settings1::frenchInterface()
{
    WysiwygComponent *item = insertAlbum();
    VrenkDataPhotoAlbum edited;
    edited.fromString(live(item)->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
    // The type is written into the data directly, so no viewer is chosen in the sheet and the test
    // does not wait for an import.
    edited.plugin.plugin_gallery_type = QStringLiteral("tiltviewer");
    site.scene()->registerPropertyChange({item}, {edited.toString(QStringLiteral("dump"), true)});

    QTranslator french;
    // The translation file comes from the build folder, so the languages have to be built before
    // this test can pass.
    QVERIFY(french.load(QStringLiteral(QV_BUILD_DIR "/datas/languages/app_fr.qm")));
    QCoreApplication::installTranslator(&french);
    // Built after the translator is installed, because its texts are looked up while it is being
    // constructed.
    InspectorPhotoAlbum_settings1 built;
    QVERIFY(bind({item}));
    // Kept as a string while French is active, since the label is written during the binding.
    const QString shown = sheet->form->label_plugin_info->text();
    // The address contains an ampersand on purpose: inside the link it has to appear as "&amp;",
    // so "a=1&b=2" becomes "a=1&amp;b=2".
    const QString info = InspectorPhotoAlbum_settings1::proVersionInfo(QStringLiteral("TiltViewer.swf"),
                                                                        QStringLiteral("https://tilt.example/buy?a=1&b=2"));
    // Copies of the label texts were taken above, and the checks below rely on the built sheet
    // keeping the texts it received while French was active.
    QCoreApplication::removeTranslator(&french);

    QCOMPARE(built.form->cb_prop_selector->itemText(0), QStringLiteral("Couleurs / Apparence"));
    QCOMPARE(built.form->groupBox->title(), QStringLiteral("Navigateur d'images"));
    // The two background entries read the same in both languages.
    QCOMPARE(itemTexts(built.form->cbBackground), QStringList({"Couleur(s)", "Image"}));
    QCOMPARE(built.form->cb_plugin_list->itemText(2), QStringLiteral("Tilt Viewer"));
    // The French text names the PRO file of the chosen viewer, when there is a page to buy it.
    QVERIFY2(info.endsWith(QStringLiteral("<br><a target=\"_blank\" href=\"https://tilt.example/buy?a=1&amp;b=2\">"
                                          "Acheter la version PRO (TiltViewer.swf)</a>")),
             qPrintable(info));
    // The text is there but without a link, since the sheet itself knows no purchase page for this
    // viewer.
    QVERIFY2(!shown.isEmpty() && !shown.contains(QLatin1String("<a ")), qPrintable(shown));
}

QV_TEST_MAIN(TestInspectorPhotoAlbum_settings1)
#include "tst_InspectorPhotoAlbum_settings1.moc"
