// Backup archives: any bytes restored as a site backup into a folder that is not there yet.
#include "FuzzTarget.h"

#include "backup/BackupManager.h"

#include <QDir>

namespace {

// Runs the worker's task on the calling thread, as its thread would.
class Worker : public BackupManager
{
public:
    using BackupManager::BackupManager;
    void runHere() { run(); }
};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.section(QLatin1Char('/'), 0, -2));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

QList<QByteArray> fuzzSeeds()
{
    // Backups of a small site as the backup task packs it.
    const QString site = fuzz::scratchFolder() + QStringLiteral("/seed/MySite");
    writeFile(site + QStringLiteral("/index.html"), "<html>index</html>");
    writeFile(site + QStringLiteral("/web_pages/Home.wpml"), QByteArray(300, 'x') + "home");
    writeFile(site + QStringLiteral("/images/a.txt"), "a");
    writeFile(site + QString::fromUtf8("/\xc3\xa9t\xc3\xa9.txt"), "");
    QDir(site).mkpath(QStringLiteral("empty"));
    const QString archive = fuzz::scratchFolder() + QStringLiteral("/seed/site.zip");
    Worker backup(site, archive, BackupManager::Backup);
    backup.runHere();
    const QByteArray bytes = fuzz::fileBytes(archive);
    QDir(fuzz::scratchFolder() + QStringLiteral("/seed")).removeRecursively();
    return {bytes};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString archive = fuzz::scratchFile(QStringLiteral("input.zip"), fuzz::bytes(data, size));
    // Deep enough that a name climbing out of the target still lands in the scratch folder.
    const QString parent = fuzz::scratchFolder() + QStringLiteral("/r/1/2/3/4/5/6/7/8");
    const QString target = parent + QStringLiteral("/out");
    {
        Worker restore(archive, target, BackupManager::Restore);
        restore.runHere();
    }
    QDir(fuzz::scratchFolder() + QStringLiteral("/r")).removeRecursively();
    return 0;
}
