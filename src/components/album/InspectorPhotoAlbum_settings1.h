#pragma once

#include "inspector/WysiwygInspectorSheet.h"

#include <QList>
#include <QString>

#include <memory>

class PhotoAlbumConfig;
class QComboBox;
class VrenkDataPhotoAlbum;
namespace Ui {
class inspect_photoalbum_settings1Class;
}

// The album's second sheet: design colours, slide show, thumbnail navigator, comments,
// compression, full-page mode, custom layouts and the outside gallery viewer.
class InspectorPhotoAlbum_settings1 : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorPhotoAlbum_settings1(QWidget *parent = nullptr);
    ~InspectorPhotoAlbum_settings1() override;

    QString getIconName() const override;
    bool acceptsMultipleSelection() const override;
    void setModule(ComponentDataBase *snapshot, WysiwygModuleGeneric *module) override;
    int getPreferredHeight() const override;

    void showPage(int index);
    void fillThumbnailSizeCombo(PhotoAlbumConfig &layout, QComboBox *combo, bool reset);
    // Copies the file into the project's files and registers it; its key, empty when it could
    // not be imported.
    static QString importPluginFile(const QString &path);
    int imageQuality() const;
    void applyImageCompression();

    // The viewer file shipped for that viewer type, relative to the working folder; empty for none.
    static QString defaultViewerFile(const QString &type);
    // Whether that file name (lower case) is a file of that viewer: its free or its PRO movie.
    static bool isViewerFile(const QString &type, const QString &lowerName);
    // The page that sells the full version of that viewer; a setting, empty unless set.
    static QString purchasePage(const QString &type);
    static void setPurchasePage(const QString &type, const QString &address);
    // The text over the viewer file: the link to the purchase page only when there is one.
    static QString proVersionInfo(const QString &proFile, const QString &address);

    std::unique_ptr<Ui::inspect_photoalbum_settings1Class> form;
    VrenkDataPhotoAlbum *albumData = nullptr;
    QList<int> percentSizes;

protected slots:
    void onPropsChanged();
    void updateGalleryPlugin();
    void delayed_updateGalleryPlugin();
    void updateLabelPluginFile();
    void onPluginFileSwfclicked();
    void onPluginOpenFullScreenChanged(bool on);
    void onPluginChanged(int index);
    void onAdvancedLayout1();
    void onAdvancedLayout2();
    void onCheckEnabledFullPage(bool on);
    void onCompressionChanged(int index);
    void onPropChanged(int index);
    void onCheckThumbPercent(bool on);
    void onCheckThumbPercent_2(bool on);
    void on_pbEditObjectVariables_clicked();
    void on_pbEditXmlVariables_clicked();

protected:
    void forgetSnapshot(ComponentDataBase *snapshot) override;

private:
    void editLayout(bool fullPage);
    void editVariables(bool xmlVariables);
    void refreshInspector();

    static bool propsChanging;
};
