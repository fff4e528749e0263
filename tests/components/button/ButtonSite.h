#pragma once

// A site for the button's output tests: its image folder holds "bg.png" and "pic.png", and a
// button "b1" at (10, 20), 120 x 40, labelled "Go & see" with the tooltip "Tip & top" in English.

#include "support/SiteFixture.h"

#include "components/button/VrenkDataButton.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

struct ButtonSite
{
    QTemporaryDir dir;
    SiteFixture site;
    GenerationContext context{&site.state, QStringLiteral("Home.wpml")};
    VrenkDataButton data;

    ButtonSite()
    {
        site.project.projectContext().setRootPath(dir.path() + QLatin1Char('/'));
        const QString images = site.project.projectContext().imagesPath();
        QDir().mkpath(images);
        for (const char *name : {"bg.png", "pic.png"}) {
            QImage tile(20, 10, QImage::Format_RGB32);
            tile.fill(Qt::red);
            tile.save(images + QLatin1String(name));
        }
        context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
        context.setDirectWrite(false);
        data.unid = QStringLiteral("b1");
        data.geometry.pos = QPoint(10, 20);
        data.setSize(QSize(120, 40));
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
    QString flash() { return context.getDataText(); }
    QString html() { return context.getHtmlVersionText(); }
    QString onload() { return context.getHtmlVersionOnload(); }
    QStringList files() const { return site.generation.getGeneratedFiles(); }
};
