/*
 * Runs the FileSystemUtil functions on real files and checks both their return values and what is
 * left on disk. The tests share one temporary folder, m_dir, which lives as long as the test
 * object, so each test keeps to top-level names of its own. Input is made with touch(), contents()
 * reads files back, and path() turns a relative name into a full one. Names such as "never",
 * "none" and "missing" must stay uncreated, because tests rely on their absence.
 */
#include "util/FileSystemUtil.h"
#include "util/Translations.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Replaces a file that already exists, because WriteOnly truncates it; without content the file
// ends up empty. The file is closed when f goes out of scope, so callers can read or restamp it at
// once.
void touch(const QString &path, const QByteArray &content = QByteArray())
{
    // QFile does not create folders, so without this open() would fail for a path such as
    // rd/sub/b.txt. It also succeeds when the folder is already there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // On failure this returns from touch() alone: the failure is recorded, but the calling test
    // runs on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Gives empty bytes both for an empty file and for one that cannot be opened, so only a match with
// non-empty bytes shows that the file exists.
QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestFileSystemUtil : public QObject
{
    Q_OBJECT

private slots:
    void formatSize_data();
    void formatSize();
    void mkpath();
    void equalFilesAndChecksum();
    void writeFileIfChanged_data();
    void writeFileIfChanged();
    void copyFile();
    void uniqueFileName();
    void removeDirectory();
    void removeEmptyDirectories();
    void removeFiles();
    void listFiles();
    void copyDirectory();
    void countReadOnlyFiles();
    void linksAreNeverFollowed();

private:
    QTemporaryDir m_dir;
    QString path(const QString &relative) const { return m_dir.path() + QLatin1Char('/') + relative; }
};

// A unit is left only above 1024 of it, not at 1024: 1024 stays in bytes, while 1025 / 1024 =
// 1.001 becomes "1.00 kB". In the same way 1048576 is still "1024.00 kB", and 5000000 / 1048576 =
// 4.768 gives "4.77 MB".
void TestFileSystemUtil::formatSize_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("1024") << "en" << qint64(1024) << "1024 B";
    QTest::newRow("1025") << "en" << qint64(1025) << "1.00 kB";
    QTest::newRow("1536") << "en" << qint64(1536) << "1.50 kB";
    QTest::newRow("1048576") << "en" << qint64(1048576) << "1024.00 kB";
    QTest::newRow("5000000") << "en" << qint64(5000000) << "4.77 MB";
    QTest::newRow("1 GiB") << "en" << qint64(1073741824) << "1024.00 MB";
    QTest::newRow("1 GiB + 1") << "en" << qint64(1073741825) << "1.00 GB";
    // Sizes below zero are passed through as plain bytes.
    QTest::newRow("negative") << "en" << qint64(-3) << "-3 B";
    QTest::newRow("fr octets") << "fr" << qint64(12) << "12 octets";
    // The language changes the unit names but not the number: the decimal sign stays a point in
    // French.
    QTest::newRow("fr Ko") << "fr" << qint64(1536) << "1.50 Ko";
    QTest::newRow("fr Mo") << "fr" << qint64(5000000) << "4.77 Mo";
    QTest::newRow("fr Go") << "fr" << qint64(3221225472) << "3.00 Go";
}

void TestFileSystemUtil::formatSize()
{
    QFETCH(QString, language);
    QFETCH(qint64, size);
    QFETCH(QString, text);
    const QString before = Translations::currentLanguage();
    // The unit names follow the current language, so it has to be set before the call.
    Translations::setCurrentLanguage(language);
    QCOMPARE(FileSystemUtil::formatSize(size), text);
    Translations::setCurrentLanguage(before);
}

void TestFileSystemUtil::mkpath()
{
    // The part after the last slash is taken as a file name: its folders are made, the file itself
    // is not.
    QVERIFY(FileSystemUtil::mkpath(path(QStringLiteral("m/a/b/page.xml"))));
    QVERIFY(QFileInfo(path(QStringLiteral("m/a/b"))).isDir());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("m/a/b/page.xml"))));
    // With a final slash the whole path is a folder, so d is made too.
    QVERIFY(FileSystemUtil::mkpath(path(QStringLiteral("m/c/d/"))));
    QVERIFY(QFileInfo(path(QStringLiteral("m/c/d"))).isDir());
    // A last part without an extension still counts as a file name, so only m/e appears.
    QVERIFY(FileSystemUtil::mkpath(path(QStringLiteral("m/e/f"))));
    QVERIFY(QFileInfo(path(QStringLiteral("m/e"))).isDir());
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("m/e/f"))));
    // Nothing can be made below a file, and still true.
    touch(path(QStringLiteral("m/file")));
    // The return value therefore does not prove that the folder exists; a caller that depends on
    // it has to look at the disk.
    QVERIFY(FileSystemUtil::mkpath(path(QStringLiteral("m/file/x/y"))));
}

void TestFileSystemUtil::equalFilesAndChecksum()
{
    touch(path(QStringLiteral("eq/a")));
    touch(path(QStringLiteral("eq/b")));
    touch(path(QStringLiteral("eq/c")), "123456789");
    // Two empty files count as equal.
    QVERIFY(FileSystemUtil::equalFiles(path(QStringLiteral("eq/a")), path(QStringLiteral("eq/b"))));
    QVERIFY(!FileSystemUtil::equalFiles(path(QStringLiteral("eq/a")), path(QStringLiteral("eq/c"))));
    // Must be registered before the call that logs. QtTest also fails the test if the message does
    // not come, so the log line is part of what is checked; the pattern leaves the temporary
    // folder's path open.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^FileSystemUtil::equalFiles\\(error\\): \".*missing\"$")));
    QVERIFY(!FileSystemUtil::equalFiles(path(QStringLiteral("eq/a")), path(QStringLiteral("eq/missing"))));
    // A value other than 0 shows that a failed checksum() leaves the caller's variable alone
    // instead of clearing it.
    quint16 sum = 7;
    QVERIFY(!FileSystemUtil::checksum(path(QStringLiteral("eq/missing")), &sum));
    QCOMPARE(sum, quint16(7));
    QVERIFY(FileSystemUtil::checksum(path(QStringLiteral("eq/c")), &sum));
    QCOMPARE(sum, qChecksum(QByteArrayView("123456789")));
}

// The bytes written are "<a/>\n" in every row; "before" is what the file holds beforehand.
// "result" is the return value, and "written" tells whether the file was really touched, so
// success without a write is a case of its own.
void TestFileSystemUtil::writeFileIfChanged_data()
{
    QTest::addColumn<QByteArray>("before"); // null: no file
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("error");
    QTest::newRow("no file") << QByteArray() << false << true << true << QString();
    QTest::newRow("same bytes") << QByteArray("<a/>\n") << false << true << false << QString();
    // Both contents have five bytes, so comparing sizes alone would miss the change.
    QTest::newRow("same size, other bytes") << QByteArray("<b/>\n") << false << true << true << QString();
    QTest::newRow("other size") << QByteArray("<a/>") << false << true << true << QString();
    // Empty but not null, so a file of zero bytes is created first, unlike in the "no file" row.
    QTest::newRow("empty file") << QByteArray("") << false << true << true << QString();
    // Succeeds although the file cannot be written, because equal bytes need no write.
    QTest::newRow("read-only, same bytes") << QByteArray("<a/>\n") << true << true << false << QString();
    // The file keeps its old bytes, and the message gives its name without the folder.
    QTest::newRow("read-only, other bytes") << QByteArray("<b/>\n") << true << false << false
                                            << QStringLiteral("no write access on f.xml");
}

void TestFileSystemUtil::writeFileIfChanged()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, readOnly);
    QFETCH(bool, result);
    QFETCH(bool, written);
    QFETCH(QString, error);
    // The row's name gives each row its own folder. In the "no file" row nothing creates that
    // folder beforehand, so writeFileIfChanged() has to make it.
    const QString file = path(QStringLiteral("changed/%1/sub/f.xml").arg(QTest::currentDataTag()));
    // A full day back, so that a write shows as a new modification time even where the file system
    // stores times coarsely.
    const QDateTime past = QDateTime::currentDateTime().addDays(-1);
    if (!before.isNull()) {
        touch(file, before);
        QFile stamped(file);
        // setFileTime() needs an open file, and ReadWrite opens it without cutting off its
        // content. This has to come before the write permission is taken away, or the open would
        // fail.
        QVERIFY(stamped.open(QIODevice::ReadWrite) && stamped.setFileTime(past, QFileDevice::FileModificationTime));
        stamped.close();
        if (readOnly)
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
    }
    // Read back from the file instead of reusing "past", since the file system may round the time
    // it was given.
    const QDateTime dateBefore = QFileInfo(file).lastModified();

    QString message;
    QCOMPARE(FileSystemUtil::writeFileIfChanged(file, "<a/>\n", &message), result);
    QCOMPARE(message, error);
    // The new bytes are expected if they were written or were there already; otherwise the old
    // ones must be intact.
    QCOMPARE(contents(file), written || before == "<a/>\n" ? QByteArray("<a/>\n") : before);
    // Without an earlier file there is no date to compare with.
    if (!before.isNull())
        QCOMPARE(QFileInfo(file).lastModified() != dateBefore, written);
    // No temporary file is left beside it.
    QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("f.xml")});
    // Gives the write permission back, since a read-only file can block the removal of the
    // temporary folder on some systems.
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
}

void TestFileSystemUtil::copyFile()
{
    touch(path(QStringLiteral("cp/src.txt")), "new");
    // A destination ending in "/" keeps the file name; folders are created.
    QVERIFY(FileSystemUtil::copyFile(path(QStringLiteral("cp/src.txt")), path(QStringLiteral("cp/x/y/"))));
    QCOMPARE(contents(path(QStringLiteral("cp/x/y/src.txt"))), QByteArray("new"));
    // An existing destination is replaced.
    touch(path(QStringLiteral("cp/dst.txt")), "old content");
    // The old text is longer than "new", so bytes left over from it would show in the comparison
    // below.
    QVERIFY(FileSystemUtil::copyFile(path(QStringLiteral("cp/src.txt")), path(QStringLiteral("cp/dst.txt"))));
    QCOMPARE(contents(path(QStringLiteral("cp/dst.txt"))), QByteArray("new"));
    // A failed copy keeps the old destination.
    QVERIFY(!FileSystemUtil::copyFile(path(QStringLiteral("cp/missing")), path(QStringLiteral("cp/dst.txt"))));
    // "new" comes from the copy before; a destination deleted before the source was opened would
    // be gone here.
    QCOMPARE(contents(path(QStringLiteral("cp/dst.txt"))), QByteArray("new"));
    // A file copied onto itself survives.
    QVERIFY(FileSystemUtil::copyFile(path(QStringLiteral("cp/src.txt")), path(QStringLiteral("cp/src.txt"))));
    // Clearing the destination first would destroy the source, as both are the same file.
    QCOMPARE(contents(path(QStringLiteral("cp/src.txt"))), QByteArray("new"));
}

void TestFileSystemUtil::uniqueFileName()
{
    touch(path(QStringLiteral("un/page.HTML")));
    touch(path(QStringLiteral("un/page0.html")));
    touch(path(QStringLiteral("un/other.html")));
    // The plain name is tried before any number. page.HTML does not block it, since names are
    // compared with their case.
    QCOMPARE(FileSystemUtil::uniqueFileName(path(QStringLiteral("un")), QStringLiteral("page"), QStringLiteral("html")),
             QStringLiteral("page.html"));
    touch(path(QStringLiteral("un/page.html")));
    // Numbers start at 0: page.html and page0.html are both taken now, so page1.html is the first
    // free name.
    QCOMPARE(FileSystemUtil::uniqueFileName(path(QStringLiteral("un")), QStringLiteral("page"), QStringLiteral("html")),
             QStringLiteral("page1.html"));
    // Names in this list count as taken in addition to those on disk. The folder does not exist
    // and so blocks nothing; page0.html results from the list alone.
    const QStringList taken{ QStringLiteral("page.html") };
    QCOMPARE(FileSystemUtil::uniqueFileName(path(QStringLiteral("none")), QStringLiteral("page"),
                                            QStringLiteral("html"), &taken),
             QStringLiteral("page0.html"));
}

void TestFileSystemUtil::removeDirectory()
{
    // A folder that is not there counts as removed.
    QVERIFY(FileSystemUtil::removeDirectory(path(QStringLiteral("never")), true));
    touch(path(QStringLiteral("rd/a.txt")));
    touch(path(QStringLiteral("rd/.hidden")));
    touch(path(QStringLiteral("rd/sub/b.txt")));
    // Without recursion the files directly inside are deleted, hidden ones too, but sub keeps the
    // folder alive and the result is false. A false result thus does not mean that nothing was
    // deleted.
    QVERIFY(!FileSystemUtil::removeDirectory(path(QStringLiteral("rd")), false));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("rd/a.txt"))));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("rd/.hidden"))));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("rd/sub/b.txt"))));
    QVERIFY(FileSystemUtil::removeDirectory(path(QStringLiteral("rd")), true));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("rd"))));
}

void TestFileSystemUtil::removeEmptyDirectories()
{
    QDir().mkpath(path(QStringLiteral("re1/a/b/c")));
    // Works from the inside out: c goes first, which empties b and then a. The folder passed in is
    // counted as well, giving 3.
    QCOMPARE(FileSystemUtil::removeEmptyDirectories(path(QStringLiteral("re1/a")), true), 3);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("re1/a"))));

    QDir().mkpath(path(QStringLiteral("re2/a/b/c")));
    touch(path(QStringLiteral("re2/a/b/file")));
    // Only c is empty; the file keeps b, and b keeps a.
    QCOMPARE(FileSystemUtil::removeEmptyDirectories(path(QStringLiteral("re2/a")), true), 1);

    QDir().mkpath(path(QStringLiteral("re3/.hidden")));
    QVERIFY(!FileSystemUtil::isEmptyDirectory(path(QStringLiteral("re3"))));
    // The hidden folder makes re3 non-empty and is not pruned itself, although it is empty.
    QCOMPARE(FileSystemUtil::removeEmptyDirectories(path(QStringLiteral("re3")), true), 0);
    touch(path(QStringLiteral("re4/.only")));
    QVERIFY(!FileSystemUtil::isEmptyDirectory(path(QStringLiteral("re4"))));
    // A missing folder counts as empty, so true does not prove that the folder exists.
    QVERIFY(FileSystemUtil::isEmptyDirectory(path(QStringLiteral("no-such-folder"))));
}

void TestFileSystemUtil::removeFiles()
{
    touch(path(QStringLiteral("rf/page_snap.png")));
    touch(path(QStringLiteral("rf/page.png")));
    touch(path(QStringLiteral("rf/sub/x_snap.jpg")));
    touch(path(QStringLiteral("rf/_snap.dir/y_snap.jpg")));
    // The pattern also decides which folders are entered: "_snap.dir" matches, "sub" does not. The
    // two files deleted are page_snap.png and _snap.dir/y_snap.jpg; matching folders themselves
    // stay.
    QCOMPARE(FileSystemUtil::removeFiles(path(QStringLiteral("rf")), QStringLiteral("*_snap.*"), true), 2);
    QVERIFY(QFileInfo::exists(path(QStringLiteral("rf/page.png"))));
    QVERIFY(QFileInfo::exists(path(QStringLiteral("rf/sub/x_snap.jpg"))));
    QVERIFY(QFileInfo(path(QStringLiteral("rf/_snap.dir"))).isDir());
}

void TestFileSystemUtil::listFiles()
{
    touch(path(QStringLiteral("lf/a.txt")));
    touch(path(QStringLiteral("lf/c.txt")));
    touch(path(QStringLiteral("lf/.hidden")));
    touch(path(QStringLiteral("lf/B/x.txt")));
    touch(path(QStringLiteral("lf/B/inner/y.txt")));
    touch(path(QStringLiteral("lf/d/z.txt")));
    // An entry already present shows that results are appended and that the count covers the new
    // ones only.
    QStringList out{ QStringLiteral("kept") };
    // Files and folders are sorted together without regard to case, so B comes between a.txt and
    // c.txt, and a folder's content stands at the folder's place. The hidden file is left out.
    QCOMPARE(FileSystemUtil::listFiles(path(QStringLiteral("lf")), out, true, nullptr, QString()), 5);
    QCOMPARE(out, (QStringList{ QStringLiteral("kept"), QStringLiteral("a.txt"), QStringLiteral("B/inner/y.txt"),
                                QStringLiteral("B/x.txt"), QStringLiteral("c.txt"), QStringLiteral("d/z.txt") }));

    // The folder filter only picks the folders entered, and matches whole names.
    out.clear();
    const QRegularExpression filter(QStringLiteral("B|inner"));
    // d is skipped, which leaves 4 of the 5 files; those at the top are listed whatever the filter
    // says. The last argument is put in front of each name.
    QCOMPARE(FileSystemUtil::listFiles(path(QStringLiteral("lf")), out, true, &filter, QStringLiteral("p/")), 4);
    QCOMPARE(out, (QStringList{ QStringLiteral("p/a.txt"), QStringLiteral("p/B/inner/y.txt"),
                                QStringLiteral("p/B/x.txt"), QStringLiteral("p/c.txt") }));
    out.clear();
    QCOMPARE(FileSystemUtil::listFiles(path(QStringLiteral("missing")), out, true, nullptr, QString()), 0);
}

void TestFileSystemUtil::copyDirectory()
{
    touch(path(QStringLiteral("cd/src/a.txt")), "a");
    touch(path(QStringLiteral("cd/src/keep/b.txt")), "b");
    touch(path(QStringLiteral("cd/src/skip/c.txt")), "c");
    touch(path(QStringLiteral("cd/dst/a.txt")), "old");
    // The pattern applies to folders only: a.txt is copied, and replaces the old one, without
    // matching "ke*".
    QVERIFY(FileSystemUtil::copyDirectory(path(QStringLiteral("cd/src")), path(QStringLiteral("cd/dst")),
                                          QStringLiteral("ke*")));
    QCOMPARE(contents(path(QStringLiteral("cd/dst/a.txt"))), QByteArray("a"));
    QCOMPARE(contents(path(QStringLiteral("cd/dst/keep/b.txt"))), QByteArray("b"));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("cd/dst/skip"))));
    // Without a pattern skip is copied too, and the missing folders of the destination are made.
    QVERIFY(FileSystemUtil::copyDirectory(path(QStringLiteral("cd/src")), path(QStringLiteral("cd/new/deep")),
                                          QString()));
    QCOMPARE(contents(path(QStringLiteral("cd/new/deep/skip/c.txt"))), QByteArray("c"));
}

void TestFileSystemUtil::countReadOnlyFiles()
{
    touch(path(QStringLiteral("ro/a.txt")));
    touch(path(QStringLiteral("ro/sub/b.txt")));
    touch(path(QStringLiteral("ro/c.txt")));
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    QFile::setPermissions(path(QStringLiteral("ro/a.txt")), readOnly);
    QFile::setPermissions(path(QStringLiteral("ro/sub/b.txt")), readOnly);
    // Counts a.txt alone; sub/b.txt needs recursion, and c.txt is writable.
    QCOMPARE(FileSystemUtil::countReadOnlyFiles(path(QStringLiteral("ro")), false, false), 1);
    QCOMPARE(FileSystemUtil::countReadOnlyFiles(path(QStringLiteral("ro")), true, false), 2);
    // Counting by itself must not change permissions.
    QVERIFY(!(QFile::permissions(path(QStringLiteral("ro/a.txt"))) & QFileDevice::WriteOwner));
    // With the last argument set, the files are made writable, and the result counts those still
    // read-only afterwards: 0, not the 2 found.
    QCOMPARE(FileSystemUtil::countReadOnlyFiles(path(QStringLiteral("ro")), true, true), 0);
    // Only the owner gains the right to write.
    const QFileDevice::Permissions now = QFile::permissions(path(QStringLiteral("ro/sub/b.txt")));
    QVERIFY(now & QFileDevice::WriteOwner);
    QVERIFY(!(now & (QFileDevice::WriteGroup | QFileDevice::WriteOther)));
    QCOMPARE(FileSystemUtil::countReadOnlyFiles(path(QStringLiteral("nothing")), true, false), 0);
}

void TestFileSystemUtil::linksAreNeverFollowed()
{
    // Deleting, pruning and listing stay inside the tree they were given.
    touch(path(QStringLiteral("outside/precious.txt")), "keep");
    QDir().mkpath(path(QStringLiteral("tree/sub")));
    // Placed one level down, so that a recursive walk comes across it.
    QVERIFY(QFile::link(path(QStringLiteral("outside")), path(QStringLiteral("tree/sub/dirlink"))));
    QVERIFY(QFile::link(path(QStringLiteral("outside/precious.txt")), path(QStringLiteral("tree/filelink"))));

    QStringList listed;
    FileSystemUtil::listFiles(path(QStringLiteral("tree")), listed, true, nullptr, QString());
    // A link to a file is listed under its own name; the folder behind dirlink is not entered, so
    // precious.txt does not appear.
    QCOMPARE(listed, QStringList(QStringLiteral("filelink")));
    QCOMPARE(FileSystemUtil::removeFiles(path(QStringLiteral("tree")), QStringLiteral("*.txt"), true), 0);
    // A link counts as content: sub holds nothing but dirlink and still is not empty.
    QCOMPARE(FileSystemUtil::removeEmptyDirectories(path(QStringLiteral("tree")), true), 0);
    // A link given as the folder itself, with or without its final slash, goes as a link.
    QVERIFY(QFile::link(path(QStringLiteral("outside")), path(QStringLiteral("tree/named"))));
    QVERIFY(QFile::link(path(QStringLiteral("outside")), path(QStringLiteral("tree/slashed"))));
    QVERIFY(FileSystemUtil::removeDirectory(path(QStringLiteral("tree/named")), true));
    // Systems commonly resolve a link when a slash follows it, so the slash must not reach them.
    // Followed here, the link would cost precious.txt even without recursion, because files
    // directly inside are deleted.
    QVERIFY(FileSystemUtil::removeDirectory(path(QStringLiteral("tree/slashed/")), false));
    // exists() would answer for the link's target; isSymLink() asks about the link itself.
    QVERIFY(!QFileInfo(path(QStringLiteral("tree/named"))).isSymLink());
    QVERIFY(!QFileInfo(path(QStringLiteral("tree/slashed"))).isSymLink());
    QCOMPARE(contents(path(QStringLiteral("outside/precious.txt"))), QByteArray("keep"));

    // The tree still holds filelink and sub/dirlink, so a full recursive removal has to delete
    // both links and leave their targets.
    QVERIFY(FileSystemUtil::removeDirectory(path(QStringLiteral("tree/")), true));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("tree"))));
    QCOMPARE(contents(path(QStringLiteral("outside/precious.txt"))), QByteArray("keep"));
}

QV_TEST_GUILESS_MAIN(TestFileSystemUtil)
#include "tst_FileSystemUtil.moc"
