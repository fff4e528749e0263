/*
 * Turns a design and the shop's computed layout into one list of typed values and writes that list
 * in two forms. designValues builds the list; writeJavaScript joins the values into an object
 * literal, while writeFlashVersion hands them one by one to the generation context. A new value
 * therefore needs one entry in the list, but a new Kind needs a case in both switches. The two
 * forms differ for colours and gradients: the script gets a plain colour and a gradient sized in
 * pixels, the context gets the design's own objects.
 */
#include "shop/MarketDesign.h"

#include "generation/GenerationContext.h"
#include "shop/MarketLayout.h"
#include "shop/VrenkDataMarketPlace.h"
#include "util/WebText.h"

#include <QTextStream>
#include <QUrl>

namespace {

enum class Kind { Rect, Point, Int, Bool, Colour, Text, Gradient };

// One entry of the list. kind tells which field counts, and the others keep their defaults; Int
// and Bool share number. The helpers below fill the first three members by position, so jsKey,
// flashKey and kind must stay first and in this order.
struct DesignValue
{
    const char *jsKey;
    const char *flashKey; // null: the Flash version does not carry it
    Kind kind;
    QRect rect;
    QPoint point;
    int number = 0;
    VrenkColor colour;
    QString text;
    GradientValue gradient;
    QSize box; // the pixel size a gradient fills
};

DesignValue rectValue(const char *js, const char *flash, const QRect &rect)
{
    DesignValue v{js, flash, Kind::Rect};
    v.rect = rect;
    return v;
}

DesignValue pointValue(const char *js, const char *flash, const QPoint &point)
{
    DesignValue v{js, flash, Kind::Point};
    v.point = point;
    return v;
}

DesignValue intValue(const char *js, const char *flash, int number)
{
    DesignValue v{js, flash, Kind::Int};
    v.number = number;
    return v;
}

DesignValue boolValue(const char *js, const char *flash, bool flag)
{
    // A flag travels as 1 or 0 in number, and both writers turn it back with != 0.
    DesignValue v{js, flash, Kind::Bool};
    v.number = flag ? 1 : 0;
    return v;
}

DesignValue colourValue(const char *js, const char *flash, const VrenkColor &colour)
{
    DesignValue v{js, flash, Kind::Colour};
    v.colour = colour;
    return v;
}

DesignValue textValue(const char *js, const char *flash, const QString &text)
{
    DesignValue v{js, flash, Kind::Text};
    v.text = text;
    return v;
}

// Only the size of sizedBy is kept, since the gradient fills that area wherever it lies. The
// script writer uses it; the Flash writer passes the gradient without it.
DesignValue gradientValue(const char *js, const char *flash, const GradientValue &gradient, const QRect &sizedBy)
{
    DesignValue v{js, flash, Kind::Gradient};
    v.gradient = gradient;
    v.box = sizedBy.size();
    return v;
}

// Both writers give the same values in the same order.
QList<DesignValue> designValues(const MarketDesign &d, const VrenkDataMarketPlace *shop)
{
    // Without a shop the layout keeps its default values, and the list still has all its entries.
    MarketLayout layout;
    if (shop)
        shop->computeLayout(layout);
    // Percent encoding leaves plain ASCII, so the Latin-1 conversion loses nothing: "Courier New"
    // becomes "Courier%20New". Both writers receive this encoded form.
    const QString family = QString::fromLatin1(QUrl::toPercentEncoding(d.desc_font_family));
    return {
        rectValue("r_client", "lay_rect_client", layout.clientRect),
        rectValue("r_prod", "lay_rect_product", layout.productRect),
        rectValue("r_prod_inner", "lay_rect_product_inner", layout.productInnerRect),
        intValue("cols", "lay_nb_columns", layout.cols),
        intValue("rows", "lay_nb_lines", layout.rows),
        boolValue("lay_has_scrollbar", "lay_has_scrollbar", layout.hasScrollBar),
        intValue("lay_lx_scrollbar", "lay_lx_scrollbar", layout.scrollBarWidth),
        intValue("prod_global_corner", "prod_global_corner", d.prod_global_corner),
        gradientValue("prod_global_gradient", "prod_global_gradient", d.prod_global_bg_gradient, layout.productInnerRect),
        colourValue("prod_global_border_col", "prod_global_border_col", d.prod_global_col_border),
        colourValue("prod_global_separator_col", "prod_global_separator_col", d.prod_color_separator),
        pointValue("prod_global_separator_pt1", "prod_global_separator_pt1", layout.separator.p1()),
        pointValue("prod_global_separator_pt2", "prod_global_separator_pt2", layout.separator.p2()),
        rectValue("lay_rect_desc", "lay_rect_desc", layout.descRect),
        rectValue("lay_rect_desc_inner", "lay_rect_desc_inner", layout.descInnerRect),
        textValue("prod_desc_font_family", "prod_desc_font_family", family),
        intValue("prod_desc_font_size", "prod_desc_font_size", d.prod_desc_size_text),
        colourValue("prod_desc_col", "prod_desc_col", d.prod_desc_col_text_1),
        intValue("prod_desc_corner", "prod_desc_corner", d.prod_desc_corner),
        gradientValue("prod_desc_gradient", "prod_desc_gradient", d.prod_desc_gradiend_bg, layout.descRect),
        colourValue("prod_desc_border_col", "prod_desc_border_col", d.prod_desc_col_border),
        rectValue("lay_rect_price", "lay_rect_price", layout.priceRect),
        intValue("prod_price_font_size", "prod_price_font_size", d.prod_price_size_text),
        colourValue("prod_price_col", "prod_price_col", d.prod_price_col_text_1),
        intValue("prod_price_corner", "prod_price_corner", d.prod_price_corner),
        gradientValue("prod_price_gradient", "prod_price_gradient", d.prod_price_col_bg, layout.priceRect),
        colourValue("prod_price_border_col", "prod_price_border_col", d.prod_price_col_border),
        rectValue("lay_rect_link_card", "lay_rect_link_card", layout.linkCardRect),
        colourValue("col_link_goto_card", "col_link_goto_card", d.col_link_goto_card),
        intValue("size_link_goto_card", "size_link_goto_card", d.size_link_goto_card),
        rectValue("lay_rect_img", "lay_rect_img", layout.imageRect),
        boolValue("img_has_shadow", "img_has_shadow", d.img_has_shadow),
        boolValue("crop_thumb", nullptr, d.crop_thumb),
    };
}

// Gives one "key:value" member without a comma; the caller joins them.
QString jsValue(const DesignValue &v)
{
    const QString key = QString::fromLatin1(v.jsKey);
    switch (v.kind) {
    case Kind::Rect:
        // The script's Rect is given left, top, width and height, not two corners: a rectangle
        // from (4, 4) to (95, 75) is written as (4,4,92,72).
        return key + QLatin1String(":new Rect")
               + QStringLiteral("(%1,%2,%3,%4)").arg(v.rect.left()).arg(v.rect.top()).arg(v.rect.width()).arg(v.rect.height());
    case Kind::Point:
        return key + QLatin1String(":new Point") + QStringLiteral("(%1,%2)").arg(v.point.x()).arg(v.point.y());
    case Kind::Int:
        return jsIntProperty(key, v.number);
    case Kind::Bool:
        return jsBoolProperty(key, v.number != 0);
    case Kind::Colour:
        return jsColorProperty(key, v.colour.color());
    case Kind::Text:
        return jsTextProperty(key, v.text);
    case Kind::Gradient:
        return key + QLatin1Char(':') + v.gradient.toQuotedSpec(v.box);
    }
    // Each Kind has returned above; this covers a value outside the enum.
    return QString();
}

} // namespace

// Joining puts commas only between members, so the literal has none at its end.
void MarketDesign::writeJavaScript(QTextStream &stream, const VrenkDataMarketPlace *shop) const
{
    QStringList properties;
    for (const DesignValue &value : designValues(*this, shop))
        properties.append(jsValue(value));
    stream << (QLatin1Char('{') + properties.join(QLatin1Char(',')) + QLatin1Char('}'));
}

void MarketDesign::writeFlashVersion(GenerationContext *context, const VrenkDataMarketPlace *shop) const
{
    // The context is the only output here, so without one there is nothing to do.
    if (!context)
        return;
    for (const DesignValue &v : designValues(*this, shop)) {
        // Only crop_thumb has a null key at present. Without this test it would be written under
        // an empty name.
        if (!v.flashKey)
            continue;
        const QString key = QString::fromLatin1(v.flashKey);
        switch (v.kind) {
        case Kind::Rect:
            context->writeRect(key, v.rect);
            break;
        case Kind::Point:
            context->writePoint(key, QPointF(v.point));
            break;
        case Kind::Int:
            context->writeInt(key, v.number);
            break;
        case Kind::Bool:
            context->writeBool(key, v.number != 0);
            break;
        case Kind::Colour:
            // Passes the VrenkColor itself, where the script takes color(), so a reference to the
            // palette is not resolved here.
            context->writeColor(key, v.colour);
            break;
        case Kind::Text:
            context->writeString(key, v.text);
            break;
        case Kind::Gradient:
            context->writeGradient(key, v.gradient);
            break;
        }
    }
}
