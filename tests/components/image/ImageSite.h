#pragma once

// A site for the image component's output tests: its image folder holds a JPEG
// and PNGs with and without alpha, and an image component "u1" at (10, 20),
// 120 x 80, showing the JPEG with the English tip "Tip".

#include "support/SiteFixture.h"

#include "components/image/VrenkDataImage.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

// A reference published as "img/<ref>" with the modification id "m-<name>".
inline ImageReference published(const QString &ref)
{
    ImageReference reference(ref);
    reference.setPublication(QLatin1String("img/") + ref);
    reference.setModification(QStringLiteral("m-") + ref.section(QLatin1Char('.'), 0, 0));
    return reference;
}

struct ImageSite
{
    QTemporaryDir dir;
    SiteFixture site;
    GenerationContext context{&site.state, QStringLiteral("Home")};
    VrenkDataImage data;

    ImageSite()
    {
        site.project.projectContext().setRootPath(dir.path() + QLatin1Char('/'));
        const QString images = site.project.projectContext().imagesPath();
        QDir().mkpath(images);
        QImage opaque(8, 8, QImage::Format_RGB32);
        opaque.fill(Qt::red);
        opaque.save(images + QLatin1String("photo.jpg"));
        opaque.save(images + QLatin1String("opaque.png"));
        QImage alpha(8, 8, QImage::Format_ARGB32);
        alpha.fill(QColor(0, 0, 255, 100));
        alpha.save(images + QLatin1String("alpha.png"));
        context.setLanguages(QStringLiteral("en"), QStringLiteral("en"));
        data.unid = QStringLiteral("u1");
        data.geometry.pos = QPoint(10, 20);
        data.setSize(QSize(120, 80));
        data.roll_over.img = published(QStringLiteral("photo.jpg"));
        data.getLanguageData(QStringLiteral("en"))->tooltip = QStringLiteral("Tip");
    }

    void webLink() { data.link.fromString(QStringLiteral("<link><url val=\"http://example.com/\"/><type val=\"2\"/></link>"), QStringLiteral("link")); }
    QString href() { return data.link.hrefWithTarget(&context, &site.project); }
    QString html() { return context.getHtmlVersionText(); }
    QString onload() { return context.getHtmlVersionOnload(); }
};
