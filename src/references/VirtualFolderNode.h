#pragma once

#include "references/VirtualFileRecord.h"

#include <QDir>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

class VirtualDirectory;

// A node of a virtual folder tree: the root, a folder, or a file known by its
// key. A node owns its first child and its next sibling.
class VirtualFolderNode
{
public:
    VirtualFolderNode();
    VirtualFolderNode(VirtualFolderNode *parent, const QString &name, const QString &key, bool folder,
                      quint16 crc);
    ~VirtualFolderNode();

    VirtualFolderNode(const VirtualFolderNode &) = delete;
    VirtualFolderNode &operator=(const VirtualFolderNode &) = delete;

    void appendChild(VirtualFolderNode *node);
    bool removeChild(VirtualFolderNode *node);
    bool deleteChild(VirtualFolderNode *node);
    bool removeByKey(const QString &key);
    void clearChildren();
    bool detach();
    void clear();
    bool setName(const QString &name);

    bool isRoot() const { return !m_parent; }
    bool isFolder() const { return m_folder; }
    const QString &name() const { return m_name; }
    const QString &key() const { return m_key; }
    quint16 crc() const { return m_crc; }
    VirtualFolderNode *parent() const { return m_parent; }
    VirtualFolderNode *root();
    VirtualFolderNode *firstChild() const { return m_firstChild; }
    VirtualFolderNode *nextSibling() const { return m_nextSibling; }
    bool hasChildren() const { return m_firstChild != nullptr; }
    VirtualDirectory *directory() const { return m_directory; }

    VirtualFolderNode *findByKey(const QString &key);
    VirtualFileRecord getFileRecord(const QString &key);
    VirtualFileRecord toRecord() const;
    void findByCrc(QList<VirtualFolderNode *> &nodes, quint16 crc);
    int countEntries() const;
    QStringList fileKeys() const;
    VirtualFolderNode *folderFor(VirtualFolderNode *start, const QString &path);
    VirtualFolderNode *findFolder(const QString &path);
    VirtualFolderNode *addPath(const QString &path, const QString &key, bool folder, quint16 crc);

    QHash<QString, QString> *nameIndex();
    void indexName(const QString &key, const QString &name);
    bool lookupName(const QString &key, QString &name);
    void removeFromIndex(const QString &key);

    // Reads the tree's stored list from the real folder and merges it with the
    // files found there; only a root loads.
    // Entries of kept stay in the tree as files although the folder lists no such file.
    void load(const QString &treeName, const QString &folder, const QString &nameFilter, QDir::Filters filters,
              const QStringList &kept = QStringList());
    void mergeWithFolder(const QString &folder, const QString &nameFilter, QDir::Filters filters,
                         VirtualDirectory *directory, const QStringList &kept = QStringList());
    void fillDirectory(VirtualDirectory *directory);
    // Writes the tree's list; false when it has none, or with error set when it could not be written.
    bool save(QString *error = nullptr);

private:
    void indexSubtree(VirtualFolderNode *node);

    VirtualDirectory *m_directory = nullptr;
    bool m_folder = false;
    QString m_name;
    QString m_key;
    quint16 m_crc = 0;
    VirtualFolderNode *m_parent = nullptr;
    VirtualFolderNode *m_nextSibling = nullptr;
    VirtualFolderNode *m_firstChild = nullptr;
    VirtualFolderNode *m_lastChild = nullptr;
    QHash<QString, QString> *m_nameIndex = nullptr;
};
