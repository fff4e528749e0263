/*
 * Writes one script statement that assigns a shop's info object to its entry in
 * kx_global_market.markets, keyed by the shop's HTML id. buildContent opens and closes the object;
 * in between, writeMembers adds the critical id, the folder and the products, and the shop's
 * design adds its own literal. Everything goes through one text stream, so the order of the calls
 * is the order of the text.
 */
#include "shop/MarketDefinitionFile.h"

#include "generation/GenerationContext.h"
#include "shop/MarketScriptText.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"

#include <QIODevice>
#include <QTextStream>

MarketDefinitionFile::MarketDefinitionFile()
{
    setDefinitionFileName(QStringLiteral("market-definition.js"));
    m_version = 7;
}

void MarketDefinitionFile::buildContent(GenerationPass *pass, QIODevice *device, XmlMapping *owner)
{
    // The page context generating the package; without one the file holds no page data.
    auto *context = dynamic_cast<GenerationContext *>(pass);
    auto *shop = dynamic_cast<VrenkDataMarketPlace *>(owner);
    if (!device || !shop)
        return;
    QTextStream stream(device);
    stream.setEncoding(QStringConverter::Utf8);
    stream << "kx_global_market.markets[\"" << scriptStringText(shop->getHtmlId()) << "\"].info = {";
    writeMembers(context, shop, stream);
    // writeMembers ends without a comma, so the separator is written here.
    stream << ",design:";
    shop->design.writeJavaScript(stream, shop);
    stream << '}';
    stream.flush();
}

void MarketDefinitionFile::writeMembers(GenerationContext *context, VrenkDataMarketPlace *shop, QTextStream &stream)
{
    if (!shop)
        return;
    // Works on a copy and drops one trailing slash: "shop/" is written as "shop".
    QString folder = m_folder;
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    stream << "critical_id_modif:'" << scriptStringText(shop->criticalIdModif()) << "',\n";
    stream << "folder:'" << scriptStringText(folder) << "',\n";
    stream << "products:[\n";
    const VrenkLanguageDataMarketPlace *texts = shop->languageData(context ? context->getDataLanguage() : QString());
    for (int n = 0; n < shop->market_items.size(); ++n) {
        if (n > 0)
            stream << ',';
        shop->market_items.items.at(n).writeJsObject(context, stream,
                                                     texts ? texts->itemLanguageData(n) : MarketItemLanguageData());
    }
    stream << ']';
}
