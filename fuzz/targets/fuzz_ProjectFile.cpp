// A site's project file: any bytes opened as a site by the project's own opening, in a site
// folder of the scratch folder.
#include "FuzzTarget.h"

#include "model/WebProject.h"

#include <QDir>

namespace {

struct Site
{
    WebProject project;
    QString folder = fuzz::scratchFolder() + QStringLiteral("/project/");
    QString file() const { return folder + QStringLiteral("web_project.xml"); }
};

Site &site()
{
    static Site *instance = new Site;
    return *instance;
}

} // namespace

QList<QByteArray> fuzzSeeds()
{
    // A new site as the program makes and saves it.
    QDir().mkpath(site().folder);
    if (!site().project.open(site().folder, true) || !site().project.saveProject())
        return {};
    return {fuzz::fileBytes(site().file())};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QDir().mkpath(site().folder);
    QFile file(site().file());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    file.write(reinterpret_cast<const char *>(data), qint64(size));
    file.close();
    site().project.open(site().folder, false);
    return 0;
}
