/*
 * Builds a tree of virtual folders and files over one folder on disk. load() on the root reads the
 * saved records, mergeWithFolder() matches them with the files present, and folderFor() finds or
 * creates the folder for each record. Children form a linked list through m_firstChild and
 * m_nextSibling. The root holds the name index that file nodes enter and leave.
 */
#include "core/VirtualFolderNode.h"

#include "core/VirtualDirectory.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The "/"-terminated segments of a virtual path; text after the last "/" is not a folder.
QStringList folderSegments(const QString &path)
{
    // "a/b/c.txt" gives "a" and "b", while "c.txt" alone gives an empty list.
    QStringList segments;
    qsizetype start = 0;
    for (qsizetype slash = path.indexOf(QLatin1Char('/')); slash >= 0;
         slash = path.indexOf(QLatin1Char('/'), start)) {
        segments.append(path.mid(start, slash - start));
        start = slash + 1;
    }
    return segments;
}

} // namespace

VirtualFolderNode::VirtualFolderNode() = default;

VirtualFolderNode::VirtualFolderNode(VirtualFolderNode *parent, const QString &name, const QString &key,
                                     bool folder, quint16 crc)
    : m_folder(folder)
    , m_key(key)
    , m_crc(crc)
{
    // Linked before it is named: setName() reaches the index through the root, which a node
    // without a parent cannot find.
    if (parent)
        parent->appendChild(this);
    setName(name);
}

VirtualFolderNode::~VirtualFolderNode()
{
    clear();
}

void VirtualFolderNode::appendChild(VirtualFolderNode *node)
{
    if (!node)
        return;
    // m_lastChild saves a walk along the list and keeps children in the order they were added.
    if (m_lastChild)
        m_lastChild->m_nextSibling = node;
    else
        m_firstChild = node;
    m_lastChild = node;
    node->m_parent = this;
}

void VirtualFolderNode::clear()
{
    if (isRoot()) {
        delete m_nameIndex;
        // Set to null before the children are deleted, because each of them looks up this index
        // through the root as it goes.
        m_nameIndex = nullptr;
        delete m_directory;
        m_directory = nullptr;
    } else {
        removeFromIndex(m_key);
    }
    // A node owns its next sibling as well as its first child, so one delete takes the rest of the
    // list and all below it. m_parent is cleared only afterwards, since the nodes being deleted
    // still climb through it to the root.
    delete m_nextSibling;
    delete m_firstChild;
    m_nextSibling = nullptr;
    m_firstChild = nullptr;
    m_lastChild = nullptr;
    m_parent = nullptr;
    m_folder = false;
    m_name.clear();
    m_key.clear();
    m_crc = 0;
}

bool VirtualFolderNode::setName(const QString &name)
{
    m_name = name;
    // Folders have no entry in the index, only files.
    if (!m_folder)
        indexName(m_key, name);
    return true;
}

VirtualFolderNode *VirtualFolderNode::root()
{
    VirtualFolderNode *node = this;
    while (node->m_parent)
        node = node->m_parent;
    return node;
}

VirtualFolderNode *VirtualFolderNode::findByKey(const QString &key)
{
    // Searches depth first in list order, so the first match wins. Folders are searched but not
    // returned, even if their own key matches.
    for (VirtualFolderNode *child = m_firstChild; child; child = child->m_nextSibling) {
        if (child->m_folder) {
            if (VirtualFolderNode *found = child->findByKey(key))
                return found;
        } else if (child->m_key == key) {
            return child;
        }
    }
    return nullptr;
}

VirtualFileRecord VirtualFolderNode::getFileRecord(const QString &key)
{
    const VirtualFolderNode *node = findByKey(key);
    return node ? node->toRecord() : VirtualFileRecord();
}

VirtualFileRecord VirtualFolderNode::toRecord() const
{
    QString path = m_folder ? m_name + QLatin1Char('/') : QString();
    // Stops before the root, whose name is the tree's and not part of the path: a file in "b"
    // inside "a" gets "a/b/".
    for (const VirtualFolderNode *ancestor = m_parent; ancestor && ancestor->m_parent; ancestor = ancestor->m_parent)
        path = ancestor->m_name + QLatin1Char('/') + path;
    VirtualFileRecord record;
    if (m_folder)
        record.set(QString(), QString(), path, m_crc);
    else
        record.set(m_key, m_name, path, m_crc);
    return record;
}

VirtualFolderNode *VirtualFolderNode::folderFor(VirtualFolderNode *start, const QString &path)
{
    VirtualFolderNode *current = start;
    const QStringList segments = folderSegments(path);
    for (const QString &segment : segments) {
        VirtualFolderNode *match = nullptr;
        for (VirtualFolderNode *child = current->m_firstChild; child && !match; child = child->m_nextSibling) {
            // Case is ignored, so "Photos/" and "photos/" share one folder, which keeps the
            // spelling it was created with.
            if (child->m_folder && child->m_name.compare(segment, Qt::CaseInsensitive) == 0)
                match = child;
        }
        // The constructor links the new folder to its parent, which then owns it.
        current = match ? match : new VirtualFolderNode(current, segment, QString(), true, 0);
    }
    return current;
}

VirtualFolderNode *VirtualFolderNode::addPath(const QString &path, const QString &key, bool folder, quint16 crc)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // The closing slash is kept, because folderSegments() drops whatever follows the last one:
    // "a/b/c.txt" splits into "a/b/" and "c.txt".
    const QString folderPart = slash >= 0 ? path.left(slash + 1) : QString();
    const QString leaf = slash >= 0 ? path.mid(slash + 1) : path;
    VirtualFolderNode *parent = folderPart.isEmpty() ? this : folderFor(this, folderPart);
    return new VirtualFolderNode(parent, leaf, key, folder, crc);
}

QHash<QString, QString> *VirtualFolderNode::nameIndex()
{
    return root()->m_nameIndex;
}

void VirtualFolderNode::indexName(const QString &key, const QString &name)
{
    // An empty value means that the shown name is the key itself.
    if (QHash<QString, QString> *index = nameIndex())
        index->insert(key, name == key ? QString() : name);
}

void VirtualFolderNode::removeFromIndex(const QString &key)
{
    if (QHash<QString, QString> *index = nameIndex())
        index->remove(key);
}

void VirtualFolderNode::load(const QString &treeName, const QString &folder, const QString &nameFilter,
                             QDir::Filters filters)
{
    if (m_parent)
        return;
    // Frees an earlier tree and resets the fields, so it has to run before they are filled.
    clear();
    m_name = treeName;
    m_key = treeName;
    m_folder = true;
    m_directory = new VirtualDirectory;
    // The parts are simply joined, so folder must end with a separator.
    m_directory->load(folder + QLatin1String("$virtual_dir_") + treeName + QLatin1String(".xml"));
    // Must exist before the merge, whose new file nodes enter their names in it.
    m_nameIndex = new QHash<QString, QString>;
    mergeWithFolder(folder, nameFilter, filters, m_directory);
}

void VirtualFolderNode::mergeWithFolder(const QString &folder, const QString &nameFilter, QDir::Filters filters,
                                        VirtualDirectory *directory)
{
    const QDir dir(folder);
    if (!directory || !dir.exists())
        return;
    QStringList names = dir.entryList(nameFilter.split(QLatin1Char(';'), Qt::SkipEmptyParts), filters);
    names.removeAll(QStringLiteral("."));
    names.removeAll(QStringLiteral(".."));
    // The merge walks both lists side by side in lower-case name order, so the saved records must
    // follow that order too.
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.toLower() < b.toLower(); });

    const XmlMappingVector<VirtualFileRecord> &records = directory->files();
    QVector<VirtualFileRecord> merged;
    merged.reserve(qMax(records.size(), int(names.size())));
    // With records a.png and c.png and files b.png and c.png, a.png is dropped, b.png gets a new
    // record, and c.png keeps its virtual folder and crc.
    int i = 0;
    int j = 0;
    forever {
        const QString recordKey = i < records.size() ? records.at(i).name().toLower() : QString();
        const QString fileName = j < names.size() ? names.at(j).toLower() : QString();
        if (fileName.isEmpty())
            break;
        if (fileName < recordKey || recordKey.isEmpty()) {
            VirtualFileRecord record;
            // A new file is shown under its own name and, with an empty path, directly below the
            // root.
            record.set(names.at(j), names.at(j), QString(), 0);
            merged.append(record);
            ++j;
        } else if (recordKey < fileName) {
            ++i; // the file is gone
        } else {
            merged.append(records.at(i));
            ++i;
            ++j;
        }
    }
    // The files are used up, so named records left here have none; folder entries stay so that
    // empty folders survive.
    for (; i < records.size(); ++i) {
        if (records.at(i).isFolderEntry())
            merged.append(records.at(i));
    }
    for (const VirtualFileRecord &record : std::as_const(merged)) {
        // For a folder entry this call is the whole work, as it creates the folders of the path.
        VirtualFolderNode *parent = folderFor(this, record.vPath());
        if (!record.isFolderEntry())
            new VirtualFolderNode(parent, record.vName(), record.name(), false, record.crc());
    }
}
