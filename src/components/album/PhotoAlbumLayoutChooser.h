#pragma once

#include "components/album/PhotoAlbumConfig.h"
#include "components/album/PhotoAlbumDesignSettings.h"

#include <QDialog>
#include <QPixmap>

class QListWidget;
class QListWidgetItem;

namespace Ui {
class PhotoAlbumLayoutChooserClass;
}

// Gives an album ready-made main and full-page layouts from the shipped templates, or slideshow mode.
// Works on copies; the caller's records are written only when the dialog is accepted.
class PhotoAlbumLayoutChooser : public QDialog
{
    Q_OBJECT

public:
    PhotoAlbumLayoutChooser(QWidget *parent, PhotoAlbumConfig *mainLayout, PhotoAlbumConfig *fullPageLayout,
                            PhotoAlbumDesignSettings *design);
    ~PhotoAlbumLayoutChooser() override;

    QListWidgetItem *addLayoutEntry(QListWidget *list, PhotoAlbumConfig layout);
    QPixmap createLayoutPreview(PhotoAlbumConfig layout);

    Ui::PhotoAlbumLayoutChooserClass *form() const { return ui; }

protected slots:
    void onClickSlideshowMode();
    void accept() override;
    void refreshLayouts(PhotoAlbumConfig mainLayout, PhotoAlbumConfig fullPageLayout);

private:
    Ui::PhotoAlbumLayoutChooserClass *ui = nullptr;
    PhotoAlbumConfig *m_callerMain = nullptr;
    PhotoAlbumConfig *m_callerFullPage = nullptr;
    PhotoAlbumDesignSettings *m_callerDesign = nullptr;
    PhotoAlbumConfig m_main;
    PhotoAlbumConfig m_fullPage;
    PhotoAlbumDesignSettings m_design;
};
