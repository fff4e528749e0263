#pragma once

// A site for the colour zone's output tests: its image folder holds "tile.png", and a zone
// "z1" at (10, 20), 150 x 100, with a vertical gradient, corner 5 and border 2, whose
// background image is the tile published as "img/tile.png".

#include "support/SiteFixture.h"

#include "components/colorzone/VrenkDataColorZone.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

struct ZoneSite
{
    QTemporaryDir dir;
    SiteFixture site;
    GenerationContext context{&site.state, QStringLiteral("Home")};
    VrenkDataColorZone data;

    ZoneSite()
    {
        site.project.projectContext().setRootPath(dir.path() + QLatin1Char('/'));
        const QString images = site.project.projectContext().imagesPath();
        QDir().mkpath(images);
        QImage tile(8, 8, QImage::Format_RGB32);
        tile.fill(Qt::red);
        tile.save(images + QLatin1String("tile.png"));
        context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
        data.unid = QStringLiteral("z1");
        data.geometry.pos = QPoint(10, 20);
        data.setSize(QSize(150, 100));
        data.background.corner_size = 5;
        data.background.border_size = 2;
        data.background.border_color.setColor(QColor(0x10, 0x20, 0x30));
        GradientValue &gradient = data.background.gradient;
        gradient.pt1 = QPointF(0, 0);
        gradient.pt2 = QPointF(0, 100);
        gradient.col1.setColor(QColor(0x57, 0x5f, 0x7d));
        gradient.col2.setColor(QColor(0xc3, 0xc5, 0xcf));
        gradient.has_gradient = true;
    }

    void withImage()
    {
        data.background.bg_image = ImageReference(QStringLiteral("tile.png"));
        data.background.bg_image.setPublication(QStringLiteral("img/tile.png"));
        data.background.bg_image.setModification(QStringLiteral("m-tile"));
    }
    void webLink() { data.link.setExternalUrl(QStringLiteral("http://example.com/a?b=1&c=2")); }
    QString href() { return data.link.hrefWithTarget(&context, nullptr); }
    QString html() { return context.getHtmlVersionText(); }
    QString onload() { return context.getHtmlVersionOnload(); }
};
