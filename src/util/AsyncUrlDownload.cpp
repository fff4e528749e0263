/*
 * Fetches one address at a time, over HTTP with a network reply or, for local files, by a read in
 * the object's thread, and reports through doFinish(), which emits downloadFinished(). The public
 * calls set the method and form first and then go through startRequest(), which ends or abandons
 * what is under way. m_downloading marks a request still owed its signal, so a finish and a
 * time-out cannot both report. Credentials travel in a request header and come from the address or
 * from a store keyed by folder.
 */
#include "util/AsyncUrlDownload.h"

#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

void UrlCredentials::map(XmlMappingStream &)
{
}

void UrlCredentials::setCredentials(const QString &userName, const QString &password)
{
    m_userName = userName;
    m_password = password;
}

void CredentialStore::map(XmlMappingStream &)
{
}

// A page at /a/b.cgi gets a key ending in /a, which /a/c.html shares. An address without a path
// keeps the two slashes after its scheme, because they lie before the end of the server part.
QString CredentialStore::keyForUrl(const QUrl &url)
{
    // A script and the pages beside it share one entry; the server itself is never cut.
    QString text = url.toString(QUrl::RemoveUserInfo);
    const QString server =
        url.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
    const qsizetype firstCut = text.startsWith(server) ? server.size() : 1;
    if (!text.endsWith(QLatin1Char('/'))) {
        const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
        if (slash > 0 && slash >= firstCut)
            text.truncate(slash);
    }
    return text;
}

UrlCredentials CredentialStore::lookup(const QUrl &url) const
{
    // An unknown address gives default credentials and adds no entry.
    return m_entries.value(keyForUrl(url));
}

void CredentialStore::store(const QUrl &url, const UrlCredentials &credentials)
{
    m_entries[keyForUrl(url)].setCredentials(credentials.userName(), credentials.password());
}

AsyncUrlDownload::AsyncUrlDownload(QObject *parent, const char *finishedSlot, bool deleteWhenFinished)
    : AsyncOperation(parent)
    , m_deleteWhenFinished(deleteWhenFinished)
{
    if (parent && finishedSlot)
        connect(this, SIGNAL(downloadFinished(bool,QByteArray)), parent, finishedSlot);
    m_timeOutTimer.setSingleShot(true);
    m_timeOutTimer.setInterval(8000);
    connect(&m_timeOutTimer, &QTimer::timeout, this, &AsyncUrlDownload::onTimeOut);
    connect(this, &QThread::finished, this, &AsyncUrlDownload::onThreadFinished);
}

AsyncUrlDownload::~AsyncUrlDownload()
{
    stop();
    // The worker writes members of this class: it must end before they go.
    wait();
}

void AsyncUrlDownload::setTimeOut(float seconds)
{
    m_timeOutTimer.setInterval(int(seconds * 1000));
}

// Gives an empty name for a scheme that is not local, which startRequest() treats as a missing
// file.
QString AsyncUrlDownload::localFileName(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme().isEmpty())
        return url.path();
    return QString();
}

void AsyncUrlDownload::get(const QUrl &url)
{
    m_post = false;
    m_form.clear();
    startRequest(url, url.userName(), url.password());
}

void AsyncUrlDownload::startRequest(const QUrl &url, const QString &userName, const QString &password)
{
    m_url = url;
    m_unauthorized = false;
    m_userName = userName;
    m_password = password;
    // A replaced request ends without downloadFinished(), since stop() does not call doFinish().
    stop();
    m_downloading = true;
    m_stoppedByTimeOut = false;

    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        // A read still running belongs to an earlier request; it is short, let it end.
        wait();
        const QString path = localFileName(url);
        if (path.isEmpty() || !QFileInfo::exists(path)) {
            m_localFile = false;
            // This emits downloadFinished() before the call that made the request has returned.
            doFinish(false, QByteArray());
            return;
        }
        m_localFile = true;
        // Set before the thread starts; run() changes it only when the file opens.
        m_localReadOk = false;
        m_localPath = path;
        startTask();
        return;
    }

    m_localFile = false;
    if (!m_network)
        m_network = new QNetworkAccessManager(this);
    QUrl target = url;
    target.setUserInfo(QString());
    QNetworkRequest request(target);
    // A redirect is not followed: it comes back with a 3xx status, which onHttpRequestDone()
    // counts as a failure.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Sent with the first request, without waiting for a 401; an empty password means no header,
    // even with a user name.
    if (!m_password.isEmpty()) {
        const QByteArray pair = (m_userName + QLatin1Char(':') + m_password).toUtf8();
        request.setRawHeader("Authorization", "Basic " + pair.toBase64());
    }
    if (m_post) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
        m_client = m_network->post(request, m_form);
    } else {
        m_client = m_network->get(request);
    }
    connect(m_client, &QNetworkReply::metaDataChanged, this, &AsyncUrlDownload::onHttpReadyRead);
    connect(m_client, &QNetworkReply::downloadProgress, this, &AsyncUrlDownload::onDataReadProgress);
    connect(m_client, &QNetworkReply::finished, this, &AsyncUrlDownload::onHttpRequestDone);
    m_timeOutTimer.start();
}

void AsyncUrlDownload::getWithStoredCredentials(const QUrl &url, const CredentialStore &store)
{
    const UrlCredentials credentials = store.lookup(url);
    if (!credentials.hasUserName()) {
        get(url);
        return;
    }
    // The stored pair travels in the request header only, never in the address.
    QUrl address = url;
    address.setUserInfo(QString());
    m_post = false;
    m_form.clear();
    startRequest(address, credentials.userName(), credentials.password());
}

void AsyncUrlDownload::postWithStoredCredentials(const QUrl &url, const QByteArray &form, const CredentialStore &store)
{
    const UrlCredentials credentials = store.lookup(url);
    QUrl address = url;
    address.setUserInfo(QString());
    m_post = true;
    m_form = form;
    if (credentials.hasUserName())
        startRequest(address, credentials.userName(), credentials.password());
    else
        startRequest(address, url.userName(), url.password());
}

QString AsyncUrlDownload::urlString() const
{
    return m_url.toString(QUrl::RemoveUserInfo);
}

void AsyncUrlDownload::stop()
{
    m_timeOutTimer.stop();
    if (m_client) {
        QNetworkReply *reply = m_client;
        // Cleared and disconnected before abort(), which emits finished() at once and would
        // otherwise lead back into onHttpRequestDone().
        m_client = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    // A file read does not look at the stop flag and runs to its end.
    stopTask();
}

void AsyncUrlDownload::onThreadFinished()
{
    // Only the end of the read that the current request started counts.
    if (!m_localFile || isRunning())
        return;
    // Two local requests in a row can queue two finished signals. If the first arrives after both
    // reads have ended, it reports the newer data, and clearing the flag makes the second do
    // nothing.
    m_localFile = false;
    doFinish(m_localReadOk, m_localReadOk ? m_data : QByteArray());
}

void AsyncUrlDownload::onHttpReadyRead()
{
    if (m_client && m_client->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 401)
        m_unauthorized = true;
}

void AsyncUrlDownload::onHttpRequestDone()
{
    // Signals of a reply that is no longer the current one are ignored.
    if (!m_client || sender() != m_client)
        return;
    onHttpReadyRead();
    const int status = m_client->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Status 204 succeeds with empty data, while 302 and 404 fail and deliver none.
    const bool ok = m_client->error() == QNetworkReply::NoError && !m_unauthorized && status >= 200 && status < 300;
    doFinish(ok, ok ? m_client->readAll() : QByteArray());
}

void AsyncUrlDownload::onTimeOut()
{
    if (!m_downloading)
        return;
    m_stoppedByTimeOut = true;
    stop();
    doFinish(false, QByteArray());
}

void AsyncUrlDownload::doFinish(bool ok, const QByteArray &data)
{
    m_timeOutTimer.stop();
    if (!m_downloading)
        return;
    // Cleared before the signal, so a receiver can start the next download from its slot.
    m_downloading = false;
    // The client that served this download goes, not one a receiver may start from the signal.
    QNetworkReply *served = m_client;
    m_client = nullptr;
    if (served) {
        disconnect(served, nullptr, this, nullptr);
        served->deleteLater();
    }
    QPointer<AsyncUrlDownload> self(this);
    emit downloadFinished(ok, data);
    if (self && m_deleteWhenFinished)
        deleteLater();
}

void AsyncUrlDownload::onDataReadProgress(qint64 done, qint64 total)
{
    // The time-out measures silence, not the length of the whole transfer.
    m_timeOutTimer.start();
    emit dataReadProgress(int(done), int(total));
}

// Writes m_data without a lock: the owner reads it after the thread has finished, and
// startRequest() waits before reusing these members.
void AsyncUrlDownload::run()
{
    m_data.clear();
    QFile file(m_localPath);
    if (file.open(QIODevice::ReadOnly)) {
        m_data = file.readAll();
        file.close();
        m_localReadOk = true;
    }
}
