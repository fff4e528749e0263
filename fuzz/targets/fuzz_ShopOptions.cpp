// A site's shop options: any bytes read by the options' own loader, from the site's folder.
#include "FuzzSite.h"

#include "shop/MarketOptions.h"

#include <QFileInfo>

QList<QByteArray> fuzzSeeds()
{
    MarketOptions options;
    return {options.toString(QStringLiteral("MarketOptions"), true).toUtf8()};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    WebProject *project = &fuzz::site().project;
    const QString path = MarketOptions::filePath(project);
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    MarketOptions::load(project);
    return 0;
}
