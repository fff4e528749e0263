/*
 * An atomic pointer lets connecting threads read the installed answers while another thread
 * replaces them.
 */
#include "publishing/FtpCertificateTrust.h"

#include <atomic>

namespace {

std::atomic<FtpCertificateTrust *> current{nullptr};

} // namespace

FtpCertificateTrust *FtpCertificateTrust::install(FtpCertificateTrust *trust)
{
    return current.exchange(trust);
}

FtpCertificateTrust *FtpCertificateTrust::installed()
{
    return current.load();
}
