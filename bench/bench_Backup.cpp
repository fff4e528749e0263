// Backup and restore of a folder that holds one sparse file just over 4 GiB, the size where an
// archive without zip64 breaks; a plain read of the same file in the same run is the baseline.
#include "backup/BackupManager.h"
#include "app/ProgramServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Blocks until the task has ended and gives the value taskFinished carried, or false if that
// signal never came. A confirmation request is answered yes at once, so no run waits for a user.
bool runTask(BackupManager &manager)
{
    bool result = false;
    // Direct connections run these lambdas in the emitting thread. The caller sits in wait() with
    // no event loop running, so a queued call would not be delivered in time.
    QObject::connect(&manager, &BackupManager::requestUserConfirmation, &manager,
                     [&] { manager.setUserConfirmation(true); }, Qt::DirectConnection);
    QObject::connect(&manager, &BackupManager::error, &manager,
                     [](const QString &text) { std::printf("error: %s\n", qPrintable(text)); }, Qt::DirectConnection);
    QObject::connect(&manager, &BackupManager::taskFinished, &manager, [&](bool ok) { result = ok; },
                     Qt::DirectConnection);
    manager.start();
    manager.wait();
    return result;
}

} // namespace

int main(int argc, char **argv)
{
    installProgramServices();
    QCoreApplication app(argc, argv);
    // Widened before the shift, which would overflow a 32-bit int: 4294967296 + 12345 = 4294979641
    // bytes.
    const qint64 size = (qint64(4) << 30) + 12345;
    QTemporaryDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) + QStringLiteral("/bench_backup-XXXXXX")
                               : QString());
    if (!dir.isValid())
        return 1;
    const QString site = dir.filePath(QStringLiteral("MySite"));
    QDir().mkpath(site);
    {
        QFile big(site + QStringLiteral("/big.bin"));
        // Resizing writes no data, so the file can stay sparse. The four real bytes start at
        // offset 4294979637, which 32 bits cannot hold.
        if (!big.open(QIODevice::WriteOnly) || !big.resize(size) || !big.seek(size - 4) || big.write("tail") != 4)
            return 1;
    }

    QElapsedTimer timer;
    timer.start();
    {
        QFile big(site + QStringLiteral("/big.bin"));
        big.open(QIODevice::ReadOnly);
        char buffer[4096];
        while (big.read(buffer, sizeof buffer) > 0) {
        }
    }
    // At least 1, as the ratios below divide by it. restart() also begins the backup's timing.
    const qint64 readMs = qMax<qint64>(1, timer.restart());

    BackupManager backup(site, dir.filePath(QStringLiteral("site.zip")), BackupManager::Backup);
    const bool backedUp = runTask(backup);
    const qint64 backupMs = timer.restart();
    const qint64 archiveSize = QFileInfo(dir.filePath(QStringLiteral("site.zip"))).size();

    BackupManager restore(dir.filePath(QStringLiteral("site.zip")), dir.filePath(QStringLiteral("out")),
                          BackupManager::Restore);
    const bool restored = runTask(restore);
    const qint64 restoreMs = timer.elapsed();
    QFile back(dir.filePath(QStringLiteral("out/MySite/big.bin")));
    // For a file that was not restored this is 0; the open below then fails and the tail stays
    // empty.
    const qint64 restoredSize = back.size();
    QByteArray tail;
    if (back.open(QIODevice::ReadOnly) && back.seek(restoredSize - 4))
        tail = back.read(4);

    std::printf("file %lld bytes, archive %lld bytes, restored %lld bytes, tail %s\n", size, archiveSize,
                restoredSize, tail.constData());
    std::printf("read %lld ms; backup %lld ms (%s, %.2fx the read); restore %lld ms (%s, %.2fx the read)\n", readMs,
                backupMs, backedUp ? "ok" : "FAILED", double(backupMs) / readMs, restoreMs,
                restored ? "ok" : "FAILED", double(restoreMs) / readMs);
    // A size cut to 32 bits would show as 12345, and the tail proves the bytes past 4 GiB came
    // back.
    return backedUp && restored && restoredSize == size && tail == "tail" ? 0 : 1;
}
