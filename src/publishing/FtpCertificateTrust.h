#pragma once

#include <QString>

// What the FTP client asks about the certificate of a server that it could not verify against the
// system's authorities: such a certificate is trusted on first use for a web space and kept with
// it; another one later is trusted only when someone says so. The program installs the answers
// (its web spaces' records, its window's question); with none installed nothing is remembered
// beyond the client and a changed certificate stops the connection.
class FtpCertificateTrust
{
public:
    virtual ~FtpCertificateTrust() = default;

    // The certificate the web space's server is known by from now on; the server uses TLS.
    virtual void remember(const QString &webSpace, const QString &fingerprint) = 0;
    // Called in the connecting thread, which waits for the answer: whether the connection goes on
    // with the presented certificate, remembered in place of the old one.
    virtual bool acceptChanged(const QString &webSpace, const QString &host, const QString &remembered,
                               const QString &presented) = 0;

    // The installed answers, null for none; returns the ones replaced. Not owned.
    static FtpCertificateTrust *install(FtpCertificateTrust *trust);
    static FtpCertificateTrust *installed();
};
