#pragma once

#include <QObject>
#include <QString>

class QtCopyThread;
struct QtFileCopierPrivate;

// Copies files in a worker thread of its own, numbering each request and reporting progress.
class QtFileCopier : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int progressInterval READ progressInterval WRITE setProgressInterval)

public:
    enum State { Idle = 0, Busy = 1, WaitingForAnswer = 2 };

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

    enum CopyOption { NeverAsk = 1, Force = 2, MakeLinks = 4, FollowLinks = 8 };
    Q_DECLARE_FLAGS(CopyOptions, CopyOption)

    explicit QtFileCopier(QObject *parent = nullptr);
    ~QtFileCopier() override;

    // Queues the copy of one file; -1 while requests are under way or when the source is a folder.
    int copy(const QString &sourceFile, const QString &destination, CopyOptions options);
    QString destinationFilePath(int id) const;
    // Idle until the worker takes a request, even when one is queued.
    State state() const;

    int progressInterval() const;
    void setProgressInterval(int ms);

public slots:
    void cancelAll();

signals:
    void done(bool error);
    void dataTransferProgress(int id, qint64 progress);
    void finished(int id, bool error);
    void canceled();

private slots:
    void copyStarted(int id);
    void copyFinished(int id, bool error);
    void copyCanceled();
    void progressRequest();

private:
    friend class QtCopyThread;
    void setState(State state);

    QtFileCopierPrivate *d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(QtFileCopier::CopyOptions)
