#pragma once

#include "backup/QtFileCopier.h"
#include "publishing/VirtualFileSystem.h"

#include <atomic>

// Publishes into a folder of the local file system; paths are used as the callers give them.
class VFSLocal : public VirtualFileSystem
{
    Q_OBJECT

public:
    explicit VFSLocal(QObject *parent = nullptr);
    ~VFSLocal() override;

    bool connect(const CustomConnexionSettings &settings) override;
    void closeConnection() override;
    bool reconnect() override;
    VFSInformations getInformations() override;
    VirtualFileList list(const QString &path) override;
    VirtualFileList listRemote(const QString &path) override;
    bool resourceExists(const QString &path) override;
    bool putData(const QByteArray &data, const QString &destination, bool overwrite) override;
    bool putFile(const QString &localFile, const QString &destination, bool overwrite) override;
    QByteArray getData(const QString &path) override;
    QByteArray fetchFile(const QString &path, qint64 maxBytes, FetchResult *result) override;
    bool removeResource(const QString &path) override;
    bool removeEmptyFolder(const QString &path) override;
    void abort() override;
    virtual bool createDirectory(const QString &path);

private slots:
    void internal_dataTransferProgress(int id, qint64 progress);
    void internal_done(bool error);

private:
    bool prepareTarget(const QString &destination, bool overwrite);
    void fail(const char *text, const QString &argument);

    QtFileCopier copier;
    std::atomic<qint64> copySize{0};
    std::atomic<bool> copyFinished{false};
    std::atomic<bool> copyFailed{false};
    // Makes abort and the copier's finish exclusive, so that a finish never clears abort's failure.
    QMutex copyLock;
};
