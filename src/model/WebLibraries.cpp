#include "model/WebLibraries.h"

#include "generation/ProjectGeneration.h"
#include "model/DynamicPageSettings.h"
#include "model/ProgramSettings.h"
#include "model/WebProject.h"
#include "records/XmlMappingStream.h"
#include "util/CheckedSaveFile.h"
#include "util/FileSystemUtil.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QDir>
#include <QFile>
#include <QMap>

const QString WebLibraries::specialIdentifierPlaceholder = QStringLiteral("$TESSALINE-SPECIAL_IDENTIFIER");

namespace {

const QString kPrivatePrefix = QStringLiteral("tessaline_private/");
const QString kConnectionInclude = QStringLiteral("connexion.inc.php");

enum class Needs { Always, FlashVersion, HtmlVersion, ProtectedDatabase };

struct LibraryFile
{
    const char *ref;
    Needs needs;
    bool isPrivate;
};

const LibraryFile kLibraryFiles[] = {
    {"flash/swf/vrenk_tessaline.swf", Needs::Always, false},
    {"flash/video/vrenk_resources.swf", Needs::Always, false},
    {"common/css/dalvorinthe.css", Needs::Always, false},
    {"common/png/dalvorinthe.png", Needs::Always, false},
    {"common/js/dalvorinthe.js", Needs::FlashVersion, false},
    {"bloglike/php/tessablog.php", Needs::FlashVersion, false},
    {"lite/core/dalvorinthe_m.js", Needs::HtmlVersion, false},
    {"lite/excanvas/excanvas.js", Needs::HtmlVersion, false},
    {"lite/photo_album/kx_photo_album.js", Needs::HtmlVersion, false},
    {"lite/swfobject/kx_swfobject.js", Needs::HtmlVersion, false},
    {"lite/blog/kx_blog.js", Needs::HtmlVersion, false},
    {"lite/search/kx_search.js", Needs::HtmlVersion, false},
    {"images/loading/kx_loading.gif", Needs::HtmlVersion, false},
    {"lite/md5/kx_md5.js", Needs::HtmlVersion, false},
    {"lite/dynmenu/kx_dynmenu.js", Needs::HtmlVersion, false},
    {"lite/blog/php/kx_dyn_blog.php", Needs::HtmlVersion, false},
    {"lite/emarket/kx_emarket.js", Needs::HtmlVersion, false},
    {"lite/emarket/dialog/kx_dlg_emarket.js", Needs::HtmlVersion, false},
    {"tessaline_private/php/_.htaccess", Needs::ProtectedDatabase, true},
    {"tessaline_private/php/connexion.inc.php", Needs::Always, true},
};

// The folder part ("a/b/", empty when none) and the file name of a ref; a "/"
// in first place does not count.
void splitRef(const QString &ref, QString *folder, QString *file)
{
    const int slash = int(ref.lastIndexOf(QLatin1Char('/')));
    if (slash > 0) {
        *folder = ref.left(slash + 1);
        *file = ref.mid(slash + 1);
    } else {
        folder->clear();
        *file = ref;
    }
}

// Position of the extension's "." in a file name that may carry "@" and a number; -1 when none.
int extensionDot(const QString &name)
{
    const int dot = int(name.lastIndexOf(QLatin1Char('.')));
    const int at = int(name.lastIndexOf(QLatin1Char('@')));
    if (dot <= 0 || dot < at)
        return -1;
    return dot;
}

// The number text of a numbered copy's name ("3" for "kx_dynmenu@3.js"); null when it has none.
QString copyNumberText(const QString &name)
{
    const int dot = extensionDot(name);
    const int at = int(name.indexOf(QLatin1Char('@')));
    if (at < 0)
        return QString();
    if (dot >= 0)
        return at < dot ? name.mid(at + 1, dot - at - 1) : QString();
    return name.mid(at + 1);
}

bool isWanted(Needs needs, const WebProject *project)
{
    switch (needs) {
    case Needs::Always:
        return true;
    case Needs::FlashVersion:
        return project->hasFlashVersion();
    case Needs::HtmlVersion:
        return project->hasHtmlVersion();
    case Needs::ProtectedDatabase:
        return DynamicPageSettings::current().protectsDatabaseFolder();
    }
    return false;
}

} // namespace

QString WebLibraries::libraryFolder()
{
    return ProgramSettings::current().resourcesProjectFolder() + QStringLiteral("file_resources/");
}

void WebLibraries::map(XmlMappingStream &stream)
{
    mapObject(stream, QStringLiteral("web_libraries"), web_libraries);
    if (stream.isReading())
        moderation_key.setValue(QString());
    moderation_key.setKey(EncryptedString::defaultKey());
    mapObject(stream, QStringLiteral("moderation_key"), moderation_key);
    if (stream.isReading())
        m_changedOnReading = update();
}

void WebLibraries::addLibrary(QSet<QString> &wanted, const QString &ref, const QString &prefix)
{
    QString folder;
    QString file;
    splitRef(ref, &folder, &file);
    wanted.insert(ref);
    for (MultilangReference &entry : web_libraries) {
        if (entry.getRef() == ref) {
            // A name dropped on reading as unsafe would leave the file out of every run.
            if (entry.publication().isEmpty()) {
                entry.setPublication(prefix + file);
                m_changed = true;
            }
            if (entry.modification().isEmpty())
                giveStamp(entry);
            return;
        }
    }
    MultilangReference entry(ref);
    entry.setPublication(prefix + file);
    giveStamp(entry);
    web_libraries.append(entry);
    m_changed = true;
}

QString WebLibraries::makeModerationKey()
{
    // 128 bits from the system's source: nothing the site publishes tells anything of it.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QByteArray bytes(reinterpret_cast<const char *>(words), sizeof(words));
    return QString::fromLatin1(bytes.toHex());
}

void WebLibraries::setModerationKey(const QString &key)
{
    moderation_key.setKey(EncryptedString::defaultKey());
    moderation_key.setValue(key);
}

bool WebLibraries::ensureModerationKey()
{
    if (!moderation_key.value().isEmpty())
        return false;
    setModerationKey(makeModerationKey());
    return true;
}

QString WebLibraries::keyStamp() const
{
    const QByteArray digest = QCryptographicHash::hash(moderation_key.value().toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("key") + QString::fromLatin1(digest.toHex().left(16));
}

void WebLibraries::stampConnectionInclude(MultilangReference &entry)
{
    QString folder;
    QString file;
    splitRef(entry.getRef(), &folder, &file);
    if (file != kConnectionInclude || entry.modification().startsWith(keyStamp()))
        return;
    entry.setModification(keyStamp());
    m_changed = true;
}

void WebLibraries::giveStamp(MultilangReference &entry)
{
    // A run holds a file up to date only by its stamp: without one the file would be written by
    // one run and taken for a leftover, and removed from the site, by the next.
    const QString publication = entry.publication();
    entry.setModified(true);
    entry.commitModification();
    entry.setPublication(publication);
    m_changed = true;
}

bool WebLibraries::update()
{
    if (!m_owner)
        return false;
    m_changed = false;
    // Sites made before had no key of their own: they get one, which their next publication sends.
    if (ensureModerationKey())
        m_changed = true;
    QSet<QString> wanted;
    for (const LibraryFile &library : kLibraryFiles) {
        if (isWanted(library.needs, m_owner))
            addLibrary(wanted, QString::fromLatin1(library.ref), library.isPrivate ? kPrivatePrefix : QString());
    }
    // Every entry of a file no longer needed goes, repeats included: a ref that
    // is not in the table must never name a file to copy into the site.
    if (web_libraries.removeIf([&wanted](const MultilangReference &entry) { return !wanted.contains(entry.getRef()); }))
        m_changed = true;
    for (MultilangReference &entry : web_libraries)
        stampConnectionInclude(entry);
    return m_changed;
}

bool WebLibraries::scanLatestVersion(const QString &libraryFolder, MultilangReference &entry, bool *changed,
                                     bool *unpublished)
{
    QString folderPart;
    QString file;
    splitRef(entry.getRef(), &folderPart, &file);
    const int dot = extensionDot(file);
    const QString base = dot >= 0 ? file.left(dot) : file;
    const QString extension = dot >= 0 ? file.mid(dot) : QString();
    const QString folder = libraryFolder + folderPart;
    if (!QDir(folder).exists())
        return false;

    const QDir dir(folder, base + QStringLiteral("@*") + extension, QDir::Name | QDir::Reversed, QDir::AllEntries);
    QMap<int, QString> copies;
    const QStringList names = dir.entryList();
    for (const QString &name : names) {
        bool isNumber = false;
        const int number = copyNumberText(name).toInt(&isNumber, 10);
        if (isNumber)
            copies.insert(number, name);
    }
    if (copies.isEmpty())
        return false;

    const QString candidate = folderPart + copies.last();
    if (!entry.publication().isEmpty()) {
        if (entry.modification() == candidate)
            return false;
    } else if (unpublished) {
        *unpublished = true;
    }
    if (changed)
        *changed = true;
    entry.setModification(candidate);
    return true;
}

bool WebLibraries::collectUpdatedLibraries(QStringList &updated)
{
    updated.clear();
    const QString folder = libraryFolder();
    for (MultilangReference &entry : web_libraries) {
        if (scanLatestVersion(folder, entry))
            updated.append(entry.publication());
    }
    return !updated.isEmpty();
}

void WebLibraries::renewModificationIds()
{
    for (MultilangReference &entry : web_libraries) {
        const QString publication = entry.publication();
        entry.setModified(true);
        entry.commitModification();
        entry.setPublication(publication);
        // Still the key's stamp, made new: the include is written again, its key unchanged.
        QString folder;
        QString file;
        splitRef(entry.getRef(), &folder, &file);
        if (file == kConnectionInclude)
            entry.setModification(keyStamp() + QLatin1Char('-') + entry.modification());
    }
}

void WebLibraries::generateLibraries(ProjectGeneration *generation)
{
    if (!generation)
        return;
    const QString folder = libraryFolder();
    for (MultilangReference &entry : web_libraries)
        writeLibraryFile(generation, entry, folder);
}

void WebLibraries::writeLibraryFile(ProjectGeneration *generation, MultilangReference &entry, const QString &folder)
{
    QString folderPart;
    QString file;
    splitRef(entry.getRef(), &folderPart, &file);
    const QString name = entry.publication();
    const bool upToDate = generation->isElementUpToDate(nullptr, &entry, QString());
    generation->notifyFileGenerated(name, upToDate);
    if (upToDate)
        return;

    const QString destination = generation->getOutputPath(name);
    // The numbered copy the entry was last pointed at, else the file itself;
    // neither may lead out of the library folder.
    const QString modification = entry.modification();
    const QString source = modification.contains(QLatin1Char('@')) ? modification : entry.getRef();
    QString writeError;
    if (safeRelativePath(source).isEmpty() || !FileSystemUtil::copyFile(folder + source, destination, &writeError)) {
        // A library the installation lacks is left out; one the disk refused fails the run.
        generation->reportFileFailed(name, writeError);
        return;
    }

    if (file == kConnectionInclude) {
        // It will hold the database login: for its owner's eyes only.
        QFile::setPermissions(destination, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        if (!fillSpecialIdentifier(destination, &writeError)) {
            // Without the site's identifier the scripts would not reach their data: not sent so.
            QFile::remove(destination);
            generation->reportFileFailed(name, writeError);
        }
        return;
    }
    const QFile::Permissions permissions = QFile::permissions(destination);
    QFile::setPermissions(destination, (permissions | QFile::ReadGroup | QFile::ReadOther)
                                           & ~(QFile::WriteGroup | QFile::WriteOther));
}

bool WebLibraries::fillSpecialIdentifier(const QString &path, QString *writeError)
{
    const QString identifier = moderation_key.value();
    if (identifier.isEmpty()) {
        if (writeError)
            *writeError = QCoreApplication::translate("WebLibraries", "The site has no moderation key.");
        return false;
    }
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        if (writeError)
            *writeError = in.errorString();
        return false;
    }
    QByteArray data = in.readAll();
    in.close();
    if (data.size() > 2)
        data.chop(2);
    const int end = int(data.indexOf('\0'));
    if (end >= 0)
        data.truncate(end);
    QString text = QString::fromUtf8(data);
    text.replace(specialIdentifierPlaceholder, identifier);
    // Whole or not at all: a cut include would break every script of the site that reads it.
    return CheckedSaveFile::saveBytes(path, text.toUtf8(), writeError);
}

QString WebLibraries::getLibraryVersion(const QString &name) const
{
    for (const MultilangReference &entry : web_libraries) {
        if (entry.publication() != name)
            continue;
        QString token = entry.modification();
        const int at = int(token.lastIndexOf(QLatin1Char('@')));
        if (at < 0)
            return token;
        token = token.mid(at + 1);
        const int dot = int(token.lastIndexOf(QLatin1Char('.')));
        return dot >= 0 ? token.left(dot) : token;
    }
    return QString();
}

QString WebLibraries::versionsStamp() const
{
    QByteArray tokens;
    for (const MultilangReference &entry : web_libraries) {
        // The private files are no page's: the include's stamp follows the site's key.
        if (entry.publication().startsWith(kPrivatePrefix))
            continue;
        tokens += entry.publication().toUtf8() + '=' + getLibraryVersion(entry.publication()).toUtf8() + ';';
    }
    return QString::fromLatin1(QCryptographicHash::hash(tokens, QCryptographicHash::Md5).toHex().left(8));
}

QString WebLibraries::scriptInclude(const QString &name) const
{
    return QStringLiteral("<script type=\"text/javascript\"  src='") + name + QStringLiteral("?v=")
           + getLibraryVersion(name) + QStringLiteral("'></script>");
}
