#pragma once

#include <QSaveFile>
#include <QString>

// A save file that replaces its target only when every byte reached the disk. QSaveFile alone
// commits a file whose buffered flush failed (a full disk leaves an empty target) and takes a
// write that the system accepted in part for a whole one.
class CheckedSaveFile : public QSaveFile
{
public:
    explicit CheckedSaveFile(const QString &name);

    // Always unbuffered: each write reaches the system at once, so a failure is known at the
    // write that met it, with the system's reason. The writers hand over large pieces.
    bool open(OpenMode mode) override;

    // Flushes, syncs and renames the new file over the target. On any failure the new file is
    // thrown away, the target stays as it was, and reason (when given) says why.
    bool commitOrCancel(QString *reason = nullptr);

    // The whole file in one go: the bytes replace the target, or it stays as it was and reason
    // (when given) holds the system's words for why.
    static bool saveBytes(const QString &path, const QByteArray &bytes, QString *reason = nullptr);

protected:
    qint64 writeData(const char *data, qint64 length) override;

private:
    bool m_incomplete = false;
};
