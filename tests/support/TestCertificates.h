/*
 * Makes short-lived TLS keys and certificates for tests by running the openssl tool, and puts a
 * chosen one in place for the test server. Both kinds of server certificate, self-signed and
 * signed by the test's own authority, end in the same step, which records the fingerprint and
 * joins key and certificate into one PEM file. That file's path is what present() takes. The
 * authority must be made before anything is signed with it, and all the files go when the
 * Certificates object does.
 */
#pragma once

#include "support/FileBytes.h"
#include "support/FtpTestServer.h"
#include "support/ProcessWait.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>

namespace QvTest {

inline bool runOpenssl(const QStringList &arguments)
{
    QProcess openssl;
    // Its progress dots would fill the test's log; what it says on a failure is shown.
    QvTest::startHelper(openssl, QStringLiteral("openssl"), arguments);
    // The order matters: the exit code means something only once the process has ended, and ended
    // normally rather than by a crash.
    const bool done = QvTest::waitForProcess(openssl) && openssl.exitStatus() == QProcess::NormalExit
                      && openssl.exitCode() == 0;
    if (!done)
        qWarning("openssl %s: %s", qPrintable(arguments.join(QLatin1Char(' '))),
                 openssl.readAllStandardError().constData());
    return done;
}

// Throw-away keys and certificates, made with the openssl tool.
class Certificates
{
public:
    // A self-signed certificate for the name, its key with it in one PEM file, as the server reads it.
    QString selfSigned(const QString &name, const QString &commonName)
    {
        const QString key = path(name + QStringLiteral(".key"));
        const QString cert = path(name + QStringLiteral(".crt"));
        // -nodes leaves the key without a passphrase, so openssl does not stop to ask for one.
        if (!runOpenssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                         QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                         QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("2"),
                         QStringLiteral("-subj"), QStringLiteral("/CN=") + commonName}))
            return QString();
        return bundle(name, key, cert);
    }

    // An authority, then a certificate it signs for the subject's alternative name.
    bool makeAuthority()
    {
        // The two extensions mark the certificate as one that may sign others; a client checking
        // the chain looks for them in an issuer.
        return runOpenssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                           QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                           path(QStringLiteral("ca.key")), QStringLiteral("-out"), authority(), QStringLiteral("-days"),
                           QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=Test Authority"),
                           QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                           QStringLiteral("-addext"), QStringLiteral("keyUsage=critical,keyCertSign,cRLSign")});
    }
    QString signedFor(const QString &name, const QString &altName)
    {
        const QString key = path(name + QStringLiteral(".key"));
        const QString request = path(name + QStringLiteral(".csr"));
        const QString cert = path(name + QStringLiteral(".crt"));
        const QString extensions = path(name + QStringLiteral(".ext"));
        QFile ext(extensions);
        if (!ext.open(QIODevice::WriteOnly) || ext.write("subjectAltName=" + altName.toLatin1() + '\n') <= 0)
            return QString();
        // Closing writes out the buffered line before openssl, another process, reads the file.
        ext.close();
        // The common name is the same "server" for each request, so only the alternative name
        // tells the host.
        if (!runOpenssl({QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"),
                         QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                         QStringLiteral("-out"), request, QStringLiteral("-subj"), QStringLiteral("/CN=server")})
            || !runOpenssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), request,
                            QStringLiteral("-CA"), authority(), QStringLiteral("-CAkey"),
                            path(QStringLiteral("ca.key")),
                            QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), cert, QStringLiteral("-days"),
                            QStringLiteral("2"), QStringLiteral("-extfile"), extensions}))
            return QString();
        return bundle(name, key, cert);
    }
    QString authority() const { return path(QStringLiteral("ca.crt")); }

    // "AB:CD:…", as the openssl tool names the certificate's SHA-256 fingerprint.
    QString fingerprint(const QString &name) const { return m_fingerprints.value(name); }
    QString pem(const QString &name) const { return path(name + QStringLiteral(".pem")); }

private:
    // All files share one flat folder, so a repeated name overwrites the earlier files, and the
    // name "ca" would collide with the authority's.
    QString path(const QString &name) const { return m_folder.path() + QLatin1Char('/') + name; }
    QString bundle(const QString &name, const QString &key, const QString &cert)
    {
        QProcess openssl;
        QvTest::startHelper(openssl, QStringLiteral("openssl"), {QStringLiteral("x509"), QStringLiteral("-in"), cert,
                                                                 QStringLiteral("-noout"), QStringLiteral("-fingerprint"),
                                                                 QStringLiteral("-sha256")});
        if (!QvTest::waitForProcess(openssl))
            return QString();
        const QString line = QString::fromLatin1(openssl.readAllStandardOutput()).trimmed();
        // openssl prints a label, "=" and the value: "sha256 Fingerprint=AB:CD" is stored as
        // "AB:CD".
        m_fingerprints.insert(name, line.section(QLatin1Char('='), 1).toUpper());
        QFile out(pem(name));
        if (!out.open(QIODevice::WriteOnly) || out.write(fileBytes(key) + fileBytes(cert)) <= 0)
            return QString();
        return pem(name);
    }

    // Deleted with this object, so the paths handed out are good only while it lives.
    QTemporaryDir m_folder;
    QHash<QString, QString> m_fingerprints;
};

// The server's next sessions present this certificate: each one starts the server anew.
inline bool present(FtpTestServer &server, const QString &pem)
{
    // The path lies in the work folder given to the server's start(), so call this after it. A
    // later start() keeps a certificate already there.
    const QString target = server.vsftpd().certificatePath();
    // QFile::copy() does not overwrite, so the old certificate has to go first.
    QFile::remove(target);
    return QFile::copy(pem, target);
}

} // namespace QvTest
