#pragma once

#include "publishing/CustomConnexionSettings.h"
#include "publishing/VFSInformations.h"
#include "publishing/VirtualFile.h"

#include <QByteArray>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>

// The one synchronous interface through which the program works on a publication target.
// A back-end is driven by one thread; abort and the getters may come from another one.
class VirtualFileSystem : public QObject
{
    Q_OBJECT

public:
    // ConnectionLost: the server closed the connection each time it was asked, and is asked no
    // more; NoRoom: the target has no room left for the file; TimedOut: the server stopped
    // answering, its connection still open.
    enum ErrorKind {
        NoError = -1,
        Aborted = 0,
        Error = 1,
        InvalidAccount = 2,
        BadCredentials = 3,
        ConnectionLost = 4,
        NoRoom = 5,
        TimedOut = 6
    };
    enum FetchResult { Fetched, NotThere, IsFolder, TooLarge, FetchFailed };

    explicit VirtualFileSystem(QObject *parent = nullptr);
    ~VirtualFileSystem() override;

    // Paths come from server listings, project files and the server's marker: one with a "." or
    // ".." step could reach a folder other than the one meant.
    static bool hasDotStep(const QString &path);
    // Where a file that replaces another is written first, in the same folder, before it takes
    // the other's name: always the same for one path, so that one left by a run cut short is
    // written over by the next. Never longer than a file system takes a name.
    static QString sideName(const QString &path);

    // Whether the target can hold a file at that path at all, whatever its state.
    virtual bool holdsName(const QString &path) const;

    virtual int getType();
    virtual QString getAccountLogin();
    virtual QString getAccountStatusText();
    // The address where the account can be managed; empty for a back-end without an account.
    virtual QString getAccountLink();
    virtual CustomConnexionSettings getConnectionSettings();
    virtual bool getStateFlag();
    virtual bool connect(const CustomConnexionSettings &settings) = 0;
    virtual void closeConnection() = 0;
    virtual bool isConnected();
    virtual bool isAborted();
    virtual bool reconnect() = 0;
    virtual QString getLastErrorText();
    virtual int getLastErrorKind();
    // With TimedOut: the server went silent as it was logged in to, before any other command.
    virtual bool isSilentAtLogin();
    // The last operation failed because the login to the server did not go through.
    virtual bool isRefusedAtLogin();
    // The last failure as the hosting dialogs tell it: a refused login as the login's, a silent
    // server as silent, anything else in the back-end's own words.
    QString failureText();
    virtual VFSInformations getInformations();
    virtual VirtualFileList list(const QString &path) = 0;
    virtual VirtualFileList listRemote(const QString &path) = 0;
    virtual bool resourceExists(const QString &path) = 0;
    virtual bool putData(const QByteArray &data, const QString &destination, bool overwrite) = 0;
    virtual bool putFile(const QString &localFile, const QString &destination, bool overwrite) = 0;
    // Writes over a file the target already holds so that, until the new bytes are whole there,
    // the old ones stay: by default the same as putFile and putData.
    virtual bool replaceFile(const QString &localFile, const QString &destination);
    virtual bool replaceData(const QByteArray &data, const QString &destination);
    // At most that many connections made again after the first, for the rest of the back-end's
    // life; a back-end without connections ignores it.
    virtual void limitReconnections(int inAll);
    virtual QByteArray getData(const QString &path) = 0;
    // A small file read whole, of at most maxBytes: tells a file that is not there, a folder of
    // that name and a file past the bound apart from a failure to read, which alone sets the error.
    virtual QByteArray fetchFile(const QString &path, qint64 maxBytes, FetchResult *result);
    virtual bool removeResource(const QString &path) = 0;
    // Removes the folder only when it holds nothing; never anything inside it.
    virtual bool removeEmptyFolder(const QString &path) = 0;
    virtual void abort();
    virtual void reset();
    virtual void setError(int kind, const QString &text);
    virtual void clearError();

signals:
    void progressUpload(const QString &file, qint64 done, qint64 total);

protected:
    // Marks the stored information as that of a target with disk and web hosting, the case of
    // every back-end that publishes files.
    void markInformationsHosting();
    void setConnectionSettings(const CustomConnexionSettings &settings);

    int type = -1;
    std::atomic<bool> connected{false};
    std::atomic<bool> stateFlag{false};
    std::atomic<bool> aborted{false};

private:
    // Guards what another thread may read while an operation writes it; never held during work.
    mutable QMutex stateLock;
    CustomConnexionSettings settings{QString(), QString()};
    QString lastErrorText;
    VFSInformations informations;
    int lastErrorKind = NoError;
};
