#pragma once

// A file one process of a test hands another (where a window lies on the screen, "go on", the
// helpers it started): written under another name and renamed into place, so that the name
// appears only with the whole content behind it, however soon the other process looks.

#include "support/ProcessWait.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QString>

#include <optional>

namespace QvTest {

inline bool handOff(const QString &path, const QByteArray &bytes = QByteArray())
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// What was handed off at `path`, nothing while it has not been.
inline std::optional<QByteArray> handedOff(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

// Waits, events flowing, until the file has been handed off; nothing if the process that was to
// hand it off (when given) ended first, or the suite's bound for a child process passed.
inline std::optional<QByteArray> waitForHandOff(const QString &path, const QProcess *writer = nullptr,
                                                int timeoutMs = 0)
{
    std::optional<QByteArray> bytes;
    (void)QTest::qWaitFor(
        [&] {
            const bool writerEnded = writer && writer->state() == QProcess::NotRunning;
            bytes = handedOff(path);
            return bytes || writerEnded;
        },
        processWait(timeoutMs));
    return bytes;
}

} // namespace QvTest
