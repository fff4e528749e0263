#include "app/ApplicationSettings.h"

#include <QImageReader>

QString ApplicationSettings::getLanguagesFolder()
{
    return QStringLiteral("datas/languages/");
}

QString ApplicationSettings::getSkinImagesFolder()
{
    return QStringLiteral("datas/skins/default/images/");
}

QString ApplicationSettings::getSiteFilesFolderName()
{
    return QStringLiteral("tessaline_files");
}

QString ApplicationSettings::getGeneratedFilePrefix()
{
    return QStringLiteral("vrenk_");
}

QStringList ApplicationSettings::getReadableImageFormats()
{
    QStringList formats;
    const QList<QByteArray> supported = QImageReader::supportedImageFormats();
    for (const QByteArray &format : supported)
        formats.append(QString::fromLatin1(format).toLower());
    // JPEG files are also met with these suffixes.
    if (formats.contains(QLatin1String("jpeg"))) {
        if (!formats.contains(QLatin1String("jpe")))
            formats.append(QStringLiteral("jpe"));
        if (!formats.contains(QLatin1String("jpg")))
            formats.append(QStringLiteral("jpg"));
    }
    return formats;
}

QString ApplicationSettings::getReadableImageFilter()
{
    return QLatin1String("*.") + getReadableImageFormats().join(QLatin1String(";*."));
}

QString ApplicationSettings::getResourcesProjectFolder()
{
    return QStringLiteral("datas/resources_project/");
}
