#pragma once

#include "util/AsyncOperation.h"
#include "records/XmlMapping.h"

#include <QByteArray>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// User name and password for one site folder; kept in memory only.
class UrlCredentials : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    void setCredentials(const QString &userName, const QString &password);
    const QString &userName() const { return m_userName; }
    const QString &password() const { return m_password; }
    bool hasUserName() const { return !m_userName.isEmpty(); }

private:
    QString m_userName;
    QString m_password;
};

// Credentials the user typed for the sites of this run, keyed by site folder.
// It has no file form.
class CredentialStore : public XmlMapping
{
public:
    void map(XmlMappingStream &stream) override;

    static QString keyForUrl(const QUrl &url);
    UrlCredentials lookup(const QUrl &url) const;
    void store(const QUrl &url, const UrlCredentials &credentials);

private:
    QMap<QString, UrlCredentials> m_entries;
};

// Fetches one web address, or reads one local file in its own thread, and hands
// the bytes to its creator through downloadFinished().
class AsyncUrlDownload : public AsyncOperation
{
    Q_OBJECT

public:
    AsyncUrlDownload(QObject *parent, const char *finishedSlot, bool deleteWhenFinished);
    ~AsyncUrlDownload() override;

    void setTimeOut(float seconds);
    int timeOutMs() const { return m_timeOutTimer.interval(); }
    void get(const QUrl &url);
    void getWithStoredCredentials(const QUrl &url, const CredentialStore &store);
    // The same request sent as a POST whose body is the given form (URL-encoded fields): what
    // must stay out of server logs travels there, never in the address.
    void postWithStoredCredentials(const QUrl &url, const QByteArray &form, const CredentialStore &store);
    bool isDownloading() const { return m_downloading; }
    bool isUnauthorized() const { return m_unauthorized; }
    QString urlString() const;

signals:
    void dataReadProgress(int done, int total);
    void downloadFinished(bool ok, const QByteArray &data);

public slots:
    // Abandons the running exchange without a report.
    void stop();

protected slots:
    void onThreadFinished();
    void onHttpReadyRead();
    void onHttpRequestDone();
    void onTimeOut();
    void doFinish(bool ok, const QByteArray &data);
    void onDataReadProgress(qint64 done, qint64 total);

protected:
    void run() override;

private:
    static QString localFileName(const QUrl &url);
    void startRequest(const QUrl &url, const QString &userName, const QString &password);

    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_client;
    QUrl m_url;
    bool m_downloading = false;
    bool m_deleteWhenFinished;
    QTimer m_timeOutTimer;
    QString m_userName;
    QString m_password;
    bool m_unauthorized = false;
    bool m_stoppedByTimeOut = false;
    QByteArray m_data;
    bool m_post = false;
    QByteArray m_form;
    bool m_localReadOk = false;
    bool m_localFile = false;
    QString m_localPath;
};
