#pragma once

#include "resources/InfoInsertion.h"

#include <QImage>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>

class QMimeData;
class QWidget;
class VirtualFolderNode;

// Brings images into the project's images folder and its virtual folder tree: image files are
// converted, scaled down and registered on a worker thread under a progress box; pasted image
// data is stored at once.
class AsyncImageInsertion : public QThread
{
    Q_OBJECT

public:
    AsyncImageInsertion(QObject *parent, const QMimeData *mime, const QString &destinationFolder,
                        const QString &virtualFolderPattern, VirtualFolderNode *root, QWidget *dialogParent);
    AsyncImageInsertion(QObject *parent, const QVector<InfoInsertion> &records, VirtualFolderNode *root);
    ~AsyncImageInsertion() override;

    // True when it ended without a stop request; false after a stop or with nothing to import.
    bool execWithProgress(QWidget *parent);
    QVector<InfoInsertion> results() const;
    QVector<InfoInsertion> records() const { return m_records; }
    int insertedCount() const;
    // Imports one image file on the calling thread; the record's key.
    QString importFile(InfoInsertion &info);
    bool insertImageData(QWidget *parent, const QImage &image, InfoInsertion &info);

    static bool canInsertMimeData(const QMimeData *mime);
    static QStringList imageFilesFromMimeData(const QMimeData *mime);
    // Names the import folder after the disk folder of the first path: its name, or for a folder
    // without one (the file system's root) a 16-bit CRC of its path in lower-case hex.
    static QString folderLabelText(const QStringList &paths);

public slots:
    void stopTask();

protected:
    void run() override;

private:
    void insertAll();
    bool isStopRequested() const;
    void completeInsertion(InfoInsertion &info, bool succeeded);

    QVector<InfoInsertion> m_records;
    QVector<InfoInsertion> m_results;
    VirtualFolderNode *m_root = nullptr;
    QSize m_referenceSize;
    const QMimeData *m_mime = nullptr;
    QString m_destinationFolder;
    bool m_stop = false;
    mutable QMutex m_mutex;
};

// A file name safe on a web server: only ASCII letters, digits, "-", ".", "_" and "~".
QString sanitizeResourceFileName(const QString &fileName);
