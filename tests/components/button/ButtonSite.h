#pragma once

// A site for the button's output tests: its image folder holds "bg.png" and "pic.png", and a
// button "b1" at (10, 20), 120 x 40, labelled "Go & see" with the tooltip "Tip & top" in English.

#include "support/ComponentFixture.h"

#include "components/button/VrenkDataButton.h"

#include <QImage>

struct ButtonSite : ComponentOutput<VrenkDataButton>
{
    ButtonSite()
        : ComponentOutput(QStringLiteral("Home.wpml"), QStringLiteral("b1"), QPoint(10, 20), QSize(120, 40))
    {
        QImage tile(20, 10, QImage::Format_RGB32);
        tile.fill(Qt::red);
        for (const char *name : {"bg.png", "pic.png"})
            writeImage(QLatin1String(name), tile);
        context.setDirectWrite(false);
        VrenkLanguageDataButton *record = data.getLanguageData(QStringLiteral("en"));
        record->label = QStringLiteral("Go & see");
        record->toolip = QStringLiteral("Tip & top");
    }

    static void setImage(ImageReference &image, const QString &name)
    {
        image = ImageReference(name);
        image.setPublication(QLatin1String("img/") + name);
        image.setModification(QLatin1String("m-") + name);
    }
    void currentPageLink()
    {
        data.graphic_props.link.setLinkType(1);
        data.graphic_props.link.setUrl(context.getPageName());
    }
    QStringList files() const { return site.generation.getGeneratedFiles(); }
};
