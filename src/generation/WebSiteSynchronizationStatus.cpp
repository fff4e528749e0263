#include "generation/WebSiteSynchronizationStatus.h"

#include "references/SynchroStamp.h"
#include "records/XmlMappingStream.h"
#include "model/WebProject.h"
#include "util/CheckedSaveFile.h"

#include <QFileInfo>

#include <cstring>

namespace {

// "a/b/" for "a/b/c.html"; empty for a file at the site root.
QString folderKey(const QString &name)
{
    // QFileInfo::path, without a file system entry made for each of thousands of names.
    if (name.isEmpty())
        return QStringLiteral("/");
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    if (slash <= 0)
        return QString();
    const QStringView path = QStringView(name).left(slash);
    if (path == u"." || path == u"/")
        return QString();
    return name.left(slash + 1);
}

// A file's path that stays inside the site. On the targets, a backslash is one of a name's
// characters, never a separator: a page may carry one in its name.
bool isSiteFileName(const QString &name)
{
    if (name.endsWith(QLatin1Char('/')) || name.contains(QChar(0)))
        return false;
    QString probe = name;
    return !safeRelativePath(probe.replace(QLatin1Char('\\'), QLatin1Char('_'))).isEmpty();
}

// The text as the mapping writes a status, piece by piece.
const QByteArray writtenHeader = QByteArrayLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<synchro_status>\n"
                                                   "  <id_modification_project val=\"");
const QByteArray writtenProjectEnd = QByteArrayLiteral("\"/>\n  <synchro_elements>\n");
const QByteArray writtenNameStart = QByteArrayLiteral("    <OBJECT>\n      <name val=\"");
const QByteArray writtenIdStart = QByteArrayLiteral("\"/>\n      <id val=\"");
const QByteArray writtenElementEnd = QByteArrayLiteral("\"/>\n    </OBJECT>\n");
const QByteArray writtenEnd = QByteArrayLiteral("  </synchro_elements>\n</synchro_status>\n");

// Reads an attribute value as written by the mapping, from `at` up to the closing quote, which
// `at` is left after. False for anything the writer never puts there (a raw quote, '<', control
// characters, an entity other than its five, bytes that are not UTF-8).
bool readWrittenValue(const QByteArray &bytes, qsizetype &at, QString *value)
{
    const qsizetype end = bytes.indexOf('"', at);
    if (end < 0)
        return false;
    const char *data = bytes.constData();
    bool plain = true;
    for (qsizetype i = at; i < end; ++i) {
        const uchar c = uchar(data[i]);
        if (c < 0x20 || c == '<')
            return false;
        if (c == '&' || c >= 0x80)
            plain = false;
    }
    if (plain) {
        *value = QString::fromLatin1(data + at, end - at);
        at = end + 1;
        return true;
    }
    QByteArray text;
    text.reserve(end - at);
    for (qsizetype i = at; i < end;) {
        if (data[i] != '&') {
            text += data[i++];
            continue;
        }
        static const struct { const char *entity; char c; } entities[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        bool known = false;
        for (const auto &entry : entities) {
            const qsizetype length = qsizetype(qstrlen(entry.entity));
            if (end - i >= length && qstrncmp(data + i, entry.entity, size_t(length)) == 0) {
                text += entry.c;
                i += length;
                known = true;
                break;
            }
        }
        if (!known)
            return false;
    }
    *value = QString::fromUtf8(text);
    // Only text that reads back to the same bytes, and holds no character XML refuses.
    if (value->toUtf8() != text || value->contains(QChar(0xFFFE)) || value->contains(QChar(0xFFFF)))
        return false;
    at = end + 1;
    return true;
}

bool skipWritten(const QByteArray &bytes, qsizetype &at, const QByteArray &piece)
{
    if (bytes.size() - at < piece.size() || memcmp(bytes.constData() + at, piece.constData(), size_t(piece.size())) != 0)
        return false;
    at += piece.size();
    return true;
}

} // namespace

SynchroElement::SynchroElement(const QString &name, const QString &id)
    : m_name(name)
    , m_id(id)
{
}

QString SynchroElement::tagName() const
{
    return QStringLiteral("synchro_element");
}

void SynchroElement::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("name"), &m_name);
    mapString(stream, QStringLiteral("id"), &m_id);
}

WebSiteSynchronizationStatus::WebSiteSynchronizationStatus(QObject *parent)
    : QObject(parent)
{
}

QString WebSiteSynchronizationStatus::tagName() const
{
    return QStringLiteral("synchro_status");
}

void WebSiteSynchronizationStatus::map(XmlMappingStream &stream)
{
    mapString(stream, QStringLiteral("id_modification_project"), &m_projectModificationId);
    mapObject(stream, QStringLiteral("synchro_elements"), m_elementList);
}

void WebSiteSynchronizationStatus::setElement(const QString &name, const SynchroElement &element)
{
    m_elements.insert(name, element);
    const QString key = folderKey(name);
    if (!key.isEmpty())
        ++m_folderCounts[key];
}

void WebSiteSynchronizationStatus::removeElement(const QString &name)
{
    const QString key = folderKey(name);
    if (!key.isEmpty()) {
        const auto count = m_folderCounts.find(key);
        if (count == m_folderCounts.end())
            m_folderCounts.insert(key, 0);
        else
            --count.value();
    }
    m_elements.remove(name);
}

bool WebSiteSynchronizationStatus::checkElement(const QString &name, const QString &id, bool seen)
{
    const auto found = m_elements.find(name);
    if (found == m_elements.end() || (!id.isEmpty() && found->id() != id)) {
        SynchroElement element(name, id);
        element.setSeen(seen);
        setElement(name, element);
        return false;
    }
    if (id.isEmpty())
        return false;
    found->setSeen(seen);
    found->setUpToDate(true);
    return true;
}

bool WebSiteSynchronizationStatus::checkReference(const SynchroStamp *reference, const WebProject *project,
                                                  const QString &targetKey, const QString &language,
                                                  const QString &name)
{
    if (!reference)
        return false;
    const QString elementName = name.isEmpty() ? reference->publication() : name;
    QString id = reference->modification();
    if (reference->type() == 2) {
        const bool multilingual = project && project->multilanguage().isMultilanguage();
        id = language + QLatin1Char('#') + targetKey + QLatin1Char('#') + (multilingual ? QLatin1Char('1') : QLatin1Char('0'))
             + QLatin1Char('#') + id;
    }
    return checkElement(elementName, id, true);
}

void WebSiteSynchronizationStatus::recordPublished(const QString &name, const QString &id, bool seen)
{
    SynchroElement element(name, id);
    element.setSeen(seen);
    setElement(name, element);
}

bool WebSiteSynchronizationStatus::keepProduced(const QString &name)
{
    const auto found = m_elements.find(name);
    if (found == m_elements.end())
        return false;
    found->setSeen(true);
    return true;
}

void WebSiteSynchronizationStatus::setAllSeen(bool seen)
{
    for (SynchroElement &element : m_elements)
        element.setSeen(seen);
}

bool WebSiteSynchronizationStatus::collectChanges(QStringList &stale, QStringList &changed) const
{
    stale.clear();
    changed.clear();
    for (const SynchroElement &element : m_elements) {
        if (!element.isSeen())
            stale.append(element.name());
        else if (!element.isUpToDate())
            changed.append(element.name());
    }
    return !stale.isEmpty() || !changed.isEmpty();
}

SynchroDifference WebSiteSynchronizationStatus::compareWith(const WebSiteSynchronizationStatus &remote) const
{
    SynchroDifference difference;
    const bool forceAll = m_projectModificationId != remote.m_projectModificationId;
    for (auto it = m_elements.cbegin(); it != m_elements.cend(); ++it) {
        if (!it->isSeen() || it.key().isEmpty())
            continue;
        const auto published = remote.m_elements.constFind(it.key());
        if (forceAll || published == remote.m_elements.cend() || published->id() != it->id())
            difference.toUpload.append(*it);
    }
    for (auto it = remote.m_elements.cbegin(); it != remote.m_elements.cend(); ++it) {
        if (it.key().isEmpty())
            continue;
        const auto local = m_elements.constFind(it.key());
        if (local == m_elements.cend() || !local->isSeen())
            difference.toRemove.append(it.key());
    }
    return difference;
}

bool WebSiteSynchronizationStatus::readWrittenForm(const QByteArray &bytes)
{
    qsizetype at = 0;
    QString projectId;
    if (!skipWritten(bytes, at, writtenHeader) || !readWrittenValue(bytes, at, &projectId)
        || !skipWritten(bytes, at, writtenProjectEnd.mid(1)))
        return false;
    m_elementList.clear();
    const QByteArray idStart = writtenIdStart.mid(1);
    const QByteArray elementEnd = writtenElementEnd.mid(1);
    while (skipWritten(bytes, at, writtenNameStart)) {
        QString name;
        QString id;
        if (!readWrittenValue(bytes, at, &name) || !skipWritten(bytes, at, idStart) || !readWrittenValue(bytes, at, &id)
            || !skipWritten(bytes, at, elementEnd)) {
            m_elementList.clear();
            return false;
        }
        m_elementList.append(SynchroElement(name, id));
    }
    if (!skipWritten(bytes, at, writtenEnd) || at != bytes.size()) {
        m_elementList.clear();
        return false;
    }
    m_projectModificationId = projectId;
    return true;
}

bool WebSiteSynchronizationStatus::loadStatus(const QByteArray &bytes)
{
    // The form saveStatus writes is read directly, anything else by the record reader: a
    // publication reads records of thousands of files.
    m_elementList.clear();
    if (readWrittenForm(bytes))
        return takeElements(true);
    QDomDocument document;
    if (!bytes.isEmpty() && !parseDocument(bytes, &document))
        document = QDomDocument();
    return loadStatusDocument(document);
}

bool WebSiteSynchronizationStatus::loadStatusDocument(const QDomDocument &document)
{
    m_elements.clear();
    m_folderCounts.clear();
    m_elementList.clear();
    return takeElements(fromDocument(document, tagName()));
}

bool WebSiteSynchronizationStatus::takeElements(bool read)
{
    m_elements.clear();
    m_folderCounts.clear();
    if (read) {
        for (const SynchroElement &element : std::as_const(m_elementList)) {
            // Names lead to remote removals and local deletions: only plain file
            // paths that stay inside the site are taken.
            if (!isSiteFileName(element.name())) {
                emit message(tr("Element skipped, its name is not a plain relative path: %1").arg(element.name()));
                continue;
            }
            setElement(element.name(), SynchroElement(element.name(), element.id()));
        }
    }
    m_elementList.clear();
    return true;
}

bool WebSiteSynchronizationStatus::saveStatus(const QString &path, bool syncToDisk)
{
    return writeStatusFile(path, statusBytes(), syncToDisk);
}

QByteArray WebSiteSynchronizationStatus::statusBytes()
{
    // The text the mapping writes, put together directly: a publication writes records of
    // thousands of files.
    QByteArray bytes;
    bytes.reserve(160 + 96 * m_elements.size());
    bytes += writtenHeader;
    bytes += escape(m_projectModificationId).toUtf8();
    bytes += writtenProjectEnd;
    for (const SynchroElement &element : std::as_const(m_elements)) {
        if (!element.isSeen())
            continue;
        bytes += writtenNameStart;
        bytes += escape(element.name()).toUtf8();
        bytes += writtenIdStart;
        bytes += escape(element.id()).toUtf8();
        bytes += writtenElementEnd;
    }
    bytes += writtenEnd;
    return bytes;
}

bool WebSiteSynchronizationStatus::writeStatusFile(const QString &path, const QByteArray &bytes, bool syncToDisk)
{
    // A sibling renamed over the file: readers see the old record or the new one, and a killed
    // program leaves only a file whose name no record can have.
    return CheckedSaveFile::saveBytesBeside(path, bytes, syncToDisk);
}

namespace {

// Pages go last: a run cut short never leaves a page online that links to a script, a style or
// a version of them the server does not hold yet.
bool isPageSuffix(const QString &suffix)
{
    return suffix.compare(QLatin1String("html"), Qt::CaseInsensitive) == 0
           || suffix.compare(QLatin1String("htm"), Qt::CaseInsensitive) == 0;
}

} // namespace

bool synchroElementLessThan(const SynchroElement &a, const SynchroElement &b)
{
    const QString suffixA = QFileInfo(a.targetPath()).completeSuffix();
    const QString suffixB = QFileInfo(b.targetPath()).completeSuffix();
    if (suffixA != suffixB) {
        if (suffixA == QLatin1String("swf"))
            return true;
        if (suffixB == QLatin1String("swf"))
            return false;
        const bool pageA = isPageSuffix(QFileInfo(a.targetPath()).suffix());
        const bool pageB = isPageSuffix(QFileInfo(b.targetPath()).suffix());
        if (pageA != pageB)
            return pageB;
    }
    return a.size() < b.size();
}
