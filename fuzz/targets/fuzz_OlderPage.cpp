// Pages of older versions: any bytes read as a page whose components are older records,
// which the page turns into current components as it reads them.
#include "FuzzSite.h"

QList<QByteArray> fuzzSeeds()
{
    QList<QByteArray> seeds;
    // The older records as our writer writes them, in a page of the version before.
    for (const QString &kind : fuzz::recordClasses(QStringLiteral("WebComp"))) {
        QByteArray page = fuzz::savedPage({kind});
        page.replace("<version val=\"2\"/>", "<version val=\"1\"/>");
        seeds << page;
    }
    seeds.removeAll(QByteArray());
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::loadPage(fuzz::bytes(data, size));
    return 0;
}
