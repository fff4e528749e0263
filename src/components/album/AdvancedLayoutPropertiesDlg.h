#pragma once

#include "components/album/PhotoAlbumConfig.h"

#include <QDialog>
#include <QSize>

class PhotoAlbumDesignSettings;
class PhotoAlbumLayoutCustomScene;

namespace Ui {
class AdvancedLayoutPropertiesDlgClass;
}

// Rearranges the zones of an album layout on a scaled picture of the album. Works on a copy;
// the caller takes getConfig() after OK.
class AdvancedLayoutPropertiesDlg : public QDialog
{
    Q_OBJECT

public:
    AdvancedLayoutPropertiesDlg(QWidget *parent, bool fullPage, const QSize &albumSize, const PhotoAlbumConfig &layout,
                                PhotoAlbumDesignSettings *design);
    ~AdvancedLayoutPropertiesDlg() override;

    PhotoAlbumConfig getConfig() const { return layout; }

    Ui::AdvancedLayoutPropertiesDlgClass *form() const { return ui; }
    PhotoAlbumLayoutCustomScene *customScene() const { return scene; }

protected slots:
    void onCommentIsIncluded(bool included);
    void enabledMagneticGrid(bool enabled);
    void accept() override;
    void onZoomChanged(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void storeZones();

    Ui::AdvancedLayoutPropertiesDlgClass *ui = nullptr;
    PhotoAlbumConfig layout;
    PhotoAlbumDesignSettings *design = nullptr;
    PhotoAlbumLayoutCustomScene *scene = nullptr;
    QSize albumSize{-1, -1};
};
