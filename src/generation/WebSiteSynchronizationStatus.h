#pragma once

#include "records/XmlMapping.h"
#include "records/XmlMappingVector.h"

#include <QByteArray>
#include <QDomDocument>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class SynchroStamp;
class WebProject;

// One element of a generated site: its name (path from the site root) and the
// modification identifier it was produced or published with.
class SynchroElement : public XmlMapping
{
public:
    SynchroElement() = default;
    SynchroElement(const QString &name, const QString &id);

    QString tagName() const override;
    void map(XmlMappingStream &stream) override;

    const QString &name() const { return m_name; }
    const QString &id() const { return m_id; }
    bool isSeen() const { return m_seen; }
    void setSeen(bool seen) { m_seen = seen; }
    bool isUpToDate() const { return m_upToDate; }
    void setUpToDate(bool upToDate) { m_upToDate = upToDate; }
    int size() const { return m_size; }
    void setSize(int size) { m_size = size; }
    const QString &sourcePath() const { return m_sourcePath; }
    void setSourcePath(const QString &path) { m_sourcePath = path; }
    const QString &targetPath() const { return m_targetPath; }
    void setTargetPath(const QString &path) { m_targetPath = path; }
    const QByteArray &content() const { return m_content; }
    void setContent(const QByteArray &content) { m_content = content; }

private:
    QString m_name;
    QString m_id;
    bool m_seen = false;
    bool m_upToDate = false;
    int m_size = 0;
    QString m_sourcePath;
    QString m_targetPath;
    QByteArray m_content;
};

// The order of the upload queue: "swf" files first, then smaller files first.
bool synchroElementLessThan(const SynchroElement &a, const SynchroElement &b);

// What a target lacks: names to remove from it and elements to upload to it.
struct SynchroDifference
{
    QStringList toRemove;
    QVector<SynchroElement> toUpload;
};

// What was last generated into the work folder, or last published to a target,
// element by element.
class WebSiteSynchronizationStatus : public QObject, public XmlMapping
{
    Q_OBJECT

public:
    explicit WebSiteSynchronizationStatus(QObject *parent = nullptr);

    QString tagName() const override;
    void map(XmlMappingStream &stream) override;

    const QString &projectModificationId() const { return m_projectModificationId; }
    void setProjectModificationId(const QString &id) { m_projectModificationId = id; }

    void setElement(const QString &name, const SynchroElement &element);
    void removeElement(const QString &name);
    // True when the element is recorded with that same identifier.
    bool checkElement(const QString &name, const QString &id, bool seen);
    bool checkReference(const SynchroStamp *reference, const WebProject *project, const QString &targetKey,
                        const QString &language, const QString &name);
    void recordPublished(const QString &name, const QString &id, bool seen);
    // Marks a recorded element as produced by this run, keeping its identifier; false when the
    // status does not hold it.
    bool keepProduced(const QString &name);
    void setAllSeen(bool seen);
    // Elements not seen in this run, and seen ones whose identifier changed.
    bool collectChanges(QStringList &stale, QStringList &changed) const;
    SynchroDifference compareWith(const WebSiteSynchronizationStatus &remote) const;

    bool loadStatus(const QByteArray &bytes);
    bool loadStatusDocument(const QDomDocument &document);
    // Writes the seen elements, replacing the file in one step; false when it could not be
    // replaced. Without syncToDisk an existing file is replaced without waiting for the disk.
    bool saveStatus(const QString &path, bool syncToDisk = true);
    // The bytes saveStatus writes.
    QByteArray statusBytes();
    // Writes the bytes as saveStatus writes its own.
    static bool writeStatusFile(const QString &path, const QByteArray &bytes, bool syncToDisk = true);

    const QMap<QString, SynchroElement> &elements() const { return m_elements; }
    const QMap<QString, int> &folderCounts() const { return m_folderCounts; }

signals:
    void message(const QString &text);

private:
    // Keeps the elements the list holds when read, and empties the list.
    bool takeElements(bool read);
    // Reads the text into the list when it is exactly in the form saveStatus writes.
    bool readWrittenForm(const QByteArray &bytes);

    QMap<QString, SynchroElement> m_elements;
    QMap<QString, int> m_folderCounts;
    QString m_projectModificationId;
    XmlMappingVector<SynchroElement> m_elementList;
};
