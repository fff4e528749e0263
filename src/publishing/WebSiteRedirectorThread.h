#pragma once

#include "publishing/WebSiteEntry.h"
#include "publishing/WebSpace.h"

#include <QMutex>
#include <QString>
#include <QThread>

class VirtualFileSystem;

// Writes into the root of a web space a page that sends visitors at once to one of its sites,
// asking first (through a signal) before it replaces a root page it did not write itself.
class WebSiteRedirectorThread : public QThread
{
    Q_OBJECT

public:
    WebSiteRedirectorThread(const WebSiteEntry &site, const WebSpace &webSpace, QObject *parent = nullptr);
    ~WebSiteRedirectorThread() override;

    void setUserConfirmation(bool accepted);
    void abort();
    bool isSucceeded();
    bool isAborted();
    QString getIndexUrl();
    // What the run was given; set once before it starts.
    const WebSiteEntry &getSite() const { return site; }
    const WebSpace &getWebSpace() const { return webSpace; }

    // The page that forwards to the address.
    static QByteArray redirectPage(const QString &targetUrl);
    static const char *generatedMarker();

signals:
    void requestUserConfirmation(const QString &message);
    void appendLog(const QString &text, bool newLine);

protected:
    void run() override;

private:
    void runJob();
    void end();
    void fail();
    void stop();
    bool abortRequested();
    bool stillWaiting();

    WebSiteEntry site;
    WebSpace webSpace;
    bool waitingForAnswer = false;
    bool aborted = false;
    bool overwriteAccepted = false;
    bool succeeded = false;
    QString indexUrl;
    QMutex mutex;
    VirtualFileSystem *vfs = nullptr;
};
