// The connection settings a backup carries: any bytes read from their file as a restore reads
// them, then compared with the user's own as it does next.
#include "FuzzTarget.h"

#include "publishing/SitePublicationSettings.h"

namespace {

// The root element of the file the backup writes.
const QString kTag = QStringLiteral("ConnexionSettings");

} // namespace

QList<QByteArray> fuzzSeeds()
{
    SitePublicationSettings settings;
    return {settings.toString(kTag, true).toUtf8()};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzz::scratchFile(QStringLiteral("connexion_settings.xml"), fuzz::bytes(data, size));
    if (path.isEmpty())
        return 0;
    SitePublicationSettings carried;
    const SitePublicationSettings current;
    if (carried.loadFromFile(path, kTag))
        carried.equals(&current);
    return 0;
}
