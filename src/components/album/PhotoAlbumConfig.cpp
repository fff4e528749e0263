/*
 * Keeps the layout of an album's three zones, maps it to a stream, writes it as XML, loads it from
 * a template folder and paints a sample of it. The selector geometry is one chain: the button
 * strip is cut off the selector rectangle, the thumbnail size is measured on what remains, and
 * size plus spacing gives the columns and rows. Counting and painting both go through that chain,
 * so a change to one step moves both. Colours and fonts come from the design passed in, and
 * pictures are taken only from the cache, with plain fills standing in for those it lacks.
 */
#include "components/album/PhotoAlbumConfig.h"

#include "app/ApplicationSettings.h"
#include "components/album/PhotoAlbumDesignSettings.h"
#include "components/common/ButtonProperties.h"
#include "records/XmlMappingStream.h"
#include "util/ImagePainting.h"

#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QRegion>

#include <climits>
#include <cmath>

namespace {

// The value is inserted without escaping, so it must hold no quote, ampersand or angle bracket.
QString valueLine(const QString &key, const QString &value)
{
    return QLatin1Char('<') + key + QStringLiteral(" v=\"") + value + QStringLiteral("\"/>\n");
}

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Rounds toward zero, so 2.7 gives 2 and -2.7 gives -2, where a floor would give -3.
int truncated(double value)
{
    return int(std::trunc(value));
}

// Whole cells of one step that fit a length; at least one.
int cellsIn(int length, double step)
{
    // A length of 300 with a step of 110 gives 2.72 and so 2 cells. The negated test below turns
    // 0, negative results and NaN into 1, and the cap comes before the cast because converting a
    // double beyond the int range is undefined.
    const double cells = std::floor(length / step);
    if (!(cells >= 1))
        return 1;
    return cells >= double(INT_MAX) ? INT_MAX : int(cells);
}

} // namespace

// These zones are also what a template gets when its file leaves a zone out, since loadTemplate
// reads into a newly built record.
PhotoAlbumConfig::PhotoAlbumConfig()
{
    conf_rect_selector.fromString(QStringLiteral("x:0;y:0;lx:90%;ly:30%;align:1;"));
    conf_rect_img.fromString(QStringLiteral("x:0;y:0;lx:80%;ly:65%;align:7;"));
    conf_rect_text.fromString(QStringLiteral("x:0;y:0;lx:30%;ly:30%;align:7;"));
}

// The keys are the stored format, so a renamed key no longer matches records written before.
// size_nav_buttons has no key here and therefore does not travel with the record.
void PhotoAlbumConfig::map(XmlMappingStream &stream)
{
    mapInt(stream, QStringLiteral("selector_images_spacing_percent"), &selector_images_spacing_percent);
    mapBool(stream, QStringLiteral("selector_has_increase_button"), &selector_has_increase_button);
    mapBool(stream, QStringLiteral("selector_has_diaporama_button"), &selector_has_diaporama_button);
    mapBool(stream, QStringLiteral("selector_has_navigation_buttons"), &selector_has_navigation_buttons);
    mapBool(stream, QStringLiteral("selector_keep_size_when_window_resizing"),
            &selector_keep_size_when_window_resizing);
    mapBool(stream, QStringLiteral("comment_is_included"), &comment_is_included);
    mapInt(stream, QStringLiteral("comment_included_align"), &comment_included_align);
    mapBool(stream, QStringLiteral("has_zone_selector"), &has_zone_selector);
    mapBool(stream, QStringLiteral("has_zone_preview"), &has_zone_preview);
    mapBool(stream, QStringLiteral("has_zone_comment"), &has_zone_comment);
    mapInt(stream, QStringLiteral("thumbnail_size"), &thumbnail_size);
    mapBool(stream, QStringLiteral("thumbnail_size_is_percent"), &thumbnail_size_is_percent);
    mapInt(stream, QStringLiteral("orientation_nav_buttons"), &orientation_nav_buttons);
    mapInt(stream, QStringLiteral("nav_has_horizontal_flow"), &nav_has_horizontal_flow);
    mapObject(stream, QStringLiteral("conf_rect_selector"), conf_rect_selector);
    mapObject(stream, QStringLiteral("conf_rect_img"), conf_rect_img);
    mapObject(stream, QStringLiteral("conf_rect_text"), conf_rect_text);
}

// The pointer leads into this record, so changes through it take effect at once and it must not
// outlive the record. Any index outside 0 to 2 gives null.
PhotoAlbumZone *PhotoAlbumConfig::getZone(int index)
{
    switch (index) {
    case 0: return &conf_rect_selector;
    case 1: return &conf_rect_img;
    case 2: return &conf_rect_text;
    default: return nullptr;
    }
}

// Some element names differ from the keys used in map: the zones become layout_nav, layout_img and
// layout_text, and the spacing loses its percent suffix. A field added to one of the two lists
// does not appear in the other by itself.
QString PhotoAlbumConfig::writeFlashXml(const QString &elementName) const
{
    QString text = QLatin1Char('<') + elementName + QStringLiteral(">\n");
    text += valueLine(QStringLiteral("thumbnail_size"), QString::number(thumbnail_size));
    text += valueLine(QStringLiteral("thumbnail_size_is_percent"), flag(thumbnail_size_is_percent));
    text += valueLine(QStringLiteral("size_nav_buttons"), QString::number(size_nav_buttons));
    text += valueLine(QStringLiteral("layout_nav"), conf_rect_selector.toString());
    text += valueLine(QStringLiteral("layout_img"), conf_rect_img.toString());
    text += valueLine(QStringLiteral("layout_text"), conf_rect_text.toString());
    text += valueLine(QStringLiteral("orientation_nav_buttons"), QString::number(orientation_nav_buttons));
    text += valueLine(QStringLiteral("nav_has_horizontal_flow"), QString::number(nav_has_horizontal_flow));
    text += valueLine(QStringLiteral("selector_images_spacing"), QString::number(selector_images_spacing_percent));
    text += valueLine(QStringLiteral("selector_keep_size_when_window_resizing"),
                      flag(selector_keep_size_when_window_resizing));
    // A constant rather than a field; paintSelectorZone passes the same 5 when it rounds the
    // selector background.
    text += valueLine(QStringLiteral("selector_bg_rounded_arc"), QStringLiteral("5"));
    text += valueLine(QStringLiteral("selector_has_increase_button"), flag(selector_has_increase_button));
    text += valueLine(QStringLiteral("selector_has_diaporama_button"), flag(selector_has_diaporama_button));
    text += valueLine(QStringLiteral("selector_has_navigation_buttons"), flag(selector_has_navigation_buttons));
    text += valueLine(QStringLiteral("comment_is_included"), flag(comment_is_included));
    text += valueLine(QStringLiteral("comment_included_align"), QString::number(comment_included_align));
    text += valueLine(QStringLiteral("has_zone_selector"), flag(has_zone_selector));
    text += valueLine(QStringLiteral("has_zone_preview"), flag(has_zone_preview));
    text += valueLine(QStringLiteral("has_zone_comment"), flag(has_zone_comment));
    text += QStringLiteral("</") + elementName + QStringLiteral(">\n");
    return text;
}

QString PhotoAlbumConfig::templateFolder()
{
    // The parts are simply joined, so the project folder has to end with a separator; the slash at
    // the end here lets loadTemplate append a file name directly.
    return ApplicationSettings::getResourcesProjectFolder() + QStringLiteral("photo_album_templates/");
}

// Takes the first entry, in name order, that has the wanted ending and can be loaded. An entry
// that fails to load is passed over for the next one, and when none succeeds this record stays as
// it was. An empty ending matches every entry.
bool PhotoAlbumConfig::loadTemplate(const QString &nameEnd)
{
    const QString folder = templateFolder();
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
    for (const QString &entry : entries) {
        if (entry == QLatin1String(".") || entry == QLatin1String(".."))
            continue;
        // The ending must match in case, although the sorting above ignores case.
        if (!entry.endsWith(nameEnd, Qt::CaseSensitive))
            continue;
        // Read into a fresh record, so that what the file leaves out is at its default.
        PhotoAlbumConfig loaded;
        if (loaded.loadFromFile(folder + entry, QStringLiteral("config"))) {
            *this = loaded;
            return true;
        }
    }
    return false;
}

// Returns the part of the selector left for thumbnails. With any of the three button options on,
// the strip comes off the side given by the orientation: 1 top, 3 left, 5 right, 7 bottom. A strip
// of 30 at the top turns a height of 100 into 70. A strip larger than the selector gives a
// negative size, which the later steps have to accept.
QRect PhotoAlbumConfig::selectorArea(const QRect &selector) const
{
    QRect area = selector;
    if (!selector_has_navigation_buttons && !selector_has_increase_button && !selector_has_diaporama_button)
        return area;
    switch (orientation_nav_buttons) {
    case 1: area.setTop(area.top() + size_nav_buttons); break;
    case 3: area.setLeft(area.left() + size_nav_buttons); break;
    case 5: area.setRight(area.right() - size_nav_buttons); break;
    case 7: area.setBottom(area.bottom() - size_nav_buttons); break;
    default: break;
    }
    return area;
}

// A percentage refers to the shorter side of the area without the strip: 50 percent of an area 400
// by 70 is 35. The result keeps its fraction and can be zero or negative when the area has no
// room.
double PhotoAlbumConfig::thumbnailSize(const QRect &selector) const
{
    if (!thumbnail_size_is_percent)
        return thumbnail_size;
    const QRect area = selectorArea(selector);
    return qMin(area.width(), area.height()) * thumbnail_size / 100.0;
}

// Places a row or column of square buttons centred in the strip that selectorArea cut off, so the
// bar lies just outside the thumbnail area. With a strip of 30, an edge of 24 and 4 buttons above
// an area 300 wide starting at (0, 30), the bar is 96 long and starts at (102, 3).
QRect PhotoAlbumConfig::navBarRect(const PhotoAlbumDesignSettings &, const QRect &selector, int buttons,
                                   bool *horizontal) const
{
    const QRect area = selectorArea(selector);
    const int strip = size_nav_buttons;
    const int edge = navButtonSize();
    const int length = edge * buttons;
    // An orientation other than 1, 3, 5 or 7 keeps this empty rectangle and counts as horizontal.
    QRect bar(area.left(), area.top(), 0, 0);
    bool isHorizontal = true;
    switch (orientation_nav_buttons) {
    case 1:
        bar = QRect(area.left() + (area.width() - length) / 2, area.top() - strip + (strip - edge) / 2, length, edge);
        break;
    case 7:
        // QRect's bottom is the last row inside the area, so the strip begins one row further
        // down; the same holds for the right edge in case 5.
        bar = QRect(area.left() + (area.width() - length) / 2, area.bottom() + 1 + (strip - edge) / 2, length, edge);
        break;
    case 3:
        bar = QRect(area.left() - strip + (strip - edge) / 2, area.top() + (area.height() - length) / 2, edge, length);
        isHorizontal = false;
        break;
    case 5:
        bar = QRect(area.right() + 1 + (strip - edge) / 2, area.top() + (area.height() - length) / 2, edge, length);
        isHorizontal = false;
        break;
    default: break;
    }
    // Callers that do not need the direction may pass null.
    if (horizontal)
        *horizontal = isHorizontal;
    return bar;
}

// Each cell is counted together with its spacing, so at a step of 110 a width of 330 holds 3
// columns and 329 holds 2. Both results are at least 1, and both pointers must be valid.
void PhotoAlbumConfig::gridSize(const QRect &area, double step, int *columns, int *rows) const
{
    // A step of zero or less (no thumbnail size, or no room beside the button strip) fits one cell.
    if (!(step > 0)) {
        *columns = 1;
        *rows = 1;
        return;
    }
    *columns = cellsIn(area.width(), step);
    *rows = cellsIn(area.height(), step);
}

// Gives -1 when the layout has no selector, otherwise at least 1.
int PhotoAlbumConfig::thumbnailsPerPage(const QRect &selector) const
{
    if (!has_zone_selector)
        return -1;
    const double size = thumbnailSize(selector);
    int columns = 1;
    int rows = 1;
    // The spacing is a share of the thumbnail size: size 40 with 25 percent makes a step of 50, so
    // an area 200 by 100 holds 4 by 2, which is 8.
    gridSize(selectorArea(selector), size + size * selector_images_spacing_percent / 100.0, &columns, &rows);
    // Each factor may be as large as INT_MAX, so the product is formed in 64 bits and capped
    // before it becomes an int again.
    return int(qMin<qint64>(qint64(columns) * rows, INT_MAX));
}

void PhotoAlbumConfig::paintAlbumBackground(QPainter *, const PhotoAlbumDesignSettings &, const QRect &) const
{
}

// Paints the button bar, then the background, then the grid of thumbnails. Without names each cell
// is filled as a sample; with names, cells beyond the last one are only outlined. The clip is put
// back at the end, but pen, brush and render hints are left changed.
void PhotoAlbumConfig::paintSelectorZone(QPainter *painter, const PhotoAlbumDesignSettings &design,
                                         const QRect &rect, int *count, const QStringList *names,
                                         const PhotoAlbumImageCache *cache) const
{
    // The count is not written on this path, so the caller has to initialise it.
    if (!has_zone_selector)
        return;
    painter->setPen(QPen());
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing, true);

    const QRect area = selectorArea(rect);
    const double size = thumbnailSize(rect);
    const double spacing = selector_images_spacing_percent * size / 100.0;

    // List order is drawing order, and the list's size sets the length of the bar, so it must be
    // complete before navBarRect is called. With both options on there are four symbols.
    QList<int> symbols;
    if (nav_has_horizontal_flow != 0)
        symbols << 2 << 1;
    else
        symbols << 3 << 4;
    if (design.b_has_fullpage_config)
        symbols << 7;
    if (design.enabled_diaporama)
        symbols << 8;

    bool horizontal = true;
    const QRect bar = navBarRect(design, rect, int(symbols.size()), &horizontal);
    // The gradient runs across the bar's thickness: downwards for a horizontal bar, to the right
    // for an upright one. The last stop is at 0.5, so the second half is solid in the second
    // colour.
    QLinearGradient barGradient(bar.topLeft(), horizontal ? bar.bottomLeft() : bar.topRight());
    barGradient.setColorAt(0, design.selector_navbar_col_bg1.color());
    barGradient.setColorAt(0.5, design.selector_navbar_col_bg2.color());
    painter->setBrush(barGradient);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(QPen(design.selector_navbar_col_border.color()));
    drawRoundedRect(painter, bar, 4);
    painter->setRenderHint(QPainter::Antialiasing, true);

    painter->setBrush(design.selector_navbar_col_button_normal.color());
    painter->setPen(Qt::NoPen);
    const int edge = navButtonSize();
    int bx = bar.left();
    int by = bar.top();
    for (int symbol : std::as_const(symbols)) {
        paintToolbarSymbol(painter, bx, by, edge, symbol);
        if (horizontal)
            bx += edge;
        else
            by += edge;
    }

    painter->setPen(QPen(design.selector_border_color.color()));
    painter->setBrush(design.selector_bg_color.color());
    painter->setRenderHint(QPainter::Antialiasing, false);
    drawRoundedRect(painter, area, 5);
    painter->setRenderHint(QPainter::Antialiasing, true);

    const double step = size + spacing;
    int columns = 1;
    int rows = 1;
    gridSize(area, step, &columns, &rows);
    // Reported before the step is checked, so the caller gets 1 even when no thumbnail can be
    // drawn.
    if (count)
        *count = int(qMin<qint64>(qint64(columns) * rows, INT_MAX));
    if (!(step > 0))
        return;
    // Centres a block of n cells and n - 1 gaps: three cells of 100 with gaps of 10 take 320, so
    // in a width of 350 they start at 15. The lower bound matters for a single cell wider than the
    // area: 200 in 150 would start at -25 and is moved to the area's edge.
    const int x0 = qMax(area.left(),
                        truncated(area.left() + (area.width() - (columns * size + (columns - 1) * spacing)) * 0.5));
    const int y0 = qMax(area.top(),
                        truncated(area.top() + (area.height() - (rows * size + (rows - 1) * spacing)) * 0.5));

    // Both the region and the flag are saved, because a painter without clipping reports an empty
    // region, and setting that back as a clip would hide all later drawing. The clip set here cuts
    // off a thumbnail larger than the area.
    const QRegion previousClip = painter->clipRegion();
    const bool wasClipping = painter->hasClipping();
    painter->setClipRect(area, Qt::ReplaceClip);

    const int edgeOfCell = truncated(size);
    const int nameCount = names ? int(names->size()) : 0;
    int index = 0;
    int y = y0;
    for (int row = 0; row < rows; ++row) {
        int x = x0;
        for (int column = 0; column < columns; ++column, ++index) {
            const QRect cell(x, y, edgeOfCell, edgeOfCell);
            // The outline uses the border pen and background brush set for the selector
            // background, so the loop must not change either of them.
            if (nameCount > 0 && index >= nameCount) {
                painter->drawRect(cell);
            } else {
                // The fills are layered: frame colour first, the selection over it and slightly
                // beyond the cell for the first thumbnail, then the picture area on top. Another
                // order would cover the frame or the picture.
                painter->fillRect(cell, design.selector_images_border_color.color());
                // The first thumbnail is shown as the selected one.
                if (index == 0)
                    painter->fillRect(QRect(QPoint(x - 1, y - 1), QPoint(x + edgeOfCell + 1, y + edgeOfCell + 1)),
                                      design.selector_selection_color.color());
                // Corner points are inclusive, so an edge of 40 at x = 0 gives 2 to 37, leaving a
                // frame of two pixels on each side.
                const QRect inner(QPoint(x + 2, y + 2), QPoint(x + edgeOfCell - 3, y + edgeOfCell - 3));
                const PhotoAlbumCachedImage *cached = nullptr;
                if (cache && index < nameCount) {
                    const auto found = cache->constFind(names->at(index));
                    if (found != cache->constEnd())
                        cached = &found.value();
                }
                // Black shows through the transparent parts of a picture, while grey marks one
                // that is not in the cache. The image is stretched to the square whatever its own
                // proportions.
                if (cached) {
                    painter->fillRect(inner, Qt::black);
                    painter->drawImage(inner, cached->image);
                } else {
                    painter->fillRect(inner, QColor(Qt::lightGray));
                }
            }
            // The fraction is dropped at every cell, not once at the end: from 0 with a step of
            // 38.7 the next cells start at 38 and 76, where 77.4 would have given 77.
            x = truncated(x + size + spacing);
        }
        y = truncated(y + size + spacing);
    }

    if (wasClipping)
        painter->setClipRegion(previousClip, Qt::ReplaceClip);
    else
        painter->setClipping(false);
}

// The comment shares the rectangle only when the design shows comments, the layout has that zone
// and it is included in the picture; otherwise the image gets the whole rectangle and no comment
// is drawn here.
void PhotoAlbumConfig::paintPreviewZone(QPainter *painter, const PhotoAlbumDesignSettings &design,
                                        const QRect &rect, const PhotoAlbumImageCache *cache) const
{
    if (!has_zone_preview)
        return;
    painter->setPen(QPen());
    painter->setBrush(Qt::NoBrush);
    if (!(design.display_comment_zone && has_zone_comment && comment_is_included)) {
        paintPreviewImage(painter, design, rect, cache);
        return;
    }
    // The comment takes about 15 percent of the side it is cut from. With alignment 1 and a
    // rectangle of height 200 starting at 0, f is 30: the comment ends at row 27 and the image
    // starts at row 30, so two rows stay free between them. Alignments other than 1, 5 and 7 put
    // the comment on the left.
    const int e = truncated(0.15 * rect.width());
    const int f = truncated(0.15 * rect.height());
    QRect image = rect;
    QRect comment = rect;
    switch (comment_included_align) {
    case 1:
        image.setTop(rect.top() + f);
        comment.setBottom(rect.top() + f - 3);
        break;
    case 5:
        comment.setLeft(rect.right() - e);
        image.setRight(rect.right() - e - 3);
        break;
    case 7:
        comment.setTop(rect.bottom() - f);
        image.setBottom(rect.bottom() - f - 3);
        break;
    default:
        image.setLeft(rect.left() + e);
        comment.setRight(rect.left() + e - 3);
        break;
    }
    paintPreviewImage(painter, design, image, cache);
    paintCommentZone(painter, design, comment);
}

// Draws the picture stored in the cache under a reserved key, centred and in proportion. Without a
// cache, an entry or a usable image, or when the border leaves no room, a grey placeholder fills
// the rectangle instead.
void PhotoAlbumConfig::paintPreviewImage(QPainter *painter, const PhotoAlbumDesignSettings &design,
                                         const QRect &rect, const PhotoAlbumImageCache *cache) const
{
    const int border = design.preview_border_size;
    painter->setPen(Qt::NoPen);
    painter->setBrush(design.preview_bg_color.color());
    painter->setRenderHint(QPainter::Antialiasing, true);

    QImage image;
    if (cache) {
        const auto found = cache->constFind(QStringLiteral("$first_image"));
        if (found != cache->constEnd())
            image = found->image;
    }
    if (!image.isNull()) {
        const qint64 imageWidth = image.width();
        const qint64 imageHeight = image.height();
        // Fits by height first and by width if that is too wide. An image of 1600 by 800 in 400 by
        // 300 would be 600 wide, so it becomes 400 by 200; a border of 5 reduces it to 390 by 190,
        // placed 5 from the left and 55 from the top. The 64-bit operands keep the products from
        // overflowing.
        qint64 w = rect.height() * imageWidth / imageHeight;
        qint64 h = rect.height();
        if (w > rect.width()) {
            w = rect.width();
            h = rect.width() * imageHeight / imageWidth;
        }
        w -= 2 * border;
        h -= 2 * border;
        // A border thicker than half the fitted picture makes a side negative, and the placeholder
        // below is used.
        if (w >= 0 && h >= 0) {
            const int left = int(rect.left() + (rect.width() - w) / 2);
            const int top = int(rect.top() + (rect.height() - h) / 2);
            if (border > 0)
                drawRoundedRect(painter, QRect(left - border, top - border, int(w) + 2 * border, int(h) + 2 * border),
                                border);
            painter->drawImage(QRect(left, top, int(w), int(h)), image);
            return;
        }
    }
    drawRoundedRect(painter, rect, 4);
    painter->fillRect(rect.adjusted(border, border, -border, -border), QColor(Qt::gray));
    paintCommentText(painter, design, rect, QStringLiteral("IMG"));
}

// Paints the comment box with a short sample text in the design's font and colours. The painter
// keeps the changed font, pen and brush afterwards.
void PhotoAlbumConfig::paintCommentZone(QPainter *painter, const PhotoAlbumDesignSettings &design,
                                        const QRect &rect) const
{
    painter->setPen(QPen());
    painter->setBrush(Qt::NoBrush);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(design.comment_bg_color.color());
    painter->setPen(QPen(design.comment_border_color.color()));
    painter->setRenderHint(QPainter::Antialiasing, false);
    drawRoundedRect(painter, rect, truncated(0.08 * qMin(rect.width(), rect.height())));
    painter->setRenderHint(QPainter::Antialiasing, true);

    QFont font = painter->font();
    // The design's size is limited to 70 percent of the box height, but that limit never falls
    // under 10: size 24 becomes 14 in a box 20 high and 10 in one 12 high.
    font.setPixelSize(qMin(design.comment_font_size, qMax(10, truncated(0.7 * rect.height()))));
    font.setFamily(design.comment_font_family);
    painter->setFont(font);
    const QRect textRect = rect.adjusted(5, 0, -5, 0);
    painter->setPen(QPen(design.comment_font_color.color()));

    // The first of the left, centre and right bits that is set decides.
    int flags = 0;
    if (design.comment_text_align & Qt::AlignLeft)
        flags = Qt::AlignLeft | Qt::AlignVCenter;
    else if (design.comment_text_align & Qt::AlignHCenter)
        flags = Qt::AlignHCenter | Qt::AlignVCenter;
    else if (design.comment_text_align & Qt::AlignRight)
        flags = Qt::AlignRight | Qt::AlignVCenter;
    // With none of the three alignment bits set, the box stays without text.
    if (flags)
        painter->drawText(textRect, flags, QStringLiteral("Abc"));
}

// Draws the text in black and again in white one pixel to the right and below, so that it stands
// out on light and dark backgrounds alike. Unlike paintCommentZone, it does not fit the font size
// to the rectangle.
void PhotoAlbumConfig::paintCommentText(QPainter *painter, const PhotoAlbumDesignSettings &design,
                                        const QRect &rect, const QString &text) const
{
    painter->setPen(QPen());
    painter->setBrush(Qt::NoBrush);
    QFont font = painter->font();
    font.setPixelSize(design.comment_font_size);
    font.setFamily(design.comment_font_family);
    painter->setFont(font);
    painter->setPen(QPen(QColor(Qt::black)));
    painter->drawText(rect, Qt::AlignCenter, text);
    painter->setPen(QPen(QColor(Qt::white)));
    painter->drawText(rect.translated(1, 1), Qt::AlignCenter, text);
}
