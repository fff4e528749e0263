#pragma once

// A site for the dynamic menu's output tests: a menu "m1" at (10, 20), 200 x 30, written for the
// page Home in the language en of a Flash site, so that links resolve to the Flash version's pages.

#include "support/ComponentFixture.h"

#include "MenuSamples.h"

struct MenuSite : ComponentOutput<VrenkDataDynMenu>
{
    MenuSite()
        : ComponentOutput(QStringLiteral("Home"), QStringLiteral("m1"), QPoint(10, 20), QSize(200, 30), 2)
    {
        context.setDirectWrite(false);
    }

    QString write()
    {
        data.writeFlashVersion(&context, 3);
        return context.getDataText();
    }
    QString hidden() { return context.getHiddenText(); }
    VrenkLanguageDataDynMenu *en() { return data.getLanguageData(QStringLiteral("en")); }
};
