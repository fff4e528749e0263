#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class QtCopyThread;
struct CopyRequest;
struct QtFileCopierPrivate;

// Copies and moves files, lists and folder trees in a worker thread, numbering each request,
// reporting progress and putting the worker's questions to its caller.
class QtFileCopier : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int progressInterval READ progressInterval WRITE setProgressInterval)
    Q_PROPERTY(bool autoReset READ autoReset WRITE setAutoReset)

public:
    enum State { Idle = 0, Busy = 1, WaitingForAnswer = 2 };
    Q_ENUM(State)

    enum Error {
        NoError = 0,
        SourceDoesNotExist,
        DestinationExists,
        SourceIsDirectory,
        SourceIsFile,
        DestinationPathDoesNotExist,
        CannotCreateDestinationDirectory,
        CannotOpenSourceFile,
        CannotOpenDestinationFile,
        CannotRemoveDestinationFile,
        CannotCreateSymbolicLink,
        CannotReadSourceFile,
        CannotWriteDestinationFile,
        CannotRemoveSource,
        Canceled
    };
    Q_ENUM(Error)

    enum CopyOption { NeverAsk = 1, Force = 2, MakeLinks = 4, FollowLinks = 8 };
    Q_DECLARE_FLAGS(CopyOptions, CopyOption)

    // The most bytes the worker copies between two looks for a cancel.
    static constexpr qint64 kBlockSize = 1024 * 1024;

    // Where the worker stands when it calls the copy hook.
    enum class HookPoint { AfterChunk, PastEnd };
    using CopyHook = std::function<void(int id, qint64 copied, HookPoint point)>;

    explicit QtFileCopier(QObject *parent = nullptr);
    ~QtFileCopier() override;

    // Queues the copy of one file; -1 while requests are under way or when the source is a folder.
    int copy(const QString &sourceFile, const QString &destination, CopyOptions options);
    // Copies one file to the destination path (never into a folder of that name) in the calling
    // thread, with a queued copy's checks, errors and progress ticks (at the progress interval),
    // and returns how it ended: for a caller that waits in a thread of its own, where handing
    // each file to the worker and back costs more than a small file's copy. Never asks; emits
    // error and dataTransferProgress, not started, finished or done, and the state stays Idle.
    // A cancel from any thread, or the stop flag raised before or during the copy, ends it
    // between blocks, the partial copy removed.
    Error copyHere(const QString &sourceFile, const QString &destination, CopyOptions options,
                   const std::atomic<bool> *stop = nullptr);
    // Accepted in every state.
    int move(const QString &sourceFile, const QString &destination, CopyOptions options);
    QList<int> copyFiles(const QStringList &sourceFiles, const QString &destinationDir, CopyOptions options);
    QList<int> moveFiles(const QStringList &sourceFiles, const QString &destinationDir, CopyOptions options);
    QList<int> copyDirectory(const QString &sourceDir, const QString &destinationDir, CopyOptions options);
    QList<int> moveDirectory(const QString &sourceDir, const QString &destinationDir, CopyOptions options);

    // Idle until the worker takes a request, even when one is queued.
    State state() const;
    int currentId() const;
    QList<int> pendingIds() const;
    QList<int> entryList(int id) const;
    bool isDir(int id) const;
    QString sourceFilePath(int id) const;
    QString destinationFilePath(int id) const;

    int progressInterval() const;
    void setProgressInterval(int ms);
    bool autoReset() const;
    void setAutoReset(bool on);

    // For tests, which hold the worker with it: called in the worker's thread after each chunk of
    // a file, while a cancel still stops the copy, and once past the file's last cancel check.
    void setCopyHook(CopyHook hook);

public slots:
    void cancelAll();
    void cancel(int id);
    void skip();
    void skipAll();
    void retry();
    void overwrite();
    void overwriteAll();
    void reset();
    void resetSkip();
    void resetOverwrite();

signals:
    void error(int id, QtFileCopier::Error error, bool stopped);
    void stateChanged(QtFileCopier::State state);
    void done(bool error);
    void started(int id);
    void dataTransferProgress(int id, qint64 progress);
    void finished(int id, bool error);
    void canceled();

private slots:
    void copyStarted(int id);
    void copyFinished(int id, bool error);
    void copyCanceled();
    void copyError(int id, QtFileCopier::Error error, bool stopped);
    void progressRequest();

private:
    friend class QtCopyThread;
    void setState(State state);
    CopyRequest makeRequest(const QString &source, const QString &destination, CopyOptions options, bool isMove,
                            bool isDirectory, bool insideDirectory) const;
    int queueFile(const QString &source, const QString &destination, CopyOptions options, bool isMove);
    QList<int> queueFiles(const QStringList &sources, const QString &destinationDir, CopyOptions options, bool isMove);
    QList<int> queueDirectory(const QString &source, const QString &destination, CopyOptions options, bool isMove);
    void expandDirectory(const QString &source, const QString &destination, CopyOptions options, bool isMove,
                         QMap<int, CopyRequest> &result, QStringList &ancestors);
    void forgetDescendants(int id);
    void handOver(const QMap<int, CopyRequest> &batch);

    QtFileCopierPrivate *d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QtFileCopier::CopyOptions)
