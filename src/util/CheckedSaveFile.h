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

    // Between the target's name and six letters or digits, the name of a file written beside it
    // and renamed over it: no name of the program's own files holds a blank, so that one a killed
    // program left is known by its name alone.
    static const char *const siblingMark;
    // The same as saveBytes, through a file beside the target named with the mark, which keeps the
    // target's permissions; synced to the disk only when asked, or when there was no target yet.
    static bool saveBytesBeside(const QString &path, const QByteArray &bytes, bool syncToDisk, QString *reason = nullptr);
    // A name saveBytesBeside gives the file beside that target while it writes it.
    static bool isSiblingOf(const QString &targetName, const QString &fileName);

protected:
    qint64 writeData(const char *data, qint64 length) override;

private:
    bool m_incomplete = false;
};
