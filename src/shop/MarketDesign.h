#pragma once

#include "records/XmlMapping.h"
#include "values/GradientValue.h"
#include "values/VrenkColor.h"

#include <QImage>

#include <QLine>
#include <QRect>
#include <QSize>
#include <QString>

class GenerationContext;
class QTextStream;
class VrenkDataMarketPlace;

// The zones of one product cell; a zone the layout does not show is a null rectangle.
struct MarketProductZones
{
    QRect priceZone;
    QRect descriptionZone;
    QRect imageZone;
    QLine separatorLine;
};

// The look of a shop's products: cell size, one of six layouts, margins,
// colours, fonts and the cart link.
class MarketDesign : public XmlMapping
{
public:
    MarketDesign();

    void map(XmlMappingStream &stream) override;

    // Height of the band above the products that holds the cart link.
    int cartLinkHeight() const;
    // Splits the inner rectangle of a cell into the layout's zones; false for an unknown layout.
    static bool computeProductZones(int layout, const QRect &inner, MarketProductZones &zones);
    // The picture of a layout's zones for the layout chooser, fitted into size; null for an unknown layout.
    static QImage renderLayoutPreview(int layout, const QSize &size);

    // The design and the shop's grid layout as one object literal of the definition script.
    void writeJavaScript(QTextStream &stream, const VrenkDataMarketPlace *shop) const;
    // The same values for the Flash version, palette colours left as references.
    void writeFlashVersion(GenerationContext *context, const VrenkDataMarketPlace *shop) const;

    int prod_height = 110;
    int prod_width = 190;
    QString desc_font_family;
    int layout_product_index = 0;
    VrenkColor prod_color_separator;
    int prod_global_outer_margin = 1;
    int prod_global_inner_margin = 0;
    GradientValue prod_global_bg_gradient;
    VrenkColor prod_global_col_border;
    int prod_global_corner = 0;
    VrenkColor col_link_goto_card;
    int size_link_goto_card = 11;
    bool display_link_card = true;
    bool img_has_shadow = true;
    bool crop_thumb = false;
    int prod_img_margin = 2;
    int prod_desc_inner_margin = 4;
    VrenkColor prod_desc_col_border;
    GradientValue prod_desc_gradiend_bg;
    VrenkColor prod_desc_col_text_1;
    int prod_desc_size_text = 11;
    int prod_desc_corner = 0;
    int prod_desc_outer_margin = 3;
    VrenkColor prod_price_col_border;
    GradientValue prod_price_col_bg;
    VrenkColor prod_price_col_text_1;
    int prod_price_size_text = 12;
    int prod_price_corner = 0;
    int prod_price_outer_margin = 0;
};
