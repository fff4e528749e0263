/*
 * Keeps the state that back-ends share and gives default answers for what a back-end need not
 * provide. An operation records its outcome through setError, and callers read it back as a kind
 * and a text; an empty text means success to the default fetchFile. Settings, account information
 * and the last error are guarded by one mutex, while the connection and abort flags are atomic.
 * The mutex is not recursive, so code that holds it must not call a method that takes it.
 */
#include "publishing/VirtualFileSystem.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QStringList>

bool VirtualFileSystem::hasDotStep(const QString &path)
{
    // Only whole steps count: "a/../b" is caught, "a/..b" is not. Empty parts are skipped, so
    // doubled slashes change nothing.
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        if (part == QLatin1String(".") || part == QLatin1String(".."))
            return true;
    }
    return false;
}

QString VirtualFileSystem::sideName(const QString &path)
{
    // Without a slash this is -1, so the name is the whole path and the folder part below is
    // empty.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    const QLatin1String suffix(".dalvorinthe_part");
    // File systems take at most 255 bytes in one name, and most servers the same.
    const qsizetype most = 255;
    // The added dot and the suffix take 18 bytes, so a name of up to 237 bytes in UTF-8 is kept
    // whole.
    if (1 + name.toUtf8().size() + suffix.size() <= most)
        return path.left(slash + 1) + QLatin1Char('.') + name + suffix;
    // A long name keeps its beginning, cut between characters, and a digest of the whole, so that
    // two long names that begin alike have side files of their own.
    const QByteArray digest = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    // The dot, the "~", 16 digest characters and the 17 of the suffix leave 220 bytes. With
    // characters of 3 bytes each, 73 fit (219 bytes) and the next would make 222.
    const qsizetype room = most - 1 - 1 - digest.size() - suffix.size();
    qsizetype kept = 0;
    qsizetype bytes = 0;
    while (kept < name.size()) {
        const char16_t c = name.at(kept).unicode();
        // A surrogate pair is one character of 4 bytes in UTF-8 but two units in the QString; it
        // is kept or dropped as a whole.
        const bool pair = QChar::isHighSurrogate(c) && kept + 1 < name.size() && name.at(kept + 1).isLowSurrogate();
        const qsizetype size = pair ? 4 : c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
        if (bytes + size > room)
            break;
        bytes += size;
        kept += pair ? 2 : 1;
    }
    return path.left(slash + 1) + QLatin1Char('.') + name.left(kept) + QLatin1Char('~') + QString::fromLatin1(digest)
           + suffix;
}

VirtualFileSystem::VirtualFileSystem(QObject *parent) : QObject(parent)
{
    // This sets the type to -1, so a subclass sets its own type in its constructor body, after
    // this has run.
    VirtualFileSystem::reset();
}

VirtualFileSystem::~VirtualFileSystem() = default;

bool VirtualFileSystem::holdsName(const QString &path) const
{
    // System calls take a path as a C string, which a null character would cut short.
    return !path.contains(QChar(0));
}

int VirtualFileSystem::getType()
{
    return type;
}

QString VirtualFileSystem::getAccountLogin()
{
    return QString();
}

QString VirtualFileSystem::getAccountStatusText()
{
    return QString();
}

QString VirtualFileSystem::getAccountLink()
{
    return QString();
}

CustomConnexionSettings VirtualFileSystem::getConnectionSettings()
{
    QMutexLocker locker(&stateLock);
    return settings;
}

bool VirtualFileSystem::getStateFlag()
{
    return stateFlag;
}

bool VirtualFileSystem::isConnected()
{
    // An abort makes this false while the connected flag itself stays as it was.
    return connected && !aborted;
}

bool VirtualFileSystem::isAborted()
{
    return aborted;
}

QString VirtualFileSystem::getLastErrorText()
{
    QMutexLocker locker(&stateLock);
    return lastErrorText;
}

bool VirtualFileSystem::isSilentAtLogin()
{
    return false;
}

bool VirtualFileSystem::isRefusedAtLogin()
{
    return false;
}

QString VirtualFileSystem::failureText()
{
    // The getters each take the state lock, so it must not be held here.
    const QString host = getConnectionSettings().hostName();
    if (getLastErrorKind() == TimedOut)
        return isSilentAtLogin() ? tr("The server %1 did not answer at the login.").arg(host)
                                 : tr("The server %1 stopped answering.").arg(host);
    const QString text = getLastErrorText();
    if (!isRefusedAtLogin())
        return text;
    // The login comes with the first command: the step's own words before the reason are not the login's.
    return tr("The login to %1 failed: %2").arg(host, text.trimmed().section(QLatin1Char('\n'), -1).trimmed());
}

int VirtualFileSystem::getLastErrorKind()
{
    QMutexLocker locker(&stateLock);
    return lastErrorKind;
}

VFSInformations VirtualFileSystem::getInformations()
{
    QMutexLocker locker(&stateLock);
    return informations;
}

void VirtualFileSystem::abort()
{
    // Only raises a flag, without waiting for the lock: a running operation stops when it looks at
    // it. The flag stays up until reset.
    aborted = true;
}

void VirtualFileSystem::reset()
{
    type = -1;
    connected = false;
    stateFlag = false;
    aborted = false;
    {
        // The lock ends with this block because clearError below takes it again; holding it on
        // would deadlock.
        QMutexLocker locker(&stateLock);
        informations = VFSInformations();
        settings = CustomConnexionSettings(QString(), QString());
    }
    clearError();
}

void VirtualFileSystem::setError(int kind, const QString &text)
{
    QString stored = text;
    // These four kinds get a standard text when none is given. Other kinds keep the empty text,
    // and clearError depends on that.
    if (stored.isEmpty()) {
        switch (kind) {
        case Aborted:
            stored = QCoreApplication::translate("QDialogButtonBox", "Abort");
            break;
        case Error:
            stored = QCoreApplication::translate("Q3FileDialog", "Error");
            break;
        case InvalidAccount:
            stored = tr("Invalid Account");
            break;
        case BadCredentials:
            stored = tr("Bad Credentials");
            break;
        default:
            break;
        }
    }
    // Kind and text change under one lock, taken only once the text is ready, so translating never
    // happens while it is held.
    QMutexLocker locker(&stateLock);
    lastErrorKind = kind;
    lastErrorText = stored;
}

void VirtualFileSystem::clearError()
{
    setError(NoError, QString());
}

void VirtualFileSystem::markInformationsHosting()
{
    QMutexLocker locker(&stateLock);
    informations.valid = true;
    informations.haveDisk = true;
    informations.haveWebHosting = true;
}

void VirtualFileSystem::setConnectionSettings(const CustomConnexionSettings &value)
{
    QMutexLocker locker(&stateLock);
    settings = value;
}

bool VirtualFileSystem::replaceFile(const QString &localFile, const QString &destination)
{
    // Whether the old bytes survive a failed write depends on the back-end's putFile.
    return putFile(localFile, destination, true);
}

bool VirtualFileSystem::replaceData(const QByteArray &data, const QString &destination)
{
    return putData(data, destination, true);
}

void VirtualFileSystem::limitReconnections(int)
{
}

QByteArray VirtualFileSystem::fetchFile(const QString &path, qint64 maxBytes, FetchResult *result)
{
    // The file is read whole before the bound is applied. Success is judged by the error text, not
    // the bytes, so an empty file counts as fetched; getData must therefore clear an earlier error
    // first.
    QByteArray bytes = getData(path);
    if (getLastErrorText().isEmpty()) {
        *result = bytes.size() > maxBytes ? TooLarge : Fetched;
        // A file of exactly maxBytes passes; one byte more gives TooLarge, with no bytes and no
        // error.
        if (*result == TooLarge)
            bytes.clear();
        return bytes;
    }
    // Only a back-end that says it holds no such file has none.
    const QString readError = getLastErrorText();
    // This call may replace the error of the read, which is why that text was saved. If the file
    // exists, the saved text is put back; if the check itself fails, its own error stands.
    const bool exists = resourceExists(path);
    if (exists || !getLastErrorText().isEmpty()) {
        if (exists)
            setError(Error, readError);
        *result = FetchFailed;
        return QByteArray();
    }
    // The text is already empty here; this puts the kind back to NoError as well.
    clearError();
    *result = NotThere;
    return QByteArray();
}
