// The version list the program fetches to see whether a newer one is out, and the installed
// version file: any bytes read by the list's own reader.
#include "FuzzTarget.h"

#include "app/VersionEntry.h"

QList<QByteArray> fuzzSeeds()
{
    QList<QByteArray> seeds;
    seeds << fuzz::fileBytes(QStringLiteral(QV_SOURCE_DIR "/data/datas/products/version_changes/tessaline3-version.xml"));
    VersionList list;
    for (int build : {1, 2}) {
        VersionEntry entry;
        entry.applies = build == 1;
        entry.number = QStringLiteral("3.0.%1").arg(build);
        entry.major = 3;
        entry.build = build;
        entry.auto_notification = true;
        list.version_list.append(entry);
    }
    seeds << list.toString(QStringLiteral("tessaline_version"), true).toUtf8();
    seeds.removeAll(QByteArray());
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    VersionList list;
    if (list.read(fuzz::bytes(data, size))) {
        for (const VersionEntry &entry : std::as_const(list.version_list))
            entry.getNumber();
    }
    return 0;
}
