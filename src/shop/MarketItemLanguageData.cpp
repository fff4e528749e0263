/*
 * Maps a product's texts to their stored form and hands them to two kinds of site pass. The
 * visitor's kind decides whether title and sub-title feed the glyph collection or all three main
 * texts feed the search words. A pass without the component or collector it needs has no effect.
 */
#include "shop/MarketItemLanguageData.h"

#include "references/GlyphSink.h"
#include "references/SearchWordSink.h"
#include "references/SiteVisitor.h"
#include "shop/VrenkDataMarketPlace.h"

void MarketItemLanguageData::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("title"), &title);
    mapString(stream, QStringLiteral("sub_title"), &sub_title);
    mapString(stream, QStringLiteral("description"), &description);
    mapString(stream, QStringLiteral("options_0_title"), &options_0_title);
    mapString(stream, QStringLiteral("options_1_title"), &options_1_title);
    mapString(stream, QStringLiteral("options_2_title"), &options_2_title);
    mapStringList(stream, QStringLiteral("options_0"), &options_0);
    mapStringList(stream, QStringLiteral("options_1"), &options_1);
    mapStringList(stream, QStringLiteral("options_2"), &options_2);
}

void MarketItemLanguageData::acceptVisitor(const QString &language, SiteVisitor *visitor)
{
    if (!visitor)
        return;
    // Glyphs are only collected for a shop that uses vector text; the option labels and the
    // description take no part.
    if (visitor->kind() == 17) {
        const auto *shop = dynamic_cast<const VrenkDataMarketPlace *>(visitor->currentData());
        GlyphSink *glyphs = visitor->glyphCollector();
        if (!shop || !shop->useVectorText() || !glyphs)
            return;
        glyphs->addText(title, true, false, shop->design.desc_font_family);
        glyphs->addText(sub_title, false, false, shop->design.desc_font_family);
        return;
    }
    if (visitor->kind() != 18)
        return;
    const auto *component = dynamic_cast<const VrenkDataGeneric *>(visitor->currentData());
    SearchWordSink *words = visitor->searchWordCollector();
    if (!component || !words)
        return;
    // Ties the words to one product of the component: unid "ab" with index 2 gives "ab-2". A stale
    // index would file them under another product.
    const QString reference = component->unid + QLatin1Char('-') + QString::number(index);
    for (const QString *text : {&title, &sub_title, &description})
        words->addText(language, *text, reference, 3);
}
