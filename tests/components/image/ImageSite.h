#pragma once

// A site for the image component's output tests: its image folder holds a JPEG
// and PNGs with and without alpha, and an image component "u1" at (10, 20),
// 120 x 80, showing the JPEG with the English tip "Tip".

#include "support/ComponentFixture.h"

#include "components/image/VrenkDataImage.h"

#include <QImage>

// A reference published as "img/<ref>" with the modification id "m-<name>".
inline ImageReference published(const QString &ref)
{
    ImageReference reference(ref);
    reference.setPublication(QLatin1String("img/") + ref);
    reference.setModification(QStringLiteral("m-") + ref.section(QLatin1Char('.'), 0, 0));
    return reference;
}

struct ImageSite : ComponentOutput<VrenkDataImage>
{
    ImageSite()
        : ComponentOutput(QStringLiteral("Home"), QStringLiteral("u1"), QPoint(10, 20), QSize(120, 80))
    {
        QImage opaque(8, 8, QImage::Format_RGB32);
        opaque.fill(Qt::red);
        writeImage(QStringLiteral("photo.jpg"), opaque);
        writeImage(QStringLiteral("opaque.png"), opaque);
        QImage alpha(8, 8, QImage::Format_ARGB32);
        alpha.fill(QColor(0, 0, 255, 100));
        writeImage(QStringLiteral("alpha.png"), alpha);
        writeImage(QStringLiteral("shade.PNG"), alpha);
        writeImage(QStringLiteral("grey.png"), opaque.convertToFormat(QImage::Format_Grayscale8));
        // Palettes with and without a transparent colour.
        QImage palette(8, 8, QImage::Format_Indexed8);
        palette.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
        palette.fill(0);
        writeImage(QStringLiteral("palette.png"), palette);
        palette.setColor(1, qRgba(0, 0, 255, 0));
        writeImage(QStringLiteral("clear-palette.png"), palette);
        data.roll_over.img = published(QStringLiteral("photo.jpg"));
        data.getLanguageData(QStringLiteral("en"))->tooltip = QStringLiteral("Tip");
    }

    void webLink() { data.link.fromString(QStringLiteral("<link><url val=\"http://example.com/\"/><type val=\"2\"/></link>"), QStringLiteral("link")); }
    QString href() { return data.link.hrefWithTarget(&context, &site.project); }
};
