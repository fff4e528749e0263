#include "help/HelpPaths.h"

#include "app/ApplicationSettings.h"
#include "app/ProgramStartup.h"
#include "util/CheckedSaveFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

HelpPaths::HelpPaths()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    if (!settings)
        return;
    // The shipped collection sits beside the products folder, relative to the working folder;
    // the sources in the program's data folder (beside the program, or where it was installed).
    outputFolder = userHelpFolder();
    shippedCollectionFile = shippedHelpFolder() + QStringLiteral("manual.qhc");
    sourceFolder = applicationDataFolder(QDir(QCoreApplication::applicationDirPath()).absolutePath())
                   + QStringLiteral("/dochelpx/");
    collectionFile = outputFolder + QStringLiteral("manual.qhc");
    language = settings->getApplicationLanguage();
}

namespace {

// What the user's copy was made from: the shipped collection's and manuals' paths, sizes and times.
QByteArray shippedStamp(const QFileInfo &shipped)
{
    QFileInfoList files = shipped.absoluteDir().entryInfoList({ QStringLiteral("*.qch") }, QDir::Files, QDir::Name);
    files.prepend(shipped);
    QString stamp;
    for (const QFileInfo &file : std::as_const(files))
        stamp += QStringLiteral("%1 %2 %3\n")
                     .arg(file.absoluteFilePath())
                     .arg(file.size())
                     .arg(file.lastModified().toMSecsSinceEpoch());
    return stamp.toUtf8();
}

} // namespace

bool prepareUserCollection(const HelpPaths &paths)
{
    if (paths.collectionFile.isEmpty())
        return false;
    const QFileInfo shipped(paths.shippedCollectionFile);
    const QString stampPath = paths.collectionFile + QStringLiteral(".source");
    QFile stamp(stampPath);
    const QByteArray stamped = stamp.open(QIODevice::ReadOnly) ? stamp.readAll() : QByteArray();
    stamp.close();
    const bool haveCopy = QFileInfo(paths.collectionFile).isFile();
    // A copy of a shipped collection that is gone goes with it; a collection the user compiled stays.
    if (!shipped.isFile())
        return haveCopy && stamped.isEmpty();
    if (haveCopy && stamped == shippedStamp(shipped))
        return true;

    QDir().mkpath(paths.outputFolder);
    QFile::remove(stampPath);
    QFile::remove(paths.collectionFile);
    // The search index of the older copy belongs to the older manual.
    const QFileInfo copy(paths.collectionFile);
    QDir(copy.absolutePath() + QStringLiteral("/.") + copy.completeBaseName()).removeRecursively();
    // The collection names its manuals relative to itself: they are copied beside it.
    bool copied = true;
    const QFileInfoList files = shipped.absoluteDir().entryInfoList({ QStringLiteral("*.qch") }, QDir::Files);
    for (const QFileInfo &manual : files) {
        const QString target = paths.outputFolder + manual.fileName();
        QFile::remove(target);
        copied = copied && QFile::copy(manual.absoluteFilePath(), target);
    }
    copied = copied && QFile::copy(shipped.absoluteFilePath(), paths.collectionFile);
    // Copies of read-only files are read-only too; the engine writes into its collection.
    QFile::setPermissions(paths.collectionFile, QFile::permissions(paths.collectionFile) | QFile::WriteOwner);
    if (!copied) {
        qWarning("Can't copy the help collection to %s", qPrintable(paths.collectionFile));
        QFile::remove(paths.collectionFile);
        return false;
    }
    // Without its stamp the copy is taken again next time; a stamp cut short would pass it for
    // a collection the user compiled.
    QString why;
    if (!CheckedSaveFile::saveBytes(stampPath, shippedStamp(shipped), &why))
        qWarning("Can't write the help stamp %s: %s", qPrintable(stampPath), qPrintable(why));
    return true;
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
