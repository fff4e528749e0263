/*
 * Runs the inspector sheet on which one album's photos are listed, ordered and edited, and its
 * palette, photo resolution and list thumbnail size are chosen. setModule binds the sheet to an
 * album snapshot, and loadImageList copies photos and texts from it into the list widget. Moving,
 * removing and editing change the list first, and storeImageList then rebuilds the album from the
 * rows; adding goes the other way, changing the album and reloading the list. While album is null,
 * the slots store nothing.
 */
#include "components/album/InspectorPhotoAlbum_general.h"

#include "app/ApplicationSettings.h"
#include "canvas/WysiwygScene.h"
#include "canvas/WysiwygView.h"
#include "components/album/PhotoAlbumImagesView.h"
#include "components/album/PhotoAlbumLayoutChooser.h"
#include "components/album/PhotoAlbumThumbnailPropertiesDlg.h"
#include "components/album/VrenkDataPhotoAlbum.h"
#include "components/album/VrenkLanguageDataPhotoAlbum.h"
#include "components/album/VrenkModulePhotoAlbum.h"
#include "inspector/PickerComboListIntWidget.h"
#include "inspector/WysiwygInspector.h"
#include "inspector/WysiwygPropertiesManager.h"
#include "resources/ResourcesManagerDialog.h"
#include "widgets/ColourPalette.h"
#include "widgets/DialogHelpers.h"
#include "widgets/ModalRunner.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/WidgetHelpers.h"
#include "ui_inspect_photoalbum_general.h"

#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSlider>

InspectorPhotoAlbum_general::InspectorPhotoAlbum_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , form(std::make_unique<Ui::inspect_photoalbum_generalClass>())
{
    // Creates the widgets, so it must run before the aliases below are taken. It also connects
    // slots named after an object and its signal, which is how
    // on_treeview_images_itemSelectionChanged gets its calls.
    form->setupUi(this);
    but_layout_wizard = form->but_layout_wizard;
    cb_predefined_palettes = form->cb_predefined_palettes;
    treeview_images = form->treeview_images;
    grp_button_images_treview = form->grp_button_images_treview;
    slider_thumbnail = form->slider_thumbnail;
    label = form->label;
    cb_images_maximum_resolution = form->cb_images_maximum_resolution;

    cb_predefined_palettes->installEventFilter(this);

    grp_button_images_treview->setOrientation(Qt::Vertical);
    grp_button_images_treview->setAlignment(Qt::AlignTop | Qt::AlignRight);
    grp_button_images_treview->updateLayout();

    addButton = makeButton(QStringLiteral(":/normal_mac_icones/add.png"), tr("Add photo(s)"),
                           &InspectorPhotoAlbum_general::addImage);
    removeButton = makeButton(QStringLiteral(":/normal_mac_icones/remove.png"), tr("Remove photo(s)"),
                              &InspectorPhotoAlbum_general::removeImage);
    upButton = makeButton(QStringLiteral(":/normal_mac_icones/up.png"), tr("Move photo(s) up"),
                          &InspectorPhotoAlbum_general::upCurrentImage);
    downButton = makeButton(QStringLiteral(":/normal_mac_icones/down.png"), tr("Move photo(s) down"),
                            &InspectorPhotoAlbum_general::downCurrentImage);
    propertiesButton = makeButton(QStringLiteral(":/normal_mac_icones/edit.png"), tr("Photo properties"),
                                  &InspectorPhotoAlbum_general::editCurrentPhotoProperties);
    for (StylizedButton *button : {removeButton, propertiesButton, upButton, downButton})
        button->setEnabled(false);
    for (StylizedButton *button : {addButton, removeButton, propertiesButton, upButton, downButton})
        grp_button_images_treview->addButton(button);

    setFontPixelSize(but_layout_wizard, 11, false);
    connect(but_layout_wizard, &QPushButton::clicked, this, &InspectorPhotoAlbum_general::chooseAlbumLayout);

    setFontPixelSize(treeview_images, 11, false);
    connect(treeview_images, &PhotoAlbumImagesView::sig_keyDoubleClic, this,
            &InspectorPhotoAlbum_general::editCurrentPhotoProperties);
    connect(treeview_images, &PhotoAlbumImagesView::sig_keyDelete, this, &InspectorPhotoAlbum_general::removeImage);

    setFontPixelSize(cb_predefined_palettes, 11, false);
    connect(cb_predefined_palettes, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &InspectorPhotoAlbum_general::onChangePredefinedPalette);

    // Each size is the side of a square bound and is kept as item data, so 1024 shows as
    // 1024x1024. The last entry carries -1 in place of a side.
    for (int size : {320, 600, 800, 1024, 1240, 1600})
        cb_images_maximum_resolution->addItem(QIcon(), QStringLiteral("%1x%2").arg(size).arg(size), size);
    cb_images_maximum_resolution->addItem(QIcon(), tr("Original size"), -1);
    // The activated signal comes only from a choice by the user, so filling the combo or setting
    // its index from a binding starts no relayout.
    connect(cb_images_maximum_resolution, qOverload<int>(&QComboBox::activated), this,
            &InspectorPhotoAlbum_general::onResolutionChanged);

    connect(slider_thumbnail, &QSlider::valueChanged, this, &InspectorPhotoAlbum_general::valueSliderThumbnailChanged);

    // The slot is named in a string, so the compiler does not notice when removeImage is renamed.
    // The widget context limits the shortcut to the list having the focus.
    installDeleteShortcuts(treeview_images, this, SLOT(removeImage()), nullptr, Qt::WidgetShortcut);
    connect(propertiesManager, &WysiwygPropertiesManager::propertiesChanged, this,
            &InspectorPhotoAlbum_general::onPropsChanged);
}

// Defined here, where the generated form class is complete, because unique_ptr needs the full type
// to delete it.
InspectorPhotoAlbum_general::~InspectorPhotoAlbum_general() = default;

StylizedButton *InspectorPhotoAlbum_general::makeButton(const QString &icon, const QString &toolTip,
                                                        void (InspectorPhotoAlbum_general::*slot)())
{
    auto *button = new StylizedButton(this);
    setEmbossedIcon(button, QPixmap(icon));
    button->setToolTip(toolTip);
    connect(button, &StylizedButton::clicked, this, slot);
    return button;
}

QString InspectorPhotoAlbum_general::paletteFileName()
{
    return ApplicationSettings::getResourcesProjectFolder() + QStringLiteral("color_palette/pal_5.xml");
}

bool InspectorPhotoAlbum_general::eventFilter(QObject *watched, QEvent *event)
{
    // The wheel scrolls the inspector instead of changing the album's colours.
    if (watched == cb_predefined_palettes && event->type() == QEvent::Wheel) {
        // Returning true keeps the event from the combo, while ignoring it lets Qt offer it to the
        // parent widgets.
        event->ignore();
        return true;
    }
    return WysiwygInspectorSheet::eventFilter(watched, event);
}

bool InspectorPhotoAlbum_general::processKeySequence(const QKeySequence &sequence)
{
    if (!treeview_images->hasFocus())
        return false;
    if (sequence.matches(QKeySequence(QKeySequence::Delete)) != QKeySequence::NoMatch) {
        removeImage();
        return true;
    }
    if (sequence.matches(QKeySequence(QKeySequence::SelectAll)) != QKeySequence::NoMatch) {
        treeview_images->selectAll();
        return true;
    }
    return false;
}

QString InspectorPhotoAlbum_general::getIconName() const
{
    return QStringLiteral("inspect_photoalbum_general.png");
}

bool InspectorPhotoAlbum_general::acceptsMultipleSelection() const
{
    return false;
}

int InspectorPhotoAlbum_general::getPreferredHeight() const
{
    return 510;
}

// Drops the pointer when its snapshot is given up, so that later slots stop at their null check
// instead of touching it.
void InspectorPhotoAlbum_general::forgetSnapshot(ComponentDataBase *snapshot)
{
    WysiwygInspectorSheet::forgetSnapshot(snapshot);
    if (snapshot == album)
        album = nullptr;
}

void InspectorPhotoAlbum_general::onPropsChanged()
{
}

// Binds the sheet to one album. The pointer is cleared first, so a module or snapshot of another
// type leaves the sheet unbound.
void InspectorPhotoAlbum_general::setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module)
{
    album = nullptr;
    auto *albumModule = qobject_cast<VrenkModulePhotoAlbum *>(module);
    auto *data = dynamic_cast<VrenkDataPhotoAlbum *>(snapshot);
    if (!albumModule || !data)
        return;
    // The language codes must be in place before reloadImageList, which loops over them to give
    // the photos their texts.
    languageCode = albumModule->getCurrentLangCode();
    languageCodes = albumModule->getLanguageCodes();
    album = data;

    // Read at every binding: a missing or unreadable file leaves no palette.
    PaletteCollection palettes;
    palettes.loadFromFile(paletteFileName(), QStringLiteral("harmony"));
    // Refilling the combo raises currentIndexChanged while album is already set.
    // onChangePredefinedPalette then sees index -1 or the first entry, both without data, and
    // leaves the colours alone.
    fillPredefinedPalettes(palettes);

    slider_thumbnail->setValue(album->UI_ThumbnailSize);
    // The slider emits nothing when it already stands at this value, so the list size is applied
    // directly too.
    applyThumbnailSize(album->UI_ThumbnailSize);
    reloadImageList();
    propertiesManager->bindComboBoxIndex(cb_images_maximum_resolution, &album->images_max_resolution);
}

void InspectorPhotoAlbum_general::valueSliderThumbnailChanged(int value)
{
    if (!album)
        return;
    album->UI_ThumbnailSize = value;
    applyThumbnailSize(value);
    propertiesManager->notifyPropertyChanged();
}

// Turns the slider value into pixels in whole numbers: 0 gives 30, 50 gives 50 * 130 / 100 + 30 =
// 95, and 100 gives 160.
void InspectorPhotoAlbum_general::applyThumbnailSize(int value)
{
    treeview_images->setThumbnailSize(value * 130 / 100 + 30);
}

// Recalculates the sizes for the photos now in the album, so the collection must be rebuilt before
// this is called. A row of -1 means that no photo is current.
void InspectorPhotoAlbum_general::refreshAfterImageChange()
{
    if (!album)
        return;
    album->updateImageSizes();
    const int row = treeview_images->currentRow();
    if (row >= 0)
        treeview_images->setCurrentItem(treeview_images->item(row));
}

void InspectorPhotoAlbum_general::chooseAlbumLayout()
{
    if (!album)
        return;
    // The chooser gets pointers to the album's own layouts and design, so no result is copied back
    // after it is accepted.
    PhotoAlbumLayoutChooser chooser(getView(), &album->config, &album->config_fullpage, &album->design);
    if (ModalRunner::exec(&chooser) != QDialog::Accepted)
        return;
    album->updateImageSizes();
    propertiesManager->notifyPropertyChanged();
    WysiwygView *view = scene ? scene->getView() : nullptr;
    if (view && view->getInspector())
        view->getInspector()->refreshVisibleSheets();
}

void InspectorPhotoAlbum_general::fillPredefinedPalettes(const PaletteCollection &collection)
{
    const QList<ColourPalette> palettes = collection.palettes();
    cb_predefined_palettes->setVisible(!palettes.isEmpty());
    cb_predefined_palettes->clear();
    cb_predefined_palettes->addItem(tr("Customize Palette"), QString());
    ColourPalette greys;
    greys.setColors({QColor(0x33, 0x33, 0x33), QColor(0x8c, 0x8c, 0x8c), QColor(0xb3, 0xb3, 0xb3),
                     QColor(0xd9, 0xd9, 0xd9), QColor(0xff, 0xff, 0xff)});
    // The marks $default and $theme are compared literally in onChangePredefinedPalette. The
    // palettes from the file carry all their colours as a dump string, which is parsed back there.
    addPaletteItem(greys, tr("Default colors"), QStringLiteral("$default"));
    addPaletteItem(themePalette(), tr("Site theme"), QStringLiteral("$theme"));
    for (ColourPalette palette : palettes)
        addPaletteItem(palette, palette.name(), palette.toString(QStringLiteral("dump"), true));
}

// Draws the palette as a row of colour fields beside the text. With a combo 24 pixels high and
// five colours, s is 20 and the pixmap is 104 by 20, with fields 20 wide and 16 high at x = 2, 22,
// 42, 62 and 82.
void InspectorPhotoAlbum_general::addPaletteItem(const ColourPalette &palette, const QString &text,
                                                 const QString &data)
{
    const int s = cb_predefined_palettes->height() - 4;
    const int n = int(palette.colors().size());
    const QSize size(n * s + 4, s);
    cb_predefined_palettes->setIconSize(size);
    // A combo no more than 4 pixels high makes s zero or negative; the 1 by 1 pixmap then avoids
    // painting on a null one.
    QPixmap swatch(size.isValid() && !size.isEmpty() ? size : QSize(1, 1));
    swatch.fill(Qt::white);
    {
        QPainter painter(&swatch);
        for (int i = 0; i < n; ++i)
            painter.fillRect(QRect(2 + i * s, 2, s, s - 4), palette.colors().at(i));
        painter.setPen(Qt::black);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(2, 2, n * s, s - 4));
    }
    cb_predefined_palettes->addItem(QIcon(swatch), text, data);
}

void InspectorPhotoAlbum_general::onChangePredefinedPalette(int index)
{
    if (!album)
        return;
    const QString choice = cb_predefined_palettes->itemData(index, Qt::UserRole).toString();
    if (choice.isEmpty())
        return;
    if (choice == QLatin1String("$theme")) {
        album->design.useThemeColors();
    } else if (choice == QLatin1String("$default")) {
        const PhotoAlbumDesignSettings defaults;
        album->design.copyColorsFrom(defaults);
    } else {
        ColourPalette palette;
        palette.fromString(choice, QStringLiteral("dump"));
        album->design.applyPalette(palette);
    }
    album->xml_definition.refreshDefinitionFile();
    propertiesManager->notifyPropertyChanged();
    if (WysiwygInspector *inspector = getInspector())
        inspector->refreshVisibleSheets();
}

// Texts are matched to photos by position, so text i belongs to photo i. Photos beyond the end of
// a language's list get empty texts: with three photos and two texts the third one is blank.
void InspectorPhotoAlbum_general::loadImageList(VrenkDataPhotoAlbum *data)
{
    if (!data)
        return;
    for (const QString &code : std::as_const(languageCodes)) {
        VrenkLanguageDataPhotoAlbum *texts = data->getLanguageData(code, true);
        const int items = texts ? texts->itemCount() : 0;
        for (int i = 0; i < data->img_collection.images.size(); ++i)
            data->img_collection.images[i].setTextsForLanguage(
                code, i < items ? texts->items.at(i) : PhotoAlbumItemText());
    }
    treeview_images->setImages(data->img_collection);
    on_treeview_images_itemSelectionChanged();
}

void InspectorPhotoAlbum_general::reloadImageList()
{
    loadImageList(album);
}

// Makes the list widget the source for the album: the photos and the texts of each language are
// cleared and rebuilt in row order, which keeps the match by position that loadImageList relies
// on. With relayout the image sizes are recalculated as well.
void InspectorPhotoAlbum_general::storeImageList(bool relayout)
{
    if (!album)
        return;
    album->img_collection.clear();
    for (const QString &code : std::as_const(languageCodes)) {
        VrenkLanguageDataPhotoAlbum *texts = album->getLanguageData(code, true);
        if (!texts)
            continue;
        texts->items.clear();
        for (int row = 0; row < treeview_images->count(); ++row) {
            auto *item = static_cast<PhotoAlbumImagesViewItem *>(treeview_images->item(row));
            texts->addItem(item->image().textsForLanguage(code));
        }
    }
    for (int row = 0; row < treeview_images->count(); ++row)
        album->img_collection.addImage(static_cast<PhotoAlbumImagesViewItem *>(treeview_images->item(row))->image());
    if (relayout)
        refreshAfterImageChange();
    album->refreshDefinition();
    propertiesManager->notifyPropertyChanged();
}

void InspectorPhotoAlbum_general::on_treeview_images_itemSelectionChanged()
{
    const bool selected = !treeview_images->selectedItems().isEmpty();
    removeButton->setEnabled(selected);
    propertiesButton->setEnabled(selected);
    bool canUp = false;
    bool canDown = false;
    canMoveSelectedListItems(treeview_images, &canUp, &canDown);
    upButton->setEnabled(canUp);
    downButton->setEnabled(canDown);
}

// The view reorders its rows and storeImageList writes the new order. The photos themselves are
// unchanged, so no relayout is asked for.
void InspectorPhotoAlbum_general::upCurrentImage()
{
    treeview_images->moveSelectionUp();
    storeImageList(false);
}

void InspectorPhotoAlbum_general::downCurrentImage()
{
    treeview_images->moveSelectionDown();
    storeImageList(false);
}

void InspectorPhotoAlbum_general::removeImage()
{
    if (!album)
        return;
    const QList<QListWidgetItem *> selected = treeview_images->selectedItems();
    if (selected.isEmpty())
        return;
    // Deleting a QListWidgetItem takes it out of its list, so the current row read next already
    // refers to the shortened list.
    qDeleteAll(selected);
    const int row = treeview_images->currentRow();
    storeImageList(false);
    if (row >= 0 && treeview_images->item(row))
        treeview_images->setCurrentItem(treeview_images->item(row));
}

void InspectorPhotoAlbum_general::addImage()
{
    if (!album)
        return;
    const QStringList keys = ResourcesManagerDialog::chooseAlbumImages(getView(), QString(), QString());
    if (keys.isEmpty())
        return;
    for (const QString &key : keys) {
        // Keys already in the album are skipped, also when one occurs twice in this choice, since
        // each new image is added before the next key is checked.
        if (album->img_collection.contains(key))
            continue;
        PhotoAlbumImage image;
        image.setImageName(key);
        album->img_collection.addImage(image);
    }
    album->updateImageSizes();
    album->refreshDefinition();
    propertiesManager->notifyPropertyChanged();
    reloadImageList();
}

void InspectorPhotoAlbum_general::editCurrentPhotoProperties()
{
    if (!album)
        return;
    auto *item = static_cast<PhotoAlbumImagesViewItem *>(treeview_images->currentItem());
    if (!item)
        return;
    // The dialog works on a copy, so cancelling leaves the row as it was.
    const PhotoAlbumImage copy = item->image();
    PhotoAlbumThumbnailPropertiesDlg dialog(getView(), languageCode, copy);
    if (ModalRunner::exec(&dialog) != QDialog::Accepted)
        return;
    item->setImage(dialog.photo());
    storeImageList(true);
}

void InspectorPhotoAlbum_general::onResolutionChanged(int index)
{
    if (!album)
        return;
    // Stored here so that the relayout started next already uses the new bound.
    album->images_max_resolution = cb_images_maximum_resolution->itemData(index, Qt::UserRole).toInt();
    storeImageList(true);
}
