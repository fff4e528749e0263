// Page files: any bytes read as a page of the current version.
#include "FuzzSite.h"

QList<QByteArray> fuzzSeeds()
{
    QList<QByteArray> seeds{fuzz::savedPage({})};
    // One page per component kind keeps each seed small enough for mutations to matter.
    for (const QString &kind : fuzz::recordClasses(QStringLiteral("VrenkData")))
        seeds << fuzz::savedPage({kind});
    seeds.removeAll(QByteArray());
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::loadPage(fuzz::bytes(data, size));
    return 0;
}
