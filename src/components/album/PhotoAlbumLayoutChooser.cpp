/*
 * Lets the user pick a layout for the album and one for its full-page view from drawn previews of
 * the template files. The dialog works on its own copies of both layouts and of the design, and
 * writes to the caller's objects only when it is accepted or slideshow mode is chosen, so
 * cancelling changes nothing. Each list entry carries its layout as text, which accept() turns
 * back into a layout.
 */
#include "components/album/PhotoAlbumLayoutChooser.h"

#include "ui_PhotoAlbumLayoutChooser.h"
#include "widgets/WidgetHelpers.h"

#include <QCollator>
#include <QDir>
#include <QIcon>
#include <QListWidget>
#include <QPainter>

#include <algorithm>
#include <functional>

namespace {

// Template files, list entries and accept() share this tag; text written under one tag has to be
// read under the same one.
const QString kConfigTag = QStringLiteral("config");

// A design whose preview has no border or an invisible background would show the layouts badly.
void makePreviewVisible(PhotoAlbumDesignSettings &design)
{
    if (design.preview_border_size == 0)
        design.preview_border_size = 10;
    // Only a fully transparent background is made opaque; its colour stays, and a partly
    // transparent one is left as it is.
    if (design.preview_bg_color.alphaF() == 0)
        design.preview_bg_color.setAlphaF(1.0);
}

QListWidgetItem *entryToApply(QListWidget *list)
{
    QListWidgetItem *entry = list->currentItem();
    // With nothing selected the first entry is used. An empty list gives null, and the caller then
    // applies nothing.
    return entry ? entry : list->item(0);
}

void paintZone(PhotoAlbumZone &zone, const QRect &area, const std::function<void(const QRect &)> &paint)
{
    // The zone needs its container to work out its rectangle, but the area belongs to the caller,
    // so the pointer is cleared again before it can dangle. The shift by 10 leaves a margin around
    // the 400 x 300 area inside the larger pixmap.
    zone.container = &area;
    const QRect rect = zone.computeRect().translated(10, 10);
    zone.container = nullptr;
    paint(rect);
}

} // namespace

// All three pointers must be valid and must outlive the dialog: they are read here at once and
// written through when a choice is applied.
PhotoAlbumLayoutChooser::PhotoAlbumLayoutChooser(QWidget *parent, PhotoAlbumConfig *mainLayout,
                                                 PhotoAlbumConfig *fullPageLayout, PhotoAlbumDesignSettings *design)
    : QDialog(parent)
    , ui(new Ui::PhotoAlbumLayoutChooserClass)
    , m_callerMain(mainLayout)
    , m_callerFullPage(fullPageLayout)
    , m_callerDesign(design)
    , m_main(*mainLayout)
    , m_fullPage(*fullPageLayout)
    , m_design(*design)
{
    ui->setupUi(this);
    setFontPixelSize(ui->groupBox_main_layout, 11);
    setFontPixelSize(ui->groupBox_secondary_layout, 11);
    refreshLayouts(m_main, m_fullPage);
    connect(ui->bt_slideshow_mode, &QPushButton::clicked, this, &PhotoAlbumLayoutChooser::onClickSlideshowMode);
}

PhotoAlbumLayoutChooser::~PhotoAlbumLayoutChooser()
{
    delete ui;
}

void PhotoAlbumLayoutChooser::refreshLayouts(PhotoAlbumConfig, PhotoAlbumConfig)
{
    // Clearing the lists loses the selection, so the row numbers are kept and restored below where
    // such a row still exists.
    const int mainRow = ui->main_layout->currentRow();
    const int fullPageRow = ui->secondary_layout->currentRow();
    ui->main_layout->clear();
    ui->secondary_layout->clear();

    const QString folder = PhotoAlbumConfig::templateFolder();
    QStringList names = QDir(folder).entryList(QDir::Files);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    for (const QString &name : names) {
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        PhotoAlbumConfig layout;
        if (!layout.loadFromFile(folder + name, kConfigTag))
            continue;
        // The first character of the file name decides the list: 0 for the main layout, 1 for the
        // full-page one. Other files are not offered.
        if (name.startsWith(QLatin1Char('0')))
            addLayoutEntry(ui->main_layout, layout);
        else if (name.startsWith(QLatin1Char('1')))
            addLayoutEntry(ui->secondary_layout, layout);
    }

    if (mainRow >= 0 && mainRow < ui->main_layout->count())
        ui->main_layout->setCurrentRow(mainRow);
    if (fullPageRow >= 0 && fullPageRow < ui->secondary_layout->count())
        ui->secondary_layout->setCurrentRow(fullPageRow);
}

QListWidgetItem *PhotoAlbumLayoutChooser::addLayoutEntry(QListWidget *list, PhotoAlbumConfig layout)
{
    // Created without a list; addItem() then hands it over, and the list owns it from there.
    auto *item = new QListWidgetItem(nullptr, QListWidgetItem::Type);
    item->setData(Qt::DecorationRole, QIcon(createLayoutPreview(layout)));
    // The entry keeps the layout as text; accepting reads it back.
    item->setData(Qt::UserRole, layout.toString(kConfigTag, true));
    list->addItem(item);
    return item;
}

QPixmap PhotoAlbumLayoutChooser::createLayoutPreview(PhotoAlbumConfig layout)
{
    // Made visible on a copy, so drawing a preview does not alter the design that will be handed
    // back. The layout comes by value because paintZone() writes to its zones.
    PhotoAlbumDesignSettings design = m_design;
    makePreviewVisible(design);
    design.display_comment_zone = true;

    QPixmap pixmap(420, 325);
    pixmap.fill(QColor(255, 255, 255, 255));
    QPainter painter(&pixmap);
    const QRect area(0, 0, 400, 300);
    layout.paintAlbumBackground(&painter, design, area);
    paintZone(layout.conf_rect_selector, area,
              [&](const QRect &rect) { layout.paintSelectorZone(&painter, design, rect); });
    paintZone(layout.conf_rect_img, area, [&](const QRect &rect) { layout.paintPreviewZone(&painter, design, rect); });
    // A comment included in another zone has no rectangle of its own to paint.
    if (layout.has_zone_comment && !layout.comment_is_included)
        paintZone(layout.conf_rect_text, area,
                  [&](const QRect &rect) { layout.paintCommentZone(&painter, design, rect); });
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    // A one-pixel pen covers one pixel more than the rectangle in each direction, so this outlines
    // 420 x 320 pixels and leaves five white rows below the frame.
    const QRect frame(0, 0, 419, 319);
    painter.drawRects(&frame, 1);
    painter.end();
    return pixmap;
}

void PhotoAlbumLayoutChooser::accept()
{
    // A layout is applied only if its group is checked, so either one can be changed without the
    // other.
    if (ui->groupBox_main_layout->isChecked()) {
        if (QListWidgetItem *entry = entryToApply(ui->main_layout)) {
            PhotoAlbumConfig layout;
            if (layout.fromString(entry->data(Qt::UserRole).toString(), kConfigTag)) {
                m_main = layout;
                *m_callerMain = m_main;
            }
            m_design.b_diapo_at_startup = false;
            makePreviewVisible(m_design);
        }
    }
    if (ui->groupBox_secondary_layout->isChecked()) {
        if (QListWidgetItem *entry = entryToApply(ui->secondary_layout)) {
            PhotoAlbumConfig layout;
            if (layout.fromString(entry->data(Qt::UserRole).toString(), kConfigTag)) {
                m_fullPage = layout;
                *m_callerFullPage = m_fullPage;
            }
            // Choosing a full-page layout also switches the full-page view on.
            m_design.b_has_fullpage_config = true;
            m_design.b_diapo_at_startup = false;
            m_design.display_comment_zone = true;
            makePreviewVisible(m_design);
        }
    }
    *m_callerDesign = m_design;
    QDialog::accept();
}

void PhotoAlbumLayoutChooser::onClickSlideshowMode()
{
    // If the template cannot be loaded, the dialog stays open and the design is unchanged.
    if (!m_main.loadTemplate(QStringLiteral("config_preview_only.xml")))
        return;
    m_design.preview_border_size = 0;
    m_design.display_comment_zone = false;
    m_design.b_has_fullpage_config = false;
    m_design.b_diapo_at_startup = true;
    *m_callerMain = m_main;
    *m_callerDesign = m_design;
    // Calls the base class directly: this class's accept() would apply the list entries over the
    // slideshow layout and switch the slideshow at startup off again.
    QDialog::accept();
}
