#pragma once

#include "publishing/FtpCertificateTrust.h"

#include <QString>

// The program's answers about FTP servers' certificates: a certificate is kept in its web space's
// user.xml, and a changed one is put to the user over the program's window; with no window open
// no one is asked and the connection stops.
class WebSpaceCertificateTrust : public FtpCertificateTrust
{
public:
    void remember(const QString &webSpace, const QString &fingerprint) override;
    bool acceptChanged(const QString &webSpace, const QString &host, const QString &remembered,
                       const QString &presented) override;

    // The question's words, as the window shows them.
    static QString questionText(const QString &host, const QString &remembered, const QString &presented);
};
