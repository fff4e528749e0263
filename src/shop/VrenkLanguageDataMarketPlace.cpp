/*
 * Keeps the product texts of one language and passes them to visitors. An entry belongs to the
 * product at the same place in the shop's list, so both lists must change together. acceptVisitor
 * chooses its path by the visitor's kind, and entries are visited as copies on either path, so the
 * stored list is not touched.
 */
#include "shop/VrenkLanguageDataMarketPlace.h"

#include "references/GlyphSink.h"
#include "references/SiteVisitor.h"
#include "shop/VrenkDataMarketPlace.h"
#include "util/Translations.h"

XML_MAPPING_REGISTER_CLASS(VrenkLanguageDataMarketPlace)

XmlMapping *VrenkLanguageDataMarketPlace::copyFrom(const XmlMapping *other)
{
    if (const auto *source = dynamic_cast<const VrenkLanguageDataMarketPlace *>(other)) {
        lang = source->lang;
        items = source->items;
    }
    return this;
}

void VrenkLanguageDataMarketPlace::map(XmlMappingStream &stream)
{
    LanguageDataBase::map(stream);
    mapObject(stream, QStringLiteral("items"), items);
}

void VrenkLanguageDataMarketPlace::acceptVisitor(SiteVisitor *visitor)
{
    if (!visitor)
        return;
    // Here the entries need to know their place and language, so the copy gets its index first;
    // the other kinds get an empty language below.
    if (visitor->kind() == 18) {
        for (int n = 0; n < items.size(); ++n) {
            MarketItemLanguageData entry = items.at(n);
            entry.index = n;
            entry.acceptVisitor(lang, visitor);
        }
        return;
    }
    if (visitor->kind() == 17) {
        const auto *shop = dynamic_cast<const VrenkDataMarketPlace *>(visitor->currentData());
        GlyphSink *glyphs = visitor->glyphCollector();
        if (shop && shop->useVectorText() && glyphs) {
            const QString code = getLanguageCode();
            const QString &family = shop->design.desc_font_family;
            // The digits are added because a number takes the place of the label's percent sign
            // when the link is shown.
            glyphs->addText(cardLabel(code) + QLatin1String("0123456789"), true, false, family);
            glyphs->addText(unavailableLabel(code), false, false, family);
        }
    }
    for (const MarketItemLanguageData &stored : items) {
        MarketItemLanguageData entry = stored;
        entry.acceptVisitor(QString(), visitor);
    }
}

MarketItemLanguageData VrenkLanguageDataMarketPlace::itemLanguageData(int index) const
{
    if (index < 0 || index >= items.size())
        return MarketItemLanguageData();
    return items.at(index);
}

QString VrenkLanguageDataMarketPlace::cardLabel(const QString &language)
{
    return Translations::translateInLanguage("WebCommonMessages", "My card (%) article(s)", language);
}

QString VrenkLanguageDataMarketPlace::unavailableLabel(const QString &language)
{
    return Translations::translateInLanguage("WebCommonMessages", "Unavailable", language);
}
