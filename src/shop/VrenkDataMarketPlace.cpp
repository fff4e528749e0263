/*
 * Holds a shop placed on a page and turns it into Flash XML or into HTML with start-up script
 * calls. The products, design, background and definition script are members saved through
 * mapMembers(), and acceptVisitor() passes visitors on to the products and the script while
 * keeping the script's folder in step with the page. Both writers register what the shop needs
 * before they test whether output is enabled. The HTML writer then takes its positions from
 * computeLayout() and writes an empty block, which the KX_declareMarket call refers to by the
 * shop's id.
 */
#include "shop/VrenkDataMarketPlace.h"

#include "shop/MarketAmount.h"

#include "app/ApplicationSettings.h"
#include "generation/GenerationContext.h"
#include "model/WebProject.h"
#include "references/GlyphSink.h"
#include "references/SiteVisitor.h"
#include "references/SynchroStamp.h"
#include "shop/MarketOptions.h"
#include "shop/MarketScriptText.h"
#include "shop/VrenkLanguageDataMarketPlace.h"
#include "shop/VrenkModuleMarketPlace.h"
#include "util/WebText.h"
#include "values/TextStyle.h"

#include <algorithm>

XML_MAPPING_REGISTER_CLASS(VrenkDataMarketPlace)

namespace {

// Moves all four edges inwards: a margin of 10 makes 100 x 80 into 80 x 60. A margin over half the
// size gives an invalid rectangle, which isn't caught here.
QRect shrunk(const QRect &rect, int margin)
{
    return rect.adjusted(margin, margin, -margin, -margin);
}

// The family goes into a single-quoted style attribute: nothing that could end it or the rule.
QString strippedFamily(const QString &family)
{
    QString safe;
    // Commas and spaces pass, so a list such as "Arial, Verdana" stays whole.
    for (const QChar c : family) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('<') || c == QLatin1Char('>')
            || c == QLatin1Char(';') || c == QLatin1Char('{') || c == QLatin1Char('}') || c.category() == QChar::Other_Control)
            continue;
        safe += c;
    }
    return safe;
}

} // namespace

VrenkDataMarketPlace::VrenkDataMarketPlace()
{
    setSize(QSize(400, 300));
}

WysiwygModuleGeneric *VrenkDataMarketPlace::createModule()
{
    return new VrenkModuleMarketPlace();
}

XmlMapping *VrenkDataMarketPlace::copyFrom(const XmlMapping *other)
{
    // Null or an object of another class fails the cast and leaves this shop unchanged.
    if (const auto *source = dynamic_cast<const VrenkDataMarketPlace *>(other))
        *this = *source;
    return this;
}

void VrenkDataMarketPlace::mapMembers(XmlMappingStream &stream)
{
    // The quoted names tie the members to saved pages, so changing one would cut existing files
    // off from its value.
    mapObject(stream, QStringLiteral("background"), background);
    mapObject(stream, QStringLiteral("market_items"), market_items);
    mapObject(stream, QStringLiteral("design"), design);
    mapObject(stream, QStringLiteral("xml_definition"), xml_definition);
    mapString(stream, QStringLiteral("crit_id_modif"), &crit_id_modif);
}

void VrenkDataMarketPlace::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    VrenkDataGeneric::acceptVisitor(visitor);
    market_items.acceptVisitor(visitor);
    // A renamed page, or a shop copied to another page, takes its script along.
    const QString folder = marketFolder();
    // Done before the script is visited, so that the visitor meets it with its current folder.
    if (xml_definition.folder() != folder)
        xml_definition.setFolder(folder);
    xml_definition.acceptVisitor(visitor);
    if (visitor->kind() == 6)
        market_items.prepareImages(this);
    // The currency symbol comes from the shop options, not from a product or text of the page, so
    // it has to be added to the collected glyphs separately.
    if (visitor->kind() == 17 && visitor->glyphCollector())
        visitor->glyphCollector()->addText(currencySymbol(), false, false, design.desc_font_family);
}

// Can return null, so the writers that use it fall back to an empty MarketItemLanguageData for
// each product.
VrenkLanguageDataMarketPlace *VrenkDataMarketPlace::languageData(const QString &code, bool create)
{
    return dynamic_cast<VrenkLanguageDataMarketPlace *>(
        ComponentDataBase::getLanguageData(code, create, QStringLiteral("VrenkLanguageDataMarketPlace")));
}

VrenkDataMarketPlaceItem VrenkDataMarketPlace::item(int index) const
{
    // An index out of range gives a default item instead of an error. The result is a copy in
    // either case, so changing it doesn't change the shop.
    if (index < 0 || index >= market_items.size())
        return VrenkDataMarketPlaceItem();
    return market_items.items.at(index);
}

void VrenkDataMarketPlace::clearMarketItems()
{
    market_items.clear();
}

QString VrenkDataMarketPlace::marketFolder() const
{
    // The page key and the unid together keep two shops on one page apart. For unid "12", the key
    // "index.wpml" gives "vrenk_market_index_12/" and "index.wtml" gives
    // "vrenk_market_index_t_12/", so a page and a template of the same name don't share a folder.
    QString folder = QLatin1String("vrenk_market_") + getPageKey() + QLatin1Char('_') + unid + QLatin1Char('/');
    folder.remove(QLatin1String(".wpml"));
    folder.replace(QLatin1String(".wtml"), QLatin1String("_t"));
    return folder;
}

void VrenkDataMarketPlace::computeLayout(MarketLayout &layout) const
{
    const QRect inner = getInnerRect();
    const int x1 = inner.left();
    const int y1 = inner.top();
    const int x2 = inner.right();
    const int y2 = inner.bottom();
    // QRect::right() is left + width - 1, hence the + 1; the same holds for bottom() and the
    // height.
    int width = x2 - x1 + 1;
    const int height = y2 - y1 + 1;
    const int count = market_items.size();
    const int band = design.cartLinkHeight();
    // A page file may hold a zero cell size; the grid still needs a cell to divide by.
    const int pw = std::max(1, design.prod_width);
    const int ph = std::max(1, design.prod_height);

    layout.scrollBarWidth = 18;
    int columns = std::max(1, width / pw);
    // Rounds up, so that a part-filled last row counts: 7 products in 3 columns give (7 + 2) / 3 =
    // 3 rows.
    layout.rows = count == 0 ? 0 : (count + columns - 1) / columns;
    layout.hasScrollBar = false;
    // When the cart strip and the rows don't fit, the scroll bar takes its width from the grid,
    // which can cost a column. With 400 x 300 inside, a band of 30, cells of 100 x 100 and 13
    // products, 4 rows need 430, so the width drops to 382 and the columns from 4 to 3.
    if (band + ph * layout.rows > height) {
        width -= layout.scrollBarWidth;
        layout.hasScrollBar = true;
        columns = std::max(1, width / pw);
    }
    // Fewer products than columns use only the columns they fill, so the margin below centres the
    // real cells: 2 products in a 4-column area are laid out as 2 columns.
    layout.cols = std::min(columns, count);
    int margin = (width - layout.cols * pw) / 2;
    // A cell wider than the area would give a negative margin; the grid then starts at the left
    // edge.
    if (margin <= 0)
        margin = 0;
    // Only the left margin is cut off, and the free space on the right stays inside: a width of
    // 382 with 3 columns of 100 gives a margin of 41 and a rectangle 341 wide.
    layout.clientRect = QRect(x1 + margin, y1 + band, width - margin, height - band);
    if (!design.display_link_card) {
        layout.linkCardRect = QRect();
    } else {
        // Without products there are 0 columns and the margin is half the width, so the strip
        // takes the full inner width instead of following the grid.
        const int linkWidth = count == 0
                                  ? x2 - x1 + 1
                                  : std::min(layout.clientRect.left() + layout.cols * pw, layout.clientRect.width());
        layout.linkCardRect = QRect(x1, y1, linkWidth, band);
    }

    // From here on the rectangles are relative to the corner of one product cell, not to the page.
    // Margins apply from the outside in: cell, outer margin, inner margin, zones, then each zone's
    // own margins.
    layout.productRect = QRect(0, 0, pw, ph);
    layout.productInnerRect = shrunk(layout.productRect, design.prod_global_outer_margin);
    layout.productInnerRect2 = layout.productInnerRect;
    MarketProductZones zones;
    MarketDesign::computeProductZones(design.layout_product_index,
                                      shrunk(layout.productInnerRect, design.prod_global_inner_margin), zones);
    layout.descRect = shrunk(zones.descriptionZone, design.prod_desc_outer_margin);
    layout.descInnerRect = shrunk(layout.descRect, design.prod_desc_inner_margin);
    layout.imageRect = shrunk(zones.imageZone, design.prod_img_margin);
    layout.priceRect = shrunk(zones.priceZone, design.prod_price_outer_margin);
    layout.separator = zones.separatorLine;
    layout.descRect2 = layout.descRect;
    layout.descInnerRect2 = layout.descInnerRect;
    layout.imageRect2 = layout.imageRect;
    layout.priceRect2 = layout.priceRect;
    layout.separator2 = layout.separator;

    // The thumbnail is sized by the longer side of the image area, and is 30% larger when it will
    // be cropped: an area of 80 x 60 gives 80, or 104 with cropping.
    const int side = std::max(layout.imageRect.width(), layout.imageRect.height());
    layout.thumbnailSize = design.crop_thumb ? int(side * 1.3) : side;

    int visible = 0;
    int rowTop = layout.clientRect.top();
    // Counts whole rows until the products run out or the next row would start at or below the
    // bottom edge, so a row cut by the edge still counts. With 13 products in 3 columns, rows of
    // 100 starting at 30 and a bottom at 299, the result is 9. It can exceed the number of
    // products, as 4 in 3 columns may count 6. An empty shop adds 0 and stops after one pass.
    do {
        visible += layout.cols;
        rowTop += layout.productRect.height();
    } while (visible < count && rowTop < y2);
    layout.visibleCount = visible;
}

void VrenkDataMarketPlace::refreshDefinitionScript()
{
    xml_definition.refreshDefinitionFile();
}

void VrenkDataMarketPlace::renewCriticalIdModif()
{
    crit_id_modif = makeModificationId(this);
}

QString VrenkDataMarketPlace::currencySymbol()
{
    return MarketOptions::instanceCopy().currentCurrencySymbol();
}

QString VrenkDataMarketPlace::priceText(double value)
{
    MarketOptions options = MarketOptions::instanceCopy();
    return marketPriceText(value, options.currencyCode(), options.currentCurrencySymbol());
}

int VrenkDataMarketPlace::productImageQuality()
{
    const ApplicationSettings *settings = ApplicationSettings::instance();
    return settings ? settings->getDefaultImageQuality() : 80;
}

QString VrenkDataMarketPlace::damage() const
{
    // Stops at the first product that reports a problem and counts from 1, so index 2 reads
    // "product 3: ...". An empty result means that none did.
    for (int n = 0; n < market_items.size(); ++n) {
        const QString why = market_items.items.at(n).damage();
        if (!why.isEmpty())
            return QStringLiteral("product %1: %2").arg(n + 1).arg(why);
    }
    return QString();
}

void VrenkDataMarketPlace::writeFlashVersion(GenerationContext *context, int zIndex)
{
    if (!context)
        return;
    // Comes before the output test, so a run with output disabled still collects the images.
    market_items.registerImages(context);
    writeFlashObjectBegin(context, zIndex, QStringLiteral("VrenkDataMarketPlace"));
    writeFlashBackground(context);
    if (!context->isOutputEnabled())
        return;
    design.writeFlashVersion(context, this);
    const VrenkLanguageDataMarketPlace *texts = languageData(context->getDataLanguage());
    context->writeDataLine(QStringLiteral("<products class='ListObject'>"));
    for (int n = 0; n < market_items.size(); ++n)
        market_items.items.at(n).writeFlashXml(context, texts ? texts->itemLanguageData(n) : MarketItemLanguageData());
    context->writeDataLine(QStringLiteral("</products>"));
    writeFlashObjectEnd(context);
}

// The products in the language the page's cart posts orders in, for the order form.
void VrenkDataMarketPlace::registerProducts(GenerationContext *context)
{
    GenerationState *state = context->getState();
    if (!state)
        return;
    QString language = context->getDataLanguage();
    // Only the key falls back to the project's default language; the texts are looked up with the
    // language exactly as the context gives it, even when that is empty.
    if (language.isEmpty() && context->getProject())
        language = context->getProject()->getDefaultLangCode();
    const VrenkLanguageDataMarketPlace *texts = languageData(context->getDataLanguage());
    QStringList products;
    for (int n = 0; n < market_items.size(); ++n)
        products.append(market_items.items.at(n).phpArray(texts ? texts->itemLanguageData(n) : MarketItemLanguageData()));
    // Stored by shop id and then by language, so several shops and languages stand side by side,
    // and a second run for the same pair replaces the first. A shop without products gives
    // "array()".
    state->marketProducts[getHtmlId()][language] = QLatin1String("array(") + products.join(QLatin1String(",\n"))
                                                  + QLatin1Char(')');
}

void VrenkDataMarketPlace::writeHtmlVersion(GenerationContext *context, int zIndex)
{
    if (!context)
        return;
    // Images, definition script and product list are all handed over before the output test below,
    // so they are registered even when no HTML is written.
    market_items.registerImages(context);
    xml_definition.generate(context, this);
    registerProducts(context);
    writeHtmlBegin(context, zIndex, false);
    writeHtmlBackground(context, getRect(), false);
    if (!context->isOutputEnabled())
        return;

    const QString blockId = getHtmlId();
    const QString linkId = QLatin1String("market-cart-link-") + blockId;
    MarketLayout layout;
    computeLayout(layout);
    // With a shadow everything moves 6 pixels right and down; the cart strip and the product block
    // must use the same offset to stay aligned.
    const int offset = background.has_shadow ? 6 : 0;
    const QString number = QStringLiteral("%1");
    QString &onload = context->getHtmlVersionOnload();

    if (design.display_link_card) {
        const int left = layout.clientRect.left();
        // The strip spans exactly the product columns and reaches down to the top of the grid, so
        // its right-aligned link ends at the edge of the last column.
        const int width = layout.cols * layout.productRect.width();
        const int height = layout.clientRect.top();
        QColor colour = design.col_link_goto_card.color();
        // Makes the link opaque whatever transparency the stored colour has.
        colour.setAlpha(255);
        const QString label = textToHtml(VrenkLanguageDataMarketPlace::cardLabel(context->getContentLanguage()));
        // The strip's own font is the link's, so that its line sits where the link's text puts it
        // in standards mode as in quirks mode.
        context->writeHtmlVersion(
            QLatin1String("<div style=\"position:absolute;z-index:1000;left:") + number.arg(offset + left)
            + QLatin1String("px;top:") + number.arg(offset) + QLatin1String("px;width:") + number.arg(width)
            + QLatin1String("px;height:") + number.arg(height) + QLatin1String("px;line-height:") + number.arg(height)
            + QLatin1String("px;font-size:") + number.arg(design.size_link_goto_card) + QLatin1String("px;font-family:")
            + strippedFamily(TextStyle::normalizeFamily(design.desc_font_family))
            + QLatin1String(";text-align:right;\"><a id=\"") + linkId
            + QLatin1String("\"  href='javascript:KX_showMarketCart()' style='text-decoration:none;color:")
            + cssColor(colour) + QLatin1String(";font-size:") + number.arg(design.size_link_goto_card)
            + QLatin1String("px;font-weight:bold;font-family:")
            + strippedFamily(TextStyle::normalizeFamily(design.desc_font_family)) + QLatin1String(";'>") + label
            + QLatin1String("</a></div>"));
        onload += QLatin1String("KX_button_market_declare('") + scriptStringText(linkId) + QLatin1String("')\n");
    }

    const QRect client = layout.clientRect;
    // Written without content; overflow:auto makes it scroll when what it later holds is larger
    // than the area.
    context->writeHtmlVersion(QLatin1String("<div id=\"market-main-") + blockId
                              + QLatin1String("\" style=\"position:absolute;z-index:1000;left:")
                              + number.arg(offset + client.left()) + QLatin1String("px;top:")
                              + number.arg(offset + client.top()) + QLatin1String("px;width:") + number.arg(client.width())
                              + QLatin1String("px;height:") + number.arg(client.height())
                              + QLatin1String("px;overflow:auto;\"></div>"));

    // The script call takes the folder without its closing slash: "vrenk_market_index_12/" is
    // passed as "vrenk_market_index_12".
    QString folder = marketFolder();
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    onload += QLatin1String("KX_declareMarket('") + scriptStringText(blockId) + QLatin1String("','")
              + scriptStringText(folder) + QLatin1String("','")
              + scriptStringText(xml_definition.definitionFile().modification()) + QLatin1String("')\n");
    writeHtmlEnd(context);
}
