#include "publishing/FtpClient.h"
#include "publishing/CustomConnexionSettings.h"
#include "publishing/FtpCertificateTrust.h"
#include "util/SecretMask.h"

#include <QIODevice>
#include <QLocale>
#include <QMap>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSocketNotifier>
#include <QThread>
#include <QTimeZone>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

#include <curl/curl.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Servers reached over TLS during this run: a later login to them without TLS is refused,
// so that a downgrade cannot make the password travel in clear.
QMutex tlsServersMutex;
QSet<QString> tlsServers;

// A connection kept this long without use is still worth trying: the server decides when it ends.
const long keepConnectionSeconds = 24 * 3600;
const qint64 progressIntervalMs = 100;
const int idlePassesAtOnce = 3;
// Far longer than any entry's line, name and facts included.
const qsizetype maxListLineBytes = 64 * 1024;
// What a listed entry holds besides the characters of its strings: the record and its strings'
// headers, as listed and once more as the caller keeps it.
const qint64 heldPerEntry = 512;
const int idlePassIntervalMs = 20;
// How often the silence watch counts what the run's sockets carried.
const int silenceWatchIntervalMs = 100;
// The kernel's state of a TCP socket that the peer reset: closed without either side ending it.
const int tcpClosedState = 7;

std::atomic<int> dataConnectionWaitCount{0};
std::atomic<int> quietClockStepCount{0};

qint64 monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool tcpInfo(int fd, tcp_info *info)
{
    *info = tcp_info{};
    socklen_t size = sizeof *info;
    return ::getsockopt(fd, IPPROTO_TCP, TCP_INFO, info, &size) == 0;
}

// Every byte the server sent on the socket, and every byte of ours it took in: the connection
// carries something either way, TLS records with no reply in them included.
quint64 bytesCarried(int fd)
{
    tcp_info info;
    return tcpInfo(fd, &info) ? quint64(info.tcpi_bytes_received) + quint64(info.tcpi_bytes_acked) : 0;
}

bool resetByPeer(int fd)
{
    tcp_info info;
    return tcpInfo(fd, &info) && info.tcpi_state == tcpClosedState;
}

// The descriptors open in this process, each with the inode it names: a number closed and opened
// again names another.
QHash<int, quint64> openDescriptors()
{
    QHash<int, quint64> open;
    if (DIR *dir = ::opendir("/proc/self/fd")) {
        while (const dirent *entry = ::readdir(dir)) {
            bool ok = false;
            const int fd = QByteArray(entry->d_name).toInt(&ok);
            struct stat info {};
            if (ok && ::fstat(fd, &info) == 0)
                open.insert(fd, quint64(info.st_ino));
        }
        ::closedir(dir);
    }
    return open;
}

// libcurl opens a socket pair of its own for each multi handle, without close-on-exec: a program
// started meanwhile would hold it. Only an unnamed local socket that did not exist before is its.
void closeOnExecNewSocketPairs(const QHash<int, quint64> &before)
{
    const QHash<int, quint64> now = openDescriptors();
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const int fd = it.key();
        if (before.value(fd, ~quint64(0)) == it.value())
            continue;
        struct stat info {};
        sockaddr_un address{};
        socklen_t size = sizeof address;
        if (::fstat(fd, &info) != 0 || !S_ISSOCK(info.st_mode)
            || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &size) != 0
            || address.sun_family != AF_UNIX || size > socklen_t(sizeof(sa_family_t)))
            continue;
        const int flags = ::fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC))
            ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
}

void initCurlOnce()
{
    static const bool initialised = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    Q_UNUSED(initialised);
}

// The TLS context of a connection is OpenSSL's only when libcurl was built on it.
bool tlsIsOpenSsl()
{
    static const bool openSsl = [] {
        const curl_version_info_data *info = curl_version_info(CURLVERSION_NOW);
        return info && info->ssl_version && qstrncmp(info->ssl_version, "OpenSSL/", 8) == 0;
    }();
    return openSsl;
}

// The bytes sent on the socket that its peer has not acknowledged yet; 0 when not known.
int unacknowledged(int fd)
{
    int queued = 0;
    return ::ioctl(fd, SIOCOUTQ, &queued) == 0 ? queued : 0;
}

// Data connections go to another port of the server than the control connection, in passive mode;
// a socket that never connected has no peer.
bool connectedElsewhere(int fd, quint16 controlPort)
{
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (::getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &size) != 0)
        return false;
    if (peer.ss_family == AF_INET6)
        return ntohs(reinterpret_cast<const sockaddr_in6 *>(&peer)->sin6_port) != controlPort;
    return peer.ss_family == AF_INET && ntohs(reinterpret_cast<const sockaddr_in *>(&peer)->sin_port) != controlPort;
}

// The size a server names as it opens a download, "… (1234 bytes)"; -1 when it names none.
qint64 announcedSize(const QString &reply)
{
    static const QRegularExpression bytes(QStringLiteral("\\((\\d+) bytes\\)"));
    const QRegularExpressionMatch m = bytes.match(reply);
    bool ok = false;
    const qint64 size = m.hasMatch() ? m.captured(1).toLongLong(&ok) : -1;
    return ok ? size : -1;
}

// "AB:CD:…", as certificate tools show an SHA-256 fingerprint.
QString fingerprintOf(X509 *certificate)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!certificate || X509_digest(certificate, EVP_sha256(), digest, &size) != 1)
        return QString();
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(digest), int(size)).toHex(':').toUpper());
}

// The authorities of a bundle file and a folder, read once and shared by every login's context
// for as long as the file stays as it was: reading the system's whole bundle costs tens of
// milliseconds, which each login would pay again. A new reference for the caller; null when none
// could be made.
X509_STORE *sharedAuthorities(const char *file, const char *folder)
{
    struct Authorities {
        qint64 size = -1;
        qint64 modified = -1;
        X509_STORE *store = nullptr;
    };
    static QMutex mutex;
    // Kept to the process's end, past the static destructors: OpenSSL may be gone before them.
    static auto &known = *new QMap<QByteArray, Authorities>;

    Authorities now;
    struct stat info {};
    if (file && ::stat(file, &info) == 0) {
        now.size = qint64(info.st_size);
        now.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    }
    const QByteArray key = QByteArray(file ? file : "") + '\0' + QByteArray(folder ? folder : "");
    QMutexLocker lock(&mutex);
    Authorities &kept = known[key];
    if (kept.store && kept.size == now.size && kept.modified == now.modified)
        return X509_STORE_up_ref(kept.store) == 1 ? kept.store : nullptr;
    now.store = X509_STORE_new();
    if (!now.store)
        return nullptr;
    // What cannot be read is left out, as a context that loads the same files itself does.
    if (X509_STORE_load_locations(now.store, file, folder) != 1)
        ERR_clear_error();
    if (kept.store)
        X509_STORE_free(kept.store);
    kept = now;
    return X509_STORE_up_ref(kept.store) == 1 ? kept.store : nullptr;
}

bool hasControlCharacter(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

} // namespace

// The quiet bound's clock, for every client of the process: libcurl runs a TLS handshake without
// returning nor reporting, so only another thread can see that its connection has gone quiet,
// and end it. Counts the bytes the sockets of each transfer under way carried, a few times a
// second; sleeps while no transfer runs.
class FtpSilenceWatch
{
public:
    static FtpSilenceWatch &instance()
    {
        // Never destroyed: its thread may outlive the static destructors.
        static FtpSilenceWatch *watch = new FtpSilenceWatch;
        return *watch;
    }

    void add(FtpClient *client)
    {
        std::lock_guard<std::mutex> lock(mutex);
        clients.push_back(client);
        if (!started) {
            started = true;
            std::thread([this] { run(); }).detach();
        }
        // Woken only from its sleep without transfers: one command after another costs no wake-up.
        if (sleeping)
            wake.notify_one();
    }

    // Once this returns, the watch no longer touches the client.
    void remove(FtpClient *client)
    {
        std::lock_guard<std::mutex> lock(mutex);
        clients.erase(std::remove(clients.begin(), clients.end(), client), clients.end());
    }

private:
    void run()
    {
        std::unique_lock<std::mutex> lock(mutex);
        while (true) {
            if (clients.empty()) {
                sleeping = true;
                wake.wait(lock);
                sleeping = false;
            } else {
                wake.wait_for(lock, std::chrono::milliseconds(silenceWatchIntervalMs));
            }
            const qint64 now = monotonicMs();
            for (FtpClient *client : clients)
                client->watchQuiet(now);
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::vector<FtpClient *> clients;
    bool started = false;
    bool sleeping = false;
};

// libcurl's C callbacks, with the exact types it calls them with.
struct FtpCurlGlue
{
    // Every reply of the server on the control connection arrives here, line by line.
    static size_t header(char *data, size_t size, size_t count, void *userp)
    {
        auto *self = static_cast<FtpClient *>(userp);
        const size_t n = size * count;
        self->noteActivity();
        ++self->m_curlSteps;
        self->m_headerLine.append(data, qsizetype(n));
        while (true) {
            const qsizetype eol = self->m_headerLine.indexOf('\n');
            if (eol < 0)
                break;
            const QByteArray line = self->m_headerLine.left(eol).trimmed();
            self->m_headerLine.remove(0, eol + 1);
            // A reply ends with its code and a blank; its code and a hyphen begin one of many lines.
            const bool coded = line.size() >= 3 && std::isdigit(uchar(line[0])) && std::isdigit(uchar(line[1]))
                               && std::isdigit(uchar(line[2]));
            const bool last = coded && (line.size() == 3 || line[3] == ' ');
            if (last || (coded && line[3] == '-'))
                self->watchReply(!last);
            // The login asks for the server's features: one a line between "211-" and "211 ".
            if (self->currentCommand() == FtpClient::Login) {
                if (line.startsWith("211-")) {
                    self->m_inFeatures = true;
                    continue;
                }
                if (self->m_inFeatures && !line.startsWith("211")) {
                    const QByteArray feature = line.left(line.indexOf(' ')).toUpper();
                    if (feature == "MLST" || feature == "MLSD")
                        self->m_mlsd = true;
                    continue;
                }
                self->m_inFeatures = false;
            }
            if (last) {
                self->m_sawReply = true;
                self->m_replyCode = line.left(3).toInt();
                self->m_replyText = QString::fromUtf8(line.mid(4));
                if (self->m_replyCode == 234)
                    self->m_sawTlsAccepted = true;
                // The server takes the data connection into use as it opens the transfer.
                if (self->m_replyCode == 125 || self->m_replyCode == 150) {
                    self->m_usedDataSockets.unite(self->m_dataSockets);
                    if (self->currentCommand() == FtpClient::Get)
                        self->m_announcedSize = announcedSize(self->m_replyText);
                }
            }
        }
        return n;
    }

    static size_t write(char *data, size_t size, size_t count, void *userp)
    {
        auto *self = static_cast<FtpClient *>(userp);
        const size_t n = size * count;
        self->noteActivity();
        ++self->m_curlSteps;
        if (self->currentCommand() == FtpClient::List) {
            // Past the bound the bytes are dropped; the listing is cut once libcurl has returned.
            self->m_listBytes += qint64(n);
            if (self->m_listBytes > self->m_maxListBytes)
                self->m_listTooLong = true;
            if (!self->m_listTooLong)
                self->m_listBuffer.append(data, qsizetype(n));
        } else if (self->m_downloadLimit >= 0 && self->m_buffer.size() + qint64(n) > self->m_downloadLimit) {
            // Nothing past the bound is kept: libcurl ends the transfer on the short count.
            self->m_downloadTooLarge = true;
            return 0;
        } else if (self->m_downloadDevice) {
            if (self->m_downloadDevice->write(data, qint64(n)) != qint64(n))
                return 0;
            self->m_received += qint64(n);
        } else {
            self->m_buffer.append(data, qsizetype(n));
            self->m_newData = true;
            self->m_received += qint64(n);
        }
        return n;
    }

    static size_t read(char *data, size_t size, size_t count, void *userp)
    {
        auto *self = static_cast<FtpClient *>(userp);
        const qint64 room = qint64(size * count);
        ++self->m_curlSteps;
        if (self->m_uploadDevice) {
            const qint64 got = self->m_uploadDevice->read(data, room);
            return got < 0 ? CURL_READFUNC_ABORT : size_t(got);
        }
        const qint64 left = self->m_uploadData.size() - self->m_uploadOffset;
        const qint64 take = qMin(left, room);
        memcpy(data, self->m_uploadData.constData() + self->m_uploadOffset, size_t(take));
        self->m_uploadOffset += take;
        return size_t(take);
    }

    static int progress(void *userp, curl_off_t dlTotal, curl_off_t dlNow, curl_off_t ulTotal, curl_off_t ulNow)
    {
        auto *self = static_cast<FtpClient *>(userp);
        const qint64 before = self->m_now;
        if (self->currentCommand() == FtpClient::Put) {
            self->m_now = ulNow;
            self->m_total = ulTotal;
        } else if (self->currentCommand() == FtpClient::Get) {
            self->m_now = dlNow;
            self->m_total = dlTotal > 0 ? dlTotal : qMax<qint64>(0, self->m_announcedSize);
        }
        if (self->m_now != before)
            self->noteActivity();
        return 0;
    }

    // A data connection closed while bytes of the server are still unread is reset rather than
    // ended, and the reset makes the server drop whatever part of an upload it has not read yet.
    // Over TLS 1.3 the server sends a session ticket on every data connection, which an upload
    // never reads. So the client's side is ended first, and what the server still sends is read
    // and dropped until the server ends its side: as long as the server still takes in what was
    // sent (a slow line holds much of an upload in the sockets' buffers), and for a bounded time
    // once it has all. A server that takes nothing for the quiet bound ends the run's connections,
    // as the silence watch would; an interruption has ended them already.
    // A connection the server never took into use (its command was refused before any transfer)
    // has nothing of the server to read: it is closed at once, since the server ends it only when
    // it is asked for another one.
    static void endDataConnection(FtpClient *self, int fd, bool used)
    {
        if (!used || self->m_dropping || self->m_interrupted.load())
            return;
        const int settleMs = 2000;
        ::shutdown(fd, SHUT_WR);
        QElapsedTimer settled;
        int queued = unacknowledged(fd);
        char buffer[4096];
        bool counted = false;
        while (true) {
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (got > 0)
                continue;
            if (got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                return;
            const int left = unacknowledged(fd);
            if (left < queued)
                self->noteActivity();
            queued = left;
            if (queued <= 0 && !settled.isValid())
                settled.start();
            if (settled.isValid() && settled.elapsed() >= settleMs)
                return;
            if (self->m_interrupted.load())
                return;
            if (self->quietTooLong()) {
                self->m_silenceStop = true;
                self->endRunSockets();
                return;
            }
            if (!counted) {
                counted = true;
                ++dataConnectionWaitCount;
            }
            pollfd ready{fd, POLLIN, 0};
            ::poll(&ready, 1, 100);
        }
    }

    static curl_socket_t openSocket(void *userp, curlsocktype, struct curl_sockaddr *address)
    {
        auto *self = static_cast<FtpClient *>(userp);
        // A socket wanted before the server said anything in this transfer is a new control
        // connection: after login that means the kept one is gone, and a silent reconnection
        // would lose the server's folder, so the command fails as not connected instead.
        if (self->m_state == FtpClient::LoggedIn && self->currentCommand() != FtpClient::Login && !self->m_sawReply) {
            self->m_refusedConnection = true;
            return CURL_SOCKET_BAD;
        }
        ++self->m_curlSteps;
        // Never held by a program the process starts meanwhile.
        const curl_socket_t fd = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
        if (fd != CURL_SOCKET_BAD) {
            QMutexLocker lock(&self->m_socketMutex);
            self->m_sockets.insert(fd);
            if (!self->m_sawReply) {
                self->m_controlSocket = fd;
                self->m_controlTls = false;
            } else {
                self->m_dataSockets.insert(fd);
            }
        }
        return fd;
    }

    // Every data connection resumes the TLS session of the control connection: servers that
    // require it take that as proof that both connections belong to the same client. OpenSSL
    // spends a TLS 1.3 session once it is resumed and waits for the fresh one the server sends,
    // which an upload never reads, so the next data connection would start a new session and be
    // refused. Without OpenSSL's client cache on the data connections, libcurl's copy of the
    // control connection's session stays resumable for all of them.
    static CURLcode tlsContext(CURL *easy, void *context, void *userp)
    {
        auto *self = static_cast<FtpClient *>(userp);
        auto *ctx = static_cast<SSL_CTX *>(context);
        // Told to verify nothing, libcurl loads no authorities: the ones it would use are loaded
        // here, for the login; a data connection presents the login's certificate.
        char *file = nullptr;
        char *folder = nullptr;
        curl_easy_getinfo(easy, CURLINFO_CAINFO, &file);
        curl_easy_getinfo(easy, CURLINFO_CAPATH, &folder);
        const QByteArray chosen = qgetenv("SSL_CERT_FILE");
        if (!chosen.isEmpty()) {
            file = const_cast<char *>(chosen.constData());
            folder = nullptr;
        }
        if (self->m_state != FtpClient::LoggedIn && (file || folder)) {
            // The flags libcurl gave the context's own store go with the context, whose
            // parameters every check takes in besides the store's.
            X509_STORE *own = SSL_CTX_get_cert_store(ctx);
            const unsigned long flags = own ? X509_VERIFY_PARAM_get_flags(X509_STORE_get0_param(own)) : 0;
            if (X509_STORE *shared = sharedAuthorities(file, folder)) {
                SSL_CTX_set1_cert_store(ctx, shared);
                X509_STORE_free(shared);
                X509_VERIFY_PARAM_set_flags(SSL_CTX_get0_param(ctx), flags);
            }
        }
        if (self->m_state == FtpClient::LoggedIn) {
            SSL_CTX_set_session_cache_mode(ctx, SSL_SESS_CACHE_OFF);
        } else {
            self->m_controlTls = true;
            SSL_CTX_set_msg_callback(ctx, &FtpCurlGlue::tlsRecord);
            SSL_CTX_set_msg_callback_arg(ctx, self);
        }
        // libcurl is told to verify nothing, since a certificate that does not verify may still be
        // the one the server is known by: it is judged here, and a refusal ends the handshake.
        SSL_CTX_set_verify(ctx, SSL_VERIFY_PEER, nullptr);
        SSL_CTX_set_cert_verify_callback(ctx, &FtpCurlGlue::verifyCertificate, self);
        return CURLE_OK;
    }

    // Every full handshake's certificate, before anything goes over the connection. At the login
    // it is taken when it verifies for the host against the authorities, or when it is the one the
    // server is known by (any, while none is known); a data connection must present the one the
    // login took. A resumed session shows none: it continues one whose certificate was taken.
    static int verifyCertificate(X509_STORE_CTX *store, void *arg)
    {
        auto *self = static_cast<FtpClient *>(arg);
        const QString fingerprint = fingerprintOf(X509_STORE_CTX_get0_cert(store));
        bool trusted = !fingerprint.isEmpty() && fingerprint == self->m_trusted;
        if (self->m_state != FtpClient::LoggedIn) {
            X509_VERIFY_PARAM *param = X509_STORE_CTX_get0_param(store);
            const QByteArray host = QUrl::toAce(self->m_host);
            if (X509_VERIFY_PARAM_set1_ip_asc(param, self->m_host.toLatin1().constData()) != 1)
                X509_VERIFY_PARAM_set1_host(param, host.constData(), size_t(host.size()));
            self->m_presented = fingerprint;
            self->m_presentedVerified = X509_verify_cert(store) == 1;
            trusted = trusted || self->m_presentedVerified || (!fingerprint.isEmpty() && self->m_trusted.isEmpty());
        }
        if (!trusted) {
            self->m_certificateRefused = true;
            X509_STORE_CTX_set_error(store, X509_V_ERR_CERT_REJECTED);
            return 0;
        }
        X509_STORE_CTX_set_error(store, X509_V_OK);
        return 1;
    }

    // The records OpenSSL reads on the control connection: only one that carries application data
    // begins a reply. TLS 1.3 sends session tickets and key updates as records of their own, and
    // names a record's real type inside it rather than in its header.
    static void tlsRecord(int written, int, int contentType, const void *buffer, size_t size, SSL *ssl, void *arg)
    {
        if (written || size < 1)
            return;
        const bool inner = SSL_version(ssl) == TLS1_3_VERSION;
        if (*static_cast<const unsigned char *>(buffer) == SSL3_RT_APPLICATION_DATA
            && contentType == (inner ? SSL3_RT_INNER_CONTENT_TYPE : SSL3_RT_HEADER))
            static_cast<FtpClient *>(arg)->watchReply(true);
    }

    static int closeSocket(void *userp, curl_socket_t fd)
    {
        auto *self = static_cast<FtpClient *>(userp);
        ++self->m_curlSteps;
        self->dropNotifiers(fd);
        const bool used = self->m_usedDataSockets.remove(fd);
        self->m_dataSockets.remove(fd);
        if (fd == self->m_controlSocket) {
            // Neither side ended it, and the server had spoken on it: the server reset it.
            if (self->m_sawReply && !self->m_dropping && !self->m_interrupted.load() && !self->m_quietCut.load())
                self->m_controlReset = self->m_controlReset || resetByPeer(fd);
            QMutexLocker lock(&self->m_socketMutex);
            self->m_controlSocket = -1;
            self->m_controlClosed = true;
        } else if (connectedElsewhere(fd, self->m_port)) {
            endDataConnection(self, fd, used);
        }
        {
            // Gone from what an interruption or the silence watch may end before it is closed:
            // its number may be another descriptor's next.
            QMutexLocker lock(&self->m_socketMutex);
            self->m_sockets.remove(fd);
            self->m_socketBytes.remove(fd);
        }
        return ::close(fd);
    }

    // libcurl names the sockets it waits on and what for; the event loop tells it when they are ready.
    static int socketEvent(CURL *, curl_socket_t fd, int what, void *userp, void *)
    {
        auto *self = static_cast<FtpClient *>(userp);
        ++self->m_curlSteps;
        self->watchSocket(int(fd), what);
        return 0;
    }

    // libcurl's next deadline (retries, time-outs, steps that need no socket); -1 clears it.
    static int timerEvent(CURLM *, long ms, void *userp)
    {
        auto *self = static_cast<FtpClient *>(userp);
        if (ms < 0) {
            self->m_curlTimer->stop();
        } else {
            self->m_idlePasses = 0;
            self->m_curlTimer->start(int(qMin(ms, long(INT_MAX))));
        }
        return 0;
    }
};

FtpClient::FtpClient(QObject *parent)
    : QObject(parent)
{
    initCurlOnce();
    m_errorBuffer = new char[CURL_ERROR_SIZE];
    m_errorBuffer[0] = 0;
    m_curlTimer = new QTimer(this);
    m_curlTimer->setSingleShot(true);
    m_curlTimer->setTimerType(Qt::PreciseTimer);
    connect(m_curlTimer, &QTimer::timeout, this, [this] { driveCurl(CURL_SOCKET_TIMEOUT, 0); });
    // Bytes a TLS layer has already taken off a socket leave that socket quiet although libcurl
    // has data to hand on: a transfer that has heard nothing for a short while is driven anyway.
    m_quietTimer = new QTimer(this);
    m_quietTimer->setSingleShot(true);
    m_quietTimer->setInterval(idlePassIntervalMs);
    connect(m_quietTimer, &QTimer::timeout, this, &FtpClient::driveOnQuietClock);
    m_idleTimer = new QTimer(this);
    m_idleTimer->setSingleShot(true);
    connect(m_idleTimer, &QTimer::timeout, this, [this] {
        if (m_idleTimer->interval() > 0)
            driveOnQuietClock();
        else
            driveCurl(CURL_SOCKET_TIMEOUT, 0);
    });
    m_replyTimer = new QTimer(this);
    m_replyTimer->setSingleShot(true);
    connect(m_replyTimer, &QTimer::timeout, this, &FtpClient::replyTooSlow);
    createHandles();
}

FtpClient::~FtpClient()
{
    teardown();
    curl_multi_cleanup(static_cast<CURLM *>(m_multi));
    curl_easy_cleanup(static_cast<CURL *>(m_easy));
    // The last command's quote list outlives its transfer: the handle used it until now.
    curl_slist_free_all(m_quote);
    delete[] m_errorBuffer;
}

void FtpClient::setListingLimits(qint64 entries, qint64 bytes)
{
    m_maxListEntries = entries;
    m_maxListBytes = bytes;
}

void FtpClient::setReplyTimeLimit(int ms)
{
    m_replyLimitMs = qMax(1, ms);
}

void FtpClient::setRememberedCertificate(const QString &fingerprint, const QString &webSpace)
{
    QMutexLocker lock(&m_queueMutex);
    m_remembered = fingerprint.trimmed().toUpper();
    m_webSpace = webSpace;
}

void FtpClient::setKnownToUseTls(bool known)
{
    QMutexLocker lock(&m_queueMutex);
    m_knownTls = known;
}

void FtpClient::forgetTlsServer(const QString &host, quint16 port)
{
    QMutexLocker lock(&tlsServersMutex);
    tlsServers.remove(CustomConnexionSettings::serverKey(host, port));
}

void FtpClient::createHandles()
{
    const QHash<int, quint64> before = openDescriptors();
    CURLM *multi = curl_multi_init();
    closeOnExecNewSocketPairs(before);
    curl_multi_setopt(multi, CURLMOPT_SOCKETFUNCTION, &FtpCurlGlue::socketEvent);
    curl_multi_setopt(multi, CURLMOPT_SOCKETDATA, this);
    curl_multi_setopt(multi, CURLMOPT_TIMERFUNCTION, &FtpCurlGlue::timerEvent);
    curl_multi_setopt(multi, CURLMOPT_TIMERDATA, this);
    m_multi = multi;
    m_easy = curl_easy_init();
}

// Drops the connection at once, without waiting for the server.
void FtpClient::teardown()
{
    m_dropping = true;
    removeTransfer();
    endRunSockets();
    curl_multi_cleanup(static_cast<CURLM *>(m_multi));
    curl_easy_cleanup(static_cast<CURL *>(m_easy));
    const QList<int> watched = m_readNotifiers.keys() + m_writeNotifiers.keys();
    for (int fd : watched)
        dropNotifiers(fd);
    {
        QMutexLocker lock(&m_socketMutex);
        m_sockets.clear();
        m_socketBytes.clear();
    }
    m_dataSockets.clear();
    m_usedDataSockets.clear();
    m_curlTimer->stop();
    m_quietTimer->stop();
    m_idleTimer->stop();
    m_replyTimer->stop();
    createHandles();
    m_dropping = false;
}

void FtpClient::setQuietLimit(int ms)
{
    m_quietLimitMs = qMax(0, ms);
}

void FtpClient::noteActivity()
{
    m_heardAt.store(monotonicMs());
}

qint64 FtpClient::silentForMs() const
{
    const qint64 heard = m_heardAt.load();
    return heard > 0 ? monotonicMs() - heard : -1;
}

bool FtpClient::quietTooLong() const
{
    const int limit = m_quietLimitMs.load();
    const qint64 silent = silentForMs();
    return limit > 0 && silent > limit;
}

// libcurl waits on the server without returning nor reporting in a TLS handshake and at the end
// of a transfer: only the end of its connections ends such a wait, from any thread.
void FtpClient::endRunSockets()
{
    QMutexLocker lock(&m_socketMutex);
    for (int fd : std::as_const(m_sockets))
        ::shutdown(fd, SHUT_RDWR);
}

void FtpClient::interrupt()
{
    m_interrupted = true;
    endRunSockets();
}

void FtpClient::watchQuiet(qint64 now)
{
    QMutexLocker lock(&m_socketMutex);
    if (!m_watched)
        return;
    bool carried = false;
    for (int fd : std::as_const(m_sockets)) {
        const quint64 bytes = bytesCarried(fd);
        const auto known = m_socketBytes.find(fd);
        if (known == m_socketBytes.end()) {
            m_socketBytes.insert(fd, bytes);
            carried = carried || bytes > 0;
        } else if (*known != bytes) {
            *known = bytes;
            carried = true;
        }
    }
    if (carried)
        m_heardAt.store(now);
    const int limit = m_quietLimitMs.load();
    if (limit <= 0 || now - m_heardAt.load() <= limit || m_quietCut.exchange(true))
        return;
    for (int fd : std::as_const(m_sockets))
        ::shutdown(fd, SHUT_RDWR);
}

int FtpClient::connectToHost(const QString &host, quint16 port)
{
    PendingCommand c = pending(ConnectToHost, host);
    c.port = port;
    return addCommand(c);
}

int FtpClient::login(const QString &user, const QString &password)
{
    PendingCommand c = pending(Login, user.isEmpty() ? QStringLiteral("anonymous") : user);
    c.arg2 = user.isEmpty() && password.isEmpty() ? QStringLiteral("anonymous@") : password;
    return addCommand(c);
}

int FtpClient::close()
{
    return addCommand(pending(Close));
}

int FtpClient::list(const QString &dir)
{
    return addCommand(pending(List, dir));
}

int FtpClient::cd(const QString &dir)
{
    return addCommand(pending(Cd, dir));
}

int FtpClient::get(const QString &file, QIODevice *dev, TransferType type)
{
    PendingCommand c = pending(Get, file, type);
    c.device = dev;
    return addCommand(c);
}

int FtpClient::getAtMost(const QString &file, qint64 maxBytes)
{
    PendingCommand c = pending(Get, file, Binary);
    c.maxBytes = qMax<qint64>(0, maxBytes);
    return addCommand(c);
}

int FtpClient::put(const QByteArray &data, const QString &file, TransferType type)
{
    PendingCommand c = pending(Put, file, type);
    c.data = data;
    return addCommand(c);
}

int FtpClient::put(QIODevice *dev, const QString &file, TransferType type)
{
    PendingCommand c = pending(Put, file, type);
    c.device = dev;
    return addCommand(c);
}

int FtpClient::remove(const QString &file)
{
    return addCommand(pending(Remove, file));
}

int FtpClient::mkdir(const QString &dir)
{
    return addCommand(pending(Mkdir, dir));
}

int FtpClient::rmdir(const QString &dir)
{
    return addCommand(pending(Rmdir, dir));
}

int FtpClient::rename(const QString &oldName, const QString &newName)
{
    PendingCommand c = pending(Rename, oldName);
    c.arg2 = newName;
    return addCommand(c);
}

int FtpClient::rawCommand(const QString &command)
{
    return addCommand(pending(RawCommand, command));
}

FtpClient::PendingCommand FtpClient::pending(Command command, const QString &arg, TransferType type)
{
    PendingCommand c;
    c.command = command;
    c.arg = arg;
    c.type = type;
    return c;
}

int FtpClient::addCommand(PendingCommand command)
{
    QMutexLocker lock(&m_queueMutex);
    command.id = ++m_lastId;
    m_pending.append(command);
    const bool first = m_pending.size() == 1;
    lock.unlock();
    // Like a queue that starts on the next turn of the event loop; later commands follow the
    // previous one's end, also when they are queued from inside its signals.
    if (first)
        scheduleStart();
    return command.id;
}

void FtpClient::scheduleStart()
{
    QMetaObject::invokeMethod(this, [this] { startNextCommand(); }, Qt::QueuedConnection);
}

int FtpClient::currentId() const
{
    QMutexLocker lock(&m_queueMutex);
    return m_pending.isEmpty() ? 0 : m_pending.first().id;
}

FtpClient::Command FtpClient::currentCommand() const
{
    QMutexLocker lock(&m_queueMutex);
    return m_pending.isEmpty() ? None : m_pending.first().command;
}

bool FtpClient::hasPendingCommands() const
{
    QMutexLocker lock(&m_queueMutex);
    return m_pending.size() > 1;
}

FtpClient::State FtpClient::state() const { return m_state; }
FtpClient::Error FtpClient::error() const { return m_error; }
QString FtpClient::errorString() const { return m_errorString; }
qint64 FtpClient::bytesAvailable() const { return m_buffer.size(); }

QByteArray FtpClient::readAll()
{
    QByteArray all;
    all.swap(m_buffer);
    return all;
}

void FtpClient::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(int(state));
}

void FtpClient::abort()
{
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this] { abort(); }, Qt::QueuedConnection);
        return;
    }
    // The interruption that went before this abort has done its work, if any: the next command
    // runs whole.
    m_interrupted = false;
    QMutexLocker lock(&m_queueMutex);
    if (m_pending.isEmpty())
        return;
    m_pending.erase(m_pending.begin() + 1, m_pending.end());
    lock.unlock();
    if (!m_running) {
        // Queued but not started yet: it fails as it starts.
        m_abortAtStart = true;
        return;
    }
    if (m_finishing)
        return;
    if (m_transferActive) {
        // libcurl closes a connection whose transfer ended early: the client is then unconnected.
        teardown();
        m_dropAfterFinish = true;
    }
    m_error = UnknownError;
    m_errorString = tr("Aborted");
    scheduleFinish(true);
}

void FtpClient::startNextCommand()
{
    if (m_running)
        return;
    PendingCommand c;
    {
        QMutexLocker lock(&m_queueMutex);
        if (m_pending.isEmpty())
            return;
        c = m_pending.first();
    }
    m_running = true;
    m_finishScheduled = false;
    m_error = NoError;
    m_errorString = tr("Unknown error");
    m_closedByServer = false;
    m_resetByServer = false;
    m_silenceStop = false;
    m_interruptStop = false;
    m_buffer.clear();
    emit commandStarted(c.id);
    if (!m_running || currentId() != c.id || m_finishScheduled)
        return;
    if (m_abortAtStart) {
        m_abortAtStart = false;
        failCurrent(UnknownError, tr("Aborted"));
        return;
    }

    const bool needsLogin = c.command != ConnectToHost && c.command != Close && c.command != Login;
    if ((needsLogin && m_state != LoggedIn) || (c.command == Login && m_state == Unconnected)) {
        failCurrent(NotConnected, tr("Not connected"));
        return;
    }
    if ((c.command != ConnectToHost && hasControlCharacter(c.arg))
        || (c.command == ConnectToHost && (c.arg.isEmpty() || hasControlCharacter(c.arg)))) {
        // A line break in a name would end the command early and start another one.
        failCurrent(UnknownError, tr("Invalid name: %1").arg(c.arg.simplified()));
        return;
    }
    if (c.command == Rename && (c.arg2.isEmpty() || hasControlCharacter(c.arg2))) {
        failCurrent(UnknownError, tr("Invalid name: %1").arg(c.arg2.simplified()));
        return;
    }
    if (c.command == Login && hasControlCharacter(c.arg2)) {
        // Said without the password itself.
        failCurrent(UnknownError, tr("Login failed:\n%1").arg(tr("Invalid password")));
        return;
    }

    switch (c.command) {
    case ConnectToHost: {
        if (m_state != Unconnected) {
            teardown();
            setState(Unconnected);
        }
        QString host = c.arg;
        const QLatin1String explicitTls("ftpes://");
        m_requireTls = host.startsWith(explicitTls, Qt::CaseInsensitive);
        if (m_requireTls)
            host = host.mid(explicitTls.size());
        // What one server refused says nothing of another.
        if (host != m_host || c.port != m_port)
            m_plainList = false;
        m_host = host;
        m_port = c.port;
        setState(HostLookup);
        setState(Connecting);
        setState(Connected);
        scheduleFinish(false);
        return;
    }
    case Close:
        if (m_state != Unconnected) {
            setState(Closing);
            teardown();
            setState(Unconnected);
        }
        scheduleFinish(false);
        return;
    default:
        break;
    }
    if (!startTransfer(c))
        failCurrent(UnknownError, m_errorString);
}

int FtpClient::dataConnectionWaits()
{
    return dataConnectionWaitCount.load();
}

int FtpClient::quietClockSteps()
{
    return quietClockStepCount.load();
}

QString FtpClient::serverKey() const
{
    return CustomConnexionSettings::serverKey(m_host, m_port);
}

QByteArray FtpClient::urlFor(const QString &path) const
{
    QString host = QString::fromLatin1(QUrl::toAce(m_host));
    if (host.isEmpty())
        return QByteArray();
    if (host.contains(QLatin1Char(':')))
        host = QLatin1Char('[') + host + QLatin1Char(']');
    // Every reserved character is escaped, so that nothing in a name reads as part of the address
    // (";type=" included); libcurl decodes the path back before it names it to the server.
    return "ftp://" + host.toLatin1() + ':' + QByteArray::number(m_port) + '/' + QUrl::toPercentEncoding(path);
}

void FtpClient::prepareEasy()
{
    CURL *easy = static_cast<CURL *>(m_easy);
    curl_easy_reset(easy);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_VERBOSE, 0L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, m_errorBuffer);
    // Credentials travel in options, never inside the address.
    curl_easy_setopt(easy, CURLOPT_USERNAME, m_user.toUtf8().constData());
    curl_easy_setopt(easy, CURLOPT_PASSWORD, m_password.toUtf8().constData());
    curl_easy_setopt(easy, CURLOPT_USE_SSL, m_useSsl);
    curl_easy_setopt(easy, CURLOPT_FTPSSLAUTH, long(CURLFTPAUTH_TLS));
    // Hosts commonly present certificates that verify for no name (their own, another host's):
    // such a server is known by its certificate instead, which the TLS context checks. Without
    // OpenSSL's context only certificates that verify are taken.
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, tlsIsOpenSsl() ? 0L : 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, tlsIsOpenSsl() ? 0L : 2L);
    // libcurl reads no environment for its authorities; OpenSSL's own variable may name others.
    const QByteArray authorities = qgetenv("SSL_CERT_FILE");
    if (!authorities.isEmpty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, authorities.constData());
    if (tlsIsOpenSsl()) {
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_FUNCTION, &FtpCurlGlue::tlsContext);
        curl_easy_setopt(easy, CURLOPT_SSL_CTX_DATA, this);
    }
    // The server's own working folder is the client's: names go as given, without changes of folder.
    curl_easy_setopt(easy, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(easy, CURLOPT_MAXAGE_CONN, keepConnectionSeconds);
    curl_easy_setopt(easy, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &FtpCurlGlue::header);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &FtpCurlGlue::write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy, CURLOPT_READFUNCTION, &FtpCurlGlue::read);
    curl_easy_setopt(easy, CURLOPT_READDATA, this);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &FtpCurlGlue::progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, &FtpCurlGlue::openSocket);
    curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, this);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, &FtpCurlGlue::closeSocket);
    curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, this);
}

bool FtpClient::startTransfer(const PendingCommand &c)
{
    CURL *easy = static_cast<CURL *>(m_easy);
    if (c.command == Login && !m_retryingLogin) {
        m_user = c.arg;
        m_password = c.arg2;
        bool seenWithTls = false;
        {
            QMutexLocker lock(&m_queueMutex);
            m_trusted = m_remembered;
            // Kept apart from the certificate, so that forgetting one never lets the login go in clear.
            seenWithTls = m_knownTls;
        }
        {
            QMutexLocker lock(&tlsServersMutex);
            seenWithTls = seenWithTls || tlsServers.contains(serverKey());
        }
        m_useSsl = seenWithTls || m_requireTls || !m_trusted.isEmpty() ? long(CURLUSESSL_ALL) : long(CURLUSESSL_TRY);
        m_presented.clear();
        m_presentedVerified = false;
    }
    m_retryingLogin = false;
    if (c.command == Login) {
        m_certificateRefused = false;
        m_mlsd = false;
        m_inFeatures = false;
    }
    prepareEasy();
    m_errorBuffer[0] = 0;
    m_listBuffer.clear();
    m_listEntries = 0;
    m_listBytes = 0;
    m_listHeld = 0;
    m_listTooLong = false;
    m_replyTimer->stop();
    m_downloadDevice = nullptr;
    m_downloadLimit = -1;
    m_downloadTooLarge = false;
    m_uploadDevice = nullptr;
    m_uploadData.clear();
    m_uploadOffset = 0;
    m_now = m_total = 0;
    m_emittedNow = -1;
    m_newData = false;
    m_headerLine.clear();
    m_replyCode = 0;
    m_replyText.clear();
    m_sawReply = false;
    m_sawTlsAccepted = false;
    m_refusedConnection = false;
    m_controlClosed = false;
    m_controlReset = false;
    m_announcedSize = -1;
    m_received = 0;
    m_binaryGet = c.command == Get && c.type == Binary;
    curl_slist_free_all(m_quote);
    m_quote = nullptr;

    // Commands without data run as a transfer of nothing, with the command sent as a quote
    // whose failure libcurl leaves to us: a failed change of folder keeps the connection.
    QString quote;
    QString path;
    switch (c.command) {
    case Login: quote = QStringLiteral("*OPTS UTF8 ON"); break; // FEAT follows
    case Cd: quote = QStringLiteral("*CWD ") + c.arg; break;
    case Remove: quote = QStringLiteral("*DELE ") + c.arg; break;
    case Mkdir: quote = QStringLiteral("*MKD ") + c.arg; break;
    case Rmdir: quote = QStringLiteral("*RMD ") + c.arg; break;
    case Rename: quote = QStringLiteral("*RNFR ") + c.arg; break; // RNTO follows
    case RawCommand: quote = QLatin1Char('*') + c.arg; break;
    case List:
        path = c.arg;
        if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
            path += QLatin1Char('/');
        break;
    case Get:
    case Put:
        if (c.arg.isEmpty() || c.arg.endsWith(QLatin1Char('/'))) {
            m_errorString = tr("Invalid name: %1").arg(c.arg);
            return false;
        }
        path = c.arg;
        break;
    default:
        m_errorString = tr("Unknown error");
        return false;
    }
    const QByteArray url = urlFor(path);
    if (url.isEmpty()) {
        m_error = HostNotFound;
        m_errorString = tr("Connecting to host failed:\n%1").arg(tr("Invalid host name"));
        return false;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.constData());
    if (!quote.isEmpty()) {
        m_quote = curl_slist_append(nullptr, quote.toUtf8().constData());
        if (c.command == Login)
            m_quote = curl_slist_append(m_quote, "*FEAT");
        // A refused RNFR makes the server refuse the RNTO too, so the last reply tells either failure.
        if (c.command == Rename)
            m_quote = curl_slist_append(m_quote, (QStringLiteral("*RNTO ") + c.arg2).toUtf8().constData());
        curl_easy_setopt(easy, CURLOPT_QUOTE, m_quote);
    }
    // A plain LIST leaves out what the server hides, dot files among them: MLSD names every
    // entry, and LIST -a asks for them where MLSD is not offered.
    if (c.command == List && m_mlsd)
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "MLSD");
    else if (c.command == List && !m_plainList)
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "LIST -a");
    m_listAll = c.command == List && !m_mlsd && !m_plainList;
    if (c.command != List && c.command != Get && c.command != Put)
        curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);
    if (c.type == Ascii)
        curl_easy_setopt(easy, CURLOPT_TRANSFERTEXT, 1L);
    if (c.command == Get) {
        m_downloadDevice = c.device;
        // No SIZE before RETR: a missing file is told by RETR alone, and the size comes with its
        // opening reply. The bound is checked on the bytes as they come.
        curl_easy_setopt(easy, CURLOPT_IGNORE_CONTENT_LENGTH, 1L);
        m_downloadLimit = c.maxBytes;
    }
    if (c.command == Put) {
        curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
        if (c.device) {
            if (!c.device->isOpen() && !c.device->open(QIODevice::ReadOnly)) {
                m_errorString = tr("Uploading file failed:\n%1").arg(c.device->errorString());
                return false;
            }
            m_uploadDevice = c.device;
            if (!c.device->isSequential())
                curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(c.device->size() - c.device->pos()));
        } else {
            m_uploadData = c.data;
            curl_easy_setopt(easy, CURLOPT_INFILESIZE_LARGE, curl_off_t(c.data.size()));
        }
    }
    m_progressClock.start();
    noteActivity();
    m_quietCut = false;
    if (curl_multi_add_handle(static_cast<CURLM *>(m_multi), easy) != CURLM_OK) {
        m_errorString = tr("Unknown error");
        return false;
    }
    // Adding the transfer started libcurl's timer, whose expiry takes its first step.
    m_transferActive = true;
    bool watched = false;
    {
        QMutexLocker lock(&m_socketMutex);
        watched = std::exchange(m_watched, true);
    }
    if (!watched)
        FtpSilenceWatch::instance().add(this);
    m_quietTimer->start();
    return true;
}

void FtpClient::removeTransfer()
{
    if (!m_transferActive)
        return;
    m_transferActive = false;
    m_replyTimer->stop();
    m_idleTimer->stop();
    // Still watched while libcurl ends the transfer's connections, which may wait on the server.
    curl_multi_remove_handle(static_cast<CURLM *>(m_multi), static_cast<CURL *>(m_easy));
    bool watched = false;
    {
        QMutexLocker lock(&m_socketMutex);
        watched = std::exchange(m_watched, false);
    }
    if (watched)
        FtpSilenceWatch::instance().remove(this);
}

void FtpClient::dropNotifiers(int fd)
{
    for (QHash<int, QSocketNotifier *> *map : {&m_readNotifiers, &m_writeNotifiers}) {
        if (QSocketNotifier *n = map->take(fd)) {
            n->setEnabled(false);
            n->deleteLater();
        }
    }
}

// libcurl runs whenever a socket it waits on is ready or its timer expires.
void FtpClient::driveCurl(int fd, int events)
{
    if (!m_transferActive) {
        // A kept connection that nothing waits on (the server closing it, say) must not keep
        // waking the loop: the next command finds out about it.
        if (fd != CURL_SOCKET_TIMEOUT)
            watchSocket(fd, CURL_POLL_REMOVE);
        return;
    }
    // Bytes of the server on the control connection begin a reply, unless one is on its way;
    // the reply's end, seen as libcurl hands its last line on, stops the clock. Over TLS only a
    // record that carries data begins one, as OpenSSL reads it.
    if (fd == m_controlSocket && (events & CURL_CSELECT_IN) && !m_controlTls)
        watchReply(true);
    int running = 0;
    CURLM *multi = static_cast<CURLM *>(m_multi);
    if (fd == CURL_SOCKET_TIMEOUT) {
        // The whole transfer runs, not only what has expired, so that a pass that waits on nothing
        // moves on (one transfer at a time: running all of them costs nothing more); its sockets
        // are named again to the callbacks.
        CURL_IGNORE_DEPRECATION(curl_multi_socket_all(multi, &running);)
    } else {
        curl_multi_socket_action(multi, curl_socket_t(fd), events, &running);
    }
    afterCurl();
    driveAgainIfIdle();
    if (m_transferActive)
        m_quietTimer->start();
    else
        m_quietTimer->stop();
}

// libcurl can take a step (the passive reply read in the pass that sent its command) after which
// it waits on no socket, though its transfer goes on: it is driven again then, at once, and after
// a few such passes in a row at short intervals. A deadline libcurl keeps for later (a bound of
// its own) does not take that step.
void FtpClient::driveAgainIfIdle()
{
    if (!m_transferActive)
        return;
    for (const QHash<int, QSocketNotifier *> *map : {&m_readNotifiers, &m_writeNotifiers})
        for (const QSocketNotifier *n : *map)
            if (n->isEnabled())
                return;
    const int delay = m_idlePasses < idlePassesAtOnce ? 0 : idlePassIntervalMs;
    if (m_curlTimer->isActive() && m_curlTimer->remainingTime() <= delay)
        return;
    ++m_idlePasses;
    m_idleTimer->start(delay);
}

// A pass of the client's own poll. A socket found ready, or libcurl's timer due, takes the step as
// its event would. libcurl going on when it waited on no socket at all is a step that waited for
// the poll.
void FtpClient::driveOnQuietClock()
{
    if (!m_transferActive)
        return;
    QList<pollfd> watched;
    for (auto it = m_readNotifiers.cbegin(); it != m_readNotifiers.cend(); ++it)
        if (it.value()->isEnabled())
            watched.append({it.key(), POLLIN, 0});
    for (auto it = m_writeNotifiers.cbegin(); it != m_writeNotifiers.cend(); ++it)
        if (it.value()->isEnabled())
            watched.append({it.key(), POLLOUT, 0});
    if (!watched.isEmpty() && ::poll(watched.data(), nfds_t(watched.size()), 0) > 0) {
        for (const pollfd &ready : std::as_const(watched)) {
            if (ready.revents) {
                driveCurl(ready.fd, ready.events == POLLIN ? CURL_CSELECT_IN : CURL_CSELECT_OUT);
                return;
            }
        }
    }
    const bool timerDue = m_curlTimer->isActive() && m_curlTimer->remainingTime() == 0;
    const quint64 before = m_curlSteps;
    driveCurl(CURL_SOCKET_TIMEOUT, 0);
    if (watched.isEmpty() && !timerDue && m_curlSteps != before)
        ++quietClockStepCount;
}

void FtpClient::watchSocket(int fd, int what)
{
    const bool read = what == CURL_POLL_IN || what == CURL_POLL_INOUT;
    const bool write = what == CURL_POLL_OUT || what == CURL_POLL_INOUT;
    if (read || write)
        m_idlePasses = 0;
    auto update = [this, fd](QHash<int, QSocketNotifier *> &map, QSocketNotifier::Type type, bool wanted) {
        QSocketNotifier *n = map.value(fd);
        if (!n && wanted) {
            n = new QSocketNotifier(qintptr(fd), type, this);
            const int event = type == QSocketNotifier::Read ? CURL_CSELECT_IN : CURL_CSELECT_OUT;
            connect(n, &QSocketNotifier::activated, this, [this, fd, event] { driveCurl(fd, event); });
            map.insert(fd, n);
        }
        if (n)
            n->setEnabled(wanted);
    };
    update(m_readNotifiers, QSocketNotifier::Read, read);
    update(m_writeNotifiers, QSocketNotifier::Write, write);
}

// Signals go out here, after libcurl has returned, so that their receivers may queue or abort.
void FtpClient::afterCurl()
{
    if (!m_transferActive)
        return;
    emitProgress(false);
    if (!m_transferActive)
        return;
    emitListLines(false);
    if (!m_transferActive)
        return;
    if (m_newData) {
        m_newData = false;
        emit readyRead();
        if (!m_transferActive)
            return;
    }
    int left = 0;
    while (CURLMsg *msg = curl_multi_info_read(static_cast<CURLM *>(m_multi), &left)) {
        if (msg->msg == CURLMSG_DONE && msg->easy_handle == m_easy) {
            const int code = msg->data.result;
            removeTransfer();
            handleTransferResult(code);
            return;
        }
    }
}

void FtpClient::emitProgress(bool force)
{
    const Command command = currentCommand();
    if (command != Put && command != Get)
        return;
    if (m_now == m_emittedNow)
        return;
    if (!force && m_emittedNow >= 0 && m_progressClock.elapsed() < progressIntervalMs)
        return;
    m_emittedNow = m_now;
    m_progressClock.restart();
    emit dataTransferProgress(m_now, m_total);
}

void FtpClient::emitListLines(bool all)
{
    if (currentCommand() != List)
        return;
    if (m_listTooLong) {
        cutListing();
        return;
    }
    while (!m_listBuffer.isEmpty()) {
        qsizetype eol = m_listBuffer.indexOf('\n');
        // No entry is that long: a line is cut as soon as it passes the bound, ended or not.
        if ((eol < 0 ? m_listBuffer.size() : eol) > maxListLineBytes) {
            cutListing(tr("the server sent a listing line longer than %1 KiB; the listing was cut.")
                           .arg(maxListLineBytes >> 10));
            return;
        }
        if (eol < 0) {
            if (!all)
                return;
            eol = m_listBuffer.size();
        }
        QByteArray line = m_listBuffer.left(eol);
        m_listBuffer.remove(0, eol + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        UrlInfo info;
        const bool parsed = m_mlsd ? parseMlsdLine(QString::fromUtf8(line), &info, m_user)
                                   : parseListLine(QString::fromUtf8(line), &info, m_user);
        if (parsed) {
            // Its strings in UTF-16, the name twice: the caller keeps it beside the folder's path.
            m_listHeld += heldPerEntry
                          + qint64(sizeof(QChar)) * (2 * info.name().size() + info.owner().size() + info.group().size());
            if (++m_listEntries > m_maxListEntries || m_listHeld > m_maxListBytes) {
                cutListing();
                return;
            }
            emit listInfo(info);
            if (!m_running || m_finishScheduled)
                return;
        }
    }
}

// The data connection is still streaming: only dropping the connection stops it. The next
// command connects again.
void FtpClient::cutListing(const QString &reason)
{
    m_listTooLong = true;
    m_listBuffer.clear();
    m_listBuffer.squeeze();
    if (!m_running || m_finishScheduled)
        return;
    if (m_transferActive) {
        teardown();
        m_dropAfterFinish = true;
    }
    m_error = UnknownError;
    const QString why = !reason.isEmpty()
                            ? reason
                            : tr("the server sent more than %1 entries or %2 MiB for one folder; the listing was cut.")
                                  .arg(m_maxListEntries)
                                  .arg(m_maxListBytes >> 20);
    m_errorString = tr("Listing directory failed:\n%1").arg(why);
    scheduleFinish(true);
}

// A reply starts with its first byte and ends with its last line; one that takes longer than the
// limit in between fails its command.
void FtpClient::watchReply(bool inProgress)
{
    if (!inProgress)
        m_replyTimer->stop();
    else if (m_transferActive && !m_replyTimer->isActive())
        m_replyTimer->start(m_replyLimitMs);
}

void FtpClient::replyTooSlow()
{
    if (!m_transferActive || !m_running || m_finishScheduled)
        return;
    // Only dropping the connection stops what the server keeps sending; the next command connects again.
    teardown();
    m_dropAfterFinish = true;
    failCurrent(UnknownError, tr("the server's reply did not end within %1 s; the connection was closed.")
                                  .arg(QString::number(m_replyLimitMs / 1000.0)));
}

QString FtpClient::withoutPassword(const QString &text) const
{
    if (m_password.isEmpty())
        return text;
    QString clean = text;
    clean = maskSecret(clean, m_password);
    return clean;
}

QString FtpClient::failureText(int code) const
{
    if (code == CURLE_ABORTED_BY_CALLBACK && m_interruptStop)
        return tr("Aborted");
    if ((code == CURLE_ABORTED_BY_CALLBACK || code == CURLE_OPERATION_TIMEDOUT) && m_silenceStop)
        return tr("Operation timeout");
    if (m_replyCode >= 400)
        return withoutPassword(QString::number(m_replyCode) + QLatin1Char(' ') + m_replyText);
    const QString detail = m_errorBuffer[0] ? QString::fromUtf8(m_errorBuffer)
                                            : QString::fromUtf8(curl_easy_strerror(CURLcode(code)));
    return withoutPassword(detail);
}

void FtpClient::handleTransferResult(int code)
{
    const Command command = currentCommand();
    // Why the transfer ended, when it was not the server: an interruption and the silence watch
    // end its connections, and libcurl's own bound on a wait lies past the quiet bound.
    if (code != CURLE_OK && m_interrupted.load())
        m_interruptStop = true;
    else if (code != CURLE_OK && m_quietCut.load())
        m_silenceStop = true;
    else if (code == CURLE_OPERATION_TIMEDOUT && m_quietLimitMs.load() > 0)
        m_silenceStop = true;
    emitProgress(true);
    emitListLines(true);
    if (!m_running || m_finishScheduled)
        return;

    if (command == Login) {
        // The handshake refused the certificate, before the password: asked whether the new one
        // is taken, the login goes again.
        if (m_certificateRefused && acceptPresentedCertificate()) {
            restartLogin();
            return;
        }
        if (code == CURLE_OK) {
            if (m_sawTlsAccepted) {
                {
                    QMutexLocker lock(&tlsServersMutex);
                    tlsServers.insert(serverKey());
                }
                noteCertificate();
            }
            setState(LoggedIn);
            finishCurrent(false);
            return;
        }
        m_resetByServer = !m_silenceStop && !m_interruptStop
                          && (m_controlReset || (m_sawReply && m_controlSocket >= 0 && resetByPeer(m_controlSocket)));
        if (m_certificateRefused) {
            m_error = UnknownError;
            m_errorString = tr("Login failed:\n%1")
                                .arg(tr("The server's certificate changed: %1 presented the certificate %2 "
                                        "where it was known by the certificate %3. Someone may be answering in "
                                        "its place; the password was not sent.")
                                         .arg(m_host, m_presented, m_trusted));
        } else if (code == CURLE_USE_SSL_FAILED && m_useSsl == long(CURLUSESSL_ALL)) {
            m_error = UnknownError;
            const QString why = m_requireTls
                                    ? tr("%1 refuses TLS, which its address asks for; the password was not sent.")
                                    : tr("%1 protected the login with TLS before and now refuses it; "
                                         "the password was not sent. If the server no longer offers TLS, "
                                         "choose \"FTP without TLS...\" in the web space's properties.");
            m_errorString = tr("Login failed:\n%1").arg(why.arg(m_host));
        } else if (code == CURLE_COULDNT_RESOLVE_HOST || code == CURLE_COULDNT_CONNECT) {
            m_error = code == CURLE_COULDNT_RESOLVE_HOST ? HostNotFound : ConnectionRefused;
            m_errorString = tr("Connecting to host failed:\n%1").arg(failureText(code));
        } else if (m_resetByServer) {
            m_error = UnknownError;
            m_errorString = tr("Login failed:\n%1").arg(tr("the server reset the connection."));
        } else {
            m_error = UnknownError;
            m_errorString = tr("Login failed:\n%1").arg(failureText(code));
        }
        // A server that ends the connection while it is greeted or given the login is seen
        // going away during the login, as it happens; a refusal comes first as the login's result.
        // A reset says nothing of the login: it is told as such.
        const bool dropped = m_sawReply && code != CURLE_LOGIN_DENIED && code != CURLE_USE_SSL_FAILED
                             && code != CURLE_OPERATION_TIMEDOUT && code != CURLE_ABORTED_BY_CALLBACK
                             && !m_certificateRefused && !m_resetByServer && !m_silenceStop && !m_interruptStop;
        const int id = currentId();
        teardown();
        if (dropped)
            setState(Unconnected);
        if (m_running && currentId() == id)
            finishCurrent(true);
        setState(Unconnected);
        return;
    }

    // libcurl closed the control connection (the server went away, or an error left it unusable):
    // the client is unconnected once the command has finished.
    if (m_controlClosed && m_state == LoggedIn)
        m_dropAfterFinish = true;

    // A server that knows no options of LIST refuses the one asked: it is asked plainly from now on.
    if (command == List && m_listAll && m_replyCode >= 500 && m_replyCode < 600 && !m_controlClosed
        && !m_listTooLong && code != CURLE_FTP_WEIRD_PASV_REPLY) {
        m_plainList = true;
        startCurrentAgain();
        return;
    }

    if (code == CURLE_OK) {
        if (command == RawCommand) {
            emit rawCommandReply(m_replyCode, m_replyText);
            if (!m_running || m_finishScheduled)
                return;
            finishCurrent(false);
            return;
        }
        if (m_replyCode >= 400) {
            failCurrent(UnknownError, failureText(code));
            return;
        }
        if (confirmedOnly(command) && (m_replyCode < 200 || m_replyCode >= 300)) {
            // Done only once the server says so. A preliminary reply may yet be followed by the
            // real one, which would then seem to answer the next command: the connection goes.
            teardown();
            m_dropAfterFinish = true;
            failCurrent(UnknownError, tr("the server answered \"%1\" and never said it was done.")
                                          .arg(withoutPassword(QString::number(m_replyCode) + QLatin1Char(' ') + m_replyText)));
            return;
        }
        if (m_binaryGet && m_announcedSize >= 0 && m_received != m_announcedSize) {
            failCurrent(UnknownError, tr("received %1 of the %2 bytes the server announced").arg(m_received).arg(m_announcedSize));
            return;
        }
        finishCurrent(false);
        return;
    }

    // Over TLS, a server may reset the data connection of a command it refuses before libcurl has
    // read the refusal; libcurl then asks for passive mode again and reads the refusal as its
    // answer, and the connection stays a reply behind. The command failed as the server said;
    // the connection goes, so that the next command connects again.
    if (code == CURLE_FTP_WEIRD_PASV_REPLY && m_replyCode >= 400) {
        teardown();
        m_dropAfterFinish = true;
        failCurrent(UnknownError, failureText(code));
        return;
    }

    // A kept connection that turns out to be gone before the server answered anything.
    const bool lost = m_refusedConnection
                      || (!m_sawReply
                          && (code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR || code == CURLE_GOT_NOTHING));
    if (lost) {
        teardown();
        setState(Unconnected);
        if (m_running)
            failCurrent(NotConnected, tr("Not connected"));
        return;
    }
    if (m_downloadTooLarge) {
        failCurrent(UnknownError, tr("the file is larger than %1 bytes; its download was stopped.").arg(m_downloadLimit));
        return;
    }
    // Broken after the server answered in this command (one found gone is told above); a refusal
    // it sent first says more.
    m_closedByServer = m_replyCode < 400
                       && (code == CURLE_SEND_ERROR || code == CURLE_RECV_ERROR || code == CURLE_GOT_NOTHING);
    failCurrent(UnknownError, failureText(code));
}

// The same login on a new connection.
void FtpClient::restartLogin()
{
    teardown();
    m_retryingLogin = true;
    startCurrentAgain();
}

// The command under way, sent once more.
void FtpClient::startCurrentAgain()
{
    PendingCommand c;
    {
        QMutexLocker lock(&m_queueMutex);
        if (m_pending.isEmpty())
            return;
        c = m_pending.first();
    }
    if (!startTransfer(c))
        failCurrent(UnknownError, m_errorString);
}

bool FtpClient::acceptPresentedCertificate()
{
    FtpCertificateTrust *trust = FtpCertificateTrust::installed();
    if (m_presented.isEmpty() || m_trusted.isEmpty() || !trust)
        return false;
    QString webSpace;
    {
        QMutexLocker lock(&m_queueMutex);
        webSpace = m_webSpace;
    }
    if (!trust->acceptChanged(webSpace, m_host, m_trusted, m_presented))
        return false;
    m_trusted = m_presented;
    return true;
}

// A certificate taken at the login is the one the web space's server is known by from now on.
void FtpClient::noteCertificate()
{
    // A resumed session presents none: it continues the last login's.
    if (m_presented.isEmpty())
        return;
    m_trusted = m_presented;
    QString webSpace;
    {
        QMutexLocker lock(&m_queueMutex);
        if (m_presented == m_remembered)
            return;
        m_remembered = m_presented;
        webSpace = m_webSpace;
    }
    if (!m_presentedVerified)
        qInfo("FTP: %s presented a certificate that does not verify for it; trusted from now on for this web "
              "space: SHA-256 %s",
              qPrintable(m_host), qPrintable(m_presented));
    if (FtpCertificateTrust *trust = FtpCertificateTrust::installed(); trust && !webSpace.isEmpty())
        trust->remember(webSpace, m_presented);
}

bool FtpClient::confirmedOnly(Command command)
{
    return command == Cd || command == Remove || command == Mkdir || command == Rmdir || command == Rename;
}

void FtpClient::failCurrent(Error error, const QString &text)
{
    m_error = error;
    const Command command = currentCommand();
    QString format;
    switch (command) {
    case ConnectToHost: format = tr("Connecting to host failed:\n%1"); break;
    case Login: format = tr("Login failed:\n%1"); break;
    case List: format = tr("Listing directory failed:\n%1"); break;
    case Cd: format = tr("Changing directory failed:\n%1"); break;
    case Get: format = tr("Downloading file failed:\n%1"); break;
    case Put: format = tr("Uploading file failed:\n%1"); break;
    case Remove: format = tr("Removing file failed:\n%1"); break;
    case Mkdir: format = tr("Creating directory failed:\n%1"); break;
    case Rmdir: format = tr("Removing directory failed:\n%1"); break;
    case Rename: format = tr("Renaming file failed:\n%1"); break;
    default: break;
    }
    m_errorString = format.isEmpty() || text.contains(QLatin1Char('\n')) ? text : format.arg(text);
    finishCurrent(true);
}

void FtpClient::scheduleFinish(bool error)
{
    m_finishError = m_finishError || error;
    if (m_finishScheduled)
        return;
    m_finishScheduled = true;
    m_finishError = error;
    const int id = currentId();
    QMetaObject::invokeMethod(
        this,
        [this, id] {
            if (!m_running || currentId() != id || !m_finishScheduled)
                return;
            finishCurrent(m_finishError);
        },
        Qt::QueuedConnection);
}

void FtpClient::finishCurrent(bool error)
{
    m_finishScheduled = false;
    m_finishing = true;
    int id = 0;
    {
        QMutexLocker lock(&m_queueMutex);
        if (m_pending.isEmpty()) {
            m_finishing = false;
            m_running = false;
            return;
        }
        id = m_pending.first().id;
        // An error drops what was queued behind the failed command; what the receivers queue
        // in answer to it runs next.
        if (error)
            m_pending.erase(m_pending.begin() + 1, m_pending.end());
    }
    emit commandFinished(id, error);
    bool empty = false;
    {
        QMutexLocker lock(&m_queueMutex);
        if (!m_pending.isEmpty() && m_pending.first().id == id)
            m_pending.removeFirst();
        empty = m_pending.isEmpty();
    }
    m_running = false;
    m_finishing = false;
    if (m_dropAfterFinish) {
        m_dropAfterFinish = false;
        teardown();
        setState(Unconnected);
        QMutexLocker lock(&m_queueMutex);
        empty = m_pending.isEmpty();
    }
    if (empty)
        emit done(error);
    else
        startNextCommand();
}

namespace {

int monthNumber(const QString &name)
{
    static const char *const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                         "jul", "aug", "sep", "oct", "nov", "dec"};
    const QString lower = name.toLower();
    for (int i = 0; i < 12; ++i)
        if (lower == QLatin1String(months[i]))
            return i + 1;
    return 0;
}

} // namespace

bool FtpClient::parseListLine(const QString &line, UrlInfo *info, const QString &userName, const QDate &today)
{
    static const QRegularExpression unixForm(QStringLiteral(
        "^([-dlbcps])([-rwxsStT]{9})[+.@]?\\s+\\d+\\s+(\\S+)\\s+(?:(\\S+)\\s+)?(\\d+)\\s+"
        "([A-Za-z]{3})\\s+(\\d{1,2})\\s+(\\d{1,2}:\\d{2}|\\d{4}) (.+)$"));
    static const QRegularExpression dosForm(QStringLiteral(
        "^(\\d{2})-(\\d{2})-(\\d{2}|\\d{4})\\s+(\\d{1,2}):(\\d{2})\\s*([AaPp][Mm])?\\s+(<DIR>|\\d+)\\s+(.+)$"));
    const QDate now = today.isValid() ? today : QDate::currentDate();

    UrlInfo entry;
    QString name;
    if (const QRegularExpressionMatch m = unixForm.match(line); m.hasMatch()) {
        const QChar kind = m.captured(1).at(0);
        const QString perms = m.captured(2);
        name = m.captured(9);
        if (kind == QLatin1Char('l')) {
            const qsizetype arrow = name.indexOf(QLatin1String(" -> "));
            if (arrow >= 0)
                name = name.left(arrow);
        }
        int permissions = 0;
        static const int bits[9] = {UrlInfo::ReadOwner, UrlInfo::WriteOwner, UrlInfo::ExeOwner,
                                    UrlInfo::ReadGroup, UrlInfo::WriteGroup, UrlInfo::ExeGroup,
                                    UrlInfo::ReadOther, UrlInfo::WriteOther, UrlInfo::ExeOther};
        for (int i = 0; i < 9; ++i) {
            const QChar c = perms.at(i);
            if (c != QLatin1Char('-') && c != QLatin1Char('S') && c != QLatin1Char('T'))
                permissions |= bits[i];
        }
        const QString owner = m.captured(3);
        const int month = monthNumber(m.captured(6));
        const int day = m.captured(7).toInt();
        const QString yearOrTime = m.captured(8);
        QDateTime modified;
        if (month > 0) {
            if (yearOrTime.contains(QLatin1Char(':'))) {
                const QTime time = QTime::fromString(yearOrTime.rightJustified(5, QLatin1Char('0')), QStringLiteral("hh:mm"));
                QDate date(now.year(), month, day);
                // Without a year the date is within the last twelve months.
                if (date.isValid() && date > now.addDays(1))
                    date = QDate(now.year() - 1, month, day);
                modified = QDateTime(date, time);
            } else {
                modified = QDateTime(QDate(yearOrTime.toInt(), month, day), QTime(0, 0));
            }
        }
        const bool mine = !userName.isEmpty() && owner == userName;
        entry = UrlInfo(name, permissions, owner, m.captured(4), m.captured(5).toLongLong(), modified, QDateTime(),
                        kind == QLatin1Char('d'), kind == QLatin1Char('-'), kind == QLatin1Char('l'),
                        permissions & (mine ? UrlInfo::WriteOwner : UrlInfo::WriteOther),
                        permissions & (mine ? UrlInfo::ReadOwner : UrlInfo::ReadOther),
                        permissions & (mine ? UrlInfo::ExeOwner : UrlInfo::ExeOther));
    } else if (const QRegularExpressionMatch d = dosForm.match(line); d.hasMatch()) {
        name = d.captured(8);
        int year = d.captured(3).toInt();
        if (d.captured(3).size() == 2)
            year += year < 70 ? 2000 : 1900;
        int hour = d.captured(4).toInt();
        const QString ampm = d.captured(6).toUpper();
        if (ampm == QLatin1String("PM") && hour < 12)
            hour += 12;
        else if (ampm == QLatin1String("AM") && hour == 12)
            hour = 0;
        const bool dir = d.captured(7) == QLatin1String("<DIR>");
        int permissions = UrlInfo::ReadOwner | UrlInfo::WriteOwner | UrlInfo::ReadGroup | UrlInfo::ReadOther;
        if (dir)
            permissions |= UrlInfo::ExeOwner | UrlInfo::ExeGroup | UrlInfo::ExeOther;
        entry = UrlInfo(name, permissions, QString(), QString(), dir ? 0 : d.captured(7).toLongLong(),
                        QDateTime(QDate(year, d.captured(1).toInt(), d.captured(2).toInt()),
                                  QTime(hour, d.captured(5).toInt())),
                        QDateTime(), dir, !dir, false, true, true, dir);
    } else {
        return false;
    }
    // A name with a "/" would reach outside the folder that was listed; one with a NUL would be
    // cut short, and name another file, where it is passed on. LIST -a names the folder itself
    // and its parent too.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QChar(0)))
        return false;
    *info = entry;
    return true;
}

bool FtpClient::parseMlsdLine(const QString &line, UrlInfo *info, const QString &userName)
{
    // "fact=value;fact=value; name": the name is everything after the first blank.
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    if (blank <= 0)
        return false;
    const QString name = line.mid(blank + 1);
    QString type;
    QString perm;
    QString owner;
    QString ownerId;
    QString group;
    QString groupId;
    qint64 size = 0;
    int mode = -1;
    QDateTime modified;
    const QStringList facts = line.left(blank).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString &fact : facts) {
        const qsizetype equals = fact.indexOf(QLatin1Char('='));
        if (equals <= 0)
            continue;
        const QString key = fact.left(equals).toLower();
        const QString value = fact.mid(equals + 1);
        if (key == QLatin1String("type")) {
            type = value.toLower();
        } else if (key == QLatin1String("size") || key == QLatin1String("sizd")) {
            size = value.toLongLong();
        } else if (key == QLatin1String("perm")) {
            perm = value.toLower();
        } else if (key == QLatin1String("unix.mode")) {
            bool ok = false;
            const int bits = value.toInt(&ok, 8);
            if (ok)
                mode = bits & 0777;
        } else if (key == QLatin1String("unix.ownername")) {
            owner = value;
        } else if (key == QLatin1String("unix.owner") || key == QLatin1String("unix.uid")) {
            ownerId = value;
        } else if (key == QLatin1String("unix.groupname")) {
            group = value;
        } else if (key == QLatin1String("unix.group") || key == QLatin1String("unix.gid")) {
            groupId = value;
        } else if (key == QLatin1String("modify") && value.size() >= 14) {
            // Universal time, "YYYYMMDDHHMMSS" with optional fractions of a second.
            const QDate date = QDate::fromString(value.left(8), QStringLiteral("yyyyMMdd"));
            const QTime time = QTime::fromString(value.mid(8, 6), QStringLiteral("HHmmss"));
            if (date.isValid() && time.isValid())
                modified = QDateTime(date, time, QTimeZone::utc()).toLocalTime();
        }
    }
    if (type == QLatin1String("cdir") || type == QLatin1String("pdir"))
        return false;
    // A name with a "/" would reach outside the folder that was listed; one with a NUL would be
    // cut short, and name another file, where it is passed on.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || name.contains(QChar(0)))
        return false;
    const bool dir = type == QLatin1String("dir");
    const bool file = type == QLatin1String("file");
    const bool link = type.startsWith(QLatin1String("os.unix=slink")) || type.startsWith(QLatin1String("os.unix=symlink"));
    if (owner.isEmpty())
        owner = ownerId;
    if (group.isEmpty())
        group = groupId;

    bool readable = true;
    bool writable = false;
    bool executable = dir;
    if (mode >= 0) {
        const bool mine = !userName.isEmpty() && owner == userName;
        readable = mode & (mine ? UrlInfo::ReadOwner : UrlInfo::ReadOther);
        writable = mode & (mine ? UrlInfo::WriteOwner : UrlInfo::WriteOther);
        executable = mode & (mine ? UrlInfo::ExeOwner : UrlInfo::ExeOther);
    }
    if (!perm.isEmpty()) {
        // What the server lets this login do: a file is read (r), written (w) or appended to (a);
        // a folder is listed (l), entered (e), and filled (c, m) or emptied (p).
        const auto has = [&perm](const char *letters) {
            for (const char *c = letters; *c; ++c)
                if (perm.contains(QLatin1Char(*c)))
                    return true;
            return false;
        };
        readable = dir ? has("l") : has("r");
        writable = dir ? has("cmp") : has("wa");
        executable = dir && has("e");
    }
    *info = UrlInfo(name, qMax(mode, 0), owner, group, size, modified, QDateTime(), dir, file, link, writable,
                    readable, executable);
    return true;
}
