#pragma once

// The page view of the fixture site (languages en and de) on a multilingual Home page edited in
// English, with shops placed on it and their two sheets at hand.

#include "canvas/LanguageDataBase.h"
#include "canvas/SiteViewFixture.h"

#include "canvas/WysiwygComponent.h"
#include "inspector/WysiwygInspector.h"
#include "shop/InspectorMarketPlace_design.h"
#include "shop/InspectorMarketPlace_general.h"
#include "shop/MarketOptions.h"
#include "shop/VrenkDataMarketPlace.h"
#include "shop/VrenkLanguageDataMarketPlace.h"
#include "shop/VrenkModuleMarketPlace.h"

#include <QDir>
#include <QtTest>

#include <functional>

struct ShopSheetsSite
{
    SiteViewFixture site;
    QString previousFolder;

    void setUp()
    {
        previousFolder = QDir::currentPath();
        // The sheets' button pictures are read from the data folder beside the program.
        QDir::setCurrent(QStringLiteral(QV_BUILD_DIR));
        site.setUp(QString());
        WebProject::setCurrentProject(site.project.get());
        site.openProject(QStringLiteral("Home.wpml"));
        site.page(QStringLiteral("Home.wpml"))->multilanguage().setSupported(true);
        site.view->reloadPage();
        MarketOptions::instance()->setCurrencyCode(QStringLiteral("USD"));
    }

    void tearDown()
    {
        site.tearDown();
        QDir::setCurrent(previousFolder);
    }

    WysiwygVrenkScene *scene() const { return site.scene(); }
    int undoCount() const { return site.scene()->undoStack.count(); }

    // A shop placed through the view, then given its content in one change; the undo
    // history starts after it.
    WysiwygComponent *insertShop(const std::function<void(VrenkDataMarketPlace &)> &fill)
    {
        ComponentDataBase *inserted =
            site.view->addNewComponent(QStringLiteral("VrenkDataMarketPlace"), QStringLiteral("Add shop"));
        WysiwygComponent *item = nullptr;
        for (WysiwygComponent *candidate : site.components(true)) {
            if (candidate->getComponentData() == inserted)
                item = candidate;
        }
        if (!item)
            return nullptr;
        VrenkDataMarketPlace edited;
        edited.fromString(live(item)->toString(QStringLiteral("dump"), true), QStringLiteral("dump"));
        edited.clearMarketItems();
        // The shop as one made on a page of one language: no record in the others.
        QList<LanguageDataBase *> &records = edited.lang_datas.items();
        for (qsizetype i = records.size() - 1; i >= 0; --i) {
            if (records.at(i)->lang != QLatin1String("en"))
                delete records.takeAt(i);
        }
        if (VrenkLanguageDataMarketPlace *texts = edited.languageData(QStringLiteral("en"), false))
            texts->items.clear();
        fill(edited);
        site.scene()->registerPropertyChange({item}, {edited.toString(QStringLiteral("dump"), true)});
        site.scene()->clearSelection();
        site.scene()->undoStack.clear();
        return item;
    }

    // A shop whose products carry these English titles, "de-" and the title in German, and
    // "fr-" and the title in a language the site does not have.
    WysiwygComponent *insertShopTitled(const QStringList &titles)
    {
        return insertShop([&](VrenkDataMarketPlace &shop) {
            for (const QString &title : titles) {
                VrenkDataMarketPlaceItem product;
                product.code_product = QStringLiteral("code-") + title;
                shop.market_items.items.append(product);
                for (const QString &code : {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")}) {
                    MarketItemLanguageData texts;
                    texts.title = code == QLatin1String("en") ? title : code + QLatin1Char('-') + title;
                    shop.languageData(code)->items.append(texts);
                }
            }
        });
    }

    void select(const QList<WysiwygComponent *> &items)
    {
        site.scene()->clearSelection();
        for (WysiwygComponent *item : items)
            item->setSelected(true);
    }

    InspectorMarketPlace_general *general() const
    {
        return qobject_cast<InspectorMarketPlace_general *>(
            site.view->getInspector()->getSheet(QStringLiteral("InspectorMarketPlace_general")));
    }
    InspectorMarketPlace_design *design() const
    {
        return qobject_cast<InspectorMarketPlace_design *>(
            site.view->getInspector()->getSheet(QStringLiteral("InspectorMarketPlace_design")));
    }

    static VrenkDataMarketPlace *live(WysiwygComponent *item)
    {
        return item ? dynamic_cast<VrenkDataMarketPlace *>(item->getComponentData()) : nullptr;
    }
    static QStringList titles(WysiwygComponent *item, const QString &code)
    {
        QStringList list;
        VrenkLanguageDataMarketPlace *texts = live(item)->languageData(code, false);
        if (texts) {
            for (const MarketItemLanguageData &entry : texts->items)
                list << entry.title;
        }
        return list;
    }
    static QStringList codes(WysiwygComponent *item)
    {
        QStringList list;
        for (const VrenkDataMarketPlaceItem &product : live(item)->market_items.items)
            list << product.code_product;
        return list;
    }
};
