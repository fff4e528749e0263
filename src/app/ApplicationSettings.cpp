#include "app/ApplicationSettings.h"

QString ApplicationSettings::getLanguagesFolder()
{
    return QStringLiteral("datas/languages/");
}

QString ApplicationSettings::getSiteFilesFolderName()
{
    return QStringLiteral("tessaline_files");
}
