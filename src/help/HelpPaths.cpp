#include "help/HelpPaths.h"

#include "app/ApplicationSettings.h"
#include "app/ProgramStartup.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

HelpPaths::HelpPaths()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    if (!settings)
        return;
    // The products folder is relative to the working folder, the sources sit in the program's
    // data folder (beside the program, or where it was installed). Cleaned: a path through
    // "products/.." would need the products folder to exist as a folder.
    outputFolder =
        QDir::cleanPath(QDir(ApplicationSettings::getProductsFolder()).absolutePath() + QStringLiteral("/../doc"))
        + QLatin1Char('/');
    sourceFolder = applicationDataFolder(QDir(QCoreApplication::applicationDirPath()).absolutePath())
                   + QStringLiteral("/dochelpx/");
    collectionFile = outputFolder + QStringLiteral("manual.qhc");
    language = settings->getApplicationLanguage();
}

QString helpPageUrl(const QString &reference)
{
    if (reference.startsWith(QStringLiteral("http")))
        return reference;
    if (reference.isEmpty())
        return reference;
    if (!reference.contains(QLatin1Char('#')))
        return reference + QStringLiteral(".html");
    const QStringList parts = reference.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    return QStringLiteral("%1.html#%2").arg(parts.value(0), parts.value(1));
}
