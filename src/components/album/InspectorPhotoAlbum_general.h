/*
 * Declares a sheet that edits one album at a time. The widgets are reached through plain pointers
 * taken from form once it is set up, and the album through a pointer that setModule sets and
 * forgetSnapshot clears. The list methods work as a pair: loadImageList fills the list widget from
 * the album and storeImageList writes the rows back, both over the codes in languageCodes.
 */
#pragma once

#include "inspector/WysiwygInspectorSheet.h"

#include <QString>
#include <QStringList>

#include <memory>

class ColourPalette;
class PaletteCollection;
class PhotoAlbumImagesView;
class PickerComboListIntWidget;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;
class StylizedButton;
class StylizedGroupButton;
class VrenkDataPhotoAlbum;
namespace Ui {
class inspect_photoalbum_generalClass;
}

// The album's first sheet: its photo list, predefined palettes, the resolution of its generated
// photos, the thumbnail size of the list and the layout chooser.
class InspectorPhotoAlbum_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorPhotoAlbum_general(QWidget *parent = nullptr);
    ~InspectorPhotoAlbum_general() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    bool processKeySequence(const QKeySequence &sequence) override;
    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    void applyThumbnailSize(int value);
    void refreshAfterImageChange();
    void loadImageList(VrenkDataPhotoAlbum *album);
    void reloadImageList();
    void storeImageList(bool relayout);
    void fillPredefinedPalettes(const PaletteCollection &collection);
    void addPaletteItem(const ColourPalette &palette, const QString &label, const QString &data);

    // The palette file, relative to the data folder.
    static QString paletteFileName();

    // Holds the generated form's widget pointers; the widgets themselves are children of the sheet
    // and are deleted by Qt.
    std::unique_ptr<Ui::inspect_photoalbum_generalClass> form;
    QPushButton *but_layout_wizard = nullptr;
    QComboBox *cb_predefined_palettes = nullptr;
    PhotoAlbumImagesView *treeview_images = nullptr;
    StylizedGroupButton *grp_button_images_treview = nullptr;
    QSlider *slider_thumbnail = nullptr;
    QLabel *label = nullptr;
    PickerComboListIntWidget *cb_images_maximum_resolution = nullptr;
    StylizedButton *addButton = nullptr;
    // Disabled without a selection, like the properties button; the up and down buttons depend on
    // whether the selected rows can move.
    StylizedButton *removeButton = nullptr;
    StylizedButton *upButton = nullptr;
    StylizedButton *downButton = nullptr;
    StylizedButton *propertiesButton = nullptr;

    // Passed to the photo properties dialog; loading and storing use languageCodes instead.
    QString languageCode;
    QStringList languageCodes;
    // Not owned, and null after setModule was given another kind of module or snapshot.
    VrenkDataPhotoAlbum *album = nullptr;

public slots:
    void onPropsChanged();
    void valueSliderThumbnailChanged(int value);
    void onChangePredefinedPalette(int index);
    void onResolutionChanged(int index);
    void addImage();
    void removeImage();
    void upCurrentImage();
    void downCurrentImage();
    void chooseAlbumLayout();
    void editCurrentPhotoProperties();
    // Found by setupUi through its name, so it has to match the widget's object name and the
    // signal name.
    void on_treeview_images_itemSelectionChanged();

protected:
    void forgetSnapshot(ComponentDataBase *snapshot) override;

private:
    StylizedButton *makeButton(const QString &icon, const QString &toolTip, void (InspectorPhotoAlbum_general::*slot)());
};
