#include "util/CheckedSaveFile.h"

#include "support/FileBytes.h"
#include "support/SmallFileSystem.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <csignal>
#include <cstring>
#include <memory>

#include <sys/resource.h>

namespace {

// Bounds the size of any file this process writes, for the guard's life: a write beyond fails
// with EFBIG, one that crosses the bound is taken in part. No root needed.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_set = getrlimit(RLIMIT_FSIZE, &m_previous) == 0;
        rlimit bounded = m_previous;
        bounded.rlim_cur = bytes;
        // The signal would end the process where the write should fail.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        m_set = m_set && setrlimit(RLIMIT_FSIZE, &bounded) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_set)
            setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool isSet() const { return m_set; }

private:
    rlimit m_previous{};
    void (*m_handler)(int) = SIG_DFL;
    bool m_set = false;
};

// The bytes handed to the file in one of the ways the program's writers use.
void writeByWay(CheckedSaveFile &file, const QString &way, const QByteArray &bytes)
{
    if (way == QLatin1String("buffered")) {
        // Small pieces stay in the device's buffer: the failure shows only when it is flushed.
        for (qsizetype at = 0; at < bytes.size(); at += 1000)
            file.write(bytes.mid(at, 1000));
    } else if (way == QLatin1String("one large write")) {
        file.write(bytes);
    } else {
        QTextStream out(&file);
        out << QString::fromLatin1(bytes);
        out.flush();
    }
}

} // namespace

class TestCheckedSaveFile : public QObject
{
    Q_OBJECT

private slots:
    void failedWriteKeepsTheTarget_data();
    void failedWriteKeepsTheTarget();
};

void TestCheckedSaveFile::failedWriteKeepsTheTarget_data()
{
    QTest::addColumn<bool>("fullDisk");
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("room");
    // 10 000 bytes stay in the device's buffer until the flush, 100 000 go to the system at once;
    // with some room left, the system takes a part of them first.
    const QList<QPair<int, int>> sizes{{10000, 0}, {10000, 8192}, {100000, 8192}};
    for (const char *way : {"buffered", "one large write", "text stream"}) {
        for (const auto &size : sizes) {
            for (bool fullDisk : {false, true}) {
                QTest::addRow("%s, %s, %d bytes, room %d", fullDisk ? "full disk" : "size limit", way, size.first,
                              size.second)
                    << fullDisk << way << size.first << size.second;
            }
        }
    }
}

// The old file stays byte for byte, no new file is left beside it, and the reason is the system's.
void TestCheckedSaveFile::failedWriteKeepsTheTarget()
{
    QFETCH(bool, fullDisk);
    QFETCH(QString, way);
    QFETCH(int, size);
    QFETCH(int, room);

    QTemporaryDir dir;
    std::unique_ptr<SmallFileSystem> disk;
    QString folder = dir.path();
    if (fullDisk) {
        disk = std::make_unique<SmallFileSystem>(256 * 1024);
        if (!disk->isMounted())
            QSKIP(qPrintable(disk->skipReason()));
        folder = disk->path();
    }
    const QString target = folder + QStringLiteral("/record.xml");
    const QByteArray old = "<record>old</record>\n";
    QVERIFY(writeFileBytes(target, old));
    const QByteArray bytes(size, 'n');
    {
        std::unique_ptr<FileSizeLimit> limit;
        if (fullDisk) {
            QVERIFY(disk->fill());
            if (room > 0) {
                disk->release();
                QVERIFY(writeFileBytes(folder + QStringLiteral("/.filler"), QByteArray(disk->freeBytes() - room, 'f')));
                QCOMPARE(disk->freeBytes(), qint64(room));
            }
        } else {
            limit = std::make_unique<FileSizeLimit>(rlim_t(room));
            QVERIFY(limit->isSet());
        }
        CheckedSaveFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        writeByWay(file, way, bytes);
        QString why;
        QVERIFY(!file.commitOrCancel(&why));
        QCOMPARE(why, QString::fromLocal8Bit(std::strerror(fullDisk ? ENOSPC : EFBIG)));
    }
    QCOMPARE(fileBytes(target), old);
    QStringList expected{QStringLiteral("record.xml")};
    if (fullDisk)
        expected.prepend(QStringLiteral(".filler"));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), expected);

    // With room again the same write goes through.
    if (fullDisk)
        disk->release();
    CheckedSaveFile file(target);
    QVERIFY(file.open(QIODevice::WriteOnly));
    writeByWay(file, way, bytes);
    QString why;
    QVERIFY2(file.commitOrCancel(&why), qPrintable(why));
    QCOMPARE(fileBytes(target), bytes);
}

QV_TEST_GUILESS_MAIN(TestCheckedSaveFile)
#include "tst_CheckedSaveFile.moc"
