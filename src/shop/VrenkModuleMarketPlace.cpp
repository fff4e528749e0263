/*
 * Draws a shop on the editing canvas and keeps the pictures it needs. loadProductImages asks the
 * asynchronous loader for thumbnails not yet held, imageProductLoaded stores them in productImages
 * under their reference, and the end of loading triggers a repaint. paint computes the layout
 * afresh, walks the grid and lets paintProduct draw a cell from the product, its texts and the
 * stored picture. Products and texts are two lists joined by index, so they must keep the same
 * order. Loading is requested again after initialisation, data updates and resizing.
 */
#include "shop/VrenkModuleMarketPlace.h"

#include "canvas/WysiwygComponent.h"
#include "model/WebProject.h"
#include "resources/AsyncImageLoader.h"
#include "shop/MarketLayout.h"
#include "shop/MarketOptions.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"
#include "util/ImagePainting.h"
#include "util/Translations.h"
#include "util/Utils.h"

#include <QPainter>
#include <QPen>
#include <QRegion>
#include <QTextDocument>
#include <QVector>

namespace {

// Lets paintProduct skip layout parts that are absent: a default QRect has its right edge left of
// its left edge, and shifting it to a cell does not change that. A one-pixel rectangle still
// counts as valid.
bool isValidRect(const QRect &rect)
{
    return rect.right() >= rect.left() && rect.bottom() >= rect.top();
}

} // namespace

VrenkModuleMarketPlace::VrenkModuleMarketPlace()
{
    imageLoader = new AsyncImageLoader(this);
    connect(imageLoader, &AsyncImageLoader::loadingFinished, this, &VrenkModuleMarketPlace::onFinishImagesLoading);
    connect(imageLoader, &AsyncImageLoader::loaded, this, &VrenkModuleMarketPlace::imageProductLoaded);
}

VrenkModuleMarketPlace::~VrenkModuleMarketPlace()
{
    // A load still queued on the event loop must not reach a half-destroyed module.
    imageLoader->stop();
    disconnect(imageLoader, nullptr, this, nullptr);
}

VrenkDataMarketPlace *VrenkModuleMarketPlace::marketData() const
{
    return dynamic_cast<VrenkDataMarketPlace *>(data);
}

void VrenkModuleMarketPlace::initialize(bool isNew)
{
    VrenkModuleGeneric::initialize(isNew);
    // From the first shop the site shows on, its prices stay in this currency whatever the
    // interface language later, until the seller chooses another.
    MarketOptions::keepCurrency();
    VrenkDataMarketPlace *d = marketData();
    if (isNew && d) {
        VrenkLanguageDataMarketPlace *texts = d->languageData(getCurrentLangCode());
        d->setSize(QSize(420, 320));
        // A new shop starts with four products, and a text entry is appended along with the
        // product so that the indexes match. Without a language record neither list grows.
        if (texts) {
            for (int n = 1; n <= 4; ++n) {
                d->market_items.items.append(VrenkDataMarketPlaceItem());
                MarketItemLanguageData entry;
                entry.title = tr("New item %1").arg(n);
                texts->items.append(entry);
            }
        }
    }
    loadProductImages();
}

void VrenkModuleMarketPlace::updateFromData(const QString &previousDump)
{
    VrenkModuleGeneric::updateFromData(previousDump);
    if (item) {
        item->minimumWidth = 150;
        item->minimumHeight = 100;
    }
    loadProductImages();
}

bool VrenkModuleMarketPlace::onPropertyChanged(QObject *, ComponentDataBase *, ComponentDataBase *)
{
    // A wider border narrows the grid instead of growing or moving the shop.
    return false;
}

void VrenkModuleMarketPlace::onResized()
{
    VrenkModuleGeneric::onResized();
    VrenkDataMarketPlace *d = marketData();
    if (!d)
        return;
    d->refreshDefinitionScript();
    loadProductImages();
}

QStringList VrenkModuleMarketPlace::getInspectorNames()
{
    return {QStringLiteral("InspectorMarketPlace_general"), QStringLiteral("InspectorMarketPlace_design"),
            QStringLiteral("InspectorBackground"), QStringLiteral("InspectorGeometry")};
}

QString VrenkModuleMarketPlace::getInspectorTitle() const
{
    return tr("Shop properties");
}

int VrenkModuleMarketPlace::getBorderSize(ComponentDataBase *componentData)
{
    return VrenkModuleGeneric::getBorderSize(componentData);
}

// Requests pictures for the products in view that have one and are not yet in productImages. The
// reference is the key, so products sharing a picture share one stored image.
void VrenkModuleMarketPlace::loadProductImages()
{
    VrenkDataMarketPlace *d = marketData();
    if (!d)
        return;
    // Cut and uncut thumbnails are loaded at different sizes.
    if (d->design.crop_thumb != designSnapshot.crop_thumb)
        productImages.clear();
    MarketLayout layout;
    d->computeLayout(layout);
    // Leaving here keeps designSnapshot as it was, so the next call compares crop_thumb with the
    // old value again.
    WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    const QString folder = project->projectContext().imagesPath();
    QVector<ImageLoaderEntry> requests;
    int shown = 0;
    for (const VrenkDataMarketPlaceItem &product : d->market_items.items) {
        const QString key = product.img.ref();
        // A product without picture shows its placeholder: there is no file to ask for.
        if (product.img.isSet() && !productImages.contains(key)) {
            ImageLoaderEntry request;
            request.key = key;
            request.path = folder + key;
            // The loader gets a square box, while the image zone may have another shape, or a new
            // size after resizing; paintProduct therefore scales or cuts what does not match.
            request.scaledSize = QSize(layout.thumbnailSize, layout.thumbnailSize);
            request.crop = QRectF(0, 0, 0, 0);
            request.rotation = 0;
            requests.append(request);
        }
        // Counts products with and without a picture, because both fill a cell: with visibleCount
        // 6 and 20 products, the first six are looked at.
        if (++shown >= layout.visibleCount)
            break;
    }
    if (!requests.isEmpty())
        imageLoader->start(requests, false);
    designSnapshot = d->design;
}

// No repaint here: onFinishImagesLoading does one for the whole batch.
void VrenkModuleMarketPlace::imageProductLoaded(const QString &key, const QImage &image)
{
    productImages.insert(key, image);
}

void VrenkModuleMarketPlace::onFinishImagesLoading()
{
    repaintComponent();
}

void VrenkModuleMarketPlace::paint(QPainter *painter)
{
    VrenkDataMarketPlace *d = marketData();
    if (!d || !painter)
        return;
    VrenkLanguageDataMarketPlace *texts = d->languageData(getCurrentLangCode());
    // The shadow comes before the clip is set, as the clip would remove what lies outside the
    // inner rectangle.
    paintShadow(painter);
    MarketLayout layout;
    d->computeLayout(layout);

    const QRect inner = d->getInnerRect();
    const bool clipped = painter->hasClipping();
    const QRegion previousClip = painter->clipRegion();
    painter->setClipRegion(QRegion(inner), Qt::ReplaceClip);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setPen(Qt::black);
    QFont font = painter->font();

    const MarketDesign &design = d->design;
    if (design.display_link_card) {
        painter->setPen(design.col_link_goto_card.color());
        // The canvas has no cart to count, so the percent sign becomes 0: "My card (%) article(s)"
        // shows as "My card (0) article(s)".
        QString label = VrenkLanguageDataMarketPlace::cardLabel(getLangCodeOrDefault());
        label.replace(QLatin1Char('%'), QLatin1Char('0'));
        font.setFamily(design.desc_font_family);
        font.setWeight(QFont::Bold);
        font.setPixelSize(design.size_link_goto_card);
        painter->setFont(font);
        painter->drawText(layout.linkCardRect, Qt::AlignRight | Qt::AlignVCenter, label);
    }
    font.setWeight(QFont::Normal);
    painter->setFont(font);

    const int count = d->market_items.size();
    int i = 0;
    int y = layout.clientRect.top();
    // Paints row by row until the products run out or the next row would start at or below the
    // bottom of the client area. With 7 products in 3 columns the third row paints one cell and
    // passes over two. The column test matters because i advances only in the inner loop; without
    // columns it would never reach count.
    do {
        int x = layout.clientRect.left();
        for (int column = 0; column < layout.cols; ++column, ++i) {
            if (i >= count)
                continue;
            // The rectangles whose names end in 2 are relative to a cell's corner, so they are
            // shifted by x and y into a copy: an imageRect2 starting at (5,5) lands at (145,5) for
            // a cell at (140,0). The shared layout stays unchanged for the next cell.
            MarketLayout cell = layout;
            cell.productRect.moveTopLeft(QPoint(x, y));
            cell.productInnerRect = layout.productInnerRect2.translated(x, y);
            cell.descRect = layout.descRect2.translated(x, y);
            cell.descInnerRect = layout.descInnerRect2.translated(x, y);
            cell.imageRect = layout.imageRect2.translated(x, y);
            cell.priceRect = layout.priceRect2.translated(x, y);
            cell.separator = layout.separator2.translated(x, y);
            const VrenkDataMarketPlaceItem product = d->item(i);
            const MarketItemLanguageData productTexts = texts ? texts->itemLanguageData(i) : MarketItemLanguageData();
            paintProduct(painter, cell, product, productTexts);
            x += layout.productRect.width();
        }
        y += layout.productRect.height();
    } while (i < count && y < layout.clientRect.bottom() && layout.cols > 0);

    if (count == 0) {
        const int band = layout.linkCardRect.isNull() ? 0 : layout.linkCardRect.height();
        const QRect area(QPoint(inner.left() + 20, inner.top() + band + 20),
                         QPoint(inner.right() - 20, inner.bottom() - 20));
        paintCaption(painter, area, tr("You can add articles by cliking on Add button"));
    } else if (!MarketOptions::instance()->isPaymentConfigured()) {
        // The band from 50 to 20 pixels above the inner bottom, whatever the border.
        const QRect area(QPoint(inner.left() + 20, inner.bottom() - 50),
                         QPoint(inner.right() - 20, inner.bottom() - 20));
        const QString button = Translations::translateText("inspect_marketplace_generalClass", "Market Settings");
        paintCaption(painter, area, tr("You have to click on '%1' to ebusiness works well").arg(button));
    }

    // Without an earlier clip, clipping is switched off instead of restoring a region that was not
    // in force.
    if (clipped)
        painter->setClipRegion(previousClip, Qt::ReplaceClip);
    else
        painter->setClipping(false);
}

// Draws background, picture, price, description and separator in that order, so later parts cover
// earlier ones where they overlap. Pen, brush and font are changed on the painter and not put back
// to the caller's, so a new part must set the ones it relies on.
void VrenkModuleMarketPlace::paintProduct(QPainter *painter, const MarketLayout &layout,
                                          const VrenkDataMarketPlaceItem &product, const MarketItemLanguageData &texts)
{
    VrenkDataMarketPlace *d = marketData();
    if (!d || !painter)
        return;
    const MarketDesign &design = d->design;

    painter->setPen(design.prod_global_col_border.color());
    design.prod_global_bg_gradient.paint(painter, layout.productInnerRect, 100, design.prod_global_corner);

    const QRect &imageRect = layout.imageRect;
    if (isValidRect(imageRect)) {
        const int W = imageRect.width();
        const int H = imageRect.height();
        if (product.img.isSet()) {
            const auto found = productImages.constFind(product.img.ref());
            // A picture that is set but not loaded leaves the zone empty until the repaint after
            // loading.
            if (found != productImages.constEnd()) {
                const QImage &image = found.value();
                const int w = image.width();
                const int h = image.height();
                if (w == W && h == H) {
                    painter->drawImage(imageRect.topLeft(), image);
                } else if (design.crop_thumb) {
                    // Takes the centred part of the image with the zone's proportions: a 300x200
                    // image in a 100x100 zone has a cover of 150x100, so a 200x200 part starting
                    // at (50,0) is drawn.
                    const QSize cover = QSize(w, h).scaled(W, H, Qt::KeepAspectRatioByExpanding);
                    const int cutWidth = int(double(w) * W / cover.width());
                    const int cutHeight = int(double(h) * H / cover.height());
                    const QRect part((w - cutWidth) / 2, (h - cutHeight) / 2, cutWidth, cutHeight);
                    painter->drawImage(imageRect, image, part);
                } else {
                    // Shows the whole image centred, and also enlarges a smaller one: 300x200 in a
                    // 100x100 zone fits as 100x66, placed 17 pixels below the zone's top.
                    const QSize fit = QSize(w, h).scaled(W, H, Qt::KeepAspectRatio);
                    const QRect target(imageRect.left() + (W - fit.width()) / 2,
                                       imageRect.top() + (H - fit.height()) / 2, fit.width(), fit.height());
                    painter->drawImage(target, image);
                }
            }
        } else {
            QColor outline(QStringLiteral("#000000"));
            outline.setAlphaF(0.4f);
            painter->setBrush(QBrush(QColor(QStringLiteral("#eeeeee")), Qt::SolidPattern));
            painter->setPen(outline);
            painter->drawRect(imageRect);
            QFont font = painter->font();
            font.setFamily(QStringLiteral("Arial"));
            font.setWeight(QFont::Normal);
            font.setPixelSize(12);
            painter->setFont(font);
            const QString text = Translations::translateInLanguage("WebCommonMessages", "No image",
                                                                   getLangCodeOrDefault());
            const int flags = Qt::AlignCenter | Qt::TextWordWrap;
            // Measured with the painter's current font, so the font has to be set before; the box
            // behind the text is then 3 pixels larger on each side.
            const QRect bounds = painter->boundingRect(imageRect, flags, text);
            const QRect centred(imageRect.left() + (W - bounds.width()) / 2,
                                imageRect.top() + (H - bounds.height()) / 2, bounds.width(), bounds.height());
            QColor box(QStringLiteral("#000000"));
            box.setAlphaF(0.4f);
            painter->setBrush(QBrush(box, Qt::SolidPattern));
            painter->setPen(Qt::white);
            drawRoundedRect(painter, centred.adjusted(-3, -3, 3, 3), 5);
            painter->setPen(Qt::white);
            painter->drawText(centred, flags, text);
        }
    }

    painter->setPen(Qt::black);

    if (isValidRect(layout.priceRect)) {
        const QString text = product.item_unavailable
                                 ? VrenkLanguageDataMarketPlace::unavailableLabel(getLangCodeOrDefault())
                                 : VrenkDataMarketPlace::priceText(product.price);
        const QRect priceRect = layout.priceRect.adjusted(1, 1, 0, 0);
        painter->setPen(design.prod_price_col_border.color());
        design.prod_price_col_bg.paint(painter, priceRect, 100, design.prod_price_corner);
        painter->setPen(design.prod_price_col_text_1.color());
        QFont font = painter->font();
        font.setFamily(design.desc_font_family);
        font.setWeight(QFont::Normal);
        font.setPixelSize(design.prod_price_size_text);
        painter->setFont(font);
        painter->drawText(priceRect, Qt::AlignCenter, text);
    }

    if (isValidRect(layout.descRect)) {
        // The texts are filled in by one arg call with several strings, which replaces the markers
        // in a single pass, so a title containing "%1" is not taken for a marker. Titles are
        // escaped, or a "<" would be read as markup.
        QString html = QStringLiteral("<font style=\"font-family:%1; color:#%2; font-size:%3px\"><b>%4</b>")
                           .arg(design.desc_font_family.toHtmlEscaped(),
                                toHexColor(design.prod_desc_col_text_1.color(), false),
                                QString::number(design.prod_desc_size_text), texts.title.toHtmlEscaped());
        if (!texts.sub_title.isEmpty())
            html += QStringLiteral("<br>") + texts.sub_title.toHtmlEscaped();
        html += QStringLiteral("</font>");
        painter->setPen(design.prod_desc_col_border.color());
        design.prod_desc_gradiend_bg.paint(painter, layout.descRect, 100, design.prod_desc_corner);
        QTextDocument document;
        document.setHtml(html);
        document.setPageSize(QSizeF(layout.descInnerRect.size()));
        document.setTextWidth(layout.descInnerRect.width());
        // A QTextDocument draws from its own origin, so the painter is moved to the text area and
        // back again; otherwise the separator and later cells would be displaced.
        painter->translate(layout.descInnerRect.topLeft());
        document.drawContents(painter);
        painter->translate(-layout.descInnerRect.topLeft());
    }

    // Equal end points mean there is no separator to draw, and shifting the line to a cell keeps
    // them equal.
    if (layout.separator.p1() != layout.separator.p2()) {
        QPen pen(design.prod_color_separator.color(), 1, Qt::DashLine, Qt::SquareCap, Qt::BevelJoin);
        painter->setPen(pen);
        painter->drawLine(layout.separator);
        painter->setPen(QPen());
    }
}
