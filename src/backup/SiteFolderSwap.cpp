/*
 * Swaps a finished copy of a folder into place by renames, and finishes or undoes a swap that was
 * cut short. replace() and recover() share no memory: what one leaves for the other is which of
 * the folder, its aside name and its staged name exist on disk, so both take those names from the
 * same helpers. In replace() the parent folder is synced after a rename before the next step
 * begins.
 */
#include "backup/SiteFolderSwap.h"

#include "util/FileSystemUtil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <fcntl.h>
#include <unistd.h>

namespace {

std::function<void(const char *)> &stepObserver()
{
    static std::function<void(const char *)> observer;
    return observer;
}

void reached(const char *step)
{
    if (stepObserver())
        stepObserver()(step);
}

QString plain(const QString &folder)
{
    // Cleaning drops a trailing slash: "/srv/site/" becomes "/srv/site", so the aside name is
    // "/srv/site~" and not an entry inside the folder.
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

bool present(const QString &path)
{
    // exists() follows links and is false for a broken one, which still occupies the name;
    // isSymLink() catches it.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A link goes as a link, never what it points to.
bool removeEntry(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink() || (info.exists() && !info.isDir()))
        return QFile::remove(path);
    return FileSystemUtil::removeDirectory(path, true);
}

// The renames are made durable in their order, so that even a crash of the machine finds one of
// the states that recover() knows.
void syncFolder(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    (void)::fsync(fd);
    ::close(fd);
}

} // namespace

QString SiteFolderSwap::asideFolder(const QString &folder)
{
    return plain(folder) + QLatin1Char('~');
}

QString SiteFolderSwap::stagedFolder(const QString &folder)
{
    const QFileInfo info(plain(folder));
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral("~new");
}

// The tag must consist of the letters a to z in lower case, or the pattern in removeWorkFolders()
// will not match the folder. For "/srv/site" and the tag "restore" the name is
// "/srv/.site.restore." followed by a random number in base 36.
QString SiteFolderSwap::makeWorkFolder(const QString &folder, const QString &tag)
{
    const QFileInfo info(plain(folder));
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.') + tag
                                  + QLatin1Char('.') + QString::number(QRandomGenerator::global()->generate(), 36);
        // mkdir() fails on a name that exists, so a folder returned here is new; a clash draws
        // another number.
        if (QDir().mkdir(candidate))
            return candidate;
    }
    return QString();
}

SiteFolderSwap::Failure SiteFolderSwap::replace(const QString &newCopy, const QString &folder, const Rename &rename)
{
    const auto move = [&rename](const QString &from, const QString &to) {
        return rename ? rename(from, to) : QDir().rename(from, to);
    };
    const QString site = plain(folder);
    const QString aside = asideFolder(site);
    const QString staged = stagedFolder(site);
    const QString parent = QFileInfo(site).absolutePath();
    const QString copy = plain(newCopy);
    reached("start");

    if (!present(site))
        return NotSetAside;
    // Beside a folder that is in place, an aside or staged copy is what an earlier run left.
    if ((present(staged) && !removeEntry(staged)) || (present(aside) && !removeEntry(aside)))
        return LeftoverInTheWay;

    if (!move(copy, staged))
        return NotStaged;
    syncFolder(parent);
    reached("staged");

    // From here until the staged copy has moved in, nothing stands at the folder's own name. The
    // staged copy is already in place by then, so recover() can complete the swap.
    if (!move(site, aside)) {
        removeEntry(staged);
        return NotSetAside;
    }
    syncFolder(parent);
    reached("aside");

    if (!move(staged, site)) {
        move(aside, site);
        syncFolder(parent);
        removeEntry(staged);
        return NotMovedIn;
    }
    syncFolder(parent);
    reached("moved in");

    // The swap has already succeeded, so a leftover aside copy brings only a warning; the next
    // replace() or recover() tries again to delete it.
    if (!removeEntry(aside))
        qWarning("Can't remove the old copy of the site: %s", qPrintable(aside));
    return NoFailure;
}

SiteFolderSwap::Recovery SiteFolderSwap::recover(const QString &folder)
{
    const QString site = plain(folder);
    const QString aside = asideFolder(site);
    const QString staged = stagedFolder(site);
    const QString parent = QFileInfo(site).absolutePath();
    Recovery recovery = NothingRecovered;
    if (!present(site) && present(aside)) {
        // The staged name is only ever given to a complete copy: it is the one to finish with.
        if (present(staged) && QDir().rename(staged, site))
            recovery = Completed;
        else if (QDir().rename(aside, site))
            recovery = PutBack;
        syncFolder(parent);
    }
    // Without a folder in place, the copies beside it are kept, as one of them may be the last.
    if (!present(site))
        return recovery;
    if (present(aside) && !removeEntry(aside))
        qWarning("Can't remove the old copy of the site: %s", qPrintable(aside));
    if (present(staged) && !removeEntry(staged))
        qWarning("Can't remove an unused copy of the site: %s", qPrintable(staged));
    removeWorkFolders(site);
    return recovery;
}

void SiteFolderSwap::removeWorkFolders(const QString &path)
{
    const QFileInfo info(plain(path));
    // For "site", ".site.1x9" and ".site.restore.1x9" match, while ".site~new" does not, for lack
    // of a dot after the name. Escaping makes dots in the folder's own name match only dots.
    const QRegularExpression work(QStringLiteral("^\\.%1\\.([a-z]+\\.)?[0-9a-z]+$")
                                      .arg(QRegularExpression::escape(info.fileName())));
    const QFileInfoList entries = QDir(info.absolutePath())
                                      .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (work.match(entry.fileName()).hasMatch() && !removeEntry(entry.absoluteFilePath()))
            qWarning("Can't remove a work copy: %s", qPrintable(entry.absoluteFilePath()));
    }
}

void SiteFolderSwap::setStepObserver(std::function<void(const char *step)> observer)
{
    stepObserver() = std::move(observer);
}
