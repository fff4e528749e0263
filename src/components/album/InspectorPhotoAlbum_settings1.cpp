/*
 * Runs a multi-page inspector sheet for an album's design, slideshow, selector, comments, image
 * compression and viewer plugin. setModule ties the widgets to fields of the album snapshot
 * through propertiesManager, and the slots handle choices with further effects, such as another
 * thumbnail unit or image quality. A plugin choice passes through updateGalleryPlugin to
 * delayed_updateGalleryPlugin, which runs from the event loop a moment later, settles the viewer
 * file and has importPluginFile bring a default one into the project. The methods share albumData,
 * which is null while no album is bound, and check it before use.
 */
#include "components/album/InspectorPhotoAlbum_settings1.h"

#include "app/ApplicationSettings.h"
#include "canvas/WysiwygModuleGeneric.h"
#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygView.h"
#include "components/album/AdvancedLayoutPropertiesDlg.h"
#include "components/album/VrenkDataPhotoAlbum.h"
#include "components/album/VrenkModulePhotoAlbum.h"
#include "components/media/UIFlashVariablesEditor.h"
#include "inspector/PickerColorWidget.h"
#include "inspector/VrenkLinkDialog.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "model/WebProject.h"
#include "references/VirtualFolderNode.h"
#include "resources/AsyncImageInsertion.h"
#include "resources/InfoInsertion.h"
#include "resources/ProjectFileRegistry.h"
#include "util/FileSystemUtil.h"
#include "values/HyperLink.h"
#include "values/TextStyle.h"
#include "widgets/ModalRunner.h"
#include "widgets/WidgetHelpers.h"
#include "ui_inspect_photoalbum_settings1.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QSettings>
#include <QTimer>

// Shared by all sheets of this class, so while one of them is handling a property change the
// others skip theirs too.
bool InspectorPhotoAlbum_settings1::propsChanging = false;

namespace {

// These names are combo data, are compared with plugin_gallery_type and complete the settings
// keys, as in gallery_viewer_purchase_page/simpleviewer, so a changed name no longer matches
// values stored earlier.
const char kSimpleViewer[] = "simpleviewer";
const char kTiltViewer[] = "tiltviewer";
const char kPurchasePageKey[] = "gallery_viewer_purchase_page/";

} // namespace

InspectorPhotoAlbum_settings1::InspectorPhotoAlbum_settings1(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , form(std::make_unique<Ui::inspect_photoalbum_settings1Class>())
{
    Ui::inspect_photoalbum_settings1Class &ui = *form;
    // Creates the widgets and also connects the two on_pbEdit slots by their names, so renaming
    // those slots would cut them off without a compile error.
    ui.setupUi(this);

    for (QWidget *widget : std::initializer_list<QWidget *>{ui.cb_diaporama_enabled, ui.cb_enabled_comment_zone,
                                                            ui.cb_comment_font_family, ui.bt_advanced_layout_1,
                                                            ui.bt_advanced_layout_2})
        setFontPixelSize(widget, 11, false);
    setFontPixelSize(ui.gb_selector_normal_mode, 11, true);
    setFontPixelSize(ui.gb_selector_fullpage_mode, 11, true);
    TextStyle::fillFontSizeCombo(ui.cb_comment_font_size);

    for (int seconds = 1; seconds <= 15; ++seconds)
        ui.cb_default_diaporama_time->addItem(tr("%1 s").arg(seconds), seconds);
    for (int pixels = 0; pixels <= 25; ++pixels)
        ui.main_image_border_size->addItem(tr("%1 px").arg(pixels), pixels);

    // The position of a title is also its item data and the index of its page in stackedWidget, so
    // the titles must follow the page order. onCompressionChanged relies on Advanced being number
    // 4.
    const QStringList pages{tr("Colors / Design"), tr("Slideshow"), tr("Selector"),
                            tr("Comments"),        tr("Advanced"),  tr("Plugins")};
    for (int i = 0; i < pages.size(); ++i)
        ui.cb_prop_selector->addItem(pages.at(i), i);
    connect(ui.cb_prop_selector, qOverload<int>(&QComboBox::activated), this,
            &InspectorPhotoAlbum_settings1::onPropChanged);

    for (QComboBox *combo : {static_cast<QComboBox *>(ui.cb_nav_horizontal_flow),
                             static_cast<QComboBox *>(ui.cb_nav_horizontal_flow_2)}) {
        combo->addItem(tr("Horizontal"), 1);
        combo->addItem(tr("Vertical"), 0);
    }

    for (int percent = 5; percent <= 100; percent += 5)
        percentSizes.append(percent);
    for (int percent = 0; percent <= 40; ++percent) {
        ui.selector_images_spacing->addItem(QStringLiteral("%1%").arg(percent), percent);
        ui.selector_images_spacing_2->addItem(QStringLiteral("%1%").arg(percent), percent);
    }
    connect(ui.thumbnail_size_is_percent, &QCheckBox::toggled, this,
            &InspectorPhotoAlbum_settings1::onCheckThumbPercent);
    connect(ui.thumbnail_size_is_percent_2, &QCheckBox::toggled, this,
            &InspectorPhotoAlbum_settings1::onCheckThumbPercent_2);

    for (QComboBox *combo : {static_cast<QComboBox *>(ui.selector_navbar_button_position),
                             static_cast<QComboBox *>(ui.selector_navbar_button_position_2)}) {
        // The item data holds the code of the side, which need not equal its row: Bottom is row 2
        // with code 7.
        combo->addItem(tr("Top"), 1);
        combo->addItem(tr("Right"), 5);
        combo->addItem(tr("Bottom"), 7);
        combo->addItem(tr("Left"), 3);
    }
    connect(ui.cb_has_fullpage_mode, &QCheckBox::toggled, this, &InspectorPhotoAlbum_settings1::onCheckEnabledFullPage);

    // The value -1 means that the album has no setting of its own and makes imageQuality use the
    // application's default. The other entries are qualities from 100 down to 0.
    ui.cb_image_compression->addItem(tr("Default compression (recommended)"), -1);
    ui.cb_image_compression->addItem(tr("Better quality"), 100);
    for (int quality = 90; quality >= 10; quality -= 10)
        ui.cb_image_compression->addItem(QStringLiteral("%1%").arg(quality), quality);
    ui.cb_image_compression->addItem(tr("Lowest quality"), 0);
    // The activated signal comes only from the user, so a binding that sets the index does not
    // start the image processing in onCompressionChanged.
    connect(ui.cb_image_compression, qOverload<int>(&QComboBox::activated), this,
            &InspectorPhotoAlbum_settings1::onCompressionChanged);

    ui.type_bg_img_fullpage->addItem(tr("Mosaic image"), 0);
    ui.type_bg_img_fullpage->addItem(tr("Stretch image"), 1);
    // The combo row is used directly as the page number of swBackground, so both must keep the
    // same order.
    connect(ui.cbBackground, qOverload<int>(&QComboBox::currentIndexChanged), ui.swBackground,
            &QStackedWidget::setCurrentIndex);

    // The search also reaches nested boxes, but only those that exist by now, so it has to follow
    // setupUi.
    const QList<QGroupBox *> groups = findChildren<QGroupBox *>();
    for (QGroupBox *group : groups)
        setFontPixelSize(group, 11, true);

    ui.cb_plugin_list->addItem(tr("No plugin"), QString());
    ui.cb_plugin_list->addItem(QStringLiteral("Simple Viewer"), QString::fromLatin1(kSimpleViewer));
    ui.cb_plugin_list->addItem(QStringLiteral("Tilt Viewer"), QString::fromLatin1(kTiltViewer));
    connect(ui.cb_plugin_list, qOverload<int>(&QComboBox::activated), this,
            &InspectorPhotoAlbum_settings1::onPluginChanged);
    connect(ui.bt_advanced_layout_1, &QPushButton::clicked, this, &InspectorPhotoAlbum_settings1::onAdvancedLayout1);
    connect(ui.bt_advanced_layout_2, &QPushButton::clicked, this, &InspectorPhotoAlbum_settings1::onAdvancedLayout2);
    connect(ui.bt_plugin_swf, &QPushButton::clicked, this, &InspectorPhotoAlbum_settings1::onPluginFileSwfclicked);
    connect(ui.cb_open_plugin_in_fullscreen, &QCheckBox::toggled, this,
            &InspectorPhotoAlbum_settings1::onPluginOpenFullScreenChanged);
    connect(propertiesManager, &WysiwygPropertiesManager::propertiesChanged, this,
            &InspectorPhotoAlbum_settings1::onPropsChanged);
}

InspectorPhotoAlbum_settings1::~InspectorPhotoAlbum_settings1() = default;

QString InspectorPhotoAlbum_settings1::getIconName() const
{
    return QStringLiteral("inspect_photoalbum_settings1.png");
}

// Several albums can be selected together. albumData is then the one snapshot passed to setModule,
// and the others are reached through the modules of propertiesManager.
bool InspectorPhotoAlbum_settings1::acceptsMultipleSelection() const
{
    return true;
}

int InspectorPhotoAlbum_settings1::getPreferredHeight() const
{
    return 500;
}

// A call still waiting in the timer of updateGalleryPlugin finds null afterwards and returns
// without touching the old snapshot.
void InspectorPhotoAlbum_settings1::forgetSnapshot(ComponentDataBase *snapshot)
{
    WysiwygInspectorSheet::forgetSnapshot(snapshot);
    if (snapshot == albumData)
        albumData = nullptr;
}

// Unless module and snapshot both belong to an album, nothing is bound and albumData stays null.
void InspectorPhotoAlbum_settings1::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    albumData = nullptr;
    auto *album = dynamic_cast<VrenkDataPhotoAlbum *>(snapshot);
    if (!qobject_cast<VrenkModulePhotoAlbum *>(module) || !album)
        return;
    albumData = album;
    Ui::inspect_photoalbum_settings1Class &ui = *form;
    WysiwygPropertiesManager *manager = propertiesManager;
    PhotoAlbumDesignSettings &design = album->design;
    PhotoAlbumConfig &config = album->config;
    PhotoAlbumConfig &fullPage = album->config_fullpage;

    manager->bindGroupBox(ui.cb_diaporama_enabled, &design.enabled_diaporama);
    manager->bindCheckBox(ui.cb_random_diaporama, &design.random_diaporama_startup);
    manager->bindComboBoxIndex(ui.cb_default_diaporama_time, &album->default_diaporama_time);
    manager->bindCheckBox(ui.cb_diaporama_at_startup, &design.b_diapo_at_startup);
    // Each binding opens the first page, so code that triggers a rebinding and wants another page
    // has to show it again.
    showPage(0);
    manager->bindColor(ui.selector_col_bg, &design.selector_bg_color);
    manager->bindColor(ui.selector_col_border, &design.selector_border_color);
    manager->bindColor(ui.selector_col_selection, &design.selector_selection_color);
    manager->bindColor(ui.selector_col_thumb_border, &design.selector_images_border_color);
    manager->bindColor(ui.main_image_col_border, &design.preview_bg_color);
    manager->bindComboBoxIndex(ui.main_image_border_size, &design.preview_border_size);
    manager->bindCheckBox(ui.main_image_shadow, &design.preview_has_shadow);
    manager->bindGroupBox(ui.cb_enabled_comment_zone, &design.display_comment_zone);
    manager->bindCheckBox(ui.cb_enabled_comment_zone_closing, &design.enabled_comment_zone_closing);
    manager->bindCheckBox(ui.cb_add_img_number_to_comments, &design.comment_display_ImageNumber);
    manager->bindCheckBox(ui.cb_fill_img_name_to_comments, &design.comment_display_ImageFileName);
    manager->bindGroupBox(ui.cb_display_tooltip_on_selector, &design.display_tooltip_on_selector);
    manager->bindCheckBox(ui.cb_add_img_number_to_tooltip, &design.tooltip_display_ImageNumber);
    manager->bindCheckBox(ui.cb_fill_img_name_to_tooltip, &design.tooltip_display_ImageFileName);
    manager->bindCheckBox(ui.cb_fill_comment_in_tooltip_by_default, &design.tooltip_display_comment_by_default);
    manager->bindCheckBox(ui.cb_text_vectorization, &album->text_vector);
    manager->bindFontComboBox(ui.cb_comment_font_family, &design.comment_font_family);
    manager->bindComboBoxIndex(ui.cb_comment_font_size, &design.comment_font_size);
    manager->bindIntValue(ui.cb_comment_text_align, &design.comment_text_align);
    manager->bindColor(ui.comment_col_bg, &design.comment_bg_color);
    manager->bindColor(ui.comment_col_border, &design.comment_border_color);
    manager->bindColor(ui.comment_col_text, &design.comment_font_color);
    manager->bindColor(ui.selector_navbar_col_bg1, &design.selector_navbar_col_bg1);
    manager->bindColor(ui.selector_navbar_col_bg2, &design.selector_navbar_col_bg2);
    manager->bindColor(ui.selector_navbar_col_border, &design.selector_navbar_col_border);
    manager->bindColor(ui.selector_navbar_col_button_normal, &design.selector_navbar_col_button_normal);
    manager->bindColor(ui.selector_navbar_col_button_over, &design.selector_navbar_col_button_over);
    manager->bindComboBoxIndex(ui.cb_nav_horizontal_flow, &config.nav_has_horizontal_flow);
    manager->bindCheckBox(ui.thumbnail_size_is_percent, &config.thumbnail_size_is_percent);
    manager->bindComboBoxIndex(ui.thumbnail_size, &config.thumbnail_size);
    manager->bindCheckBox(ui.selector_bg_shadow, &design.selector_bg_shadow);
    manager->bindCheckBox(ui.selector_navbar_button_shadow, &design.selector_button_shadow);
    manager->bindComboBoxIndex(ui.selector_images_spacing, &config.selector_images_spacing_percent);
    // Passing false keeps the stored size and only builds the list for its unit; true would
    // replace the size with a default.
    fillThumbnailSizeCombo(config, ui.thumbnail_size, false);
    manager->bindComboBoxIndex(ui.selector_navbar_button_position, &config.orientation_nav_buttons);
    manager->bindComboBoxIndex(ui.cb_nav_horizontal_flow_2, &fullPage.nav_has_horizontal_flow);
    manager->bindCheckBox(ui.thumbnail_size_is_percent_2, &fullPage.thumbnail_size_is_percent);
    manager->bindComboBoxIndex(ui.thumbnail_size_2, &fullPage.thumbnail_size);
    manager->bindComboBoxIndex(ui.selector_images_spacing_2, &fullPage.selector_images_spacing_percent);
    fillThumbnailSizeCombo(fullPage, ui.thumbnail_size_2, false);
    manager->bindComboBoxIndex(ui.selector_navbar_button_position_2, &fullPage.orientation_nav_buttons);
    manager->bindCheckBox(ui.cb_has_fullpage_mode, &design.b_has_fullpage_config);
    manager->bindComboBoxIndex(ui.cb_image_compression, &album->custom_image_compression);
    manager->bindXmlValue(ui.gradient_bg_fullpage_box, &design.bg_gradient_fullpage);
    manager->bindXmlValue(ui.bt_bg_img_fullpage, &design.bg_img_full_page);
    manager->bindComboBoxIndex(ui.type_bg_img_fullpage, &design.type_bg_img_full_page);
    manager->bindComboBoxText(ui.cb_plugin_list, &album->plugin.plugin_gallery_type);
    manager->bindCheckBox(ui.cb_open_plugin_in_fullscreen, &album->plugin.plugin_gallery_open_in_fullscreen);

    // The box emits toggled only when its state changes, so the dependent controls are set here
    // for an unchanged box too.
    onCheckEnabledFullPage(design.b_has_fullpage_config);
    // With one album the combo goes to row 1 when a background image is set and to row 0
    // otherwise. With several it is left as it stands, since they may differ.
    if (manager->getModules().size() == 1)
        ui.cbBackground->setCurrentIndex(design.bg_img_full_page.isSet() ? 1 : 0);
    updateLabelPluginFile();
}

// Setting the index does not emit activated, so the page in the stack has to be switched by an
// explicit call.
void InspectorPhotoAlbum_settings1::showPage(int index)
{
    form->cb_prop_selector->setCurrentIndex(index);
    onPropChanged(index);
}

void InspectorPhotoAlbum_settings1::onPropChanged(int index)
{
    form->stackedWidget->setCurrentIndex(form->cb_prop_selector->itemData(index, Qt::UserRole).toInt());
}

void InspectorPhotoAlbum_settings1::onCheckEnabledFullPage(bool on)
{
    form->gb_selector_fullpage_mode->setEnabled(on);
    form->gb_fullpage_background->setEnabled(on);
    form->bt_advanced_layout_2->setEnabled(on);
}

// Fills the size combo for the unit of the layout: percentages from percentSizes, or 30 to 170
// pixels in steps of 10. With reset the old number is dropped, because 60 pixels is not the same
// size as 60 percent, and 90 percent or 60 pixels takes its place. Both defaults occur in their
// lists.
void InspectorPhotoAlbum_settings1::fillThumbnailSizeCombo(PhotoAlbumConfig &layout, QComboBox *combo, bool reset)
{
    combo->clear();
    if (layout.thumbnail_size_is_percent) {
        if (reset)
            layout.thumbnail_size = 90;
        for (int percent : std::as_const(percentSizes))
            combo->addItem(QStringLiteral("%1%").arg(percent), percent);
    } else {
        if (reset)
            layout.thumbnail_size = 60;
        for (int pixels = 30; pixels <= 170; pixels += 10)
            combo->addItem(QString::number(pixels), pixels);
    }
    // A stored size that is not in the list, such as 65 pixels, gives -1, and no entry is selected
    // for it.
    const int index = combo->findData(layout.thumbnail_size);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void InspectorPhotoAlbum_settings1::onCheckThumbPercent(bool on)
{
    if (!albumData)
        return;
    // The unit is written before the refill because fillThumbnailSizeCombo reads it to choose the
    // list.
    albumData->config.thumbnail_size_is_percent = on;
    fillThumbnailSizeCombo(albumData->config, form->thumbnail_size, true);
    propertiesManager->notifyPropertyChanged();
}

void InspectorPhotoAlbum_settings1::onCheckThumbPercent_2(bool on)
{
    if (!albumData)
        return;
    albumData->config_fullpage.thumbnail_size_is_percent = on;
    fillThumbnailSizeCombo(albumData->config_fullpage, form->thumbnail_size_2, true);
    propertiesManager->notifyPropertyChanged();
}

// The album's own compression wins when it is 0 or more, so 0 is a real setting and not a missing
// one. For -1 the application's default applies, or 80 when there are no settings.
int InspectorPhotoAlbum_settings1::imageQuality() const
{
    if (!albumData)
        return 0;
    if (albumData->custom_image_compression > -1)
        return albumData->custom_image_compression;
    ApplicationSettings *settings = ApplicationSettings::instance();
    return settings ? settings->getImageSettings().getDefaultQuality() : 80;
}

void InspectorPhotoAlbum_settings1::applyImageCompression()
{
    if (!albumData)
        return;
    const int quality = imageQuality();
    // Thumbnails are asked for with at least 120 pixels a side: a thumbnail size of 60 gives 120
    // by 120, one of 150 gives 150 by 150.
    const int side = std::max(120, albumData->thumbnailSize());
    albumData->img_collection.setThumbnailsSizeAndQuality(QSize(side, side), quality);
    const int bound = albumData->images_max_resolution;
    albumData->img_collection.setImagesSizeAndQuality(QSize(bound, bound), quality);
}

void InspectorPhotoAlbum_settings1::onCompressionChanged(int index)
{
    if (!albumData)
        return;
    const int compression = form->cb_image_compression->itemData(index).toInt();
    // The refresh below rebinds the sheet before the binding's own handler of this choice could
    // run, so every selected album takes the value here.
    for (WysiwygModuleGeneric *module : propertiesManager->getModules()) {
        if (auto *album = dynamic_cast<VrenkDataPhotoAlbum *>(module->getDataSnapshot()))
            album->custom_image_compression = compression;
    }
    // imageQuality reads the value from albumData, so it must be set before the images are
    // processed.
    albumData->custom_image_compression = compression;
    applyImageCompression();
    propertiesManager->notifyPropertyChanged();
    // Rebinding returns the sheet to its first page, so page 4, Advanced, is shown again
    // afterwards and the user stays where the choice was made.
    refreshInspector();
    showPage(4);
}

void InspectorPhotoAlbum_settings1::refreshInspector()
{
    WysiwygView *view = scene ? scene->getView() : nullptr;
    if (WysiwygInspector *inspector = view ? view->getInspector() : nullptr)
        inspector->refreshVisibleSheets();
}

void InspectorPhotoAlbum_settings1::onPluginChanged(int)
{
    if (albumData)
        updateGalleryPlugin();
}

void InspectorPhotoAlbum_settings1::onPluginOpenFullScreenChanged(bool)
{
    updateGalleryPlugin();
}

// With the sheet as the timer's context, Qt drops the call if the sheet is destroyed before it
// runs.
void InspectorPhotoAlbum_settings1::updateGalleryPlugin()
{
    // After the bindings have stored the choice that started it.
    QTimer::singleShot(0, this, &InspectorPhotoAlbum_settings1::delayed_updateGalleryPlugin);
}

QString InspectorPhotoAlbum_settings1::defaultViewerFile(const QString &type)
{
    if (type == QLatin1String(kSimpleViewer))
        return ApplicationSettings::getResourcesProjectFolder() +
               QStringLiteral("file_resources/flash/album_plugin/simple_viewer/kx_free_simpleviewer.swf");
    if (type == QLatin1String(kTiltViewer))
        return ApplicationSettings::getResourcesProjectFolder() +
               QStringLiteral("file_resources/flash/album_plugin/tilt_viewer/kx_free_tiltviewer.swf");
    return QString();
}

// Compares exactly, so the caller has to lower the case first: TiltViewer.swf is accepted only as
// tiltviewer.swf. A name that fits one type does not count for the other.
bool InspectorPhotoAlbum_settings1::isViewerFile(const QString &type, const QString &lowerName)
{
    if (type == QLatin1String(kSimpleViewer))
        return lowerName == QLatin1String("viewer.swf") || lowerName == QLatin1String("kx_free_simpleviewer.swf");
    if (type == QLatin1String(kTiltViewer))
        return lowerName == QLatin1String("tiltviewer.swf") || lowerName == QLatin1String("kx_free_tiltviewer.swf");
    return false;
}

// An address that was never stored comes back as an empty string, and proVersionInfo then leaves
// out the link.
QString InspectorPhotoAlbum_settings1::purchasePage(const QString &type)
{
    return QSettings().value(QLatin1String(kPurchasePageKey) + type).toString();
}

void InspectorPhotoAlbum_settings1::setPurchasePage(const QString &type, const QString &address)
{
    QSettings().setValue(QLatin1String(kPurchasePageKey) + type, address);
}

void InspectorPhotoAlbum_settings1::delayed_updateGalleryPlugin()
{
    // Checked at this point because the album or the project can have gone between the request and
    // the delayed run.
    if (!albumData || !WebProject::currentProject())
        return;
    GalleryPluginSettings &plugin = albumData->plugin;
    const QString type = plugin.plugin_gallery_type;
    // A viewer file of the chosen type, free or PRO, stays: the user may have picked it.
    const bool kept = isViewerFile(type, plugin.plugin_gallery_swf.displayText(nullptr, true).toLower());
    // With type tiltviewer and a file viewer.swf, isViewerFile is false, so the old file gives way
    // to the default Tilt Viewer. Without a plugin the path is empty, and the new link is stored
    // without a URL.
    if (!kept) {
        HyperLink link;
        link.setLinkType(4);
        const QString path = defaultViewerFile(type);
        if (!path.isEmpty())
            link.setUrl(importPluginFile(path));
        plugin.plugin_gallery_swf = link;
    }
    albumData->refreshDefinition();
    updateLabelPluginFile();
    propertiesManager->notifyPropertyChanged();
}

// Brings a viewer file into the project's files folder and returns its key, or an empty string
// when no project is open or the copy fails. A file already there with the same name and contents
// is reused, and one with other contents is not overwritten.
QString InspectorPhotoAlbum_settings1::importPluginFile(const QString &path)
{
    WebProject *project = WebProject::currentProject();
    if (!project)
        return QString();
    ProjectFileRegistry *registry = project->fileRegistry();
    VirtualFolderNode *root = project->filesDirectory();
    const QString folder = project->projectContext().filesPath();
    const QString fileName = QFileInfo(path).fileName();

    InfoInsertion info;
    info.sourcePath = path;
    info.sourceFileName = fileName;
    info.destinationFolder = folder;
    info.destinationPath = folder + sanitizeResourceFileName(fileName);
    info.checksumPath = path;

    // Another file already holds that name: reuse a copy of ours stored under another name,
    // else take the next free name.
    if (QFileInfo::exists(info.destinationPath) && !FileSystemUtil::equalFiles(path, info.destinationPath)) {
        quint16 crc = 0;
        // The search needs both the file tree and a readable checksum; if one is missing, the file
        // just gets a new name.
        if (root && FileSystemUtil::checksum(path, &crc)) {
            InfoInsertion probe = info;
            // At this point info.destinationPath names the other file, so the probe is pointed at
            // our own source instead.
            probe.destinationPath = path;
            const QString identical = findIdenticalResource(root, probe, crc, false);
            if (!identical.isEmpty())
                return identical;
        }
        const QFileInfo taken(info.destinationPath);
        info.destinationPath = folder + FileSystemUtil::uniqueFileName(folder, taken.completeBaseName(), taken.suffix());
    }

    // The key is read from info after this call. On false the import ends with that key, and
    // neither the copy nor the registry step runs.
    if (!registerInsertedFile(root, info, info.virtualFolder + fileName, false))
        return info.key;

    // The target is built from the key and not from destinationPath, so the file on disk carries
    // the name that is returned to the caller.
    const QString destination = folder + info.key;
    // QFile::copy neither creates folders nor replaces a file, hence the folder is made first and
    // an existing target is kept.
    FileSystemUtil::mkpath(folder);
    if (!QFileInfo::exists(destination) && !QFile::copy(path, destination)) {
        qDebug() << "viewer file not copied:" << path << "to" << destination;
        // Takes back the registration, so that no entry is left for a file that was not copied.
        root->removeByKey(info.key);
        return QString();
    }
    if (registry) {
        ProjectFileEntry entry;
        entry.setKey(info.key);
        entry.setFileSource(path);
        registry->insert(entry);
        registry->save();
    }
    return info.key;
}

QString InspectorPhotoAlbum_settings1::proVersionInfo(const QString &proFile, const QString &address)
{
    QString info = tr("You can put PRO version of this plugin below");
    // Without a purchase page there is nothing to open: no link is shown.
    if (address.trimmed().isEmpty())
        return info;
    // A translation may name the PRO file; the source text does not.
    QString buy = tr("Buy PRO version");
    if (buy.contains(QLatin1String("%1")))
        buy = buy.arg(proFile);
    // The address is escaped because it stands inside a quoted attribute, which a double quote in
    // it would otherwise end.
    return info + QStringLiteral("<br><a target=\"_blank\" href=\"") + address.toHtmlEscaped() + QStringLiteral("\">")
           + buy + QStringLiteral("</a>");
}

// Shows the file name in green when isViewerFile accepts it for the chosen type and in red
// otherwise: viewer.swf is green for simpleviewer and red for tiltviewer. Without a type the
// plugin box is hidden.
void InspectorPhotoAlbum_settings1::updateLabelPluginFile()
{
    if (!albumData)
        return;
    const GalleryPluginSettings &plugin = albumData->plugin;
    const QString &type = plugin.plugin_gallery_type;
    form->cb_plugin_groupBox->setVisible(!type.isEmpty());

    QString proFile;
    QString address;
    if (type == QLatin1String(kSimpleViewer))
        proFile = QStringLiteral("viewer.swf");
    else if (type == QLatin1String(kTiltViewer))
        proFile = QStringLiteral("TiltViewer.swf");
    if (!proFile.isEmpty())
        address = purchasePage(type);
    form->label_plugin_info->setText(proVersionInfo(proFile, address));

    const QString name = plugin.plugin_gallery_swf.displayText(nullptr, true).toLower();
    const QString colour = isViewerFile(type, name) ? QStringLiteral("#009900") : QStringLiteral("#ff0000");
    form->label_file_plugin->setText(QStringLiteral("<font color=\"") + colour + QStringLiteral("\">") + name +
                                     QStringLiteral("</font>"));
}

void InspectorPhotoAlbum_settings1::onPluginFileSwfclicked()
{
    if (!albumData)
        return;
    VrenkLinkDialog dialog(getView(), albumData->plugin.plugin_gallery_swf, 1, false);
    if (ModalRunner::exec(&dialog) != 1)
        return;
    // A file of any name is stored here and shown in red if unknown, but the next run of
    // delayed_updateGalleryPlugin replaces an unknown one with the default viewer.
    albumData->plugin.plugin_gallery_swf = dialog.getValue();
    updateLabelPluginFile();
    propertiesManager->notifyPropertyChanged();
}

void InspectorPhotoAlbum_settings1::onAdvancedLayout1()
{
    editLayout(false);
}

void InspectorPhotoAlbum_settings1::onAdvancedLayout2()
{
    editLayout(true);
}

void InspectorPhotoAlbum_settings1::editLayout(bool fullPage)
{
    if (!albumData)
        return;
    // A reference into the album, so assigning the dialog's result below changes the album itself.
    PhotoAlbumConfig &layout = fullPage ? albumData->config_fullpage : albumData->config;
    // The full-page layout is edited at a fixed 800 by 600, the normal one at the album's own
    // size.
    const QSize size = fullPage ? QSize(800, 600) : albumData->geometry.size;
    AdvancedLayoutPropertiesDlg dialog(getView(), fullPage, size, layout, &albumData->design);
    if (ModalRunner::exec(&dialog) != 1)
        return;
    layout = dialog.getConfig();
    propertiesManager->notifyPropertyChanged();
    if (!fullPage)
        refreshInspector();
}

// The flag is set around the notification, so that a propertiesChanged raised by it does not start
// the slot again. It has to be cleared on every way out, or later changes would be ignored.
void InspectorPhotoAlbum_settings1::onPropsChanged()
{
    if (propsChanging || !albumData)
        return;
    propsChanging = true;
    albumData->xml_definition.refreshDefinitionFile();
    propertiesManager->notifyPropertyChanged();
    propsChanging = false;
}

void InspectorPhotoAlbum_settings1::on_pbEditXmlVariables_clicked()
{
    editVariables(true);
}

void InspectorPhotoAlbum_settings1::on_pbEditObjectVariables_clicked()
{
    editVariables(false);
}

void InspectorPhotoAlbum_settings1::editVariables(bool xmlVariables)
{
    if (!albumData)
        return;
    XmlMappingVector<FlashVariable> &list =
        xmlVariables ? albumData->plugin.plugin_gallery_xml_vars : albumData->plugin.plugin_gallery_swfobject_vars;
    // The editor changes a copy, which replaces the list only on acceptance, so cancelling leaves
    // the album's variables as they were.
    XmlMappingVector<FlashVariable> copy = list;
    UIFlashVariablesEditor editor(getView(), true);
    editor.setLabelText(xmlVariables ? tr("Optional xml variables") : tr("Optional object variables"));
    editor.setVariables(&copy);
    if (ModalRunner::exec(&editor) != QDialog::Accepted)
        return;
    list = copy;
    // The delayed update also refreshes the definition and reports the change, so neither is done
    // here.
    updateGalleryPlugin();
}
