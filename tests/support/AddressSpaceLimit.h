#pragma once

// Bounds this process's address space to what it uses now plus a margin, for the guard's life: a
// run-away allocation then fails at once (std::bad_alloc) instead of filling the machine.

#include <QFile>
#include <QRegularExpression>

#include <sys/resource.h>

class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(qint64 margin)
    {
        m_set = getrlimit(RLIMIT_AS, &m_previous) == 0;
        if (!m_set)
            return;
        rlimit bounded = m_previous;
        const rlim_t wanted = rlim_t(usedBytes() + margin);
        if (m_previous.rlim_cur == RLIM_INFINITY || wanted < m_previous.rlim_cur)
            bounded.rlim_cur = wanted;
        m_set = setrlimit(RLIMIT_AS, &bounded) == 0;
    }
    ~AddressSpaceLimit()
    {
        if (m_set)
            setrlimit(RLIMIT_AS, &m_previous);
    }
    AddressSpaceLimit(const AddressSpaceLimit &) = delete;
    AddressSpaceLimit &operator=(const AddressSpaceLimit &) = delete;

    bool isSet() const { return m_set; }

    // The address space mapped now (VmSize).
    static qint64 usedBytes()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        const QRegularExpression size(QStringLiteral("^VmSize:\\s*(\\d+) kB"), QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = size.match(QString::fromLatin1(status.readAll()));
        return match.hasMatch() ? match.captured(1).toLongLong() * 1024 : 0;
    }

private:
    rlimit m_previous{};
    bool m_set = false;
};
