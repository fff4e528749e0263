// The blog script with something planted in its private folder by whoever can write there: the
// pause of wrong moderation keys still holds, and the owner still deletes comments, from blogs
// that strangers filled up to the disk's reserve too, and whole after a cut.

#include "support/FileBytes.h"
#include "support/PhpTestServer.h"
#include "support/ProcessWait.h"
#include "support/RawHttpExchange.h"
#include "support/SmallFileSystem.h"
#include "support/StateFiles.h"

#include "publishing/BlogReply.h"
#include "publishing/UIBlogCommentsManager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>

#include <unistd.h>

namespace plantedblog {

const QByteArray kKey = "a1b2c3d4e5f60718293a4b5c6d7e8f90";

// A site of the blog script alone, its one blog "b1" holding comments 1 and 2.
struct BlogSite
{
    QTemporaryDir site;
    QTemporaryDir temporary;
    PhpTestServer php{site.path()};

    QString privatePath(const QString &name) const { return site.filePath(QStringLiteral("tessaline_private/") + name); }

    bool write()
    {
        const QByteArray lines = "{\"id\":1,\"author\":\"a\",\"url\":\"\",\"text\":\"one\",\"created\":\"2026-01-01T00:00:00Z\",\"c\":\"\"}\n"
                                 "{\"id\":2,\"author\":\"a\",\"url\":\"\",\"text\":\"two\",\"created\":\"2026-01-01T00:00:00Z\",\"c\":\"\"}\n";
        return QDir().mkpath(privatePath(QString()))
               && QFile::copy(QStringLiteral(QV_BUILD_DIR "/datas/resources_project/file_resources/lite/blog/php/kx_dyn_blog.php"),
                              site.filePath(QStringLiteral("kx_dyn_blog.php")))
               && writeFileBytes(privatePath(QStringLiteral("kx_blog_ids.php")), "<?php return array('b1' => true);\n")
               && writeFileBytes(privatePath(QStringLiteral("connexion.inc.php")),
                                 "<?php\n$reserved_sql_special_identifier=\"" + kKey + "\";\n")
               && writeFileBytes(blogPath("b1"), "<?php exit; ?>\n{\"blog\":\"b1\"}\n" + lines)
               && writeFileBytes(privatePath(QStringLiteral("kx_blog_state.php")), "<?php exit; ?>\n{\"next\":3}");
    }

    // Root reads a file of mode 000 all the same: the server is then started without that right.
    bool start(bool withoutReadingRights)
    {
        php.setIniSettings({QStringLiteral("memory_limit=32M"), QStringLiteral("sys_temp_dir=") + temporary.path()});
        if (withoutReadingRights && ::geteuid() == 0)
            php.setLauncher({QStandardPaths::findExecutable(QStringLiteral("setpriv")),
                             QStringLiteral("--bounding-set=-dac_override,-dac_read_search")});
        return php.start();
    }

    // The answer's error, and whether it took the 100 ms of a pause; from the client given, of
    // the server given.
    QString post(const QByteArray &action, const QByteArray &body, bool *waited = nullptr,
                 const QString &client = QStringLiteral("127.0.0.2"), PhpTestServer *server = nullptr)
    {
        QElapsedTimer timer;
        timer.start();
        const RawHttpAnswer answer =
            httpOnce((server ? server : &php)->url(QStringLiteral("kx_dyn_blog.php?action=") + QString::fromLatin1(action)),
                     "POST", body, QHostAddress(client));
        if (waited)
            *waited = timer.elapsed() >= 100;
        const QRegularExpressionMatch ok = QRegularExpression(QStringLiteral("<result_operation val=\"(\\d)\"/>\n<error val=\"([^\"]*)\"/>"))
                                               .match(QString::fromUtf8(answer.body));
        return ok.hasMatch() ? (ok.captured(1) == QLatin1String("1") ? QStringLiteral("ok") : ok.captured(2))
                             : QString::fromUtf8(answer.body);
    }

    static QString md5(const QByteArray &text)
    {
        return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
    }

    QString blogPath(const QByteArray &blogId) const
    {
        return privatePath(QStringLiteral("kx_blog_c_") + md5(blogId) + QStringLiteral(".php"));
    }

    // The journal a deletion in place keeps while it runs.
    QString journalPath(const QByteArray &blogId) const
    {
        return privatePath(QStringLiteral("kx_blog_d_") + md5(blogId) + QStringLiteral(".php"));
    }
};

// Whether the server's log holds no PHP message.
bool quiet(PhpTestServer &server)
{
    const QString log = server.log();
    for (const char *word : {"Warning", "Notice", "Deprecated", "Fatal"})
        if (log.contains(QLatin1String(word)))
            return false;
    return true;
}

QByteArray blogHeader(const QByteArray &blogId)
{
    return "<?php exit; ?>\n{\"blog\":\"" + blogId + "\"}\n";
}

// A comment as the script writes it, of a client of its own.
QByteArray commentLine(qint64 id, const QByteArray &text)
{
    return "{\"id\":" + QByteArray::number(id) + ",\"author\":\"A\",\"url\":\"\",\"text\":\"" + text
           + "\",\"created\":\"2026-01-01T00:00:00Z\",\"c\":\"" + QByteArray::number(id, 16).rightJustified(32, 'c') + "\"}\n";
}

// The longest comment of the characters that take the most room, in a post's body and in the file.
const QByteArray kFloodText = QByteArray("%3C").repeated(4000);
const QByteArray kFloodLine = QByteArray("\\u003C").repeated(4000);

// The blogs' comments by id, each line as the file holds it.
using Lines = QMap<qint64, QByteArray>;

QByteArray blogText(const QByteArray &blogId, const Lines &lines)
{
    QByteArray text = blogHeader(blogId);
    for (const QByteArray &line : lines)
        text += line;
    return text;
}

// What is left of a blog once these comments went: no file at all without a comment.
QByteArray blogTextWithout(const QByteArray &blogId, Lines lines, const QList<qint64> &gone)
{
    for (qint64 id : gone)
        lines.remove(id);
    return lines.isEmpty() ? QByteArray() : blogText(blogId, lines);
}

// What a file holds; nothing when there is none.
QByteArray held(const QString &path)
{
    return QFileInfo::exists(path) ? fileBytes(path) : QByteArray();
}

// Where a deletion in place stands, as its journal's last line says: the bytes kept so far end
// there; -1 without a journal.
qint64 journalWritePosition(const QString &journal)
{
    const QByteArray text = held(journal);
    const QList<QByteArray> mark = text.mid(text.size() - 63).split(' ');
    return mark.size() == 3 ? mark.first().toLongLong() : -1;
}

// The ids of the comments an answer of the script lists.
QList<qint64> listedIds(const QByteArray &body, QString *error = nullptr)
{
    BlogReply reply;
    QString message;
    const bool ok = UIBlogCommentsManager::readBlogReply(body, reply, message);
    if (error)
        *error = ok ? QString() : reply.error + message;
    QList<qint64> ids;
    for (const BlogComment &comment : reply.comments)
        ids << comment.id_comment;
    return ids;
}

// The owner's request as the moderation window sends it, to the script the window names.
QByteArray sentByTheOwner(const UIBlogCommentsManager::Request &request)
{
    return httpOnce(QUrl(request.url), "POST", request.form).body;
}

} // namespace plantedblog

using plantedblog::BlogSite;

class TestBlogPlantedFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void plantedPauseFile_data();
    void plantedPauseFile();
    void folderAtTheNewText();
    void folderAtTheBlogOnASmallDisk();
    void floodedBlogsStayDeletable_data();
    void floodedBlogsStayDeletable();
    void deletionCutHalfWay_data();
    void deletionCutHalfWay();
    void thousandsDeletedAtOnce_data();
    void thousandsDeletedAtOnce();
};

void TestBlogPlantedFiles::initTestCase()
{
    if (PhpTestServer::program().isEmpty())
        QSKIP("no php-cli installed");
}

void TestBlogPlantedFiles::plantedPauseFile_data()
{
    QTest::addColumn<QString>("planted");
    QTest::newRow("link to nothing") << "link to nothing";
    QTest::newRow("link to a file elsewhere") << "link";
    QTest::newRow("folder") << "folder";
    QTest::newRow("unreadable file") << "unreadable";
}

// A link, a folder or an unreadable file in the place of the pause's file: 10 wrong keys from
// one client, the last two past its bound each wait their pause, and the link leads nowhere new.
void TestBlogPlantedFiles::plantedPauseFile()
{
    QFETCH(QString, planted);
    BlogSite blog;
    QVERIFY(blog.write());
    const QString pause = stateFilePath(blog.site.path(), QStringLiteral("kx_blog_pause"));
    QTemporaryDir outside;
    const QString led = outside.filePath(QStringLiteral("elsewhere.php"));
    if (planted == QLatin1String("link"))
        QVERIFY(writeFileBytes(led, "kept"));
    if (planted.startsWith(QLatin1String("link")))
        QVERIFY(QFile::link(led, pause));
    else if (planted == QLatin1String("folder"))
        QVERIFY(QDir().mkpath(pause));
    else
        QVERIFY(writeFileBytes(pause, QByteArray()) && QFile::setPermissions(pause, QFileDevice::Permissions()));
    if (planted == QLatin1String("unreadable") && ::geteuid() == 0 && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty())
        QSKIP("root reads any file, and setpriv is missing to start the server without that right");
    QVERIFY(blog.start(planted == QLatin1String("unreadable")));
    QStringList answers;
    for (int n = 0; n < 10; ++n) {
        bool waited = false;
        const QString error = blog.post("get_comments", "id=" + QByteArray(32, 'f'), &waited);
        // Only a lower bound of time is sure on a loaded machine.
        answers << (n < 8 ? error : error + (waited ? QStringLiteral(", waited") : QString()));
    }
    QCOMPARE(answers, QStringList(8, QStringLiteral("not allowed")) + QStringList(2, QStringLiteral("not allowed, waited")));
    if (planted == QLatin1String("link"))
        QCOMPARE(fileBytes(led), QByteArray("kept"));
    else if (planted == QLatin1String("link to nothing"))
        QVERIFY(!QFileInfo::exists(led));
    // The owner's right key is never held back.
    QCOMPARE(blog.post("get_comments", "id=" + plantedblog::kKey), QStringLiteral("ok"));
}

// A folder in the place where a blog's new text is written: the owner's deletion still goes.
void TestBlogPlantedFiles::folderAtTheNewText()
{
    BlogSite blog;
    QVERIFY(blog.write());
    const QString newText = blog.privatePath(QStringLiteral("kx_blog_t_") + BlogSite::md5("b1") + QStringLiteral(".php"));
    QVERIFY(QDir().mkpath(newText + QStringLiteral("/inside")));
    QVERIFY(blog.start(false));
    QCOMPARE(blog.post("delete_comment", "id_comment=1&id=" + plantedblog::kKey), QStringLiteral("ok"));
    const QByteArray kept = fileBytes(blog.privatePath(QStringLiteral("kx_blog_c_") + BlogSite::md5("b1") + QStringLiteral(".php")));
    QVERIFY2(!kept.contains("\"text\":\"one\"") && kept.contains("\"text\":\"two\""), kept.constData());
    // Nothing is left beside it but what was planted.
    QStringList beside = QDir(blog.privatePath(QString())).entryList({QStringLiteral("kx_blog_t_*")}, QDir::AllEntries);
    QCOMPARE(beside, QStringList{QFileInfo(newText).fileName()});
}

// A folder in a blog's place, on a private folder with less free room than the other scripts'
// states need: a comment there is refused as unreadable, with no PHP message.
void TestBlogPlantedFiles::folderAtTheBlogOnASmallDisk()
{
    BlogSite blog;
    SmallFileSystem disk(1 << 20, blog.privatePath(QString()));
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    QVERIFY(blog.write());
    QVERIFY(QFile::remove(blog.privatePath(QStringLiteral("kx_blog_c_") + BlogSite::md5("b1") + QStringLiteral(".php"))));
    QVERIFY(QDir().mkpath(blog.privatePath(QStringLiteral("kx_blog_c_") + BlogSite::md5("b1") + QStringLiteral(".php"))));
    QVERIFY(blog.start(false));
    QCOMPARE(blog.post("post_comment", "blog_id=b1&author=A&comment=hello"), QStringLiteral("comments unavailable"));
    QVERIFY2(plantedblog::quiet(blog.php), qPrintable(blog.php.log()));
}

void TestBlogPlantedFiles::floodedBlogsStayDeletable_data()
{
    QTest::addColumn<QString>("ticked");
    QTest::addColumn<bool>("roomForAFlood");
    QTest::newRow("every listed comment") << "all" << true;
    QTest::newRow("every other listed comment") << "every other" << true;
    QTest::newRow("the oldest listed comment") << "oldest" << false;
}

// A private folder of 48 MiB, its blog b1 at its ceiling of bytes and b2 filled by strangers up to
// the disk's reserve, as 1,700 strangers' longest comments leave them: neither takes a comment,
// and the rest of the disk is the other services' room. The owner's listing shows the newest
// 8 MB, and the comments ticked there are deleted and answered as deleted, every other comment
// kept byte for byte; then the blogs take comments again, within the room the deletion freed.
void TestBlogPlantedFiles::floodedBlogsStayDeletable()
{
    QFETCH(QString, ticked);
    QFETCH(bool, roomForAFlood);
    BlogSite blog;
    SmallFileSystem disk(48 << 20, blog.privatePath(QString()));
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    QVERIFY(blog.write());
    QVERIFY(writeFileBytes(blog.privatePath(QStringLiteral("kx_blog_ids.php")),
                           "<?php return array('b1' => true, 'b2' => true);\n"));
    const QString script = blog.site.filePath(UIBlogCommentsManager::blogScriptName());
    QVERIFY(QFile::exists(script) || QFile::copy(blog.site.filePath(QStringLiteral("kx_dyn_blog.php")), script));
    // b1 as full as a comment of 4,000 "<" leaves it; b2 until one more would pass the reserve.
    constexpr qint64 ceiling = 32000000;
    constexpr qint64 reserve = 9 * kStateFileBound;
    QMap<QByteArray, plantedblog::Lines> blogs;
    qint64 id = 1;
    for (const QByteArray blogId : {QByteArrayLiteral("b1"), QByteArrayLiteral("b2")}) {
        QFile file(blog.blogPath(blogId));
        QVERIFY(file.open(QIODevice::WriteOnly));
        qint64 size = file.write(plantedblog::blogHeader(blogId));
        for (;; ++id) {
            const QByteArray line = plantedblog::commentLine(id, plantedblog::kFloodLine);
            if (size + line.size() > ceiling || (blogId == "b2" && disk.freeBytes() - line.size() < reserve))
                break;
            QVERIFY(file.write(line) == line.size() && file.flush());
            size += line.size();
            blogs[blogId].insert(id, line);
        }
    }
    QVERIFY(writeFileBytes(blog.privatePath(QStringLiteral("kx_blog_state.php")),
                           "<?php exit; ?>\n{\"next\":" + QByteArray::number(id) + '}'));
    QVERIFY2(blogs["b1"].size() > 1300 && blogs["b2"].size() > 300, qPrintable(QString::number(blogs["b2"].size())));
    QVERIFY(blog.start(false));
    const QByteArray flood = "&author=A&comment=" + plantedblog::kFloodText;
    QCOMPARE(blog.post("post_comment", "blog_id=b1" + flood, nullptr, QStringLiteral("127.0.1.1")), QStringLiteral("blog full"));
    QCOMPARE(blog.post("post_comment", "blog_id=b2" + flood, nullptr, QStringLiteral("127.0.1.2")), QStringLiteral("blog full"));

    const QString siteUrl = blog.php.url(QString()).toString();
    const QString key = QString::fromLatin1(plantedblog::kKey);
    QString error;
    const QList<qint64> listed =
        plantedblog::listedIds(plantedblog::sentByTheOwner(UIBlogCommentsManager::listingRequest(siteUrl, QString(), key)), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The newest 8 MB of the listing: all of b2 and the newest of b1.
    QVERIFY2(listed.size() > blogs["b2"].size() && listed.last() == id - 1 && blogs["b1"].contains(listed.first()),
             qPrintable(QString::number(listed.size())));
    QList<qint64> gone;
    for (int n = 0; n < listed.size(); ++n) {
        if (ticked == QLatin1String("all") || (ticked == QLatin1String("every other") && n % 2 == 0) || n == 0)
            gone << listed.at(n);
    }
    QStringList goneIds;
    for (qint64 each : std::as_const(gone))
        goneIds << QString::number(each);
    plantedblog::listedIds(plantedblog::sentByTheOwner(UIBlogCommentsManager::deletionRequest(siteUrl, goneIds, key)), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (const QByteArray blogId : {QByteArrayLiteral("b1"), QByteArrayLiteral("b2")}) {
        QVERIFY2(plantedblog::held(blog.blogPath(blogId)) == plantedblog::blogTextWithout(blogId, blogs[blogId], gone),
                 blogId.constData());
        QVERIFY(!QFileInfo::exists(blog.journalPath(blogId)));
    }

    // A new comment where the deletion made room: one as long as those of the flood where the
    // flood's were deleted.
    const QByteArray comment = roomForAFlood ? flood : QByteArray("&author=B&comment=Thanks");
    QCOMPARE(blog.post("post_comment", "blog_id=b1" + comment, nullptr, QStringLiteral("127.0.2.1")), QStringLiteral("ok"));
    if (roomForAFlood)
        QCOMPARE(blog.post("post_comment", "blog_id=b2" + comment, nullptr, QStringLiteral("127.0.2.2")), QStringLiteral("ok"));
    QVERIFY2(plantedblog::quiet(blog.php), qPrintable(blog.php.log()));
}

void TestBlogPlantedFiles::deletionCutHalfWay_data()
{
    QTest::addColumn<QString>("next");
    QTest::newRow("a visitor reads the blog") << "page";
    QTest::newRow("a visitor comments") << "comment";
    QTest::newRow("the owner lists the comments") << "listing";
}

// A deletion on a disk without room for a new text of the blog moves the kept lines within the
// file; a cut while it runs leaves its journal, and the next request that opens the blog, a
// reader's or a writer's, finishes it: the blog holds every other comment once and whole.
void TestBlogPlantedFiles::deletionCutHalfWay()
{
    QFETCH(QString, next);
    BlogSite blog;
    // Room for new comments, not for a new text of the blog beside the reserve.
    SmallFileSystem disk(18 << 20, blog.privatePath(QString()));
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    QVERIFY(blog.write());
    // A short first comment, then 6 MB: the kept lines move by pieces of the short one's length,
    // some 50,000 of them.
    plantedblog::Lines lines;
    lines.insert(1, plantedblog::commentLine(1, "x"));
    for (qint64 id = 2; id <= 3000; ++id)
        lines.insert(id, plantedblog::commentLine(id, QByteArray(2000, 'a' + id % 26)));
    QVERIFY(writeFileBytes(blog.blogPath("b1"), plantedblog::blogText("b1", lines)));
    QVERIFY(writeFileBytes(blog.privatePath(QStringLiteral("kx_blog_state.php")), "<?php exit; ?>\n{\"next\":3001}"));
    QVERIFY(blog.start(false));

    QTcpSocket deletion;
    const quint16 port = quint16(blog.php.url(QString()).port());
    deletion.connectToHost(QHostAddress::LocalHost, port);
    QVERIFY(deletion.waitForConnected(QvTest::processWait()));
    deletion.write(rawHttpPost(port, "/kx_dyn_blog.php?action=delete_comment", "id_comment=1&id=" + plantedblog::kKey));
    QVERIFY(deletion.waitForBytesWritten(QvTest::processWait()));
    // Stopped as soon as its journal says kept lines moved, then killed.
    const qint64 first = plantedblog::blogHeader("b1").size();
    QDeadlineTimer deadline(QvTest::processWait());
    while (plantedblog::journalWritePosition(blog.journalPath("b1")) <= first && !deadline.hasExpired()
           && deletion.bytesAvailable() == 0) {
        deletion.waitForReadyRead(0);
        QThread::usleep(100);
    }
    const pid_t group = blog.php.processGroup();
    QVERIFY(group > 0 && ::kill(-group, SIGSTOP) == 0);
    const qint64 cutAt = plantedblog::journalWritePosition(blog.journalPath("b1"));
    ::kill(-group, SIGKILL);
    blog.php.stop();
    QVERIFY2(cutAt > first, "the deletion ended before it could be cut");
    // Torn where it stopped: the file as it is would show comments twice.
    const QByteArray torn = fileBytes(blog.blogPath("b1"));
    QVERIFY(torn.size() == plantedblog::blogText("b1", lines).size() && torn != plantedblog::blogText("b1", lines));

    PhpTestServer again(blog.site.path());
    again.setIniSettings({QStringLiteral("memory_limit=32M"), QStringLiteral("sys_temp_dir=") + blog.temporary.path()});
    QVERIFY(again.start());
    lines.remove(1);
    if (next == QLatin1String("page")) {
        const QByteArray page = httpOnce(again.url(QStringLiteral("kx_dyn_blog.php?action=get_comments&list_id=b1&limit=20"))).body;
        const QList<qint64> newest = plantedblog::listedIds(page);
        QVERIFY(!newest.isEmpty());
        QCOMPARE(newest, lines.keys().mid(lines.size() - newest.size()));
        QVERIFY2(page.contains("<total val=\"2999\"/>"), page.left(400).constData());
    } else if (next == QLatin1String("comment")) {
        QCOMPARE(blog.post("post_comment", "blog_id=b1&author=B&comment=After", nullptr, QStringLiteral("127.0.3.1"), &again),
                 QStringLiteral("ok"));
        const QByteArray text = fileBytes(blog.blogPath("b1"));
        const QByteArray before = plantedblog::blogText("b1", lines);
        QVERIFY(text.startsWith(before));
        QVERIFY2(text.mid(before.size()).startsWith("{\"id\":3001,") && text.count('\n') == before.count('\n') + 1,
                 text.mid(before.size()).constData());
        lines.insert(3001, text.mid(before.size()));
    } else {
        QCOMPARE(plantedblog::listedIds(httpOnce(again.url(QStringLiteral("kx_dyn_blog.php?action=get_comments")), "POST",
                                    "id=" + plantedblog::kKey).body),
                 lines.keys());
    }
    QCOMPARE(fileBytes(blog.blogPath("b1")), plantedblog::blogText("b1", lines));
    QVERIFY(!QFileInfo::exists(blog.journalPath("b1")));
    again.stop();
    QVERIFY2(plantedblog::quiet(again), qPrintable(again.log()));
}

void TestBlogPlantedFiles::thousandsDeletedAtOnce_data()
{
    QTest::addColumn<bool>("smallDisk");
    QTest::newRow("room for a new text of the blog") << false;
    QTest::newRow("no room for it") << true;
}

// A listing of short comments shows thousands: the owner deletes 8,900 of them in one request,
// on a disk without room for a new text of the blog too, where they go in steps.
void TestBlogPlantedFiles::thousandsDeletedAtOnce()
{
    QFETCH(bool, smallDisk);
    BlogSite blog;
    std::unique_ptr<SmallFileSystem> disk;
    if (smallDisk) {
        disk = std::make_unique<SmallFileSystem>(10 << 20, blog.privatePath(QString()));
        if (!disk->isMounted())
            QSKIP(qPrintable(disk->skipReason()));
    }
    QVERIFY(blog.write());
    plantedblog::Lines lines;
    plantedblog::Lines kept;
    QStringList gone;
    for (qint64 id = 1; id <= 9000; ++id) {
        lines.insert(id, plantedblog::commentLine(id, "Short"));
        if (id <= 8900)
            gone << QString::number(id);
        else
            kept.insert(id, lines.value(id));
    }
    QVERIFY(writeFileBytes(blog.blogPath("b1"), plantedblog::blogText("b1", lines)));
    QVERIFY(writeFileBytes(blog.privatePath(QStringLiteral("kx_blog_state.php")), "<?php exit; ?>\n{\"next\":9001}"));
    if (smallDisk)
        QVERIFY(disk->freeBytes() < 9 * kStateFileBound + fileBytes(blog.blogPath("b1")).size());
    QVERIFY(blog.start(false));
    QCOMPARE(blog.post("delete_comment", "id_comment=" + gone.join(QLatin1Char(',')).toLatin1() + "&id=" + plantedblog::kKey),
             QStringLiteral("ok"));
    QCOMPARE(fileBytes(blog.blogPath("b1")), plantedblog::blogText("b1", kept));
    QVERIFY(plantedblog::quiet(blog.php));
}

QV_TEST_GUILESS_MAIN(TestBlogPlantedFiles)
#include "tst_BlogPlantedFiles.moc"
