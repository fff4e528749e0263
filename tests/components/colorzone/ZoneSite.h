#pragma once

// A site for the colour zone's output tests: its image folder holds "tile.png", and a zone
// "z1" at (10, 20), 150 x 100, with a vertical gradient, corner 5 and border 2, whose
// background image is the tile published as "img/tile.png".

#include "support/ComponentFixture.h"

#include "components/colorzone/VrenkDataColorZone.h"

#include <QImage>

struct ZoneSite : ComponentOutput<VrenkDataColorZone>
{
    ZoneSite()
        : ComponentOutput(QStringLiteral("Home"), QStringLiteral("z1"), QPoint(10, 20), QSize(150, 100))
    {
        QImage tile(8, 8, QImage::Format_RGB32);
        tile.fill(Qt::red);
        writeImage(QStringLiteral("tile.png"), tile);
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
};
