#pragma once

// A site for the dynamic menu's output tests: a menu "m1" at (10, 20), 200 x 30, written for the
// page Home in the language en.

#include "support/SiteFixture.h"

#include "MenuSamples.h"

struct MenuSite
{
    // A Flash site: links resolve to the Flash version's pages.
    SiteFixture site{2};
    GenerationContext context{&site.state, QStringLiteral("Home")};
    VrenkDataDynMenu data;

    MenuSite()
    {
        context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
        context.setDirectWrite(false);
        data.unid = QStringLiteral("m1");
        data.geometry.pos = QPoint(10, 20);
        data.setSize(QSize(200, 30));
    }

    QString write()
    {
        data.writeFlashVersion(&context, 3);
        return context.getDataText();
    }
    QString hidden() { return context.getHiddenText(); }
    VrenkLanguageDataDynMenu *en() { return data.getLanguageData(QStringLiteral("en")); }
};
