/*
 * Builds a tree of virtual folders over the files of one real folder and turns it back into a flat
 * stored list. load() on a root reads the list, and mergeWithFolder() compares it with the disk
 * and creates the nodes; save() flattens the tree through fillDirectory() and toRecord(). Nodes
 * are linked by first child and next sibling, and deleting one deletes what hangs on those links,
 * so a node must be unlinked before it is deleted alone. The root also holds an index from file
 * key to shown name, which nodes reach by climbing their parents.
 */
#include "references/VirtualFolderNode.h"

#include "references/VirtualDirectory.h"

#include <algorithm>

namespace {

// The "/"-terminated segments of a virtual path; text after the last "/" is not a folder.
QStringList folderSegments(const QString &path)
{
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
    // Linking comes before naming, because setName() reaches the root's index through m_parent.
    // The parent owns the node from here on; without a parent the caller does.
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
    // Only the tail link and m_parent are set, so the node must already be out of its former list
    // with m_nextSibling null; otherwise m_lastChild would not be the end of the chain.
    if (m_lastChild)
        m_lastChild->m_nextSibling = node;
    else
        m_firstChild = node;
    m_lastChild = node;
    node->m_parent = this;
    // A moved node keeps the name under which the tree shows it.
    indexSubtree(node);
}

void VirtualFolderNode::indexSubtree(VirtualFolderNode *node)
{
    if (!node->m_folder) {
        if (!node->m_key.isEmpty())
            indexName(node->m_key, node->m_name);
        return;
    }
    for (VirtualFolderNode *child = node->m_firstChild; child; child = child->m_nextSibling)
        indexSubtree(child);
}

bool VirtualFolderNode::removeChild(VirtualFolderNode *node)
{
    if (!node)
        return false;
    VirtualFolderNode *previous = nullptr;
    VirtualFolderNode *child = m_firstChild;
    while (child && child != node) {
        previous = child;
        child = child->m_nextSibling;
    }
    if (!child)
        return false;
    // The list is singly linked, so the walk kept the previous child to close the gap. When the
    // node was the only child, previous is null and both ends become null.
    if (previous)
        previous->m_nextSibling = node->m_nextSibling;
    else
        m_firstChild = node->m_nextSibling;
    if (m_lastChild == node)
        m_lastChild = previous;
    // This link is cut before any delete: the node's destructor also deletes the siblings it still
    // points to.
    node->m_nextSibling = nullptr;
    removeFromIndex(node->m_key);
    return true;
}

bool VirtualFolderNode::deleteChild(VirtualFolderNode *node)
{
    if (!removeChild(node))
        return false;
    delete node;
    return true;
}

bool VirtualFolderNode::removeByKey(const QString &key)
{
    // The match may lie several folders down, so the node's own parent unlinks it, not this node.
    VirtualFolderNode *node = findByKey(key);
    if (!node || node == this || !node->m_parent)
        return false;
    return node->m_parent->deleteChild(node);
}

void VirtualFolderNode::clearChildren()
{
    // Deleting the first child takes its siblings along, see clear(). Only a root has an index to
    // empty; below it, the deleted nodes remove their keys from the root's index themselves.
    delete m_firstChild;
    m_firstChild = nullptr;
    m_lastChild = nullptr;
    if (m_nameIndex)
        m_nameIndex->clear();
}

bool VirtualFolderNode::detach()
{
    // The node itself stays alive, outside its parent's list, and its deletion falls to the
    // caller. For a root the result is false, yet its children are gone.
    clearChildren();
    return m_parent && m_parent->removeChild(this);
}

void VirtualFolderNode::clear()
{
    // A root drops the index first and nulls the pointer, so the children deleted below find no
    // index and skip their removal.
    if (isRoot()) {
        delete m_nameIndex;
        m_nameIndex = nullptr;
        delete m_directory;
        m_directory = nullptr;
    } else {
        removeFromIndex(m_key);
    }
    // The siblings after this node go one by one: deleting them through each
    // other would recurse once per sibling, too deep for a folder of many files.
    VirtualFolderNode *next = m_nextSibling;
    m_nextSibling = nullptr;
    while (next) {
        VirtualFolderNode *after = next->m_nextSibling;
        next->m_nextSibling = nullptr;
        delete next;
        next = after;
    }
    // m_parent is reset only after this, since the children climb through it to find the root's
    // index. Recursion here goes as deep as the folders are nested.
    delete m_firstChild;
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
    // Depth first, so with a duplicate key the first file in tree order wins. Folders are searched
    // but never returned, and letter case counts.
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
    // The walk stops before the root, whose name is not part of a path: a file in "b" inside "a"
    // gets "a/b/", a file directly under the root an empty path. A folder's path includes its own
    // name.
    for (const VirtualFolderNode *ancestor = m_parent; ancestor && ancestor->m_parent; ancestor = ancestor->m_parent)
        path = ancestor->m_name + QLatin1Char('/') + path;
    VirtualFileRecord record;
    if (m_folder)
        record.set(QString(), QString(), path, m_crc);
    else
        record.set(m_key, m_name, path, m_crc);
    return record;
}

void VirtualFolderNode::findByCrc(QList<VirtualFolderNode *> &nodes, quint16 crc)
{
    for (VirtualFolderNode *child = m_firstChild; child; child = child->m_nextSibling) {
        if (child->m_folder)
            child->findByCrc(nodes, crc);
        else if (child->m_crc == crc)
            nodes.append(child);
    }
}

int VirtualFolderNode::countEntries() const
{
    if (!m_folder && m_parent)
        return 1;
    int count = 0;
    for (const VirtualFolderNode *child = m_firstChild; child; child = child->m_nextSibling) {
        const int entries = child->countEntries();
        // An empty folder counts as one, like the single record fillDirectory() writes for it: a
        // file, an empty folder and a folder with two files make 1 + 1 + 2 = 4.
        count += entries == 0 ? 1 : entries;
    }
    return count;
}

QStringList VirtualFolderNode::fileKeys() const
{
    if (!m_folder && m_parent)
        return {m_key};
    QStringList keys;
    for (const VirtualFolderNode *child = m_firstChild; child; child = child->m_nextSibling)
        keys += child->fileKeys();
    return keys;
}

VirtualFolderNode *VirtualFolderNode::folderFor(VirtualFolderNode *start, const QString &path)
{
    // Missing folders are created on the way, while existing ones are matched ignoring case and
    // keep their spelling: with "Photos" present, "photos/new/" adds only "new" below it. An empty
    // path returns start.
    VirtualFolderNode *current = start;
    const QStringList segments = folderSegments(path);
    for (const QString &segment : segments) {
        VirtualFolderNode *match = nullptr;
        for (VirtualFolderNode *child = current->m_firstChild; child && !match; child = child->m_nextSibling) {
            if (child->m_folder && child->m_name.compare(segment, Qt::CaseInsensitive) == 0)
                match = child;
        }
        current = match ? match : new VirtualFolderNode(current, segment, QString(), true, 0);
    }
    return current;
}

VirtualFolderNode *VirtualFolderNode::findFolder(const QString &path)
{
    if (isRoot() && path.toLower() == m_key + QLatin1Char('/'))
        return this;
    const QStringList segments = folderSegments(path);
    qsizetype consumed = 0;
    // Nothing is created here. A leading segment without a matching folder is skipped, so "x/a/"
    // finds "a" under this node when there is no "x". The path has to end in a slash: for "a/b"
    // the rest "b" has no segment and the result is null.
    for (const QString &segment : segments) {
        consumed += segment.size() + 1;
        for (VirtualFolderNode *child = m_firstChild; child; child = child->m_nextSibling) {
            if (!child->m_folder || child->m_name.compare(segment, Qt::CaseInsensitive) != 0)
                continue;
            const QString rest = path.mid(consumed);
            return rest.isEmpty() ? child : child->findFolder(rest);
        }
    }
    return nullptr;
}

VirtualFolderNode *VirtualFolderNode::addPath(const QString &path, const QString &key, bool folder, quint16 crc)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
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
    // Without an index, as in a tree that was not loaded, nothing happens. An empty value means
    // that the shown name equals the key; lookupName() turns it back into the key.
    if (QHash<QString, QString> *index = nameIndex())
        index->insert(key, name == key ? QString() : name);
}

bool VirtualFolderNode::lookupName(const QString &key, QString &name)
{
    const QHash<QString, QString> *index = nameIndex();
    if (!index)
        return false;
    const auto found = index->constFind(key);
    if (found == index->constEnd())
        return false;
    name = found.value().isEmpty() ? key : found.value();
    return true;
}

void VirtualFolderNode::removeFromIndex(const QString &key)
{
    if (QHash<QString, QString> *index = nameIndex())
        index->remove(key);
}

void VirtualFolderNode::load(const QString &treeName, const QString &folder, const QString &nameFilter,
                             QDir::Filters filters, const QStringList &kept)
{
    if (m_parent)
        return;
    // clear() resets name, key and folder flag, so they are set after it. The folder must end in a
    // slash: "img/" and "a" give "img/$virtual_dir_a.xml".
    clear();
    m_name = treeName;
    m_key = treeName;
    m_folder = true;
    m_directory = new VirtualDirectory;
    m_directory->load(folder + QLatin1String("$virtual_dir_") + treeName + QLatin1String(".xml"));
    // Must exist before the merge, whose new nodes enter their names in it.
    m_nameIndex = new QHash<QString, QString>;
    mergeWithFolder(folder, nameFilter, filters, m_directory, kept);
}

void VirtualFolderNode::mergeWithFolder(const QString &folder, const QString &nameFilter, QDir::Filters filters,
                                        VirtualDirectory *directory, const QStringList &kept)
{
    const QDir dir(folder);
    if (!directory || !dir.exists())
        return;
    QStringList names = dir.entryList(nameFilter.split(QLatin1Char(';'), Qt::SkipEmptyParts), filters);
    names.removeAll(QStringLiteral("."));
    names.removeAll(QStringLiteral(".."));
    // Kept names join before the merge, so they pick up their stored records like files on disk.
    for (const QString &name : kept) {
        if (!names.contains(name))
            names.append(name);
    }
    // Names that differ only in letter case keep one fixed order, whatever order the disk lists them in.
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int folded = a.toLower().compare(b.toLower());
        return folded != 0 ? folded < 0 : a < b;
    });

    const XmlMappingVector<VirtualFileRecord> &records = directory->files();
    QVector<VirtualFileRecord> merged;
    merged.reserve(qMax(records.size(), int(names.size())));
    // Both lists run in lower-case key order, records as VirtualDirectory::load() sorted them, so
    // one pass pairs them. With records a.png, c.png and files b.png, c.png, a is dropped, b is
    // new and c keeps its record. An empty recordKey means that the records are used up or the
    // folder entries are reached.
    int i = 0;
    int j = 0;
    forever {
        const QString recordKey = i < records.size() ? records.at(i).name().toLower() : QString();
        const QString fileName = j < names.size() ? names.at(j).toLower() : QString();
        if (fileName.isEmpty())
            break;
        if (fileName < recordKey || recordKey.isEmpty()) {
            VirtualFileRecord record;
            record.set(names.at(j), names.at(j), QString(), 0);
            merged.append(record);
            ++j;
        } else if (recordKey < fileName) {
            ++i; // the file is gone
        } else {
            // Records and files whose names are equal ignoring case. One file takes the
            // first record. Several files (names are case-sensitive here) first take the
            // records that name them exactly, then the others pair in order. The key is
            // the name on disk.
            int recordsEnd = i;
            while (recordsEnd < records.size() && records.at(recordsEnd).name().toLower() == fileName)
                ++recordsEnd;
            int namesEnd = j;
            while (namesEnd < names.size() && names.at(namesEnd).toLower() == fileName)
                ++namesEnd;
            QVector<int> pairedRecord(namesEnd - j, -1);
            QVector<bool> used(recordsEnd - i, false);
            // With files A.png and a.png and the single record a.png, this pass gives the record
            // to a.png, so A.png stays at -1 and enters as a new file. A lone file skips it.
            for (int k = j; k < namesEnd && namesEnd - j > 1; ++k) {
                for (int r = i; r < recordsEnd; ++r) {
                    if (!used.at(r - i) && records.at(r).name() == names.at(k)) {
                        used[r - i] = true;
                        pairedRecord[k - j] = r;
                        break;
                    }
                }
            }
            for (int k = j; k < namesEnd; ++k) {
                for (int r = i; r < recordsEnd && pairedRecord.at(k - j) < 0; ++r) {
                    if (!used.at(r - i)) {
                        used[r - i] = true;
                        pairedRecord[k - j] = r;
                    }
                }
            }
            for (int k = j; k < namesEnd; ++k) {
                VirtualFileRecord record;
                const int r = pairedRecord.at(k - j);
                if (r >= 0)
                    record.set(names.at(k), records.at(r).vName(), records.at(r).vPath(), records.at(r).crc());
                else
                    record.set(names.at(k), names.at(k), QString(), 0);
                merged.append(record);
            }
            // Records left over in the run name files that are gone.
            i = recordsEnd;
            j = namesEnd;
        }
    }
    // File records still left here sort after the last file on disk and are gone, so only folder
    // entries are carried over.
    for (; i < records.size(); ++i) {
        if (records.at(i).isFolderEntry())
            merged.append(records.at(i));
    }
    for (const VirtualFileRecord &record : std::as_const(merged)) {
        VirtualFolderNode *parent = folderFor(this, record.vPath());
        if (!record.isFolderEntry())
            new VirtualFolderNode(parent, record.vName(), record.name(), false, record.crc());
    }
}

void VirtualFolderNode::fillDirectory(VirtualDirectory *directory)
{
    if (!directory)
        return;
    XmlMappingVector<VirtualFileRecord> &files = directory->files();
    // Only the root empties the list; folders below append to the same one during the recursion.
    if (isRoot()) {
        files.clear();
        files.reserve(countEntries());
    }
    if (m_firstChild) {
        for (VirtualFolderNode *child = m_firstChild; child; child = child->m_nextSibling) {
            if (child->m_folder)
                child->fillDirectory(directory);
            else
                files.append(child->toRecord());
        }
        return;
    }
    // An empty folder is kept as a folder entry, so that it survives a reload.
    if (!isRoot() && (m_folder || !m_key.isEmpty()))
        files.append(toRecord());
}

bool VirtualFolderNode::save(QString *error)
{
    if (!isRoot() || !m_directory)
        return false;
    fillDirectory(m_directory);
    return m_directory->save(error);
}
