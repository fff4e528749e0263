#pragma once

#include "publishing/CustomConnexionSettings.h"
#include "publishing/VFSInformations.h"
#include "publishing/VirtualFile.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>

class VirtualFileSystem;

// Serves queued file-system requests on a worker thread for dialogs, which get the answers by
// signals; the back-end belongs to the thread that made this object, but for the local one,
// which lives in the worker while it runs.
class AsyncVFS : public QThread
{
    Q_OBJECT

public:
    AsyncVFS(const CustomConnexionSettings &settings, int type, QObject *parent = nullptr);
    ~AsyncVFS() override;

    void getInformations();
    void list(const QString &path);
    void listRemote(const QString &path);
    void resourceExists(const QString &path);
    void putData(const QByteArray &data, const QString &path, bool overwrite);
    void putFile(const QString &localFile, const QString &path, bool overwrite);
    void getData(const QString &path);
    void removeResource(const QString &path);
    void removeEmptyFolder(const QString &path);

    void abort();
    void stop();
    // Starts the worker; a stop asked for after this call, even before the worker runs, ends it.
    void start(QThread::Priority priority = QThread::InheritPriority);

    QString getAccountLogin();
    QString getAccountStatusText();
    CustomConnexionSettings getStoredConnectionSettings();
    CustomConnexionSettings getConnectionSettings();
    bool getStateFlag();
    bool isConnected();
    bool isAborted();
    QString getLastErrorText();
    int getLastErrorKind();
    // See VirtualFileSystem::failureText; empty without a back-end.
    QString getFailureText();
    bool isStopped();

signals:
    void commandBegin(const QString &command);
    void commandFinished(const QString &command, bool success);
    void infosReceived(const VFSInformations &informations);
    void listReceived(const VirtualFileList &entries);
    void directoryCreated(const QString &path);
    void resourceExists(const QString &path, bool exists);
    void fileUploaded(const QString &source, const QString &destination);
    void dataReceived(const QString &path, const QByteArray &data);
    void resourceRemoved(const QString &path);
    void progressUpload(const QString &file, qint64 done, qint64 total);

public slots:
    void finishQuery();

protected:
    void run() override;

private:
    // A request keeps its fields apart, so that a "|" or "%" in a path reaches the back-end as it is.
    struct Request {
        QString command;
        QStringList fields;
        QByteArray data;
        QString field(int index) const { return fields.value(index); }
    };

    void serve();
    void enqueue(const Request &request);
    void execute(const Request &request);

    QMutex mutex;
    VirtualFileSystem *vfs = nullptr;
    QList<Request> requests;
    CustomConnexionSettings settings;
    bool stopped = false;
    // Between the worker's taking a request and its end; the count tells one command from the next.
    bool commandUnderWay = false;
    quint64 commandCount = 0;
};
