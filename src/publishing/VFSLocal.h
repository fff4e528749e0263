#pragma once

#include "backup/QtFileCopier.h"
#include "publishing/VirtualFileSystem.h"

#include <atomic>
#include <functional>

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

    // For tests: called right after a file was removed, before the call returns.
    void setRemovalHook(std::function<void(const QString &)> hook) { removalHook = std::move(hook); }

private slots:
    void internal_dataTransferProgress(int id, qint64 progress);

private:
    bool prepareTarget(const QString &destination, bool overwrite);
    void fail(const char *text, const QString &argument);
    // The error of a write to the destination that the system refused with that errno.
    void failWriting(const QString &destination, int error, const QString &reason);
    // The bytes written beside the destination, then given its name; false, with the error set,
    // and the destination as it was, when the system refuses.
    bool writeBeside(const QByteArray &data, const QString &destination);
    // Gives the file written beside the destination its name; false, with the error set, when
    // the system refuses.
    bool takeName(const QString &side, const QString &destination);

    QtFileCopier copier;
    // The path the current large copy is for, named in its progress.
    QString copyDestination;
    std::function<void(const QString &)> removalHook;
    std::atomic<qint64> copySize{0};
    // Raised by an abort, from any thread, for the large copy under way.
    std::atomic<bool> copyAborted{false};
};
