/*
 * Gives a product design its default colours, ties its fields to their stored names and splits a
 * product cell into image, description and price zones. The split is static and depends only on
 * the layout number and the rectangle it is given. The preview calls it with a fixed rectangle and
 * paints what comes back, so the chooser follows any change made to the split.
 */
#include "shop/MarketDesign.h"

#include "util/ImagePainting.h"
#include "util/Utils.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace {

// An opacity of 1.0 leaves the alpha of the parsed colour alone; 0 gives a colour that keeps its
// hex value but is fully transparent.
VrenkColor plain(const char *hex, double opacity = 1.0)
{
    VrenkColor value;
    value.setColor(QColor(QString::fromLatin1(hex)));
    if (opacity < 1.0)
        value.setAlphaF(opacity);
    return value;
}

// Both points have x 0, so the colour changes only from top to bottom.
GradientValue vertical(const VrenkColor &first, const VrenkColor &second, double end)
{
    GradientValue gradient;
    gradient.has_gradient = true;
    gradient.col1 = first;
    gradient.col2 = second;
    gradient.pt1 = QPointF(0, 0);
    gradient.pt2 = QPointF(0, end);
    return gradient;
}

} // namespace

MarketDesign::MarketDesign()
    : desc_font_family(QStringLiteral("Arial")),
      prod_color_separator(plain("#333333")),
      prod_global_bg_gradient(vertical(plain("#e3f3fe"), plain("#ffffff"), 50)),
      prod_global_col_border(plain("#333333")),
      col_link_goto_card(plain("#000000")),
      prod_desc_col_border(plain("#000000", 0)),
      prod_desc_gradiend_bg(vertical(plain("#888ea1", 0.44), plain("#ffffff", 0), 100)),
      prod_desc_col_text_1(plain("#333333")),
      prod_price_col_border(plain("#000000", 0)),
      prod_price_col_bg(vertical(plain("#737a94"), plain("#9ba4c7"), 100)),
      prod_price_col_text_1(plain("#ffffff"))
{
}

// The quoted names are the mapping's keys. Changing one, even the spelling of
// "prod_desc_gradiend_bg", would cut the field off from values stored under the old name.
void MarketDesign::map(XmlMappingStream &stream)
{
    mapInt(stream, QStringLiteral("prod_height"), &prod_height);
    mapInt(stream, QStringLiteral("prod_width"), &prod_width);
    mapInt(stream, QStringLiteral("layout_product_index"), &layout_product_index);
    mapInt(stream, QStringLiteral("prod_global_outer_margin"), &prod_global_outer_margin);
    mapInt(stream, QStringLiteral("prod_global_inner_margin"), &prod_global_inner_margin);
    mapObject(stream, QStringLiteral("prod_color_separator"), prod_color_separator);
    mapString(stream, QStringLiteral("desc_font_family"), &desc_font_family);
    mapObject(stream, QStringLiteral("prod_global_bg_gradient"), prod_global_bg_gradient);
    mapObject(stream, QStringLiteral("prod_global_col_border"), prod_global_col_border);
    mapInt(stream, QStringLiteral("prod_global_corner"), &prod_global_corner);
    mapBool(stream, QStringLiteral("crop_thumb"), &crop_thumb);
    mapInt(stream, QStringLiteral("prod_img_margin"), &prod_img_margin);
    mapBool(stream, QStringLiteral("img_has_shadow"), &img_has_shadow);
    mapInt(stream, QStringLiteral("prod_desc_inner_margin"), &prod_desc_inner_margin);
    mapObject(stream, QStringLiteral("prod_desc_col_border"), prod_desc_col_border);
    mapObject(stream, QStringLiteral("prod_desc_gradiend_bg"), prod_desc_gradiend_bg);
    mapObject(stream, QStringLiteral("prod_desc_col_text_1"), prod_desc_col_text_1);
    mapInt(stream, QStringLiteral("prod_desc_size_text"), &prod_desc_size_text);
    mapInt(stream, QStringLiteral("prod_desc_corner"), &prod_desc_corner);
    mapInt(stream, QStringLiteral("prod_desc_outer_margin"), &prod_desc_outer_margin);
    mapObject(stream, QStringLiteral("prod_price_col_border"), prod_price_col_border);
    mapObject(stream, QStringLiteral("prod_price_col_bg"), prod_price_col_bg);
    mapObject(stream, QStringLiteral("prod_price_col_text_1"), prod_price_col_text_1);
    mapInt(stream, QStringLiteral("prod_price_size_text"), &prod_price_size_text);
    mapInt(stream, QStringLiteral("prod_price_corner"), &prod_price_corner);
    mapInt(stream, QStringLiteral("prod_price_outer_margin"), &prod_price_outer_margin);
    mapObject(stream, QStringLiteral("col_link_goto_card"), col_link_goto_card);
    mapInt(stream, QStringLiteral("size_link_goto_card"), &size_link_goto_card);
    mapBool(stream, QStringLiteral("display_link_card"), &display_link_card);
}

// Without the link a band of 5 remains, so the products do not start at the very top.
int MarketDesign::cartLinkHeight() const
{
    return display_link_card ? 25 : 5;
}

// Writes only the zones a layout deals with: layouts 2 and 3 leave imageZone as it was, and
// layouts 2 to 5 do the same with separatorLine. Pass a fresh MarketProductZones, or values from
// an earlier call remain. An unknown layout changes nothing.
bool MarketDesign::computeProductZones(int layout, const QRect &inner, MarketProductZones &zones)
{
    if (layout < 0 || layout > 5)
        return false;
    const int l = inner.left();
    const int t = inner.top();
    const int r = inner.right();
    const int b = inner.bottom();
    // QRect's right and bottom are the last pixels inside, hence the + 1 here and the - 1 in the
    // boxes below.
    const int w = r - l + 1;
    const int h = b - t + 1;
    // s is the side column's width, 45% of the cell but no more than its height; p is the price
    // band's height, a fifth of the cell but at least 20. For a cell of 242 by 92, s is min(92,
    // 109) = 92 and p is max(20, 18) = 20. A cell 20 high or less leaves no height above the band.
    const int s = std::min(h, roundHalfUp(0.45 * w));
    const int p = std::max(20, roundHalfUp(0.2 * h));
    const auto box = [](int left, int top, int right, int bottom) { return QRect(QPoint(left, top), QPoint(right, bottom)); };
    switch (layout) {
    case 0:
        // With the 242 by 92 cell starting at (4, 4), the image covers x 4 to 95 and y 4 to 75,
        // the price lies below it at y 76 to 95, and the description takes x 96 to 245 at full
        // height.
        zones.imageZone = box(l, t, l + s - 1, t + h - p - 1);
        zones.descriptionZone = box(l + s, t, r, b);
        zones.priceZone = box(l, t + h - p, l + s - 1, b);
        zones.separatorLine = QLine(l + s, t, l + s, b);
        break;
    case 1:
        zones.imageZone = box(l, t, l + s - 1, b);
        zones.descriptionZone = box(l + s, t, r, t + h - p - 1);
        zones.priceZone = box(l + s, t + h - p, r, b);
        // Here the line runs on the image's last column; in layout 0 it runs on the description's
        // first.
        zones.separatorLine = QLine(l + s - 1, t, l + s - 1, b);
        break;
    case 2:
        zones.descriptionZone = box(l, t, r, t + h - p - 1);
        zones.priceZone = box(l, t + h - p, r, b);
        break;
    case 3:
        zones.descriptionZone = box(l, t, r, b);
        zones.priceZone = QRect();
        break;
    case 4:
        zones.imageZone = box(l, t, r, t + h - p - 1);
        zones.descriptionZone = QRect();
        zones.priceZone = box(l, t + h - p, r, b);
        break;
    // Only layout 5 gets here, because the range check has turned the others away.
    default:
        zones.imageZone = box(l, t, r, b);
        zones.descriptionZone = QRect();
        zones.priceZone = QRect();
        break;
    }
    return true;
}

// Paints on a fixed 250 by 100 canvas and scales at the end. The proportions are kept, so a size
// of 100 by 100 gives a picture of 100 by 40.
QImage MarketDesign::renderLayoutPreview(int layout, const QSize &size)
{
    QImage image(250, 100, QImage::Format_RGB32);
    applyImageOpacity(image, 0);
    MarketProductZones zones;
    if (!computeProductZones(layout, QRect(QPoint(4, 4), QPoint(245, 95)), zones))
        return QImage();

    QPainter painter(&image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    QFont font = painter.font();
    font.setFamily(QStringLiteral("Arial"));
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setPen(QColor(QStringLiteral("#333333")));

    const auto drawPictogram = [&painter](const QRect &box, const QString &resource) {
        const QImage pictogram(resource);
        if (pictogram.isNull())
            return;
        // The pictogram takes 70% of the shorter side and is centred: in a box of 90 by 70 it is
        // 49 wide and starts 20 from the left and 10 from the top.
        const int m = std::min(box.width(), box.height());
        const int s = int(m - 0.3 * m);
        const QRect square(box.left() + (box.width() - s) / 2, box.top() + (box.height() - s) / 2, s, s);
        painter.drawImage(square, pictogram);
    };
    // A null QRect has its right edge at -1 and its left at 0, so zones a layout does not show
    // fail this test.
    const auto valid = [](const QRect &r) { return r.right() >= r.left() && r.bottom() >= r.top(); };

    if (valid(zones.priceZone)) {
        // The outline drawn by drawRect reaches one pixel past the right and bottom of its
        // rectangle. Shrinking the box keeps it inside the zone and off the neighbouring one.
        const QRect box = zones.priceZone.adjusted(1, 1, -1, -1);
        painter.setBrush(QBrush(QColor(QStringLiteral("#fff2af")), Qt::SolidPattern));
        painter.drawRect(box);
        painter.drawText(box, Qt::AlignCenter, QCoreApplication::translate("VrenkModuleMarketPlace", "Price"));
    }
    if (valid(zones.imageZone)) {
        const QRect box = zones.imageZone.adjusted(1, 1, -1, -1);
        painter.setBrush(QBrush(QColor(QStringLiteral("#cccccc")), Qt::SolidPattern));
        painter.drawRect(box);
        drawPictogram(box, QStringLiteral(":/market/layout_image.png"));
    }
    if (valid(zones.descriptionZone)) {
        const QRect box = zones.descriptionZone.adjusted(1, 1, -1, -1);
        painter.setBrush(QBrush(Qt::white, Qt::SolidPattern));
        painter.drawRect(box);
        drawPictogram(box, QStringLiteral(":/market/layout_description.png"));
    }
    painter.end();
    return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}
