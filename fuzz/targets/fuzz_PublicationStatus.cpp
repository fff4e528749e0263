// What was last generated or published, element by element: any bytes read as the publisher
// reads the status files of the work folder and of the web space.
#include "FuzzTarget.h"

#include "generation/WebSiteSynchronizationStatus.h"

QList<QByteArray> fuzzSeeds()
{
    WebSiteSynchronizationStatus status;
    status.setProjectModificationId(QStringLiteral("20240101120000"));
    for (const char *name : {"index.html", "pages/page 2.html", "images/photo.jpg", "movie.swf"}) {
        SynchroElement element(QString::fromUtf8(name), QStringLiteral("5f1c"));
        element.setSeen(true);
        status.setElement(element.name(), element);
    }
    const QString path = fuzz::scratchFolder() + QStringLiteral("/seed-status.xml");
    if (!status.saveStatus(path, false))
        return {};
    return {fuzz::fileBytes(path)};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    WebSiteSynchronizationStatus status;
    status.loadStatus(fuzz::bytes(data, size));
    status.compareWith(status);
    return 0;
}
